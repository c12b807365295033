// The movie file appears under its name only when complete.
#include "converterror.h"
#include "outputfile.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using pdf2swf::OutputFile;

// Wraps a C string as a byte span of strlen bytes, so the terminating zero is left out and an
// embedded zero byte would end the text early.
std::span<const uint8_t> text(const char* s)
{
    return {reinterpret_cast<const uint8_t*>(s), std::strlen(s)};
}

// Each TEST_P below runs once per mode listed in the instantiation further down, and gtest builds
// a fresh fixture for every run, so each test gets its own empty temporary folder.
class OutputFiles : public ::testing::TestWithParam<OutputFile::Mode> {
protected:
    TemporaryFolder m_folder;
};

TEST_P(OutputFiles, NothingUnderTheNameUntilCommitThenTheWholeFile)
{
    const std::string path = m_folder.file("movie.swf");
    {
        OutputFile file(path, GetParam());
        file.write(text("CWS?...."));
        // Overwrites the fourth byte, the '?', with one byte, showing that patch rewrites bytes
        // already written without changing the length: the committed file must read "CWS\x08....".
        file.patch(3, text("\x08"));
        EXPECT_FALSE(fileExists(path));
        if (GetParam() == OutputFile::Mode::NamedTemporary) {
            EXPECT_FALSE(file.isUnnamed());
            // rfind with position 0 is a starts-with check: the temporary file must sit in the
            // same folder under a dot-prefixed name beginning ".movie.swf.".
            EXPECT_EQ(file.temporaryPath().rfind(m_folder.file(".movie.swf."), 0), 0u) << file.temporaryPath();
        }
        file.commit();
    }
    EXPECT_EQ(readFile(path), "CWS\x08....");
    // A listing holding only the final name shows that commit leaves no temporary file behind.
    EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::string>{"movie.swf"});
}

TEST_P(OutputFiles, AnOlderFileStaysUntilTheNewOneReplacesIt)
{
    const std::string path = m_folder.file("movie.swf");
    writeFile(path, "older");
    {
        // Leaving this scope without commit must leave both the older file and the folder listing
        // unchanged.
        OutputFile abandoned(path, GetParam());
        abandoned.write(text("half a movie"));
    } // dropped without commit, as when conversion fails
    EXPECT_EQ(readFile(path), "older");
    EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::string>{"movie.swf"});

    OutputFile file(path, GetParam());
    file.write(text("newer"));
    EXPECT_EQ(readFile(path), "older");
    file.commit();
    EXPECT_EQ(readFile(path), "newer");
    EXPECT_EQ(folderEntries(m_folder.path()), std::vector<std::string>{"movie.swf"});
}

TEST_P(OutputFiles, MissingFolderOrFolderPathIsRefused)
{
    // Construction must throw ConvertError for a missing parent folder, for the folder itself, and
    // for the folder given with a trailing slash.
    EXPECT_THROW(OutputFile(m_folder.file("missing/movie.swf"), GetParam()), pdf2swf::ConvertError);
    EXPECT_THROW(OutputFile(m_folder.path(), GetParam()), pdf2swf::ConvertError);
    EXPECT_THROW(OutputFile(m_folder.path() + "/", GetParam()), pdf2swf::ConvertError);
}

INSTANTIATE_TEST_SUITE_P(Modes, OutputFiles,
                         ::testing::Values(OutputFile::Mode::Automatic, OutputFile::Mode::NamedTemporary),
                         [](const auto& info) {
                             // Names the two runs Unnamed and Named so failures show which mode
                             // broke.
                             return info.param == OutputFile::Mode::Automatic ? "Unnamed" : "Named";
                         });

TEST(OutputFile, RelativePathsUseTheCurrentFolder)
{
    TemporaryFolder folder;
    const std::string previous = std::filesystem::current_path();
    // The working folder is process-wide, so it is restored before the check, which reads through
    // an absolute path.
    std::filesystem::current_path(folder.path());
    {
        // The single-argument constructor uses the mode's default argument.
        OutputFile file("relative.swf");
        file.write(text("x"));
        file.commit();
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(readFile(folder.file("relative.swf")), "x");
}

} // namespace
