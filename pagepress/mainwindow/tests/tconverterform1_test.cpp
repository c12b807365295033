/*
 * Drives the real main window over the scripted services of WindowTest, covering its empty start,
 * adding files and folders, duplicates and open failures, cancelling a run, deleting and checking
 * rows, menus, help targets and the disabled cells of the tool buttons. MainWindow installs a
 * DialogRecorder on the whole application, so every adding dialog shown registers its file list in
 * order. MainWindowWithRows starts each test with three fixture PDFs listed. Adding runs a modal
 * progress dialog inside AddFiles and AddFolder, so tests that must act during a run poll
 * QApplication::activeModalWidget from a fast timer and answer the cancel question through queued
 * message answers.
 */
#include "pagepress/mainwindow/tconverterform1.h"

#include "pagepress/documents/adding/taddfiletipform.h"
#include "pagepress/documents/itemlist.h"
#include "pagepress/documents/testing/scriptedpdfengine.h"
#include "pagepress/mainwindow/emptylistface.h"
#include "pagepress/mainwindow/filelistview.h"
#include "pagepress/mainwindow/optionspanel.h"
#include "pagepress/mainwindow/previewbox.h"
#include "pagepress/module/muicontext.h"
#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skinart/skinresources.h"
#include "uikit/action.h"
#include "uikit/actionlist.h"
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"
#include "uikit/testing/scriptedservices.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using uikit::MessageAnswer;

// Records the files of every adding dialog shown, in order.
class DialogRecorder : public QObject {
public:
    // Because it is installed on the application, the filter sees the Show event of every object.
    // Only an adding dialog has its worker's file list appended, and returning false lets each
    // event go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<TAddFileTipForm*>(watched))
                runs.append(dialog->thread()->files());
        return false;
    }
    QList<QStringList> runs;
};

class MainWindow : public WindowTest {
protected:
    // The filter is removed in the destructor because m_dialogs dies with the fixture while the
    // application lives on.
    MainWindow() { guiApp()->installEventFilter(&m_dialogs); }
    ~MainWindow() override { guiApp()->removeEventFilter(&m_dialogs); }

    // Static wrapper around the global guiApp(), so the fixture's constructor and destructor can
    // reach it.
    static QApplication* guiApp() { return &::guiApp(); }

    // A copy of a fixture under a new name in the test's own folder.
    QString copyOf(const char* fixtureName, const QString& relativePath)
    {
        // The parent folders are created first, so nested names like "folder/inner.pdf" work.
        // Copying one fixture under names that differ only in case, such as Doc.pdf and doc.pdf,
        // gives two separate files.
        const QString path = m_root.path() + "/" + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(QFile::copy(fixturePdf(fixtureName), path)) << path.toStdString();
        return path;
    }
    // Writes the bytes as they are into a file under the test folder; the file is closed when
    // `file` goes out of scope.
    QString writeFile(const QString& relativePath, const QByteArray& bytes)
    {
        const QString path = m_root.path() + "/" + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Each row becomes "check|name|type|pages", with x for a checked row and - for an unchecked
    // one, for example "x|Dongguan.pdf|Auto Play Format|1-1".
    QStringList rowTexts()
    {
        QStringList rows;
        for (int row = 0; row < list().rowCount(); ++row)
            rows.append(QStringList{
                list().isRowChecked(row) ? "x" : "-", list().cellText(row, FileListView::NameColumn),
                list().cellText(row, FileListView::TypeColumn), list().cellText(row, FileListView::PagesColumn)}
                            .join("|"));
        return rows;
    }

    // The empty state means the list is hidden, the face picture is shown and the preview panel is
    // hidden.
    bool emptyStateShown()
    {
        return list().isHidden() && !window().FaceImage()->isHidden() && window().preview()->PanelPreview()->isHidden();
    }

    DialogRecorder m_dialogs;
};

TEST_F(MainWindow, StartsEmptyWithTitleOutputTypesAndCreatedOutputFolder)
{
    EXPECT_EQ(window().lblTitle()->text(), "Test Converter");
    const QComboBox* types = window().options()->cboOutputType();
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->itemText(0), "Auto Play Format");
    EXPECT_EQ(types->itemText(1), "Simpleviewer Format");
    EXPECT_EQ(types->itemText(2), "Rfxview Format");
    EXPECT_EQ(types->itemData(2).toInt(), 2);
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_TRUE(window().options()->edtFramerate()->isEnabled());
    // With the first output type selected the frame rate can be edited, while the page range stays
    // off until a row is selected.
    EXPECT_FALSE(window().options()->edtPages()->isEnabled());

    // The output folder is the documents folder plus company and title, and the start creates it
    // on disk.
    const QString folder = m_root.path() + "/Documents/Test Company/Test Converter";
    EXPECT_EQ(window().options()->edtOutputFolder()->text(), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    EXPECT_TRUE(emptyStateShown());
    const MainWindowActions& a = actions();
    // Every action that needs rows is off in the empty window, while adding, exiting, minimising,
    // help and about stay on.
    for (uikit::Action* off : {a.ConvertAct, a.ClearAllAct, a.DeleteAct, a.CheckAllAct, a.UncheckAllAct, a.SelAllAct,
                               a.AllPageAct, a.PageRangeAct, a.CurrentPageAct})
        EXPECT_FALSE(enabled(off)) << off->caption().toStdString();
    for (uikit::Action* on : {a.AddFileAct, a.AddFolderAct, a.ExitAct, a.MinAct, a.HelpContentAct, a.AboutAct})
        EXPECT_TRUE(enabled(on)) << on->caption().toStdString();
}

TEST_F(MainWindow, WithoutDocumentsFolderTheOutputFolderStaysEmpty)
{
    // The documents folder is cleared before window() builds the window, so the start has no
    // folder to propose.
    m_shell.setDocumentsFolder(QString());
    EXPECT_TRUE(window().options()->edtOutputFolder()->text().isEmpty());
}

TEST_F(MainWindow, AddFileAddsCheckedRowsWithTypeAndPagesAndRecords)
{
    const QString one = fixturePdf("Dongguan.pdf");
    const QString three = fixturePdf("refcard-a4.pdf");
    // The dialog returns the three-page file first, and the rows keep that pick order.
    m_openFiles.queuePick({three, one});

    actions().AddFileAct->execute();

    ASSERT_EQ(m_openFiles.calls().size(), 1);
    EXPECT_EQ(m_openFiles.calls()[0].title, "Select PDF File");
    EXPECT_EQ(m_openFiles.calls()[0].filter, "Text files (*.pdf)");
    EXPECT_EQ(rowTexts(),
              (QStringList{"x|refcard-a4.pdf|Auto Play Format|1-3", "x|Dongguan.pdf|Auto Play Format|1-1"}));
    ASSERT_EQ(items().size(), 2u);
    // The list's row holds the same record pointer as the item list, not a copy.
    EXPECT_EQ(list().record(0), items().at(0));
    EXPECT_EQ(items().at(0)->path, three);
    EXPECT_EQ(items().at(0)->pageCount, 3);
    EXPECT_EQ(items().at(0)->pageRange, "1-3");
    EXPECT_FALSE(list().isHidden());
    EXPECT_TRUE(window().FaceImage()->isHidden());
    EXPECT_FALSE(window().preview()->PanelPreview()->isHidden());
    EXPECT_TRUE(m_messages.calls().isEmpty());
    EXPECT_TRUE(window().findChildren<TAddFileTipForm*>().isEmpty()) << "the dialog goes once its work is taken";
}

TEST_F(MainWindow, AddFileCancelledShowsNoDialog)
{
    // With no pick queued the open dialog is cancelled, so no adding dialog runs and the window
    // stays empty.
    actions().AddFileAct->execute();
    EXPECT_TRUE(m_dialogs.runs.isEmpty());
    EXPECT_TRUE(emptyStateShown());
}

TEST_F(MainWindow, FileAlreadyListedIsReportedAndNotAddedWhileOtherCaseIsNew)
{
    const QString upper = copyOf("TeXoutline.pdf", "Doc.pdf");
    const QString lower = copyOf("TeXoutline.pdf", "doc.pdf");
    window().AddFiles({upper}, ReportFailures::Yes);

    // From a folder too, although open failures are not reported there.
    window().AddFolder(m_root.path());

    EXPECT_EQ(m_messages.texts(), QStringList{"File '" + upper + "' is in the list already."});
    EXPECT_EQ(m_messages.calls()[0].caption, "Test Converter");
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items().at(0)->path, upper);
    EXPECT_EQ(items().at(1)->path, lower);
}

// A readable PDF without pages and a file that is not a PDF: neither becomes a row, and only the
// second is reported, and only when it is chosen directly.
TEST_F(MainWindow, OpenFailuresAreReportedOnlyForChosenFiles)
{
    // A PDF whose page tree is empty: it opens and has no page.
    const QString noPages = writeFile("pdfs/nopages.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                                          "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                                                          "trailer << /Root 1 0 R >>\n%%EOF\n");
    const QString garbage = writeFile("pdfs/garbage.pdf", "this is not a PDF document");

    // Adding the folder runs one dialog and reports nothing for either file.
    window().AddFolder(m_root.path() + "/pdfs");
    EXPECT_EQ(m_dialogs.runs.size(), 1);
    EXPECT_TRUE(m_messages.calls().isEmpty());

    window().AddFiles({noPages, garbage}, ReportFailures::Yes);
    EXPECT_EQ(m_messages.texts(), QStringList{"Fail to open file '" + garbage + "'."});
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(emptyStateShown());
}

TEST_F(MainWindow, EmptyPathEndsTheRun)
{
    // The empty path stops the run, so the file after it is never added.
    window().AddFiles({fixturePdf("Dongguan.pdf"), QString(), fixturePdf("TeXoutline.pdf")}, ReportFailures::Yes);
    EXPECT_EQ(rowTexts(), QStringList{"x|Dongguan.pdf|Auto Play Format|1-1"});
}

TEST_F(MainWindow, CancelConfirmedMidRunAddsNothingAndNoLetsItFinish)
{
    // The scripted engine replaces the real one for this test, and every file it opens reports
    // four pages.
    ScriptedPdfEngine engine;
    ScopedPdfEngine installer(engine);
    engine.setDefaultPageCount(4);
    struct Case {
        MessageAnswer answer;
        int rows;
    };
    // Yes to the stop question discards the whole run, with 0 rows; No lets the run finish with
    // all 3 rows.
    for (const Case c : {Case{MessageAnswer::Yes, 0}, Case{MessageAnswer::No, 3}}) {
        // Opens wait until released, so the poll can find the dialog while an open is still
        // pending.
        engine.holdOpens();
        // Cancel is pressed while the second file is being opened.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* dialog = qobject_cast<TAddFileTipForm*>(QApplication::activeModalWidget());
            if (!dialog || engine.waitingOpens() == 0)
                return;
            poll.stop();
            // The answer is queued before Cancel is clicked, so the stop question gets it, and the
            // held opens are released afterwards so the run can go on and see the answer.
            m_messages.queueAnswer(c.answer);
            dialog->btnCancelClick();
            engine.releaseOpens();
        });
        poll.start(2);

        window().AddFiles({"/x/1.pdf", "/x/2.pdf", "/x/3.pdf"}, ReportFailures::Yes);

        EXPECT_EQ(list().rowCount(), c.rows);
        EXPECT_EQ(static_cast<int>(items().size()), c.rows);
        // Clearing the list gives the next case a clean start.
        window().actions().ClearAllAct->execute();
    }
}

TEST_F(MainWindow, DropOfFileFolderFileShowsThreeDialogsInThatOrder)
{
    const QString a = copyOf("Dongguan.pdf", "a.pdf");
    const QString inFolder = copyOf("refcard-a4.pdf", "folder/inner.pdf");
    const QString b = copyOf("TeXoutline.pdf", "b.pdf");
    // A folder named like a PDF, inside a folder with no files, must not be taken as a file.
    QDir().mkpath(m_root.path() + "/subonly/looks.pdf");

    // Each dropped file and each dropped folder gets its own dialog in drop order, and a folder
    // with nothing to add gets none.
    window().DropPaths({a, m_root.path() + "/folder", b, m_root.path() + "/subonly"});

    EXPECT_EQ(m_dialogs.runs, (QList<QStringList>{{a}, {inFolder}, {b}}));
    EXPECT_EQ(rowTexts(), (QStringList{"x|a.pdf|Auto Play Format|1-1", "x|inner.pdf|Auto Play Format|1-3",
                                       "x|b.pdf|Auto Play Format|1-1"}));
}

TEST_F(MainWindow, AddFolderAsksForTheFolderAndSkipsSubfolders)
{
    QDir().mkpath(m_root.path() + "/subonly/looks.pdf");
    // The picked folder holds only a subfolder, so nothing is added and no dialog runs.
    m_folders.queuePick(m_root.path() + "/subonly");

    actions().AddFolderAct->execute();

    ASSERT_EQ(m_folders.calls().size(), 1);
    EXPECT_EQ(m_folders.calls()[0].title, "Please Select PDF Folder");
    EXPECT_TRUE(m_dialogs.runs.isEmpty());
}

class MainWindowWithRows : public MainWindow {
protected:
    void SetUp() override
    {
        window().AddFiles({fixturePdf("Dongguan.pdf"), fixturePdf("refcard-a4.pdf"), fixturePdf("TeXoutline.pdf")},
                          ReportFailures::Yes);
        ASSERT_EQ(list().rowCount(), 3);
    }
    // Clears the selection first, so exactly one row is selected and focused.
    void selectOnly(int row)
    {
        list().clearSelection();
        list().setFocusedRow(row);
        list().setRowSelected(row, true);
    }
};

TEST_F(MainWindowWithRows, DeleteOfTheLastRowSelectsTheRowBefore)
{
    // Deleting the last row moves focus to the row before it; deleting row 0 then moves focus to
    // the row that follows.
    selectOnly(2);
    actions().DeleteAct->execute();

    EXPECT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().focusedRow(), 1);
    EXPECT_TRUE(list().isRowSelected(1));
    EXPECT_EQ(window().FocusedRecord(), items().at(1));
    EXPECT_EQ(items().at(1)->name, "refcard-a4.pdf");

    selectOnly(0);
    actions().DeleteAct->execute();
    EXPECT_EQ(list().focusedRow(), 0) << "the next row takes over when there is one";
    EXPECT_EQ(window().FocusedRecord()->name, "refcard-a4.pdf");
}

TEST_F(MainWindowWithRows, DeleteWithSeveralRowsSelectedDeletesNothing)
{
    // With all rows selected, Delete removes nothing.
    list().setFocusedRow(0);
    list().selectAllRows();
    actions().DeleteAct->execute();
    EXPECT_EQ(list().rowCount(), 3);
    EXPECT_EQ(items().size(), 3u);
}

TEST_F(MainWindowWithRows, DeletingTheOnlyRowBringsTheEmptyStateBack)
{
    // The comma operator runs both calls per row, deleting rows 2 and 1 and leaving row 0.
    for (int row : {2, 1})
        selectOnly(row), actions().DeleteAct->execute();
    // A page range is set so that its clearing after the last delete can be seen.
    window().options()->edtPages()->setText("1-3");
    selectOnly(0);

    actions().DeleteAct->execute();

    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(window().options()->edtPages()->text().isEmpty());
    EXPECT_TRUE(emptyStateShown());
    EXPECT_FALSE(enabled(actions().DeleteAct));
}

TEST_F(MainWindowWithRows, CheckAllAndUncheckAllFollowTheCheckBoxes)
{
    const MainWindowActions& a = actions();
    // Check All is on only while some row is unchecked, and Convert stays on while any row is
    // checked.
    EXPECT_FALSE(enabled(a.CheckAllAct)) << "every row is checked";
    EXPECT_TRUE(enabled(a.UncheckAllAct));

    list().setRowChecked(1, false);
    EXPECT_TRUE(enabled(a.CheckAllAct));
    EXPECT_TRUE(enabled(a.ConvertAct));

    a.UncheckAllAct->execute();
    EXPECT_EQ(window().CheckedCount(), 0);
    EXPECT_FALSE(enabled(a.UncheckAllAct));
    EXPECT_FALSE(enabled(a.ConvertAct));
    EXPECT_TRUE(enabled(a.CheckAllAct));

    a.CheckAllAct->execute();
    EXPECT_EQ(window().CheckedCount(), 3);

    a.SelAllAct->execute();
    EXPECT_EQ(list().selectedRowCount(), 3);
}

TEST_F(MainWindowWithRows, ClearAllAndClosingEmptyListAndRecords)
{
    actions().ClearAllAct->execute();
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(emptyStateShown());

    window().AddFiles({fixturePdf("Dongguan.pdf")}, ReportFailures::Yes);
    ASSERT_EQ(items().size(), 1u);
    // Closing the window empties both the list and the records.
    window().close();
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(MainWindow, HelpSupportAndHomePageOpenTheirTargets)
{
    actions().HelpContentAct->execute();
    actions().SupportAct->execute();
    actions().HomePageAct->execute();
    actions().OpenAct->execute();
    // Help opens help.html from the resource folder; Support and Home Page open the context's
    // links; Open opens the output folder shown in the options.
    EXPECT_EQ(m_shell.opened(), (QStringList{m_context.ResourceDir + "help.html", m_context.SupportLink,
                                             m_context.HomePageLink, window().options()->edtOutputFolder()->text()}));
}

TEST_F(MainWindow, HelpPageIsStagedInTheResourceFolder)
{
    // Reads the staged installation directly and expects exactly one product folder under
    // sys/soft.
    const QString staged = qEnvironmentVariable("PP_STAGE_DIR") + "/sys/soft/";
    const QStringList titles = QDir(staged).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(titles.size(), 1);
    QFile help(staged + titles[0] + "/help.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(help.readAll().contains("Add Folder"));
}

// What the empty window cannot do yet must look so: those tool buttons show the disabled
// cell of their strips, the others the normal cell.
TEST_F(MainWindow, UnavailableToolButtonsShowTheirDisabledCell)
{
    // Cell 0 of a strip is the normal look and cell 3 the disabled look, so a button must be
    // enabled exactly when its case expects cell 0.
    struct Case {
        skin::TssSkinButton* (TConverterForm1::*button)() const;
        skin::SkinArt strip;
        int cell;
    };
    const Case cases[] = {
        {&TConverterForm1::btnAddFile, skin::SkinArt::AddFileToolButton, 0},
        {&TConverterForm1::btnDelete, skin::SkinArt::DeleteToolButton, 3},
        {&TConverterForm1::btnClearAll, skin::SkinArt::ClearAllToolButton, 3},
        {&TConverterForm1::btnConvert, skin::SkinArt::ConvertToolButton, 3},
    };
    // The action states are pushed to the buttons before they are grabbed.
    window().TntActionList1()->updateActions();
    for (const Case& c : cases) {
        skin::TssSkinButton& button = *(window().*c.button)();
        SCOPED_TRACE(button.objectName().toStdString());
        EXPECT_EQ(button.isEnabled(), c.cell == 0);
        const QImage strip = skin::skinImage(c.strip);
        // The cell's x is cell times the button width, so a 40-wide button's cell 3 starts at 120.
        // Only width - 1 columns are compared.
        const QRect cell(c.cell * button.width(), 0, button.width() - 1, button.height());
        // The grab is converted to RGB32 before it is compared with the strip's cell.
        const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.copy(0, 0, cell.width(), cell.height()), strip.copy(cell));
    }
}

TEST_F(MainWindow, MenusListTheirItemsInOrder)
{
    // Lists a menu's item texts, with "-" for each separator.
    auto texts = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* item : menu->actions())
            items.append(item->isSeparator() ? "-" : item->text());
        return items;
    };
    // The ampersand in the padded title is what makes Alt+F open the menu.
    EXPECT_EQ(window().fileMenu()->title(), "   &File   ") << "Alt+F opens it";
    EXPECT_EQ(texts(window().fileMenu()),
              (QStringList{"Add File", "Add Folder", "-", "Delete", "Clear All", "-", "Exit"}));
    EXPECT_EQ(window().helpMenu()->title(), "   &Help   ");
    EXPECT_EQ(texts(window().helpMenu()), (QStringList{"Help Content", "Support", "-", "Home Page", "-", "About"}));
    EXPECT_EQ(texts(window().TntPopupMenu1()), (QStringList{"Add File", "Add Folder", "-", "Delete", "Clear All", "-",
                                                            "Check All", "Uncheck All", "-", "Select All"}));

    // An item with its own caption follows its action's enabled state and runs it.
    QAction* deleteItem = window().fileMenu()->actions()[3];
    QAction* addFileItem = window().fileMenu()->actions()[0];
    EXPECT_FALSE(enabled(actions().DeleteAct) || deleteItem->isEnabled());
    // Triggering the menu item runs Add File, which asks for files exactly once.
    addFileItem->trigger();
    EXPECT_EQ(m_openFiles.calls().size(), 1);
}

} // namespace

namespace {

// The texts a label showed when it was painted, each once.
class PaintedTexts : public QObject {
public:
    // The watched object is cast to QLabel, so this filter may only be installed on labels; the
    // set keeps each painted text once.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.insert(static_cast<QLabel*>(watched)->text());
        return false;
    }
    QSet<QString> texts;
};

TEST_F(MainWindow, LargeFolderKeepsTheDialogPaintingAndAnsweringCancel)
{
    // The folder gets 500 symbolic links to one fixture, named copy-001.pdf to copy-500.pdf
    // through the three-digit zero-padded argument.
    constexpr int copies = 500;
    const QString folder = m_root.path() + "/many";
    QDir().mkpath(folder);
    for (int i = 1; i <= copies; ++i)
        ASSERT_TRUE(
            QFile::link(fixturePdf("refcard-a4.pdf"), folder + QString("/copy-%1.pdf").arg(i, 3, 10, QChar('0'))));

    PaintedTexts painted;
    QStringList statusSeen;
    int lastFileSeen = 0;
    QTimer poll;
    // Runs every millisecond while AddFolder's modal dialog works. On its first visit it installs
    // the paint filter, and after that it records each status text that differs from the one
    // before.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<TAddFileTipForm*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (statusSeen.isEmpty())
            dialog->lblInfo()->installEventFilter(&painted);
        const QString status = dialog->lblInfo()->text();
        if (statusSeen.isEmpty() || statusSeen.back() != status)
            statusSeen.append(status);
        // Takes the three digits after the last "copy-" in the status, so "copy-057.pdf" gives 57;
        // text that is not a number gives 0.
        lastFileSeen = status.mid(status.lastIndexOf("copy-") + 5, 3).toInt();
        // The user cancels once the run is well under way.
        if (lastFileSeen >= 50) {
            poll.stop();
            m_messages.queueAnswer(MessageAnswer::Yes);
            dialog->btnCancelClick();
        }
    });
    poll.start(1);

    window().AddFolder(folder);

    // The cancel came mid-run: at least 50 files were seen, fewer than all of them, the status
    // changed and was painted several times, nothing was kept, and the stop question was the only
    // message.
    EXPECT_GE(lastFileSeen, 50);
    EXPECT_LT(lastFileSeen, copies) << "Cancel was answered while files were still being added";
    EXPECT_GT(statusSeen.size(), 2) << "the status line changed while the timer kept running";
    EXPECT_GT(painted.texts.size(), 2) << "the status line was drawn as it changed, not only at the end";
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(m_messages.texts(), QStringList{"Are you sure to stop adding files."});
}

} // namespace
