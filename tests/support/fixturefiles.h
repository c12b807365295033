// The fixture PDFs the repository keeps in tests/fixtures/pdf, for every test executable.
// The folder comes from PP_FIXTURES_DIR, which the test main sets unless the caller did.
// A file that is not there fails the calling test with the path that was looked for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fixturefiles {

inline std::filesystem::path folder()
{
    const char* dir = std::getenv("PP_FIXTURES_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(PP_FIXTURES_DIR_DEFAULT);
}

inline std::filesystem::path path(std::string_view name)
{
    const std::filesystem::path file = folder() / name;
    if (!std::filesystem::is_regular_file(file))
        ADD_FAILURE() << "missing test file: " << file.string();
    return file;
}

// Every fixture PDF, sorted by name; an absent or empty folder fails the calling test.
inline std::vector<std::filesystem::path> allPdfs()
{
    std::vector<std::filesystem::path> pdfs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error))
        if (entry.path().extension() == ".pdf")
            pdfs.push_back(entry.path());
    if (pdfs.empty())
        ADD_FAILURE() << "no test PDFs in " << folder().string();
    std::sort(pdfs.begin(), pdfs.end());
    return pdfs;
}

} // namespace fixturefiles
