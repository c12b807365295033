// The options panel driven through the real window: typing into its edits, choosing output
// types and page modes, Browse and the checks of Convert.

#include "windowfixture.h"

#include "pagepress/conversion/commandline.h"
#include "pagepress/conversion/tconvertform1.h"
#include "pagepress/documents/pageranges.h"
#include "pagepress/documents/testing/scriptedpdfengine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using uikit::MessageAnswer;

// Each test starts with documents of 10, 3 and 5 pages listed, the window shown and only row 0
// selected, so the panel shows row 0's record. m_installEngine is declared after m_engine, so it
// is built after the engine and destroyed before it.
class OptionsPanelTest : public WindowTest {
protected:
    void SetUp() override
    {
        m_engine.setPageCount("/docs/ten.pdf", 10);
        m_engine.setPageCount("/docs/three.pdf", 3);
        m_engine.setPageCount("/docs/five.pdf", 5);
        window().AddFiles({"/docs/ten.pdf", "/docs/three.pdf", "/docs/five.pdf"}, ReportFailures::Yes);
        ASSERT_EQ(list().rowCount(), 3);
        window().show();
        selectOnly(0);
    }

    // Replaces the edit's text by typing, one key at a time, as the user does.
    void type(QLineEdit* edit, const QString& keys)
    {
        // Select-all and Delete empty the edit first; each key then sends its own textChanged, so
        // the record sees every partial value (see the digit-by-digit test).
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }
    QString pagesColumn(int row) { return list().cellText(row, FileListView::PagesColumn); }
    // The same documents listed anew, as right after adding: no row was ever current.
    void addAgain()
    {
        // Clear All comes before the re-adding, so the new rows get fresh records and none of them
        // is current, which the ASSERT checks.
        run(actions().ClearAllAct);
        window().AddFiles({"/docs/ten.pdf", "/docs/three.pdf", "/docs/five.pdf"}, ReportFailures::Yes);
        ASSERT_EQ(list().focusedRow(), -1);
    }
    // The list takes the keyboard focus the way Tab gives it (the offscreen window is never
    // active, so the event is sent directly).
    void tabIntoList()
    {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent with TabFocusReason, the event makes the list choose its first row as current
        // without selecting it.
        QApplication::sendEvent(&list(), &focusIn);
    }
    QString typeColumn(int row) { return list().cellText(row, FileListView::TypeColumn); }
    void chooseType(int index)
    {
        options().cboOutputType()->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, the signal for a user's choice, so it is
        // emitted by hand to run the panel's handler.
        emit options().cboOutputType()->activated(index);
    }

    ScriptedPdfEngine m_engine;
    ScopedPdfEngine m_installEngine{m_engine};
};

TEST_F(OptionsPanelTest, NumberEditsWarnAboveTheBoundOrOnALetterAndReset)
{
    struct Case {
        // A pointer to OptionsPanel's getter picks which edit the case drives.
        QLineEdit* (OptionsPanel::*edit)() const;
        const char* keys;
        int warnings;
        const char* shown;
        bool pasted = false;          // the whole text at once rather than key by key
        const char* stored = nullptr; // in the record, when not the text shown
    };
    const char* const dpiWarning = "Please input number between 20 and 600";
    const char* const speedWarning = "Please input number between 1 and 35";
    // Cases run in turn on the same record. "700" is accepted as "7" and "70" and is rejected at
    // its third key, so one warning is shown and the edit resets to the default "72", not to the
    // 150 stored by the first case. "0" in the frame rate draws no warning while typing.
    const Case cases[] = {
        {&OptionsPanel::edtResolution, "150", 0, "150"},
        {&OptionsPanel::edtResolution, "700", 1, "72"},
        {&OptionsPanel::edtResolution, "5a", 1, "72"},
        {&OptionsPanel::edtResolution, "99999999999", 1, "72", true},
        {&OptionsPanel::edtFramerate, "12", 0, "12"},
        {&OptionsPanel::edtFramerate, "36", 1, "2"},
        {&OptionsPanel::edtFramerate, "1x", 1, "2"},
        {&OptionsPanel::edtFramerate, "0", 0, "0"},
        {&OptionsPanel::edtFramerate, "00000000000000000000034", 0, "00000000000000000000034", true, "34"},
    };
    for (const Case& c : cases) {
        // Warnings are counted per case.
        m_messages.clear();
        QLineEdit* edit = (options().*c.edit)();
        // Pasting gives a single textChanged carrying all eleven digits. Typed key by key, "999"
        // would already be above 600, and the overflow would never be parsed.
        if (c.pasted)
            edit->setText(QString::fromLatin1(c.keys));
        else
            type(edit, QString::fromLatin1(c.keys));
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(edit->text(), c.shown);
        ASSERT_EQ(m_messages.calls().size(), c.warnings);
        if (c.warnings) {
            const bool dpi = c.edit == &OptionsPanel::edtResolution;
            EXPECT_EQ(m_messages.calls()[0].text, dpi ? dpiWarning : speedWarning);
            EXPECT_EQ(m_messages.calls()[0].caption, "warning");
            EXPECT_EQ(m_messages.calls()[0].buttons, uikit::MessageButtons::Ok);
        }
        // What the edit shows is what the focused record holds.
        const TItemInfo* record = items().at(0);
        // When a case gives no separate stored value, the record must match the shown text.
        const QString stored = QString::fromLatin1(c.stored ? c.stored : c.shown);
        if (c.edit == &OptionsPanel::edtResolution) {
            // The resolution edit writes both the int resolution and the zoom string.
            EXPECT_EQ(record->resolution, stored.toInt());
            EXPECT_EQ(record->zoom, stored);
        } else {
            EXPECT_EQ(record->frameRate, stored);
        }
    }
}

TEST_F(OptionsPanelTest, ResolutionTypedDigitByDigitAndClearedKeepsTheRecord)
{
    QLineEdit* dpi = options().edtResolution();
    QStringList seen;
    // The dpi edit is the connection's context, so the lambda is disconnected when the edit goes
    // away. The expected list shows that the record has already been updated by the time this slot
    // runs.
    QObject::connect(dpi, &QLineEdit::textChanged, dpi,
                     [&] { seen.append(QString::number(items().at(0)->resolution)); });
    type(dpi, "150");
    // The first "72" comes from the clearing keystroke: empty text stores nothing, so the record
    // still holds the default.
    EXPECT_EQ(seen, (QStringList{"72", "1", "15", "150"})) << "cleared first, then each digit stored";
    EXPECT_TRUE(m_messages.calls().isEmpty());

    // Empty text is the Empty kind, so the record keeps 150.
    dpi->clear();
    EXPECT_EQ(items().at(0)->resolution, 150);
    EXPECT_EQ(items().at(0)->zoom, "150");

    // Nothing is stored without a focused row.
    list().clearSelection();
    // With no current item, no record is focused, so typing has nowhere to go.
    list().setCurrentItem(nullptr);
    type(dpi, "300");
    EXPECT_EQ(items().at(0)->resolution, 150);
}

TEST_F(OptionsPanelTest, PageRangeTypingNormalisesFinishedPieces)
{
    // The page-range action enables the pages edit and checks its radio button.
    ASSERT_TRUE(run(actions().PageRangeAct));
    QLineEdit* pages = options().edtPages();
    EXPECT_TRUE(pages->isEnabled());
    EXPECT_TRUE(options().rbPages()->isChecked());
    struct Case {
        const char* keys;
        const char* stored;
    };
    // The document has 10 pages. "8-20," is clipped to "8-10," and "2,,9" loses the empty piece.
    // The edit text is replaced by the kept text with the cursor at its end, and the Pages column
    // follows.
    const Case cases[] = {{"1-3,5", "1-3,5"}, {"abc,", ","}, {"8-20,", "8-10,"}, {"2,,9", "2,9"}};
    for (const Case& c : cases) {
        type(pages, QString::fromLatin1(c.keys));
        EXPECT_EQ(items().at(0)->pageRange, c.stored) << c.keys;
        EXPECT_EQ(pages->text(), c.stored) << c.keys;
        EXPECT_EQ(pages->cursorPosition(), pages->text().size()) << c.keys;
        EXPECT_EQ(pagesColumn(0), c.stored) << c.keys;
    }
    EXPECT_TRUE(m_messages.calls().isEmpty());
}

TEST_F(OptionsPanelTest, PageModesSwitchTheColumnAndTheEdit)
{
    ASSERT_TRUE(run(actions().PageRangeAct));
    type(options().edtPages(), "2-4");
    ASSERT_TRUE(run(actions().AllPageAct));
    EXPECT_TRUE(options().rbAllPages()->isChecked());
    // All-pages mode shows the whole document in the column and the disabled edit, but the typed
    // "2-4" stays in the record (see below).
    EXPECT_EQ(pagesColumn(0), "1-10");
    EXPECT_EQ(options().edtPages()->text(), "1-10");
    EXPECT_FALSE(options().edtPages()->isEnabled());

    ASSERT_TRUE(run(actions().CurrentPageAct));
    EXPECT_EQ(pagesColumn(0), "0") << "no page is previewed yet";
    EXPECT_TRUE(options().rbAllPages()->isChecked()) << "the current-page mode has no button";

    ASSERT_TRUE(run(actions().PageRangeAct));
    EXPECT_EQ(pagesColumn(0), "2-4") << "the typed range is still there";

    list().clearSelection();
    list().setCurrentItem(nullptr);
    // With no current row there is no record, so all three page modes are disabled.
    for (uikit::Action* mode : {actions().AllPageAct, actions().PageRangeAct, actions().CurrentPageAct})
        EXPECT_FALSE(enabled(mode));
}

TEST_F(OptionsPanelTest, OutputTypeGoesToEverySelectedRowAndSetsThePlaySpeedEdit)
{
    list().selectAllRows();
    // Index 2 goes to each selected row and disables the play-speed edit.
    chooseType(2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(typeColumn(row), "Rfxview Format");
        EXPECT_EQ(items().at(row)->outputType, 2);
    }
    EXPECT_FALSE(options().edtFramerate()->isEnabled());
    chooseType(0);
    EXPECT_TRUE(options().edtFramerate()->isEnabled());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(typeColumn(row), "Auto Play Format");

    // A row joining the selection brings its own type to the others.
    selectOnly(1);
    chooseType(1);
    selectOnly(0);
    list().setFocusedRow(1);
    list().setRowSelected(1, true);
    EXPECT_EQ(typeColumn(0), "Simpleviewer Format");
    EXPECT_EQ(items().at(0)->outputType, 1);
    EXPECT_EQ(typeColumn(2), "Auto Play Format") << "not selected";
}

TEST_F(OptionsPanelTest, SelectingShowsTheRowsOptionsWithoutChangingTheFocusedRecord)
{
    type(options().edtResolution(), "150");
    type(options().edtFramerate(), "9");
    selectOnly(1);
    // Row 1 still shows the defaults, so the values typed for row 0 stayed in row 0's record.
    EXPECT_EQ(options().edtResolution()->text(), "72");
    EXPECT_EQ(options().edtFramerate()->text(), "2");
    selectOnly(0);
    EXPECT_EQ(options().edtResolution()->text(), "150");
    EXPECT_EQ(options().edtFramerate()->text(), "9");

    // Select All walks the rows in order; the focused first row keeps its own values.
    list().selectAllRows();
    // Row 0 stays focused, and neither the values of later rows nor its own values are copied
    // across the selection.
    EXPECT_EQ(items().at(0)->resolution, 150);
    EXPECT_EQ(items().at(0)->frameRate, "9");
    EXPECT_EQ(items().at(2)->resolution, 72);
}

// The web-page box belongs to each document, like its resolution, and decides whether its
// converter command asks for the page.
TEST_F(OptionsPanelTest, WebPageBoxIsKeptPerDocumentAndReachesTheCommand)
{
    QCheckBox* box = options().chkWebPage();
    EXPECT_TRUE(box->isChecked()) << "on for a new document";
    // childAt returning the box at its centre means no sibling covers it, so the click below
    // reaches it.
    EXPECT_EQ(options().childAt(box->geometry().center()), box) << "nothing of the panel lies over it";
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(items().at(0)->webPage);
    selectOnly(1);
    EXPECT_TRUE(box->isChecked()) << "the second document keeps its own";
    EXPECT_TRUE(items().at(1)->webPage);
    selectOnly(0);
    EXPECT_FALSE(box->isChecked());

    // The command is built from application folder "/app/", output "/out", the row's record and a
    // one-element page list, and its arguments are returned.
    auto command = [this](int row) {
        return DocumentCommand("/app/", "/out", *items().at(row), {{1, 2}})->arguments();
    };
    EXPECT_FALSE(command(0).contains("--html")) << command(0).join(' ').toStdString();
    EXPECT_EQ(command(1).last(), "--html") << command(1).join(' ').toStdString();
}

TEST_F(OptionsPanelTest, ThePanelFollowsTheFocusedRowHoweverItMoves)
{
    // Each record gets values of its own, so a panel showing the wrong one is seen.
    for (int row = 0; row < 3; ++row) {
        selectOnly(row);
        // Rows get resolutions 100, 101 and 102, so the shown value tells which record the panel
        // reads.
        type(options().edtResolution(), QString::number(100 + row));
    }
    auto clickRow = [this](int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect place = list().visualItemRect(list().topLevelItem(row));
        // Clicks land on the viewport at the centre of the row's rectangle, where a mouse click
        // would.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, place.center());
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int shownRow;
    };
    const Step steps[] = {
        {"click the first row", [&] { clickRow(0); }, 0},
        {"ctrl-click the second", [&] { clickRow(1, Qt::ControlModifier); }, 1},
        {"click the first again, still selected", [&] { clickRow(0); }, 0},
        {"arrow down without selecting", [&] { QTest::keyClick(&list(), Qt::Key_Down, Qt::ControlModifier); }, 1},
    };
    for (const Step& step : steps) {
        step.act();
        SCOPED_TRACE(step.what);
        ASSERT_EQ(list().focusedRow(), step.shownRow);
        EXPECT_EQ(options().edtResolution()->text(), QString::number(100 + step.shownRow));
        // PagesText gives the pages text a record shows in the edit.
        EXPECT_EQ(options().edtPages()->text(), PagesText(*items().at(step.shownRow)));
        EXPECT_EQ(preview().lblTotal()->text(), QString::number(items().at(step.shownRow)->pageCount));
    }
}

TEST_F(OptionsPanelTest, AListThatTakesTheFocusShowsItsFirstCurrentRow)
{
    // Fresh rows, never clicked: the list gets its current row from the keyboard focus.
    addAgain();
    tabIntoList();
    ASSERT_EQ(list().focusedRow(), 0);
    EXPECT_EQ(list().selectedRowCount(), 0);
    // The panel and the preview show the row that took focus, although no row is selected.
    EXPECT_EQ(options().edtPages()->text(), "1-10");
    EXPECT_EQ(preview().lblTotal()->text(), "10");
}

TEST_F(OptionsPanelTest, BrowseSetsTheFolderOnlyWhenChosen)
{
    const QString before = options().edtOutputFolder()->text();
    // No pick is queued, so the dialog returns nothing and the edit keeps its text. This first
    // call still counts among the two calls checked below.
    actions().BrowseAct->execute();
    EXPECT_EQ(options().edtOutputFolder()->text(), before);
    m_folders.queuePick(m_root.path() + "/elsewhere");
    actions().BrowseAct->execute();
    ASSERT_EQ(m_folders.calls().size(), 2);
    EXPECT_EQ(m_folders.calls()[1].title, "Please Select Output Folder");
    EXPECT_EQ(options().edtOutputFolder()->text(), m_root.path() + "/elsewhere");
    // Browse only sets the text; the folder is created at Convert (see the empty-folder test).
    EXPECT_FALSE(QFileInfo::exists(m_root.path() + "/elsewhere")) << "Browse creates nothing";
}

TEST_F(OptionsPanelTest, ConvertWithAnInvalidRangeReportsItAndOpensNoDialog)
{
    ShownForms<TConvertForm1> dialogs;
    ASSERT_TRUE(run(actions().PageRangeAct));
    type(options().edtPages(), "abc");

    ASSERT_TRUE(run(actions().ConvertAct));

    ASSERT_EQ(m_messages.calls().size(), 1);
    // In range mode "abc" leaves nothing, so Convert stops with this message and clears both the
    // record's range and its column.
    EXPECT_EQ(m_messages.calls()[0].text, "'abc' is not a valid page range.");
    EXPECT_EQ(m_messages.calls()[0].caption, "Test Converter");
    EXPECT_EQ(m_messages.calls()[0].icon, uikit::MessageIcon::Information);
    EXPECT_EQ(pagesColumn(0), "");
    EXPECT_EQ(items().at(0)->pageRange, "");
    // An empty list means no conversion dialog was shown.
    EXPECT_TRUE(dialogs.seen.isEmpty());
}

// The conversion dialog is opened and answered without running a conversion: the scripted
// engine's paths are not files, and the folder holds no converter tool.
class ConvertTest : public OptionsPanelTest {
protected:
    void SetUp() override
    {
        OptionsPanelTest::SetUp();
        // The state is captured as the dialog shows: the thread's output folder, each record's
        // checked flag and whether a preview document is open.
        m_dialogs.onShow = [this](TConvertForm1& dialog) {
            folders.append(dialog.thread().OutputFolder);
            checked.clear();
            for (std::size_t i = 0; i < items().size(); ++i)
                checked.append(items().at(i)->checked);
            previewOpenWhileConverting = window().previewDocument() != 0;
        };
    }
    ShownForms<TConvertForm1> m_dialogs;
    QStringList folders;
    QList<int> checked;
    // It starts true, so a test that never shows a dialog cannot pass the closed-preview check by
    // default.
    bool previewOpenWhileConverting = true;
};

TEST_F(ConvertTest, ConvertAppliesTheFocusedOptionsCopiesTheChecksAndClosesThePreview)
{
    // "0" passes the check while typing, and one Next opens the preview document.
    type(options().edtFramerate(), "0");
    list().setRowChecked(1, false);
    ASSERT_TRUE(run(actions().NextPageAct));
    ASSERT_GT(window().previewDocument(), 0);

    ASSERT_TRUE(run(actions().ConvertAct));

    ASSERT_EQ(m_dialogs.seen.size(), 1);
    EXPECT_EQ(folders, QStringList{options().edtOutputFolder()->text()});
    // Unchecking row 1 shows up as 0 in the copied flags.
    EXPECT_EQ(checked, (QList<int>{1, 0, 1}));
    EXPECT_FALSE(previewOpenWhileConverting);
    // Convert's full check replaces the typed 0 with the default in both the record and the edit.
    EXPECT_EQ(items().at(0)->frameRate, "2") << "a play speed of 0 is refused";
    EXPECT_EQ(options().edtFramerate()->text(), "2");
    // Without a tool every document fails; the dialog still runs to its one end question.
    ASSERT_FALSE(m_messages.texts().isEmpty());
    EXPECT_TRUE(m_messages.texts().last().endsWith("Open the swf folder?"));
    // Converting closed the preview, so the page label returns to 0 and the tip shows again.
    EXPECT_EQ(preview().lblCurPage()->text(), "0") << "the closed document shows no page any more";
    EXPECT_FALSE(preview().lblPreviewTip()->isHidden());
}

TEST_F(ConvertTest, ConvertKeepsEachRecordsOwnValues)
{
    // The panel still holds what was typed for a document of an earlier list; the new focused
    // row was never clicked. What Convert checks is still that row's own record.
    type(options().edtResolution(), "150");
    addAgain();
    tabIntoList();
    ASSERT_EQ(list().focusedRow(), 0);

    ASSERT_TRUE(run(actions().ConvertAct));
    ASSERT_EQ(m_dialogs.seen.size(), 1);
    EXPECT_EQ(pagesColumn(0), "1-10");
    EXPECT_EQ(items().at(0)->pageRange, "1-10");
    EXPECT_EQ(items().at(0)->zoom, "72");
}

TEST_F(ConvertTest, EmptyOutputFolderAsksForOneAndCreatesIt)
{
    options().edtOutputFolder()->clear();
    // With an empty folder, Convert asks for one; with no pick queued, nothing is converted.
    ASSERT_TRUE(run(actions().ConvertAct));
    EXPECT_TRUE(m_dialogs.seen.isEmpty()) << "no folder chosen, nothing converted";
    ASSERT_EQ(m_folders.calls().size(), 1);
    EXPECT_EQ(m_folders.calls()[0].title, "Please Select Output Folder");

    const QString chosen = m_root.path() + "/new/out";
    m_folders.queuePick(chosen);
    // Neither "new" nor "out" exists yet; both are created before the dialog opens, and the chosen
    // path is written back into the edit.
    ASSERT_TRUE(run(actions().ConvertAct));
    EXPECT_EQ(folders, QStringList{chosen});
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    EXPECT_EQ(options().edtOutputFolder()->text(), chosen);
}

TEST_F(ConvertTest, FolderThatCannotBeCreatedIsReported)
{
    // A plain file stands where the folder should be.
    QFile blocker(m_root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The plain file in the way makes creating "file/out" fail, and the failure is reported
    // without opening the dialog.
    m_folders.queuePick(m_root.path() + "/file/out");
    actions().BrowseAct->execute();

    ASSERT_TRUE(run(actions().ConvertAct));

    EXPECT_TRUE(m_dialogs.seen.isEmpty());
    EXPECT_EQ(m_messages.texts(), QStringList{"Cannot create the output folder '" + m_root.path() + "/file/out'."});
}

TEST_F(ConvertTest, MissingProgressPictureIsReportedInsteadOfConverting)
{
    // Without the progress picture in the resource folder, Convert reports the file by name
    // instead of opening the dialog.
    QFile::remove(m_context.ResourceDir + "Skins/progress.bmp");
    ASSERT_TRUE(run(actions().ConvertAct));
    EXPECT_TRUE(m_dialogs.seen.isEmpty());
    ASSERT_EQ(m_messages.calls().size(), 1);
    EXPECT_TRUE(m_messages.calls()[0].text.contains("progress.bmp")) << m_messages.calls()[0].text.toStdString();
}

} // namespace
