#include "platform/childprocess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t ErrorOutputLimit = 16 * 1024;

void closeDescriptor(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool makePipe(int& readFd, int& writeFd, int& error)
{
    int fds[2];
    // Close-on-exec, so neither end leaks into this or any other child; the child's dup2
    // gives it its own inheritable copy of the write end.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = errno;
        return false;
    }
    readFd = fds[0];
    writeFd = fds[1];
    return true;
}

// Between fork and exec only async-signal-safe calls are made: the parent has other threads.
[[noreturn]] void becomeProgram(const char* program, char* const* argv, const char* workingFolder, pid_t parent,
                                int outFd, int errFd, int reportFd)
{
    // The child ends with the thread that started it, and with the program; a parent that
    // is already gone by now is caught by the parent check.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(127);
    // The program's own signal handling must not carry over to the tool.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &byDefault, nullptr);

    int error = 0;
    if (outFd >= 0 && ::dup2(outFd, STDOUT_FILENO) < 0)
        error = errno;
    if (!error && errFd >= 0 && ::dup2(errFd, STDERR_FILENO) < 0)
        error = errno;
    if (!error && workingFolder && ::chdir(workingFolder) != 0)
        error = errno;
    if (!error) {
        ::execve(program, argv, environ);
        error = errno;
    }
    // The parent learns why through the report pipe, which exec would have closed.
    while (::write(reportFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

} // namespace

ChildProcess::~ChildProcess()
{
    closePipes();
    if (pid() > 0 && !m_reaped) {
        terminate();
        wait();
    }
}

bool ChildProcess::createOutputPipe()
{
    closeDescriptor(m_readFd);
    closeDescriptor(m_writeFd);
    return makePipe(m_readFd, m_writeFd, m_error);
}

bool ChildProcess::createErrorPipe()
{
    closeDescriptor(m_errorReadFd);
    closeDescriptor(m_errorWriteFd);
    if (!makePipe(m_errorReadFd, m_errorWriteFd, m_error))
        return false;
    // Read only what is there: a grandchild that keeps the pipe open must not hold us up.
    ::fcntl(m_errorReadFd, F_SETFL, ::fcntl(m_errorReadFd, F_GETFL) | O_NONBLOCK);
    return true;
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder)
{
    // Everything the child needs is made here: after fork it may not allocate.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int reportRead = -1, reportWrite = -1;
    if (!makePipe(reportRead, reportWrite, m_error))
        return false;

    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        m_error = errno;
        closeDescriptor(reportRead);
        closeDescriptor(reportWrite);
        return false;
    }
    if (child == 0)
        becomeProgram(program.c_str(), argv.data(), workingFolder.empty() ? nullptr : workingFolder.c_str(), parent,
                      m_writeFd, m_errorWriteFd, reportWrite);

    closeDescriptor(reportWrite);
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(reportRead, &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    closeDescriptor(reportRead);
    if (got > 0) {
        // The program could not be started; the child has ended already.
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        m_error = childError;
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pid = child;
        m_reaped = false;
    }
    // Only the child may hold the write ends now, so the pipes break once it has ended.
    closeDescriptor(m_writeFd);
    closeDescriptor(m_errorWriteFd);
    return true;
}

long ChildProcess::readOutput(char* buffer, std::size_t capacity)
{
    if (m_readFd < 0) {
        m_error = EBADF;
        return -1;
    }
    for (;;) {
        // Standard error is read as it comes, so a child that writes much of it never
        // blocks on a full pipe while this side waits for standard output.
        pollfd watched[2] = {{m_readFd, POLLIN, 0}, {m_errorReadFd, POLLIN, 0}};
        const nfds_t count = m_errorReadFd >= 0 ? 2 : 1;
        if (::poll(watched, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return -1;
        }
        if (count == 2 && watched[1].revents != 0)
            collectErrors();
        if (watched[0].revents == 0)
            continue;
        const ssize_t got = ::read(m_readFd, buffer, capacity);
        if (got >= 0)
            return static_cast<long>(got);
        if (errno != EINTR) {
            m_error = errno;
            return -1;
        }
    }
}

void ChildProcess::collectErrors()
{
    if (m_errorReadFd < 0)
        return;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(m_errorReadFd, chunk, sizeof chunk);
        if (got > 0) {
            m_errorOutput.append(chunk, static_cast<std::size_t>(got));
            if (m_errorOutput.size() > ErrorOutputLimit)
                m_errorOutput.erase(0, m_errorOutput.size() - ErrorOutputLimit);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            closeDescriptor(m_errorReadFd); // every writer has gone
        return;                             // nothing more for now (EAGAIN) or an error
    }
}

bool ChildProcess::wait()
{
    const pid_t child = pid();
    if (child <= 0 || m_reaped) {
        m_error = ECHILD;
        return false;
    }
    // Wait for the end without reaping: until it is reaped, the id stays the child's and
    // terminate() can still use it safely.
    siginfo_t info{};
    int rc;
    do {
        rc = waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_error = errno;
        return false;
    }
    // The child has ended: what it wrote on standard error is all in the pipe now.
    collectErrors();

    std::lock_guard lock(m_mutex);
    int status = 0;
    pid_t reaped;
    do {
        reaped = waitpid(child, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    m_reaped = true;
    if (reaped != child) {
        m_error = errno;
        return false;
    }
    if (WIFEXITED(status)) {
        m_exitCode = WEXITSTATUS(status);
        m_signal = 0;
    } else if (WIFSIGNALED(status)) {
        m_exitCode = -1;
        m_signal = WTERMSIG(status);
    }
    return true;
}

bool ChildProcess::terminate()
{
    std::lock_guard lock(m_mutex);
    if (m_pid <= 0 || m_reaped)
        return false;
    return ::kill(m_pid, SIGKILL) == 0;
}

pid_t ChildProcess::pid() const
{
    std::lock_guard lock(m_mutex);
    return m_pid;
}

void ChildProcess::closePipes()
{
    closeDescriptor(m_readFd);
    closeDescriptor(m_writeFd);
    closeDescriptor(m_errorReadFd);
    closeDescriptor(m_errorWriteFd);
}

} // namespace platform
