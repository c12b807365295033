// The host, run as a real process over a folder of test plug-ins laid out like an
// installation; the plug-ins log what happens to a file named by PP_TEST_LOG.

#include "plug/moduleregistry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one launcher run leaves behind. exitCode is -1 when the process did not exit normally, for
// example when a signal killed it. log holds the test plug-ins' lines, each "<module> <event>".
struct RunResult {
    int exitCode = -1;
    std::string standardError;
    std::vector<std::string> log;
};

// Appends text to command as one single-quoted shell word.
void appendShellWord(std::string& command, const std::string& text)
{
    // Inside single quotes the shell takes every character literally, so only a quote itself needs
    // care: it becomes '\'' (close the word, add an escaped quote, reopen). Example: it's.pdf is
    // written 'it'\''s.pdf'.
    command += '\'';
    for (char c : text) {
        if (c == '\'')
            command += "'\\''";
        else
            command += c;
    }
    command += '\'';
}

// When no plug-in ran there is no log file; opening fails quietly and the result is simply empty.
std::vector<std::string> readLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// A throw-away installation folder: <root>/launcher, <root>/dll/, <root>/PlugDll/.
class Installation {
public:
    // The pid and the test name keep each run's root apart, and remove_all first clears anything a
    // killed earlier run left. The launcher is copied into the root because it looks for dll/ and
    // PlugDll/ beside its own executable.
    Installation()
    {
        m_root = fs::path(testing::TempDir())
                 / ("launcher-test-" + std::to_string(getpid()) + "-"
                    + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy_file(LAUNCHER_BINARY, m_root / "launcher");
    }
    ~Installation() { fs::remove_all(m_root); }

    // Copies the test plug-in built as <target>.so to <folder>/<fileName>.
    void addPlugin(const std::string& target, const std::string& folder, const std::string& fileName)
    {
        // A folder is created only when a plug-in goes into it, so a test can leave dll/ or
        // PlugDll/ out. Overwriting lets the same name be reused.
        fs::create_directories(m_root / folder);
        fs::copy_file(fs::path(PP_TEST_PLUGIN_DIR) / (target + ".so"), m_root / folder / fileName,
                      fs::copy_options::overwrite_existing);
    }

    // Sets PP_TEST_LOG for the launcher alone, quotes every word and sends standard error to a
    // file. std::system returns only after the launcher has ended.
    RunResult run(const std::vector<std::string>& arguments = {}) const
    {
        const fs::path log = m_root / "events.log";
        const fs::path err = m_root / "stderr.txt";
        std::string command = "PP_TEST_LOG=";
        appendShellWord(command, log.string());
        command += ' ';
        appendShellWord(command, (m_root / "launcher").string());
        for (const std::string& argument : arguments) {
            command += ' ';
            appendShellWord(command, argument);
        }
        command += " 2>";
        appendShellWord(command, err.string());
        RunResult result;
        int status = std::system(command.c_str());
        // std::system hands back a wait status; a launcher ended by a signal gives -1, which no
        // test expects.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream errors(err);
        std::stringstream text;
        text << errors.rdbuf();
        result.standardError = text.str();
        // Read only after the process has ended, so the lines written while plug-ins unload are
        // there too.
        result.log = readLines(log);
        return result;
    }

    const fs::path& root() const { return m_root; }

private:
    fs::path m_root;
};

// Collects the text before the first space of each line whose remainder equals event exactly.
// Example: "Beta unload" with event "unload" yields "Beta", while "VellumMui SetArguments count=0"
// never matches "SetArguments".
std::vector<std::string> eventsNamed(const std::vector<std::string>& log, const std::string& event)
{
    std::vector<std::string> names;
    for (const std::string& line : log) {
        auto space = line.find(' ');
        if (line.substr(space + 1) == event)
            names.push_back(line.substr(0, space));
    }
    return names;
}

TEST(Launcher, RunsTheConverterModuleFromEitherFolder)
{
    // Each round builds a new installation, so the converter placed in dll/ and the one placed in
    // PlugDll/ never see each other.
    for (const char* folder : {"dll", "PlugDll"}) {
        Installation installation;
        installation.addPlugin("test_alpha", "dll", "alpha.so");
        installation.addPlugin("test_host_module", folder, "converter.so");
        RunResult result = installation.run();
        EXPECT_EQ(result.exitCode, 0) << folder << ": " << result.standardError;
        const std::vector<std::string> expected = {
            "VellumMui create", "VellumMui InitInstance", "VellumMui SetArguments count=0",
            "VellumMui Run title=Brenlow PDF to Flash Converter link=https://www.brenlow.example/",
            "VellumMui Release"};
        std::vector<std::string> calls;
        // Drops the load and unload lines so only calls on the module object remain, in order.
        // count=0 is expected because run() is given no arguments.
        for (const std::string& line : result.log) {
            if (line.rfind("VellumMui ", 0) == 0 && line.find("load") == std::string::npos)
                calls.push_back(line);
        }
        EXPECT_EQ(calls, expected) << folder;
    }
}

// As a desktop's "Open with" or a shell passes them: names with blanks, quotes and non-ASCII
// letters, relative names and options arrive unchanged, in order, before the module runs.
TEST(Launcher, HandsItsArgumentsToTheConverterModuleBeforeItRuns)
{
    Installation installation;
    installation.addPlugin("test_host_module", "dll", "converter.so");
    // The launcher does not parse options, so "--not-an-option" must reach the module like a file
    // name.
    const std::vector<std::string> arguments = {"/home/u/Annual report.pdf", "it's.pdf", "Übersicht.pdf",
                                                "docs/relative.pdf", "--not-an-option"};
    RunResult result = installation.run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    std::vector<std::string> calls;
    for (const std::string& line : result.log) {
        // Keeps everything after the module name, so the arguments stay in their brackets exactly
        // as logged.
        if (line.rfind("VellumMui ", 0) == 0)
            calls.push_back(line.substr(line.find(' ') + 1));
    }
    // The order matters: the library loads before the object is created, SetArguments comes after
    // InitInstance and before Run, and Release comes before the unload.
    const std::vector<std::string> expected = {
        "load",
        "create",
        "InitInstance",
        "SetArguments count=5 [/home/u/Annual report.pdf] [it's.pdf] [Übersicht.pdf] [docs/relative.pdf] "
        "[--not-an-option]",
        "Run title=Brenlow PDF to Flash Converter link=https://www.brenlow.example/",
        "Release",
        "unload"};
    EXPECT_EQ(calls, expected);
}

TEST(Launcher, LoadsPluginsWhateverTheirSuffixCaseAndUnloadsInReverse)
{
    Installation installation;
    // Suffixes .SO and .So count as plug-ins and notes.txt does not. With dll/ loaded before
    // PlugDll/, the names a_, b_, c_ give the order Alpha, Beta, Gamma, then VellumMui.
    installation.addPlugin("test_alpha", "dll", "a_Foo.SO");
    installation.addPlugin("test_beta", "dll", "b_bar.so");
    installation.addPlugin("test_gamma", "dll", "c_baz.So");
    installation.addPlugin("test_host_module", "PlugDll", "converter.so");
    std::ofstream(installation.root() / "dll" / "notes.txt") << "not a plug-in";
    RunResult result = installation.run();
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(eventsNamed(result.log, "load"), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "VellumMui"}));
    EXPECT_EQ(eventsNamed(result.log, "unload"), (std::vector<std::string>{"VellumMui", "Gamma", "Beta", "Alpha"}));
}

TEST(Launcher, MissingOrRefusingModuleEndsWithAMessageAndUnloadsEverything)
{
    struct Case {
        const char* name;
        const char* converterTarget; // nullptr: no converter module at all
    };
    // "missing" has no converter file at all; "refusing" has one whose module will not start.
    for (const Case& c : {Case{"missing", nullptr}, Case{"refusing", "test_host_refuse"}}) {
        Installation installation;
        installation.addPlugin("test_alpha", "dll", "alpha.so");
        installation.addPlugin("test_beta", "PlugDll", "beta.so");
        if (c.converterTarget)
            installation.addPlugin(c.converterTarget, "PlugDll", "converter.so");
        RunResult result = installation.run();
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_NE(result.standardError.find("\"VellumMui\" is missing or refused to start"), std::string::npos)
            << c.name << ": " << result.standardError;
        EXPECT_NE(result.standardError.find(installation.root().string() + "/dll/"), std::string::npos) << c.name;
        EXPECT_NE(result.standardError.find("PlugDll/"), std::string::npos) << c.name;
        // Only the refusing case created an object, so exactly one Release is logged there and
        // none when the module is missing.
        EXPECT_TRUE(eventsNamed(result.log, "Release").size() == (c.converterTarget ? 1u : 0u))
            << c.name << ": a refused object is released by the registry, never by the host";
        // No " Run " line may appear: the launcher returns 1 before ever calling Run.
        for (const std::string& line : result.log)
            EXPECT_EQ(line.find(" Run "), std::string::npos) << c.name;
        std::vector<std::string> unloads = eventsNamed(result.log, "unload");
        ASSERT_FALSE(unloads.empty()) << c.name;
        // alpha sits in dll/, which loads first, so reverse unloading takes it out last.
        EXPECT_EQ(unloads.back(), "Alpha") << c.name << ": the registry's creator leaves last";
    }
}

TEST(Launcher, SkipsPluginsBeyondTheLimitWithAMessage)
{
    Installation installation;
    // The "000-" prefix sorts the converter ahead of every p file, so it falls inside the limit.
    installation.addPlugin("test_host_module", "dll", "000-converter.so");
    // 257 copies plus the converter make 258 files. The converter and p001 to p255 reach 256, so
    // p256 and p257 are skipped and named on standard error, while p255 is loaded and never named.
    for (int i = 1; i <= 257; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p%03d.so", i);
        installation.addPlugin("test_gamma", "dll", name);
    }
    RunResult result = installation.run();
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_NE(result.standardError.find("256 plug-ins are loaded already; skipping"), std::string::npos);
    EXPECT_NE(result.standardError.find("p256.so"), std::string::npos);
    EXPECT_NE(result.standardError.find("p257.so"), std::string::npos);
    EXPECT_EQ(result.standardError.find("p255.so"), std::string::npos);
    EXPECT_EQ(eventsNamed(result.log, "load").size(), 256u);
}

} // namespace
