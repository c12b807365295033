// The main window without a mouse: the Tab chain, the command keys, the menus' mnemonics and
// the list's context menu on the keyboard, each with its menu in the accessibility tree.

#include "windowfixture.h"

#include "pagepress/skin/tssskinbutton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Each test starts with two fixture PDFs listed, only row 0 selected, and the window shown and
// active. The actions are updated after that, so their states reflect the two rows before any key
// is pressed.
class Keyboard : public WindowTest {
protected:
    void SetUp() override
    {
        window().AddFiles({fixturePdf("Dongguan.pdf"), fixturePdf("refcard-a4.pdf")}, ReportFailures::Yes);
        ASSERT_EQ(list().rowCount(), 2);
        selectOnly(0);
        window().show();
        window().activateWindow();
        // Keys go to QApplication::focusWidget, which needs the window to be active. press asserts
        // that a focus widget exists.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        window().TntActionList1()->updateActions();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() ? focused()->objectName() : QString(); }
    // The key is sent to the focused widget itself, so edits and shortcuts receive it just as if
    // it had been typed there.
    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    }

    // The object names Tab (or Shift+Tab) visits from the focused control until it is back.
    QStringList cycle(Qt::KeyboardModifiers modifiers)
    {
        // The list starts with the starting control and ends just before focus comes back to it.
        // The 60-press cap ends a chain that never returns.
        QStringList names;
        const QString start = focusedName();
        do {
            names.append(focusedName());
            press(Qt::Key_Tab, modifiers);
        } while (focusedName() != start && names.size() < 60);
        return names;
    }

    QToolButton* menuButton(const char* title)
    {
        // Caption menu buttons are found by object name, e.g. "ToolButton_File" for "File".
        return window().findChild<QToolButton*>(QStringLiteral("ToolButton_") + title);
    }

    // Runs check while the menu that `open` brings up is showing, then closes it with Escape.
    void whileMenuOpen(QMenu* menu, const std::function<void()>& open, const std::function<void()>& check)
    {
        // The 20 ms timer keeps ticking while `open` and the menu process events. check runs only
        // at the first tick that finds the menu visible, after which Escape closes it. The wait
        // lasts up to 5000 ms for both to have happened.
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, menu, [&] {
            if (!menu->isVisible() || seen)
                return;
            seen = true;
            check();
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        poll.start(20);
        open();
        QTRY_VERIFY_WITH_TIMEOUT(seen && !menu->isVisible(), 5000);
    }

    QStringList entryNames(QAccessibleInterface* menu)
    {
        QStringList names;
        // Separators are skipped, so the lists compare only the named entries.
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* entry = menu->child(i);
            if (entry->role() != QAccessible::Separator)
                names.append(entry->text(QAccessible::Name));
        }
        return names;
    }
};

TEST_F(Keyboard, TabVisitsEveryControlInReadingOrderAndShiftTabGoesBack)
{
    EXPECT_EQ(focusedName(), "btnAddFile") << "the keyboard starts at the first command";
    const QStringList forward = cycle({});
    EXPECT_EQ(forward, (QStringList{"btnAddFile", "btnAddFolder", "btnDelete", "btnClearAll", "btnConvert", "TntLV",
                                    "btnNextPage", "chkWebPage", "cboOutputType", "rbAllPages", "edtResolution",
                                    "edtFramerate", "edtOutputFolder", "btnBrowes", "btnOpen", "btnMin", "btnClose",
                                    "ToolButton_File", "ToolButton_Help"}));
    // Shift+Tab also starts at the first control, then goes backwards. Reversing everything after
    // it gives the forward order: [A, C, B] becomes [A, B, C].
    QStringList backward = cycle(Qt::ShiftModifier);
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_F(Keyboard, SpaceOnTheFocusedAddFolderButtonAsksForAFolder)
{
    window().btnAddFolder()->setFocus(Qt::TabFocusReason);
    // Space activates the focused skin button. m_folders records each folder-dialog request
    // together with its title.
    press(Qt::Key_Space);
    EXPECT_EQ(m_folders.calls().size(), 1);
    EXPECT_EQ(m_folders.calls()[0].title, "Please Select PDF Folder");
}

TEST_F(Keyboard, CommandKeys)
{
    // Delete in an edit is the edit's; in the list it removes the selected row.
    options().edtResolution()->setFocus();
    press(Qt::Key_Delete);
    // Delete inside the edit belongs to the edit, so the row count stays at 2.
    EXPECT_EQ(list().rowCount(), 2);
    list().setFocus();
    press(Qt::Key_Delete);
    EXPECT_EQ(list().rowCount(), 1);
    // The record goes with its row, so the window's list of records shrinks too.
    EXPECT_EQ(items().size(), 1u);

    window().AddFiles({fixturePdf("TeXoutline.pdf")}, ReportFailures::Yes);
    window().TntActionList1()->updateActions();
    // The window is reactivated before more keys are sent to focused controls.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    list().setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list().selectedRowCount(), 2);
    // With both selected Delete keeps them, as the command does.
    press(Qt::Key_Delete);
    EXPECT_EQ(list().rowCount(), 2);
    list().clearSelection();
    options().edtResolution()->setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list().selectedRowCount(), 0) << "Ctrl+A in an edit selects its text";
    EXPECT_EQ(options().edtResolution()->selectedText(), options().edtResolution()->text());

    // m_openFiles records file-dialog requests and m_shell records the targets handed to the
    // desktop.
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_openFiles.calls().size(), 1);
    press(Qt::Key_F1);
    ASSERT_EQ(m_shell.opened().size(), 1);
    EXPECT_TRUE(m_shell.opened()[0].endsWith("/help.html"));
}

// For each caption menu, Alt plus its letter opens it. The button has no accessible child while
// the menu is closed, exactly one (the menu) while it is open, and is marked expanded.
TEST_F(Keyboard, AltLetterOpensEachCaptionMenuWithItsEntriesInTheTree)
{
    struct Case {
        Qt::Key key;
        const char* title;
        QMenu* menu;
        QStringList entries;
    };
    const Case cases[] = {
        {Qt::Key_F, "File", window().fileMenu(), {"Add File", "Add Folder", "Delete", "Clear All", "Exit"}},
        {Qt::Key_H, "Help", window().helpMenu(), {"Help Content", "Support", "Home Page", "About"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(menuButton(c.title));
        EXPECT_EQ(button->text(QAccessible::Name), c.title);
        EXPECT_EQ(button->childCount(), 0) << "a closed menu is not in the tree";
        whileMenuOpen(
            c.menu, [&] { press(c.key, Qt::AltModifier); },
            [&] {
                ASSERT_EQ(button->childCount(), 1);
                QAccessibleInterface* menu = button->child(0);
                EXPECT_EQ(menu->object(), c.menu);
                EXPECT_EQ(menu->text(QAccessible::Name), c.title);
                EXPECT_EQ(entryNames(menu), c.entries);
                EXPECT_TRUE(button->state().expanded);
            });
    }
}

TEST_F(Keyboard, ArrowsAndReturnPickAMenuEntry)
{
    QMenu* help = window().helpMenu();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, help, [&] {
        if (!help->isVisible())
            return;
        // The poll stops at the first visible tick, so the keys are sent only once.
        poll.stop();
        // Help Content is first: Down reaches it, Return picks it.
        QTest::keyClick(help, Qt::Key_Down);
        QTest::keyClick(help, Qt::Key_Return);
    });
    poll.start(20);
    press(Qt::Key_H, Qt::AltModifier);
    // Picking the entry opens the help page through the shell, which is recorded in m_shell.
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.opened().size(), 1, 5000);
    EXPECT_TRUE(m_shell.opened()[0].endsWith("/help.html"));
}

TEST_F(Keyboard, MenuKeyAndShiftF10OpenTheListsMenuWithNamedEntries)
{
    // Both the Menu key and Shift+F10 must open the same popup over the current row.
    for (const QKeyCombination combination : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT, Qt::Key_F10)}) {
        list().setFocus();
        QMenu* popup = window().TntPopupMenu1();
        whileMenuOpen(
            popup, [&] { press(combination.key(), combination.keyboardModifiers()); },
            [&] {
                // Beside the list, over the current row.
                const QRect row = list().visualRect(list().currentIndex());
                const QPoint rowOnScreen = list().viewport()->mapToGlobal(row.center());
                // The popup's top may differ from the row centre by up to 2 pixels.
                EXPECT_NEAR(popup->y(), rowOnScreen.y(), 2);
                // In the tree as the window's last child.
                QAccessibleInterface* windowNode = QAccessible::queryAccessibleInterface(&window());
                QAccessibleInterface* menu = windowNode->child(windowNode->childCount() - 1);
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(menu->object(), popup);
                EXPECT_EQ(windowNode->indexOfChild(menu), windowNode->childCount() - 1);
                EXPECT_EQ(entryNames(menu), (QStringList{"Add File", "Add Folder", "Delete", "Clear All", "Check All",
                                                         "Uncheck All", "Select All"}));
            });
        QAccessibleInterface* windowNode = QAccessible::queryAccessibleInterface(&window());
        // Once closed, the popup is no longer the window node's last accessible child.
        EXPECT_NE(windowNode->child(windowNode->childCount() - 1)->object(), popup) << "a closed menu is in the tree";
    }
}

} // namespace
