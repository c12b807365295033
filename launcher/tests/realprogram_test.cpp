// The real program, started from the staged installation (offscreen), with what another user
// or a forger may have left under the registry name the program will use. The planted bytes
// are an address that faults when followed, so a program that trusted them would die.

#include "plug/moduleregistry.h"
#include "plug/tests/runtimefolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using testing_registry::otherUserId;
using testing_registry::RuntimeFolder;

const std::string Forged(sizeof(Plug::SealedAnchor), '\x41');

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The host's own lines on standard error (the toolkit may add lines of its own).
std::vector<std::string> launcherLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.rfind("launcher:", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The staged launcher as a child whose process id is known before it runs, so that objects
// can be planted under the name it will use; it runs once start() is called.
class StagedProgram {
public:
    StagedProgram()
    {
        m_launcher = std::string(std::getenv("PP_STAGE_DIR")) + "/launcher";
        m_errorFile = fs::path(testing::TempDir()) / ("realprogram-" + std::to_string(getpid()) + "-errors");
        int gate[2];
        if (pipe(gate) != 0)
            return;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int errors = open(m_errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        char* argv[] = {m_launcher.data(), nullptr};
        m_pid = fork();
        if (m_pid == 0) {
            close(gate[1]);
            char go;
            if (read(gate[0], &go, 1) != 0)
                _exit(127);
            dup2(errors, STDERR_FILENO);
            execve(argv[0], argv, environ);
            _exit(127);
        }
        close(gate[0]);
        close(errors);
        m_gate = gate[1];
    }
    ~StagedProgram()
    {
        if (m_gate >= 0)
            close(m_gate);
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        for (const fs::path& path : m_planted)
            fs::remove(path);
        fs::remove(m_errorFile);
    }

    pid_t pid() const { return m_pid; }
    // The path of the object under the registry name this program will use, in folder.
    fs::path objectIn(const fs::path& folder) const
    {
        return folder / Plug::RegistryName(static_cast<unsigned long>(m_pid), Plug::Suffix);
    }
    // Plants forged bytes there with mode and owner, as a forger would; removed at the end.
    fs::path plantIn(const fs::path& folder, mode_t mode, uid_t owner)
    {
        const fs::path path = objectIn(folder);
        std::ofstream(path, std::ios::binary) << Forged;
        EXPECT_EQ(chmod(path.c_str(), mode), 0) << path;
        EXPECT_EQ(chown(path.c_str(), owner, owner), 0) << path;
        m_planted.push_back(path);
        return path;
    }
    std::string standardError() const { return readFile(m_errorFile); }
    void start()
    {
        close(m_gate);
        m_gate = -1;
    }
    bool running() const { return kill(m_pid, 0) == 0 && !hasEnded(); }
    // The exit status, or -1 for a signal; waits at most limit.
    int end(std::chrono::milliseconds limit = std::chrono::milliseconds(10000))
    {
        int status = 0;
        const bool ended = waitFor([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit);
        m_ended = ended;
        if (!ended)
            return -2;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int terminate()
    {
        kill(m_pid, SIGTERM);
        return end();
    }

private:
    bool hasEnded() const
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_pid;
    }

    std::string m_launcher;
    fs::path m_errorFile;
    std::vector<fs::path> m_planted;
    pid_t m_pid = -1;
    int m_gate = -1;
    bool m_ended = false;
};

TEST(RealProgram, KeepsItsRegistryInThePrivateFolderOnlyWhileRunning)
{
    RuntimeFolder folder;
    StagedProgram program;
    ASSERT_GT(program.pid(), 0);
    program.start();
    const fs::path object = program.objectIn(folder.path());
    EXPECT_TRUE(waitFor([&] { return fs::exists(object); }, std::chrono::seconds(10))) << object;
    EXPECT_FALSE(fs::exists(program.objectIn("/dev/shm")));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let the window come up
    EXPECT_EQ(program.terminate(), 0) << program.standardError();
    EXPECT_FALSE(fs::exists(object));
}

// Another user's object in shared memory and a forged one of the same user in the private
// folder: the program says which object it leaves alone, in one line, and runs.
TEST(RealProgram, RunsBesideObjectsPlantedUnderItsRegistryName)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "planting another user's object needs root";
    RuntimeFolder folder;
    StagedProgram program;
    ASSERT_GT(program.pid(), 0);
    const fs::path foreign = program.plantIn("/dev/shm", 0666, otherUserId());
    const fs::path forged = program.plantIn(folder.path(), 0600, geteuid());
    program.start();

    // The registry made anew in the private folder means the plug-ins loaded and registered.
    EXPECT_TRUE(waitFor(
        [&] { return fs::exists(forged) && fs::file_size(forged) == Forged.size() && readFile(forged) != Forged; },
        std::chrono::seconds(10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(program.running()) << program.standardError();
    EXPECT_EQ(program.terminate(), 0) << program.standardError();

    EXPECT_EQ(launcherLines(program.standardError()),
              std::vector<std::string>{"launcher: " + foreign.string() + " is held by user nobody (uid "
                                       + std::to_string(otherUserId())
                                       + ") and is not used; the plug-in registry lives elsewhere"});
    EXPECT_EQ(readFile(foreign), Forged) << "the other user's object is left as it was";
}

// Without a private folder the registry would have to live under the other user's name: the
// program says so in one line and stops before any plug-in loads.
TEST(RealProgram, StopsWithOneLineWhereAnotherUserHoldsTheOnlyPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "planting another user's object needs root";
    testing_registry::NoRuntimeFolder noFolder;
    StagedProgram program;
    ASSERT_GT(program.pid(), 0);
    const fs::path foreign = program.plantIn("/dev/shm", 0666, otherUserId());
    program.start();

    EXPECT_EQ(program.end(), 1);
    // Nothing but the host ran: the whole of standard error is the one line.
    EXPECT_EQ(program.standardError(),
              "launcher: " + foreign.string() + " is held by user nobody (uid " + std::to_string(otherUserId())
                  + ") and is not used; the plug-in registry cannot be created, so the program stops\n");
    EXPECT_EQ(readFile(foreign), Forged);
}

// A forged object of the same user in shared memory, no private folder: a leftover as far as the
// program can tell, so it goes, and the program runs.
TEST(RealProgram, RemovesAForgedObjectOfItsOwnUserAndRuns)
{
    testing_registry::NoRuntimeFolder noFolder;
    StagedProgram program;
    ASSERT_GT(program.pid(), 0);
    const fs::path forged = program.plantIn("/dev/shm", 0666, geteuid());
    program.start();

    EXPECT_TRUE(waitFor([&] { return fs::exists(forged) && readFile(forged) != Forged; }, std::chrono::seconds(10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(program.terminate(), 0) << program.standardError();
    EXPECT_EQ(launcherLines(program.standardError()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(forged));
}

} // namespace
