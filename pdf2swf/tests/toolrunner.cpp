/*
 * Launches the staged converter and helper programs without a shell, collecting their output and
 * exit status, and gives tests small file and folder helpers. capture spawns a program found on
 * PATH with standard output and error on two pipes, drains both with poll until each reaches end
 * of file, then reaps the child. run, runCaptured, runProgram, summary and readerCommandProblem
 * all go through capture. start instead leaves standard output on a pipe for the caller, who reads
 * it with readUntil and must finish with wait, which reaps the child and closes the pipe.
 */
#include "toolrunner.h"

#include "fixturefiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Passed to every spawn, so each child inherits this process's environment, PP_STAGE_DIR included.
extern char** environ;

namespace {

// Program becomes argv[0], then each argument, then the terminating null. The pointers point into
// the given strings, so those must outlive every use of the vector; the const_cast only fits the
// spawn signature.
std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A normal exit gives its status 0..255 and a kill gives the negated signal, e.g. SIGKILL 9 gives
// -9; -1000 is a value neither case can produce.
int statusToCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -1000;
}

// Runs program with both output streams captured; program is looked up on PATH.
ToolResult capture(const std::string& program, const std::vector<std::string>& arguments)
{
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec keeps the pipe ends out of every spawned program except as the descriptors 1
    // and 2 placed by dup2, which clears the flag on the copies.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<char*> argv = argvOf(program, arguments);
    pid_t pid = -1;
    // posix_spawnp searches PATH and returns an error number instead of setting errno, hence
    // strerror(rc) below.
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or reading would never reach end of file after the
    // child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    ToolResult result;
    // On failure exitCode keeps its default of -1 and err carries the reason.
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = std::string("cannot start ") + program + ": " + std::strerror(rc);
        return result;
    }
    // Both pipes are watched together so a child blocked on a full stderr pipe cannot stall a
    // parent waiting on stdout.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Counts streams not yet at end of file.
    int open = 2;
    while (open > 0) {
        // An interrupted poll is simply retried; any other failure stops reading and goes on to
        // waitpid.
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is accepted too, because after the writer closes, the read that returns 0 is
            // what marks the stream finished.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    // Reaped only after both streams are closed.
    waitpid(pid, &status, 0);
    result.exitCode = statusToCode(status);
    return result;
}

// An empty variable counts as unset, so PP_STAGE_DIR="" still gives the fallback.
std::string envOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string readerScript()
{
    return std::string(PDF2SWF_SWFCHECK_DIR) + "/swfcheck.mjs";
}

} // namespace

std::string ToolRunner::toolPath()
{
    // PP_STAGE_DIR, when set, replaces the build's stage folder.
    return envOr("PP_STAGE_DIR", PDF2SWF_STAGE_DIR) + "/pdf2swf";
}

std::string ToolRunner::viewerPath()
{
    return envOr("PP_STAGE_DIR", PDF2SWF_STAGE_DIR) + "/swfs/rfxview.swf";
}

std::string ToolRunner::fixture(const std::string& name)
{
    return fixturefiles::path(name).string();
}

ToolResult ToolRunner::run(const std::vector<std::string>& arguments)
{
    return capture(toolPath(), arguments);
}

// Standard error goes to /dev/null, so only standard output reaches the caller; posix_spawn takes
// toolPath as a path, without a PATH search.
ToolRunner::Running ToolRunner::start(const std::vector<std::string>& arguments)
{
    int outPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string program = toolPath();
    std::vector<char*> argv = argvOf(program, arguments);
    Running running;
    const int rc = posix_spawn(&running.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    if (rc != 0)
        throw std::runtime_error("cannot start the tool");
    running.outFd = outPipe[0];
    return running;
}

// seen accumulates across calls and is searched whole, so text split over two reads is still
// found, and text already present returns true without reading. Each read blocks until output
// arrives; end of file or an error returns false.
bool ToolRunner::readUntil(const Running& running, const std::string& text, std::string& seen)
{
    while (seen.find(text) == std::string::npos) {
        char buffer[4096];
        const ssize_t n = read(running.outFd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        seen.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Reaps the child, then closes the pipe and marks it closed with -1.
int ToolRunner::wait(Running& running)
{
    int status = 0;
    waitpid(running.pid, &status, 0);
    close(running.outFd);
    running.outFd = -1;
    return statusToCode(status);
}

// An empty string means the reader can run.
std::string ToolRunner::readerCommandProblem()
{
    if (capture("node", {"--version"}).exitCode != 0)
        return "node is not installed";
    if (!std::filesystem::exists(std::string(PDF2SWF_SWFCHECK_DIR) + "/node_modules/swf-parser"))
        return "swf-parser is not installed (run scripts/setup-deps)";
    return {};
}

// On a non-zero exit both streams go under "error". Each line is split at its first '=', so
// "texts.0.glyphs=5" gives key "texts.0.glyphs" and value "5"; lines without '=' are skipped, and
// a repeated key keeps its last value.
std::map<std::string, std::string> ToolRunner::summary(const std::string& moviePath)
{
    const ToolResult r = capture("node", {readerScript(), "--lines", moviePath});
    std::map<std::string, std::string> values;
    if (r.exitCode != 0) {
        values["error"] = r.out + r.err;
        return values;
    }
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

bool ToolRunner::runProgram(const std::vector<std::string>& arguments)
{
    return runCaptured(arguments).exitCode == 0;
}

std::string ToolRunner::fixtureRenamed(const std::string& name, const std::string& from, const std::string& to,
                                       const std::string& copyPath)
{
    std::string bytes = readFile(fixture(name));
    // The search resumes after the inserted text, so a replacement containing the searched name is
    // not replaced again; "A" to "AA" in "A" gives "AA".
    for (size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size())
        bytes.replace(at, from.size(), to);
    const std::string moved = copyPath + ".moved";
    writeFile(moved, bytes);
    // qpdf rebuilds the table of the moved objects and says so in warnings (exit status 3).
    const ToolResult r = runCaptured({"qpdf", moved, copyPath});
    std::filesystem::remove(moved);
    // Any other status, or no output file, yields the empty string.
    return (r.exitCode == 0 || r.exitCode == 3) && fileExists(copyPath) ? copyPath : std::string();
}

ToolResult ToolRunner::runCaptured(const std::vector<std::string>& arguments)
{
    // The first element names the program, looked up on PATH, and the rest are its arguments.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    return capture(arguments.front(), rest);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp rewrites XXXXXX in the string itself, which is why it needs the writable data()
    // buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "pdf2swf-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream truncates any existing file; write failures are not reported.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool fileExists(const std::string& path)
{
    // Errors while checking count as the file not existing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    // Directory order is unspecified, so the names are sorted before they are compared; "." and
    // ".." are never listed.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
