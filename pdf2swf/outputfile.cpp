#include "outputfile.h"

#include "converterror.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace pdf2swf {

namespace {

// The hidden temporary names, for the signal handler: it removes the files on a catchable
// termination (an unnamed file needs no such care, and SIGKILL leaves only a hidden name).
// A few at once: the web player's files are written while the movie waits to be put in place.
struct WatchedName {
    char path[4096];
    std::atomic<bool> used{false};
};
WatchedName g_watched[4];

extern "C" void removeTemporaryAndExit(int signal)
{
    for (WatchedName& watched : g_watched) {
        if (watched.used.load())
            ::unlink(watched.path);
    }
    ::_exit(128 + signal);
}

// Watches path in the given slot, or a free one when slot is -1; returns the slot (-1: none).
int watchTemporary(const std::string& path, int slot)
{
    if (slot < 0) {
        for (int s = 0; s < static_cast<int>(std::size(g_watched)) && slot < 0; ++s)
            slot = g_watched[s].used.load() ? -1 : s;
    }
    if (slot < 0 || path.size() >= sizeof g_watched[slot].path)
        return slot;
    g_watched[slot].used.store(false);
    std::memcpy(g_watched[slot].path, path.c_str(), path.size() + 1);
    g_watched[slot].used.store(true);
    struct sigaction action = {};
    action.sa_handler = removeTemporaryAndExit;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(s, &action, nullptr);
    return slot;
}

void forgetTemporary(int slot)
{
    if (slot >= 0)
        g_watched[slot].used.store(false);
}

std::string nameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string outputFolderOf(const std::string& finalPath)
{
    const size_t slash = finalPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return finalPath.substr(0, slash);
}

OutputFile::OutputFile(std::string finalPath, Mode mode, std::string what)
    : m_finalPath(std::move(finalPath))
    , m_what(std::move(what))
    , m_folder(outputFolderOf(m_finalPath))
{
    struct stat info;
    if (::stat(m_folder.c_str(), &info) != 0)
        fail("output folder '" + m_folder + "' is not usable", errno);
    if (!S_ISDIR(info.st_mode))
        fail("output folder '" + m_folder + "' is not a folder", ENOTDIR);
    if (nameOf(m_finalPath).empty() || (::stat(m_finalPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        throw ConvertError(m_finalPath, "the output path names a folder, not a file");
    if (mode == Mode::NamedTemporary || !openUnnamed())
        openNamed();
}

OutputFile::~OutputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        forgetTemporary(m_watchSlot);
    }
}

bool OutputFile::openUnnamed()
{
    // Linking the file into place goes through /proc; without it, use a name.
    if (::access("/proc/self/fd", X_OK) != 0)
        return false;
    m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        return true;
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return false; // the file system cannot do it
    fail("cannot write to output folder '" + m_folder + "'", errno);
}

void OutputFile::openNamed()
{
    std::string pattern = m_folder + "/." + nameOf(m_finalPath) + ".XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        fail("cannot write to output folder '" + m_folder + "'", errno);
    m_temporaryPath = pattern;
    m_watchSlot = watchTemporary(m_temporaryPath, m_watchSlot);
    // mkostemp makes the file private; give it the permissions a new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
}

void OutputFile::write(std::span<const uint8_t> data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(m_fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot write the " + m_what, errno);
        }
        data = data.subspan(static_cast<size_t>(n));
    }
}

void OutputFile::patch(uint64_t offset, std::span<const uint8_t> data)
{
    while (!data.empty()) {
        const ssize_t n = ::pwrite(m_fd, data.data(), data.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot write the " + m_what, errno);
        }
        data = data.subspan(static_cast<size_t>(n));
        offset += static_cast<uint64_t>(n);
    }
}

void OutputFile::setModificationTime(const struct timespec& time)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, time};
    if (::futimens(m_fd, times) != 0)
        fail("cannot write the " + m_what, errno);
}

void OutputFile::commit()
{
    if (::fsync(m_fd) != 0)
        fail("cannot write the " + m_what, errno);
    if (m_temporaryPath.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, m_finalPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno != EEXIST)
                fail("cannot put the " + m_what + " in place", errno);
            // An older file stands there: link under a hidden name, then rename over it, so the
            // replacement is atomic.
            for (int attempt = 0;; ++attempt) {
                const std::string hidden = m_folder + "/." + nameOf(m_finalPath) + "." + std::to_string(::getpid())
                                           + "." + std::to_string(attempt);
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    m_temporaryPath = hidden;
                    m_watchSlot = watchTemporary(m_temporaryPath, m_watchSlot);
                    break;
                }
                if (errno != EEXIST || attempt > 100)
                    fail("cannot put the " + m_what + " in place", errno);
            }
        }
    }
    if (!m_temporaryPath.empty() && ::rename(m_temporaryPath.c_str(), m_finalPath.c_str()) != 0)
        fail("cannot put the " + m_what + " in place", errno);
    m_committed = true;
    forgetTemporary(m_watchSlot);
    ::close(m_fd);
    m_fd = -1;
}

void OutputFile::fail(const std::string& what, int error) const
{
    throw ConvertError(m_finalPath, what + ": " + std::strerror(error));
}

} // namespace pdf2swf
