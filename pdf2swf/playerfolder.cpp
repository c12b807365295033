/*
 * Finds the web player installed beside the executable and brings a movie's player folder up to
 * date with it. refreshPlayerFolder lists the source's visible regular files with the loader last.
 * It skips each target that is a regular file no older than its source and copies the rest through
 * OutputFile. Each copy carries the source's modification time, so an unchanged source copies
 * nothing on the next run.
 */
#include "playerfolder.h"

#include "converterror.h"
#include "outputfile.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pdf2swf {

namespace {

constexpr const char* loaderName = "ruffle.js";

// Compares seconds, then nanoseconds; equal times are not older, so such a target is left alone.
bool isOlder(const struct stat& a, const struct stat& b)
{
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec)
        return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
}

// Regular files but hidden ones, sorted by name, the loader last.
std::vector<std::string> playerFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name[0] != '.' && entry.is_regular_file(ec))
            names.push_back(name);
    }
    // A folder that cannot be opened yields no entries and leaves ec set.
    if (ec)
        throw ConvertError(folder, "cannot read the web player's folder: " + ec.message());
    std::sort(names.begin(), names.end());
    // Stable, so the other names keep their sorted order while the loader moves to the end.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n != loaderName; });
    return names;
}

// Closes the file when the copy ends, however it ends.
struct ReadFile {
    int fd;
    ~ReadFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

void copyFile(const std::string& from, const struct stat& fromInfo, const std::string& to)
{
    // ReadFile closes the descriptor on every way out, including exceptions thrown by OutputFile
    // or a failed read.
    const ReadFile in{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        throw ConvertError(from, std::string("cannot read the web player's file: ") + std::strerror(errno));
    OutputFile out(to, "web player's file");
    std::vector<uint8_t> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
        // A read cut short by a signal is retried rather than treated as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ConvertError(from, std::string("cannot read the web player's file: ") + std::strerror(errno));
        if (n == 0)
            break;
        out.write({buffer.data(), static_cast<size_t>(n)});
    }
    // The copy takes the source's time, so the next refresh's isOlder check finds it up to date.
    out.setModificationTime(fromInfo.st_mtim);
    out.commit();
}

} // namespace

std::string installedPlayerFolder()
{
    const std::string folder = platform::executableFolder() + playerFolderName;
    if (!platform::isRegularFile(platform::joinPath(folder, loaderName)))
        throw ConvertError(folder, "the web player's files are missing from the installation");
    return folder;
}

std::string playerFolderBeside(const std::string& moviePath)
{
    // With no slash the movie is in the working folder, and the result is the bare folder name.
    const size_t slash = moviePath.find_last_of('/');
    return (slash == std::string::npos ? std::string() : moviePath.substr(0, slash + 1)) + playerFolderName;
}

void refreshPlayerFolder(const std::string& from, const std::string& to)
{
    // An existing entry is accepted here; the next check rejects one that is not a directory.
    if (::mkdir(to.c_str(), 0777) != 0 && errno != EEXIST)
        throw ConvertError(to, std::string("cannot make the web player's folder: ") + std::strerror(errno));
    if (!platform::isDirectory(to))
        throw ConvertError(to, "cannot make the web player's folder: a file of that name is in the way");
    for (const std::string& name : playerFiles(from)) {
        const std::string source = platform::joinPath(from, name);
        const std::string target = platform::joinPath(to, name);
        struct stat sourceInfo, targetInfo;
        if (::stat(source.c_str(), &sourceInfo) != 0)
            throw ConvertError(source, std::string("cannot read the web player's file: ") + std::strerror(errno));
        // A target that is missing, cannot be examined or is not a regular file is copied.
        if (::stat(target.c_str(), &targetInfo) == 0 && S_ISREG(targetInfo.st_mode) && !isOlder(targetInfo, sourceInfo))
            continue;
        copyFile(source, sourceInfo, target);
    }
}

} // namespace pdf2swf
