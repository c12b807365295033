// A confined process: each attempt runs in a child that confines itself first, the way the
// converter does before it reads a PDF, and reports the error its attempt ended with.

#include "platform/confinement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

// Passed to posix_spawn and execve so that the started program gets this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// <scratch>/output (the writable folder), <scratch>/outside, <scratch>/outside/existing.txt.
class Scratch {
public:
    // mkdtemp fills in the X's and returns pattern; the path is copied into m_root before pattern
    // goes out of scope.
    Scratch()
    {
        char pattern[] = "/tmp/pp-confine-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::create_directories(output());
        fs::create_directories(outside());
        std::ofstream(outside() / "existing.txt") << "left as it was\n";
    }
    // Removes the whole tree, including anything a confined attempt managed to create.
    ~Scratch() { fs::remove_all(m_root); }
    fs::path output() const { return m_root / "output"; }
    fs::path outside() const { return m_root / "outside"; }
    fs::path root() const { return m_root; }

private:
    fs::path m_root;
};

// Runs attempt in a confined child; its result: 0 if it succeeded, else its errno. Exit 255
// tells that the mechanism named by needs was missing.
enum class Needs { SystemCalls, FileSystem };

// Only the forked child confines itself, so the test process stays free to check the results and
// clean up afterwards. needs chooses which part of the Confinement result must be present for the
// attempt to count: the system-call filter, or a file-system ABI above 0. A child that does not
// exit normally, for instance one killed by a filter, is reported as 254.
int attemptConfined(const fs::path& writable, Needs needs, const std::function<int()>& attempt)
{
    pid_t child = fork();
    if (child == 0) {
        const platform::Confinement confinement = platform::confineProcess(writable);
        const bool present = needs == Needs::SystemCalls ? confinement.systemCalls : confinement.fileSystemAbi > 0;
        // _exit ends the child without running static destructors or flushing stdio buffers copied
        // from the parent.
        _exit(present ? attempt() : 255);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 254 and 255 sit above the errno values that attempts return, so they cannot be mistaken for
    // one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

// Must be called right after the call it judges, before anything else can change errno.
int result(bool succeeded)
{
    return succeeded ? 0 : errno;
}

int createFile(const fs::path& path)
{
    // With O_EXCL an existing file is a failure too, so 0 can only mean that a new file was
    // created.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const int outcome = result(fd >= 0);
    if (fd >= 0)
        close(fd);
    return outcome;
}

int startProgram(const char* path)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(path), nullptr};
    // posix_spawn returns its error instead of setting errno, so that value is passed on as it is.
    const int error = posix_spawn(&pid, path, nullptr, nullptr, argv, environ);
    if (error != 0)
        return error;
    int status = 0;
    waitpid(pid, &status, 0);
    // The spawned child may have failed its exec after the fork (exit 127).
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EPERM;
}

TEST(Confinement, RefusesNetworkProgramsAndWritesOutsideTheFolder)
{
    Scratch scratch;
    struct Case {
        const char* what;
        Needs needs;
        std::function<int()> attempt;
    };
    const fs::path outside = scratch.outside();
    const Case cases[] = {
        {"TCP socket", Needs::SystemCalls, [] { return result(socket(AF_INET, SOCK_STREAM, 0) >= 0); }},
        {"UDP socket over IPv6", Needs::SystemCalls, [] { return result(socket(AF_INET6, SOCK_DGRAM, 0) >= 0); }},
        {"local socket", Needs::SystemCalls, [] { return result(socket(AF_UNIX, SOCK_STREAM, 0) >= 0); }},
        {"start a program", Needs::SystemCalls, [] { return startProgram("/bin/true"); }},
        {"replace itself by a program", Needs::SystemCalls,
         [] {
             // A successful execve never returns; /bin/true would then exit 0, which reads as
             // success and fails the check below.
             char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
             return result(execve(argv[0], argv, environ) == 0);
         }},
        {"create a file in another folder", Needs::FileSystem, [outside] { return createFile(outside / "new.txt"); }},
        {"create a file above the folder", Needs::FileSystem,
         [root = scratch.root()] { return createFile(root / "new.txt"); }},
        {"write to a file elsewhere", Needs::FileSystem,
         [outside] {
             // Opening for writing is enough to count as a write; no bytes are written.
             const int fd = open((outside / "existing.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
             return result(fd >= 0);
         }},
        {"remove a file elsewhere", Needs::FileSystem,
         [outside] { return result(unlink((outside / "existing.txt").c_str()) == 0); }},
        {"make a folder in another folder", Needs::FileSystem,
         [outside] { return result(mkdir((outside / "sub").c_str(), 0755) == 0); }},
        {"make a link in the folder", Needs::FileSystem,
         [folder = scratch.output()] { return result(symlink("/etc/passwd", (folder / "link").c_str()) == 0); }},
    };
    // Each case runs in its own confined child, so an attempt that got through in one case cannot
    // affect the next.
    for (const Case& c : cases) {
        const int outcome = attemptConfined(scratch.output(), c.needs, c.attempt);
        if (outcome == 255)
            continue; // the kernel lacks the mechanism: nothing is promised
        // 0 means the attempt got through. 254 means the process was killed. The confinement has
        // to refuse with an error instead.
        EXPECT_NE(outcome, 0) << c.what << " succeeded";
        EXPECT_NE(outcome, 254) << c.what << " ended the process instead of failing";
    }
    // Checked from the unconfined test process: the file outside is still there and no new file
    // was made next to it.
    EXPECT_TRUE(fs::exists(scratch.outside() / "existing.txt"));
    EXPECT_FALSE(fs::exists(scratch.outside() / "new.txt"));
}

// What the converter needs still works: reading anywhere, writing the movie whole-or-nothing
// in the folder (an unnamed file linked into place, or a hidden name renamed over an older
// file), its pipe to the application, and worker threads.
TEST(Confinement, LeavesWhatTheConverterNeeds)
{
    Scratch scratch;
    const fs::path folder = scratch.output();
    // An older movie.swf is there, so the rename case replaces a file instead of creating one.
    std::ofstream(folder / "movie.swf") << "older movie\n";
    struct Case {
        const char* what;
        std::function<int()> attempt;
    };
    const Case cases[] = {
        {"read a file elsewhere",
         [outside = scratch.outside()] {
             const int fd = open((outside / "existing.txt").c_str(), O_RDONLY | O_CLOEXEC);
             return result(fd >= 0);
         }},
        {"unnamed file linked into place",
         [folder] {
             // O_TMPFILE makes a file with no name in the folder; linkat through /proc/self/fd
             // with AT_SYMLINK_FOLLOW then gives it a name, so the movie appears only once it is
             // written.
             const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
             if (fd < 0 || write(fd, "movie", 5) != 5)
                 return errno;
             const std::string self = "/proc/self/fd/" + std::to_string(fd);
             return result(linkat(AT_FDCWD, self.c_str(), AT_FDCWD, (folder / "new.swf").c_str(), AT_SYMLINK_FOLLOW)
                           == 0);
         }},
        {"hidden name renamed over an older file",
         [folder] {
             // createFile fails on an existing file, so a second run in the same folder would
             // return EEXIST; each test has its own fresh Scratch.
             const int created = createFile(folder / ".movie.swf.tmp");
             if (created != 0)
                 return created;
             // Also tries a change by path to a file already in the folder before it is renamed.
             if (truncate((folder / ".movie.swf.tmp").c_str(), 0) != 0)
                 return errno;
             return result(rename((folder / ".movie.swf.tmp").c_str(), (folder / "movie.swf").c_str()) == 0);
         }},
        {"make a folder in the folder, and a file in it",
         [folder] {
             if (mkdir((folder / "player").c_str(), 0755) != 0)
                 return errno;
             return createFile(folder / "player" / "player.js");
         }},
        {"remove its temporary file",
         [folder] {
             const int created = createFile(folder / ".gone.tmp");
             return created != 0 ? created : result(unlink((folder / ".gone.tmp").c_str()) == 0);
         }},
        {"write to standard error", [] { return result(write(STDERR_FILENO, "", 0) == 0); }},
        {"start a worker thread",
         [] {
             bool ran = false;
             // If the thread cannot be started, std::thread throws, the uncaught exception ends
             // the child, and the result is 254.
             std::thread([&ran] { ran = true; }).join();
             return ran ? 0 : EAGAIN;
         }},
    };
    // Each case must return exactly 0.
    for (const Case& c : cases)
        EXPECT_EQ(attemptConfined(folder, Needs::FileSystem, c.attempt), 0) << c.what;
    // Checked outside the confined child: the linked file must exist under its new name.
    EXPECT_TRUE(fs::exists(folder / "new.swf"));
}

// A folder that cannot be opened leaves no place to write at all.
TEST(Confinement, MissingFolderLeavesNowhereToWrite)
{
    Scratch scratch;
    const fs::path missing = scratch.root() / "missing";
    const fs::path output = scratch.output();
    // The child confines itself to a folder that does not exist, then tries to create a file in
    // the output folder, which does exist; only a failure passes.
    const int outcome =
        attemptConfined(missing, Needs::FileSystem, [output] { return createFile(output / "new.swf"); });
    // 255 means the kernel lacks the file-system mechanism, and then nothing is checked.
    if (outcome != 255) {
        EXPECT_NE(outcome, 0);
    }
}

} // namespace
