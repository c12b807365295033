/*
 * Tests platform::ChildProcess by starting real programs (printf, sh, sleep) and checking what
 * comes back: the output read through a pipe made before start, the exit code or signal reported
 * after wait, and the error and zero pid left by a failed start. The tests use one order of calls:
 * create the output pipe (and the error pipe), start, read until the output ends, then wait. Other
 * tests check three more things. Terminate from a second thread must end a blocked read.
 * Destroying the object or having its starter _exit must leave no running child. A long standard
 * error is cut down to its end.
 */
#include "platform/childprocess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads the output in 256-byte pieces until readOutput returns 0 or less; any final count other
// than 0, such as a negative one for a failed read, fails the EXPECT instead of passing as the end
// of output.
std::string readAll(platform::ChildProcess& child)
{
    std::string output;
    char buffer[256];
    long count;
    while ((count = child.readOutput(buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(count));
    EXPECT_EQ(count, 0) << "the output must end when the child has ended";
    return output;
}

TEST(ChildProcess, ArgumentsReachTheChildExactlyAsGiven)
{
    // Characters a shell or a command-line splitter would change.
    const std::vector<std::string> tricky = {
        "a \"quoted\" name", "back\\slash\\", "Grüße 文件.pdf", "", "$HOME", "*", "'", "x  y",
    };
    // The first argument is printf's format, applied to each later argument in turn, so each
    // argument comes back in brackets on its own line and the empty one comes back as "[]\n". The
    // backslash and n are left for printf to turn into a newline.
    std::vector<std::string> arguments = {"[%s]\\n"};
    arguments.insert(arguments.end(), tricky.begin(), tricky.end());

    platform::ChildProcess child;
    ASSERT_TRUE(child.createOutputPipe());
    ASSERT_TRUE(child.start("/usr/bin/printf", arguments, {})) << child.error();
    std::string expected;
    for (const std::string& argument : tricky)
        expected += "[" + argument + "]\n";
    EXPECT_EQ(readAll(child), expected);
    ASSERT_TRUE(child.wait());
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.terminatingSignal(), 0);
}

TEST(ChildProcess, RunsInTheGivenWorkingFolderAndReportsTheExitCode)
{
    // mkdtemp fills in the X's in place, so pattern itself becomes the folder's path; the space in
    // the name must reach the child without splitting.
    char pattern[] = "/tmp/pp child XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char resolved[PATH_MAX];
    // pwd -P prints the path with symbolic links resolved, so the expected text comes from
    // realpath rather than from pattern.
    ASSERT_NE(realpath(pattern, resolved), nullptr);

    platform::ChildProcess child;
    ASSERT_TRUE(child.createOutputPipe());
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "pwd -P; exit 7"}, pattern));
    EXPECT_EQ(readAll(child), std::string(resolved) + "\n");
    ASSERT_TRUE(child.wait());
    EXPECT_EQ(child.exitCode(), 7);
    rmdir(pattern);
}

TEST(ChildProcess, StartFailuresLeaveNoChild)
{
    struct Case {
        const char* program;
        const char* workingFolder;
    };
    // Both cases must fail with ENOENT, one for a missing program and one for a missing working
    // folder, and leave pid 0 so that terminate and wait find no child to act on.
    const Case cases[] = {
        {"/nonexistent/tool", ""},
        {"/bin/true", "/nonexistent/folder"},
    };
    for (const Case& c : cases) {
        platform::ChildProcess child;
        ASSERT_TRUE(child.createOutputPipe());
        EXPECT_FALSE(child.start(c.program, {}, c.workingFolder)) << c.program;
        EXPECT_EQ(child.error(), ENOENT) << c.program;
        EXPECT_EQ(child.pid(), 0);
        EXPECT_FALSE(child.terminate());
        EXPECT_FALSE(child.wait());
    }
}

TEST(ChildProcess, TerminateFromAnotherThreadEndsABlockedReadAndTheChild)
{
    platform::ChildProcess child;
    ASSERT_TRUE(child.createOutputPipe());
    ASSERT_TRUE(child.start("/bin/sleep", {"1000"}, {}));
    const pid_t pid = child.pid();
    ASSERT_GT(pid, 0);

    std::thread stopper([&] {
        // Let the owner block in its read first; the kill must end it either way.
        usleep(50 * 1000);
        EXPECT_TRUE(child.terminate());
    });
    // sleep writes nothing, so this read blocks until the kill ends the child and its end of the
    // pipe closes, which yields empty output.
    EXPECT_EQ(readAll(child), "");
    stopper.join();
    ASSERT_TRUE(child.wait());
    EXPECT_EQ(child.terminatingSignal(), SIGKILL);
    // A child ended by a signal has no exit code and reports -1.
    EXPECT_EQ(child.exitCode(), -1);
    // Signal 0 only tests whether the process exists; a zombie still passes that test, so this
    // fails only once wait has reaped the child.
    EXPECT_NE(::kill(pid, 0), 0) << "the killed child must be reaped";

    // Once reaped its id may belong to someone else: it is never signalled again.
    EXPECT_FALSE(child.terminate());
}

TEST(ChildProcess, DestroyingTheObjectKillsAndReapsAChildStillRunning)
{
    pid_t pid = 0;
    {
        platform::ChildProcess child;
        ASSERT_TRUE(child.start("/bin/sleep", {"1000"}, {}));
        // Leaving the block runs the destructor, which must both kill and reap: an unreaped child
        // would still answer kill(pid, 0).
        pid = child.pid();
    }
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ChildProcess, CollectsTheEndOfStandardErrorWithoutBlockingTheChild)
{
    // Far more than a pipe holds on standard error before a line on standard output: a
    // reader that only read standard output would wait for ever.
    platform::ChildProcess child;
    ASSERT_TRUE(child.createOutputPipe());
    ASSERT_TRUE(child.createErrorPipe());
    // Each warning line is about 25 bytes, so 4000 of them are about 100 KB on standard error
    // before "page 1" appears on standard output.
    ASSERT_TRUE(child.start("/bin/sh",
                            {"-c", "i=0; while [ $i -lt 4000 ]; do echo \"warning $i ...........\" >&2;"
                                   " i=$((i+1)); done; echo page 1; echo 'the last line' >&2; exit 3"},
                            {}));
    EXPECT_EQ(readAll(child), "page 1\n");
    ASSERT_TRUE(child.wait());
    EXPECT_EQ(child.exitCode(), 3);
    const std::string& errors = child.errorOutput();
    // The kept tail may be anywhere from 8 KiB to 16 KiB; what must hold is that it ends with the
    // last line and has lost the first warning.
    EXPECT_LE(errors.size(), 16u * 1024u);
    EXPECT_GT(errors.size(), 8u * 1024u);
    // 14 is the length of "the last line\n".
    EXPECT_EQ(errors.substr(errors.size() - 14), "the last line\n");
    EXPECT_EQ(errors.find("warning 0 "), std::string::npos) << "only the end is kept";
}

// A process counts as ended when its stat file is gone or its state is Z (ended but not yet
// reaped). The state is read just after the last ')' and a space, since the name in parentheses
// may itself hold spaces or parentheses.
bool hasEnded(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    return line.substr(line.rfind(')') + 2, 1) == "Z";
}

TEST(ChildProcess, TheChildEndsWithTheProgramThatStartedIt)
{
    // A starter that dies without any clean-up (as on SIGKILL or a crash) takes its child along.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    // The forked starter leaves through _exit, so the ChildProcess destructor never runs and
    // nothing kills the sleeper on purpose.
    if (starter == 0) {
        platform::ChildProcess child;
        pid_t pid = child.start("/bin/sleep", {"1000"}, {}) ? child.pid() : 0;
        (void)!write(report[1], &pid, sizeof pid);
        _exit(0);
    }
    // With the parent's write end closed, the read below returns 0 instead of blocking if the
    // starter ends without writing.
    close(report[1]);
    pid_t sleeper = 0;
    ASSERT_EQ(read(report[0], &sleeper, sizeof sleeper), static_cast<ssize_t>(sizeof sleeper));
    close(report[0]);
    int status = 0;
    // The sleeper is not this process's child, so it cannot be waited for here; once its starter
    // is reaped it is reparented, hence the polling of /proc for up to 10 seconds.
    waitpid(starter, &status, 0);
    ASSERT_GT(sleeper, 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!hasEnded(sleeper) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool ended = hasEnded(sleeper);
    if (!ended)
        ::kill(sleeper, SIGKILL);
    EXPECT_TRUE(ended) << "the child outlived the program that started it";
}

} // namespace
