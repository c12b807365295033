/*
 * Tests ToolRunner against a scripted fake tool: each test sets the tool's script (print to
 * standard output, complain on standard error, drain, exit or hang), runs it through the runner
 * and checks the result, the exit code, the captured error text and the page reports. The fake
 * tool leaves a record of each run in its working folder, with its program, arguments and process
 * id. The tests read those records to learn whether the tool started, where it ran and which
 * process to probe after a stop.
 */
#include "pagepress/conversion/toolrunner.h"

#include "exhausteddescriptors.h"
#include "faketoolfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

// One table row: a name used in failure messages, the tool's script, and the pages expected to be
// reported, in order.
struct Schedule {
    const char* name;
    QStringList script;
    std::vector<int> reports;
};

TEST(ToolRunner, ReportsPagesAsTheToolPrintsThem)
{
    // "drain" makes the tool wait until the runner has read what it wrote, so each print
    // arrives in a read of its own.
    const Schedule schedules[] = {
        {"one page line per read",
         {"print Converting page 1\\n", "drain", "print page 2\\n", "drain", "print page 3\\n", "drain",
          "print page 4\\n", "drain", "print page 5\\n", "drain", "exit 0"},
         {2, 3, 4, 5}},
        {"several page lines in one read", {"print page 2\\npage 3\\npage 4\\n", "exit 0"}, {4}},
        {"a page text split across reads", {"print pa", "drain", "print ge 7\\n", "drain", "exit 0"}, {}},
        {"a failing tool still reports its pages", {"print page 3\\n", "exit 9"}, {3}},
    };
    // Expected reports per row. When each line comes in a read of its own, there is one report per
    // read (2 to 5; the first line's page 1 gives none). When three lines come in one read, only
    // the last page, 4, is reported. A page text split across two reads gives none. A tool that
    // exits with 9 still has its page 3 reported.
    for (const Schedule& schedule : schedules) {
        FakeToolFolder folder;
        folder.setScript(schedule.script);
        ToolCommand command(folder.toolPath());
        command.add("-p");
        command.add("1-5");
        ToolRunner runner;
        std::vector<int> reports;
        // Ended is expected even for the row that exits with 9: a non-zero exit status is handed
        // back in the Run, not turned into a failed result.
        EXPECT_EQ(runner.run(command, folder.path(), [&](int page) { reports.push_back(page); }).result,
                  ToolRunner::Result::Ended)
            << schedule.name;
        EXPECT_EQ(reports, schedule.reports) << schedule.name;
    }
}

TEST(ToolRunner, HandsBackTheExitStatusAndWhatTheToolSaidOnStandardError)
{
    FakeToolFolder folder;
    folder.setScript({"print page 2\\n", "complain pdf2swf: a warning\\n", "print page 3\\n",
                      "complain pdf2swf: 'x.pdf': cannot open the PDF file\\n", "exit 1"});
    ToolRunner runner;
    const ToolRunner::Run run = runner.run(ToolCommand(folder.toolPath()), folder.path(), [](int) {});
    EXPECT_EQ(run.result, ToolRunner::Result::Ended);
    EXPECT_EQ(run.exitCode, 1);
    // Only the standard-error lines reach errorOutput, in the order written; the page lines
    // printed between them do not.
    EXPECT_EQ(run.errorOutput, "pdf2swf: a warning\npdf2swf: 'x.pdf': cannot open the PDF file\n");
}

TEST(ToolRunner, StartsTheToolInItsFolderWithTheArgumentsIntact)
{
    FakeToolFolder folder;
    // Spaces, embedded quotes, a backslash, non-ASCII characters and an empty last argument must
    // all arrive unchanged, none dropped or split.
    const QStringList arguments = {"/in/a \"b\" c.pdf",    "-o", "/out\\x/Ünïcode 文件.swf", "-s",
                                   "languagedir=/app/RC2", ""};
    ToolCommand command(folder.toolPath());
    for (const QString& argument : arguments)
        command.add(argument);
    ToolRunner runner;
    ASSERT_EQ(runner.run(command, folder.path(), [](int) {}).result, ToolRunner::Result::Ended);

    // The tool keeps its record in its working folder: finding it there shows where it ran.
    const std::vector<FakeToolRun> runs = folder.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, folder.toolPath());
    EXPECT_EQ(runs[0].arguments, arguments);
}

TEST(ToolRunner, AMissingToolFailsToStart)
{
    // false makes the folder without the tool, so its tool path names nothing that can be started.
    FakeToolFolder folder(false);
    ToolRunner runner;
    EXPECT_EQ(runner.run(ToolCommand(folder.toolPath()), folder.path(), [](int) {}).result,
              ToolRunner::Result::StartFailed);
}

TEST(ToolRunner, NoPipeMeansTheToolIsNotStarted)
{
    FakeToolFolder folder;
    ToolRunner::Result result = ToolRunner::Result::StartFailed;
    int openError = 0;
    {
        // Every descriptor used up, so the pipe cannot be made.
        ExhaustedDescriptors noDescriptors;
        // Recorded while the descriptors are used up, to show that opening failed with EMFILE, the
        // condition the PipeFailed expectation depends on.
        openError = noDescriptors.openError();
        ToolRunner runner;
        result = runner.run(ToolCommand(folder.toolPath()), folder.path(), [](int) {}).result;
    }
    ASSERT_EQ(openError, EMFILE);
    EXPECT_EQ(result, ToolRunner::Result::PipeFailed);
    // No run record means the tool was never started.
    EXPECT_TRUE(folder.runs().empty());
}

TEST(ToolRunner, StopKillsTheRunningToolAndEveryLaterRun)
{
    FakeToolFolder folder;
    folder.setScript({"print page 2\\n", "hang"});
    ToolRunner runner;
    std::vector<int> reports;
    // Waits until the tool has left its run record, so stop() lands while the tool hangs rather
    // than before it starts.
    std::thread stopper([&] {
        while (folder.runs().empty())
            usleep(1000);
        runner.stop();
    });
    const ToolRunner::Result result =
        runner.run(ToolCommand(folder.toolPath()), folder.path(), [&](int page) { reports.push_back(page); }).result;
    stopper.join();
    // A run ended by stop() killing its tool still comes back as Ended.
    EXPECT_EQ(result, ToolRunner::Result::Ended);
    ASSERT_EQ(folder.runs().size(), 1u);
    const pid_t pid = folder.runs()[0].pid;
    // Signal 0 only probes for the process; failing with ESRCH means no such process remains.
    EXPECT_NE(kill(pid, 0), 0) << "the tool must be gone";
    EXPECT_EQ(errno, ESRCH);

    // The stop is final: the next run is refused with Stopped and the tool leaves no second
    // record.
    EXPECT_EQ(runner.run(ToolCommand(folder.toolPath()), folder.path(), [](int) {}).result,
              ToolRunner::Result::Stopped);
    EXPECT_EQ(folder.runs().size(), 1u);
}

} // namespace
