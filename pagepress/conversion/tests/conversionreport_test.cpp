/*
 * Checks the end-of-conversion summary and the two helpers that feed it. ConversionReport builds
 * the closing question from the failures and renames it has collected. ConverterFailureReason
 * turns the tool's exit status and error output into a one-line reason, and OutputNames hands out
 * distinct movie base names. The expectations pin the exact wording, so they must change together
 * with the user-facing text.
 */
#include "pagepress/conversion/conversionreport.h"
#include "pagepress/conversion/outputnames.h"

#include <gtest/gtest.h>

namespace {

TEST(ConversionReport, EndQuestionSaysWhatTheUserMustKnowFirst)
{
    // With nothing recorded the question is a single line, and only its first sentence depends on
    // whether the run was stopped.
    ConversionReport clean;
    EXPECT_EQ(clean.endQuestion(false), "Conversion is completed. Open the swf folder?");
    EXPECT_EQ(clean.endQuestion(true), "Conversion stoped. Open the swf folder?");

    ConversionReport eventful;
    eventful.addFailure("a.pdf", "'/x/a.pdf': cannot open the PDF file");
    eventful.addFailure("b.pdf", "the converter ended with status 1");
    eventful.addRename("/y/c.pdf", "c (2).swf");
    // Failures come first, in the order they were added, then renames, with each section set off
    // by a blank line. The count in the headline is the number of failures only.
    EXPECT_EQ(
        eventful.endQuestion(false),
        "Conversion is completed, but 2 documents could not be converted.\n\n"
        "Not converted:\na.pdf: '/x/a.pdf': cannot open the PDF file\nb.pdf: the converter ended with status 1\n\n"
        "Documents of the same name; their movies were saved under other names:\n/y/c.pdf \u2192 c (2).swf\n\n"
        "Open the swf folder?");
    EXPECT_TRUE(eventful.endQuestion(true).startsWith("Conversion stoped.\n\nNot converted:\n"));

    ConversionReport renamedOnly;
    renamedOnly.addRename("/y/c.pdf", "c (2).swf");
    // Renames alone keep the plain completion headline, but they still add their own section.
    EXPECT_TRUE(renamedOnly.endQuestion(false).startsWith("Conversion is completed.\n\nDocuments of the same name"));
}

TEST(ConversionReport, TheReasonIsTheConvertersLastErrorLine)
{
    struct Case {
        int exitCode;
        const char* errors;
        const char* reason;
    };
    // Each case gives an exit status, the error output and the reason expected. Status 0 gives no
    // reason even with warnings. Otherwise the last non-empty line is used with its 'pdf2swf: '
    // prefix removed, and a line without that prefix is kept whole. Empty output falls back to a
    // status text, or to the unexpected-end text for -1.
    const Case cases[] = {
        {0, "pdf2swf: warning: something\n", ""},
        {1, "pdf2swf: warning: a\npdf2swf: 'd.pdf': cannot open the PDF file\n\n", "'d.pdf': cannot open the PDF file"},
        {1, "no program name here", "no program name here"},
        {3, "", "the converter ended with status 3"},
        {-1, "", "the converter ended unexpectedly"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConverterFailureReason(c.exitCode, QString::fromUtf8(c.errors)), QString::fromUtf8(c.reason))
            << c.errors;
}

TEST(OutputNames, ALaterDocumentOfATakenNameGetsTheNextFreeNumber)
{
    OutputNames names;
    // Names compare without regard to case, and a numbered name counts as taken. So 'same (2)',
    // asked for after the second 'same' took it, gets ' (2)' appended again. The last 'same' finds
    // 'same (2)' and 'Same (3)' taken and gets 4.
    const char* const wanted[] = {"same", "same", "Same", "same (2)", "other", "same"};
    const char* const given[] = {"same", "same (2)", "Same (3)", "same (2) (2)", "other", "same (4)"};
    for (std::size_t i = 0; i < std::size(wanted); ++i)
        EXPECT_EQ(names.claim(wanted[i]), given[i]) << i;
}

} // namespace
