/*
 * Collects, in call order, the documents that failed and the movies saved under another name, and
 * turns them into the single end question. The question is a headline, a block for each non-empty
 * list, then the folder question, all separated by blank lines. ConverterFailureReason takes the
 * reason from the converter's standard error.
 */
#include "pagepress/conversion/conversionreport.h"

#include <QStringList>

namespace {

const QString CompletedQuestion = QStringLiteral("Conversion is completed. Open the swf folder?");
const QString StoppedQuestion = QStringLiteral("Conversion stoped. Open the swf folder?");

// The converter names itself at the start of its lines; the message is the program's own.
QString withoutProgramName(QString line)
{
    const QString prefix = QStringLiteral("pdf2swf: ");
    if (line.startsWith(prefix))
        line.remove(0, prefix.size());
    return line;
}

} // namespace

void ConversionReport::addFailure(const QString& document, const QString& reason)
{
    // The entry is appended as given, so the same document twice gives two entries.
    m_failures.append({document, reason});
}

void ConversionReport::addRename(const QString& documentPath, const QString& movie)
{
    m_renames.append({documentPath, movie});
}

QString ConversionReport::endQuestion(bool stopped) const
{
    // With nothing collected, the answer is one of the two fixed one-line questions.
    if (m_failures.isEmpty() && m_renames.isEmpty())
        return stopped ? StoppedQuestion : CompletedQuestion;

    QStringList parts;
    // A stop takes the headline even when documents failed; otherwise 3 failures give "...but 3
    // documents could not be converted."
    if (stopped)
        parts << QStringLiteral("Conversion stoped.");
    else if (m_failures.isEmpty())
        parts << QStringLiteral("Conversion is completed.");
    else
        parts << QStringLiteral("Conversion is completed, but %1 could not be converted.")
                     .arg(m_failures.size() == 1 ? QStringLiteral("1 document")
                                                 : QStringLiteral("%1 documents").arg(m_failures.size()));
    if (!m_failures.isEmpty()) {
        QStringList lines{QStringLiteral("Not converted:")};
        for (const Failure& failure : m_failures)
            lines << QStringLiteral("%1: %2").arg(failure.document, failure.reason);
        parts << lines.join(u'\n');
    }
    if (!m_renames.isEmpty()) {
        QStringList lines{QStringLiteral("Documents of the same name; their movies were saved under other names:")};
        for (const Rename& rename : m_renames)
            lines << QStringLiteral("%1 \u2192 %2").arg(rename.documentPath, rename.movie);
        parts << lines.join(u'\n');
    }
    parts << QStringLiteral("Open the swf folder?");
    return parts.join(QStringLiteral("\n\n"));
}

QString ConverterFailureReason(int exitCode, const QString& errorOutput)
{
    // Success gives an empty reason even when the converter wrote warnings.
    if (exitCode == 0)
        return {};
    // The converter's last line says why it gave up; earlier ones are warnings.
    const QStringList lines = errorOutput.split(u'\n', Qt::SkipEmptyParts);
    // The walk starts from the end; a line of only blanks or a carriage return trims to empty and
    // is passed over, so "pdf2swf: bad page\r\n" gives "bad page".
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString trimmed = line->trimmed();
        if (!trimmed.isEmpty())
            return withoutProgramName(trimmed);
    }
    // With no usable line, a negative code is told as an unexpected end and any other by its
    // number, e.g. 3 gives "ended with status 3".
    return exitCode < 0 ? QStringLiteral("the converter ended unexpectedly")
                        : QStringLiteral("the converter ended with status %1").arg(exitCode);
}
