/*
 * Runs the conversion dialog TConvertForm1 modally against the fake tool. It checks the labels,
 * the progress bar, the stop and end questions, and whether the output folder is opened. The
 * fixture builds the program folder with the progress fill picture the dialog loads, and routes
 * message boxes and folder opening to scripted services. runDialog injects the test's steps once
 * the modal loop is running, and scripts that await a go file keep the tool busy until
 * releaseTool.
 */
#include "pagepress/conversion/tconvertform1.h"

#include "faketoolfolder.h"
#include "pagepress/documents/titeminfo.h"
#include "pagepress/skin/tskinprocess.h"
#include "pagepress/skin/tssskinbutton.h"
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"
#include "uikit/testing/scriptedservices.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>

namespace {

// These are the exact texts the dialog shows, compared whole.
const QString stopQuestion = "Are your sure to stop the conversion?";
const QString stoppedQuestion = "Conversion stoped. Open the swf folder?";
const QString completedQuestion = "Conversion is completed. Open the swf folder?";

class ConvertFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        // The dialog loads progress.bmp from this skin folder; one test removes the picture to
        // check that the constructor throws.
        QDir().mkpath(folder.path() + "sys/soft/Test/Skins");
        QImage fill(40, 22, QImage::Format_RGB32);
        fill.fill(Qt::blue);
        ASSERT_TRUE(fill.save(folder.path() + "sys/soft/Test/Skins/progress.bmp", "BMP"));
        ASSERT_TRUE(QDir().mkpath(outputFolder));
    }
    void addDocument(const QString& name, int pageCount, bool checked = true)
    {
        TItemInfo& item = m_documents.emplace_back();
        item.name = name;
        item.path = "/docs/" + name;
        item.pageCount = pageCount;
        item.checked = checked ? 1 : 0;
    }

    // Lets the tool go past its "await go" line.
    void releaseTool() { QFile(folder.path() + "go").open(QIODevice::WriteOnly); }

    // Runs the dialog modally; `during` runs once the loop is up. A dialog that does not
    // close by itself is a failure, ended by the watchdog rather than left hanging.
    uikit::ModalResult runDialog(TConvertForm1& dialog, std::function<void()> during = {})
    {
        // A zero-delay single shot runs during only after showModal has entered its loop.
        if (during)
            QTimer::singleShot(0, &dialog, during);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // On timeout the worker and the tool are stopped before the dialog is closed, so no tool
        // is left running.
        QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
            ADD_FAILURE() << "the dialog did not close";
            dialog.thread().setStopped();
            dialog.thread().StopTool();
            dialog.setModalResult(uikit::ModalResult::Abort);
        });
        // 20 seconds, which is longer than the 5-second QTRY waits used inside during.
        watchdog.start(20000);
        return dialog.showModal();
    }

    static void click(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    }

    std::vector<TItemInfo> m_documents;
    FakeToolFolder folder;
    // Declared after folder, which it is built from. The blank in its path is deliberate, and
    // SetUp creates it.
    const QString outputFolder = folder.path() + "out put/swf";
    uikit::ScriptedMessageService messages;
    uikit::Messages::Installer installMessages{messages};
    uikit::ScriptedShellService shell;
    // Declared after shell, so folder opening is routed to it for the fixture's life.
    uikit::Shell::Installer installShell{shell};
};

TEST_F(ConvertFormTest, NoCheckedDocumentEndsAtOnceWithTheCompletionQuestion)
{
    addDocument("a.pdf", 3, false);
    // Answering Yes to the end question opens the output folder.
    messages.queueAnswer(uikit::MessageAnswer::Yes);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    // With no checked document, the dialog asks at once and closes with Ok.
    EXPECT_EQ(runDialog(dialog), uikit::ModalResult::Ok);

    ASSERT_EQ(messages.calls().size(), 1);
    const auto& call = messages.calls()[0];
    EXPECT_EQ(call.text, completedQuestion);
    // The caption is the context Title set by FakeToolFolder.
    EXPECT_EQ(call.caption, "Test");
    EXPECT_EQ(call.buttons, uikit::MessageButtons::YesNo);
    EXPECT_EQ(call.icon, uikit::MessageIcon::None);
    EXPECT_EQ(shell.opened(), QStringList{outputFolder});
    EXPECT_TRUE(folder.runs().empty());
}

TEST_F(ConvertFormTest, TheTimerShowsNothingBeforeTheFirstDocument)
{
    // Not shown, so the worker has not started and there is no page total yet.
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    // The first tick of the timer writes the page label.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pageLabel()->text(), QString("Converting Page 0."), 5000);
    // Nothing has been converted yet, so the fill has width 0.
    EXPECT_EQ(dialog.progressBar()->Image2()->width(), 0);
    EXPECT_EQ(dialog.fileLabel()->text(), "");
}

TEST_F(ConvertFormTest, ShowsTheDocumentAndItsPageProgress)
{
    // Two drained page lines, then the tool waits for the go file, so the dialog can be examined
    // with page 3 shown.
    folder.setScript({"print page 2\\n", "drain", "print page 3\\n", "drain", "await go", "exit 0"});
    addDocument("report.pdf", 4);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    EXPECT_EQ(runDialog(dialog,
                        [&] {
                            QTRY_COMPARE_WITH_TIMEOUT(dialog.pageLabel()->text(), QString("Converting Page 3."), 5000);
                            EXPECT_EQ(dialog.fileLabel()->text(), "Converting report.pdf.");
                            // Two page changes of four pages: half of the 411 pixel track.
                            EXPECT_EQ(dialog.progressBar()->Image2()->width(), 205);
                            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dialog.progressBar());
                            // The accessible value gives the same progress as a percentage: 2 of 4
                            // is 50.
                            EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 50);
                            EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name),
                                      "Conversion");
                            releaseTool();
                        }),
              uikit::ModalResult::Ok);
    EXPECT_EQ(messages.texts(), QStringList{completedQuestion});
    // With no answer queued, the folder is not opened.
    EXPECT_TRUE(shell.opened().isEmpty());
}

TEST_F(ConvertFormTest, AnsweringNoLetsTheConversionGoOn)
{
    // The tool waits before page 3, so the stop question comes while page 2 is shown.
    folder.setScript({"print page 2\\n", "drain", "await go", "print page 3\\n", "exit 0"});
    addDocument("report.pdf", 4);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    // Checked while the question is up: the worker is paused, and the box belongs to the dialog,
    // with caption Convert and an information icon.
    messages.setOnShow([&](const uikit::ScriptedMessageService::Call& call) {
        if (call.text == stopQuestion) {
            EXPECT_TRUE(dialog.thread().isPaused());
            EXPECT_EQ(call.owner, &dialog);
            EXPECT_EQ(call.caption, "Convert");
            EXPECT_EQ(call.icon, uikit::MessageIcon::Information);
        }
    });
    messages.queueAnswer(uikit::MessageAnswer::No);
    EXPECT_EQ(runDialog(dialog,
                        [&] {
                            QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), 2, 5000);
                            click(dialog.stopButton());
                            QTRY_COMPARE_WITH_TIMEOUT(messages.calls().size(), 1, 5000);
                            // Answering No unpauses the worker.
                            EXPECT_FALSE(dialog.thread().isPaused());
                            releaseTool();
                        }),
              uikit::ModalResult::Ok);
    EXPECT_EQ(messages.texts(), (QStringList{stopQuestion, completedQuestion}));
    // Page 3, printed after the release, still reaches the dialog.
    EXPECT_EQ(dialog.currentPage(), 3);
    EXPECT_EQ(folder.runs().size(), 1u);
}

TEST_F(ConvertFormTest, StopButtonCloseMarkAndCloseCommandStopTheTool)
{
    struct Case {
        const char* how;
        std::function<void(TConvertForm1&)> ask;
        uikit::MessageAnswer openFolder;
    };
    // Four ways to ask for a stop. Each must bring the stop question, end the tool and close with
    // Cancel, and only the Stop button case answers Yes to opening the folder.
    const Case cases[] = {
        {"Stop button", [](TConvertForm1& d) { click(d.stopButton()); }, uikit::MessageAnswer::Yes},
        {"close mark", [](TConvertForm1& d) { click(d.closeButton()); }, uikit::MessageAnswer::No},
        {"close command", [](TConvertForm1& d) { d.close(); }, uikit::MessageAnswer::No},
        {"Escape key", [](TConvertForm1& d) { QTest::keyClick(&d, Qt::Key_Escape); }, uikit::MessageAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case gets a fresh folder, so runs and scripts do not carry over, and it needs its
        // own copy of the fill picture.
        FakeToolFolder caseFolder;
        QDir().mkpath(caseFolder.path() + "sys/soft/Test/Skins");
        QFile::copy(folder.path() + "sys/soft/Test/Skins/progress.bmp",
                    caseFolder.path() + "sys/soft/Test/Skins/progress.bmp");
        // The tool hangs after page 2 until it is killed.
        caseFolder.setScript({"print page 2\\n", "hang"});
        addDocument("first.pdf", 4);
        addDocument("second.pdf", 4);
        messages.clear();
        // Yes to the stop question, then the case's own answer to the end question.
        messages.queueAnswer(uikit::MessageAnswer::Yes);
        messages.queueAnswer(c.openFolder);
        // A real box runs an event loop while it waits for the answer: the worker (ended by
        // now) has its end notice delivered then, and it must not bring a second question.
        messages.setOnShow([](const uikit::ScriptedMessageService::Call& call) {
            if (call.text == stoppedQuestion)
                QCoreApplication::processEvents();
        });
        // Opened folders build up across cases, so the count is compared against this value.
        const qsizetype openedBefore = shell.opened().size();

        TConvertForm1 dialog(nullptr, outputFolder, m_documents);
        EXPECT_EQ(runDialog(dialog,
                            [&] {
                                QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), 2, 5000);
                                c.ask(dialog);
                            }),
                  uikit::ModalResult::Cancel);

        EXPECT_TRUE(dialog.thread().isFinished());
        EXPECT_EQ(messages.texts(), (QStringList{stopQuestion, stoppedQuestion}));
        EXPECT_EQ(messages.calls().value(1).caption, "Test");
        const std::vector<FakeToolRun> runs = caseFolder.runs();
        ASSERT_EQ(runs.size(), 1u) << "no further document may start";
        // Once the process is gone, kill with signal 0 fails and sets ESRCH.
        EXPECT_NE(kill(runs[0].pid, 0), 0) << "the tool must be gone";
        EXPECT_EQ(errno, ESRCH);
        EXPECT_EQ(shell.opened().size() - openedBefore, c.openFolder == uikit::MessageAnswer::Yes ? 1 : 0);
        // Emptied so the next case has only its own two documents.
        m_documents.clear();
    }
}

TEST_F(ConvertFormTest, AWorkerEndingDuringTheStopQuestionStillLetsTheDialogClose)
{
    folder.setScript({"print page 2\\n", "await go", "exit 0"});
    addDocument("report.pdf", 4);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    // The tool is released while the stop question is showing, and the dialog must close before
    // the box is answered.
    messages.setOnShow([&](const uikit::ScriptedMessageService::Call& call) {
        if (call.text != stopQuestion)
            return;
        // While the user reads the question the tool finishes and the worker ends.
        releaseTool();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.thread().isFinished(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
    });
    messages.queueAnswer(uikit::MessageAnswer::No);
    // Answering No after the worker has already ended still closes with Ok and brings the
    // completion question.
    EXPECT_EQ(runDialog(dialog,
                        [&] {
                            QTRY_COMPARE_WITH_TIMEOUT(dialog.currentPage(), 2, 5000);
                            click(dialog.stopButton());
                        }),
              uikit::ModalResult::Ok);
    EXPECT_EQ(messages.texts(), (QStringList{stopQuestion, completedQuestion}));
}

TEST_F(ConvertFormTest, WorkerErrorsAreShownBeforeTheEndQuestionThatNamesTheFailures)
{
    // Without the tool, every document fails to start.
    QFile::remove(folder.toolPath());
    addDocument("first.pdf", 2);
    addDocument("second.pdf", 2);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    EXPECT_EQ(runDialog(dialog), uikit::ModalResult::Ok);
    const QStringList texts = messages.texts();
    ASSERT_EQ(texts.size(), 3);
    // Both documents are output type 0, so both boxes carry the same text, and both come before
    // the end question.
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Error on CreateProcess()", "Error on CreateProcess()"}));
    EXPECT_TRUE(texts[2].startsWith("Conversion is completed, but 2 documents could not be converted."))
        << texts[2].toStdString();
    EXPECT_TRUE(texts[2].contains("first.pdf: the converter could not be run"));
    EXPECT_TRUE(texts[2].contains("second.pdf: the converter could not be run"));
    // Failures turn the end question into a warning.
    EXPECT_EQ(messages.calls()[2].icon, uikit::MessageIcon::Warning);
    // The file label still names the last document tried.
    EXPECT_EQ(dialog.fileLabel()->text(), "Converting second.pdf.");
}

TEST_F(ConvertFormTest, AFailedDocumentIsNamedWithTheToolsReasonInTheOneEndQuestion)
{
    // Only run 1 fails; run 2 has no script, so it exits with 0 and leaves its movie.
    folder.setScript(1,
                     {"print page 1\\n", "complain pdf2swf: '/docs/gone.pdf': cannot open the PDF file\\n", "exit 1"});
    addDocument("gone.pdf", 2);
    addDocument("fine.pdf", 2);
    messages.queueAnswer(uikit::MessageAnswer::Yes);
    TConvertForm1 dialog(nullptr, outputFolder, m_documents);
    EXPECT_EQ(runDialog(dialog), uikit::ModalResult::Ok);
    ASSERT_EQ(messages.calls().size(), 1) << "one message at the end, nothing before it";
    EXPECT_EQ(messages.texts()[0], "Conversion is completed, but 1 document could not be converted.\n\n"
                                   "Not converted:\ngone.pdf: '/docs/gone.pdf': cannot open the PDF file\n\n"
                                   "Open the swf folder?");
    EXPECT_EQ(messages.calls()[0].icon, uikit::MessageIcon::Warning);
    EXPECT_EQ(shell.opened(), QStringList{outputFolder});
}

TEST_F(ConvertFormTest, AMissingFillPictureFailsBeforeAnythingStarts)
{
    QFile::remove(folder.path() + "sys/soft/Test/Skins/progress.bmp");
    addDocument("a.pdf", 2);
    // The constructor throws when progress.bmp is missing, and the tool never runs.
    EXPECT_THROW(TConvertForm1(nullptr, outputFolder, m_documents), std::runtime_error);
    EXPECT_TRUE(folder.runs().empty());
}

} // namespace
