/*
 * Exercises a skinned push button whose picture is a horizontal strip of state cells: normal,
 * hover, pressed and, with four cells, disabled. The fixture's strip gives each cell its own solid
 * colour and a fuchsia last column, so one pixel of a grab tells which cell is shown. Tests cover
 * sizing from the cell count, mouse tracking, click dispatch between a handler and a linked
 * action, keyboard and screen-reader presses, modal results on a form, the placeholder drawn
 * without a skin, and the colour-key mask.
 */
#include "guiapp.h"
#include "pagepress/skin/tssskinbutton.h"
#include "uikit/action.h"
#include "uikit/form.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using skin::ButtonMask;
using skin::TssSkinButton;
using uikit::ModalResult;

namespace {

// Cell k is filled with colour k, so cell 0 is red, 1 green, 2 blue and 3 yellow, in state order.
const QColor CellColours[] = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200), QColor(200, 200, 40)};

// A strip of `cells` cells, each filled with its own colour, last column of each fuchsia.
QImage strip(int cellWidth, int height, int cells)
{
    // The strip is cells × cellWidth wide. Cell k covers x = k × cellWidth up to but not including
    // (k + 1) × cellWidth.
    QImage image(cellWidth * cells, height, QImage::Format_RGB32);
    for (int k = 0; k < cells; ++k) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < cellWidth; ++x)
                image.setPixel(k * cellWidth + x, y, x == cellWidth - 1 ? 0xffff00ff : CellColours[k].rgb());
        }
    }
    return image;
}

QColor shownColour(TssSkinButton& button)
{
    // (5, 5) lies inside the coloured part of a cell for every strip used here, since each cell is
    // at least 20 × 10.
    return QColor(button.grab().toImage().pixel(5, 5));
}

// A visible window holding one button, so that enter, leave and moves are real.
struct ButtonFixture : WithGuiApp {
    uikit::Form form;
    TssSkinButton* button;

    // The default is four 65 × 67 cells, the same strip as the application's buttons.
    explicit ButtonFixture(const QImage& skin = strip(65, 67, 4))
    {
        guiApp();
        form.resize(200, 120);
        button = new TssSkinButton(skin, "Add File", &form);
        button->move(20, 20);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

// The application's setup: four cells, one for each state, disabled included.
TEST(TssSkinButton, TakesTheSizeOfOneCellAndShowsTheStateCell)
{
    ButtonFixture f(strip(65, 67, 4));
    TssSkinButton& button = *f.button;
    EXPECT_EQ(button.DivNum(), 4);
    // The button takes the size of one cell: 260 / 4 = 65 wide.
    EXPECT_EQ(button.size(), QSize(65, 67));
    EXPECT_EQ(shownColour(button), CellColours[0]);

    // Moving onto the button sets the hover state and shows cell 1.
    QTest::mouseMove(&button, QPoint(30, 30));
    EXPECT_TRUE(button.isMouseOn());
    EXPECT_EQ(shownColour(button), CellColours[1]);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(button.isMouseDown());
    // Pressed shows x = 130 to 194 of the strip.
    const QImage pressed = button.grab().toImage();
    EXPECT_EQ(QColor(pressed.pixel(0, 0)), CellColours[2]);
    // (63, 66) is the last coloured pixel of the pressed cell. Column 64 is the cell's fuchsia
    // edge, which the mask cuts away.
    EXPECT_EQ(QColor(pressed.pixel(63, 66)), CellColours[2]);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 30));

    // Disabled shows x = 195 to 259, even under the mouse.
    button.setEnabled(false);
    // Disabling keeps the mouse-on flag, but the disabled cell wins over hover.
    EXPECT_TRUE(button.isMouseOn());
    const QImage disabled = button.grab().toImage();
    EXPECT_EQ(QColor(disabled.pixel(0, 0)), CellColours[3]);
    EXPECT_EQ(QColor(disabled.pixel(63, 66)), CellColours[3]);
}

TEST(TssSkinButton, DisabledShowsCellZeroOfThreeAndCellThreeOfFour)
{
    for (int cells : {3, 4}) {
        ButtonFixture f(strip(20, 10, cells));
        f.button->SetDivNum(cells);
        f.button->setEnabled(false);
        // With three cells there is no disabled cell, so a disabled button falls back to the
        // normal cell 0.
        EXPECT_EQ(shownColour(*f.button), CellColours[cells == 3 ? 0 : 3]) << cells << " cells";
    }
}

TEST(TssSkinButton, DivNumOutsideOneToFourIsIgnored)
{
    ButtonFixture f(strip(65, 67, 4));
    // Each bad count leaves the count, and so the size, as before.
    for (int bad : {0, 5, -1}) {
        f.button->SetDivNum(bad);
        EXPECT_EQ(f.button->DivNum(), 4);
        EXPECT_EQ(f.button->size(), QSize(65, 67));
    }
    f.button->SetDivNum(1);
    // One cell means the whole 260-pixel strip is the face.
    EXPECT_EQ(f.button->size(), QSize(260, 67));
}

TEST(TssSkinButton, DragOffThenReleaseGivesNoClick)
{
    ButtonFixture f;
    int clicks = 0;
    f.button->setClickHandler([&] { ++clicks; });
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(10, 10));
    // x 80 is past the 65-pixel width, so the press is dropped while the button is still held.
    QTest::mouseMove(f.button, QPoint(80, 10));
    EXPECT_FALSE(f.button->isMouseDown());
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(clicks, 0);
    // Once the press is lost the button shows the normal cell again, not the pressed one.
    EXPECT_EQ(shownColour(*f.button), CellColours[0]);

    // The edge column x = width still counts as on the button.
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(10, 10));
    // (65, 67) is one past the last pixel in both directions, yet the press survives the move.
    QTest::mouseMove(f.button, QPoint(65, 67));
    EXPECT_TRUE(f.button->isMouseDown());
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(65, 67));
    EXPECT_EQ(clicks, 1);
}

TEST(TssSkinButton, OnlyTheLeftButtonClicks)
{
    ButtonFixture f;
    int clicks = 0;
    f.button->setClickHandler([&] { ++clicks; });
    // Right and middle presses neither set the pressed state nor click.
    QTest::mouseClick(f.button, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(f.button, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_FALSE(f.button->isMouseDown());
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(TssSkinButton, ClickDispatchPrefersTheHandlerOverTheAction)
{
    struct Case {
        bool handler;
        bool action;
        bool actionEnabled;
        int handlerRuns;
        int actionRuns;
    };
    // Each row lists: handler set, action linked, action enabled, then the expected handler runs
    // and action runs.
    const Case cases[] = {
        {true, false, true, 1, 0},  {false, true, true, 0, 1}, {true, true, true, 1, 0},
        {false, true, false, 0, 0}, // the button follows the disabled action: no click at all
        {false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        ButtonFixture f;
        int handlerRuns = 0;
        int actionRuns = 0;
        uikit::Action action("Delete");
        action.setExecuteHandler([&] { ++actionRuns; });
        action.setEnabled(c.actionEnabled);
        if (c.handler)
            f.button->setClickHandler([&] { ++handlerRuns; });
        if (c.action)
            f.button->setAction(&action);
        QSignalSpy clicked(f.button, &TssSkinButton::clicked);
        QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(handlerRuns, c.handlerRuns);
        EXPECT_EQ(actionRuns, c.actionRuns);
        // The clicked signal goes out on every click that happens, even with neither a handler nor
        // an action.
        EXPECT_EQ(clicked.count(), c.actionEnabled ? 1 : 0);
    }
}

TEST(TssSkinButton, FollowsTheLinkedActionsStateAndCaption)
{
    ButtonFixture f;
    uikit::Action action("Clear All");
    // With an empty caption the linked action's caption becomes the accessible name.
    f.button->setCaption(QString());
    f.button->setAction(&action);
    EXPECT_TRUE(f.button->isEnabled());
    action.setEnabled(false);
    EXPECT_FALSE(f.button->isEnabled());
    // The disabled action disables the button, which then shows the disabled cell 3.
    EXPECT_EQ(shownColour(*f.button), CellColours[3]);
    action.setEnabled(true);
    EXPECT_EQ(shownColour(*f.button), CellColours[0]);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Clear All");
    action.setCaption("Add Folder...");
    // The name follows the action's caption as it changes, with the trailing "..." dropped.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Add Folder");
}

TEST(TssSkinButton, FocusedButtonIsPressedBySpaceOrReturnAndShowsAFocusMark)
{
    ButtonFixture f;
    int clicks = 0;
    f.button->setClickHandler([&] { ++clicks; });
    f.button->SetModalResult(ModalResult::Cancel);
    // A focus policy of Tab alone lets keyboard users reach the button without a mouse click
    // taking the focus.
    EXPECT_EQ(f.button->focusPolicy(), Qt::TabFocus) << "Tab reaches it, a mouse click leaves the focus";
    f.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    // The window gave its only focusable control the focus on activation.
    f.button->clearFocus();
    // (3, 30) is near the left edge, where a focus mark would be drawn. Unfocused, it shows the
    // plain normal cell.
    const QRgb edgeUnfocused = f.button->grab().toImage().pixel(3, 30);
    EXPECT_EQ(QColor(edgeUnfocused), CellColours[0]);
    f.button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.button->hasFocus());
    EXPECT_NE(f.button->grab().toImage().pixel(3, 30), edgeUnfocused) << "no focus mark";
    EXPECT_EQ(shownColour(*f.button), CellColours[0]) << "the mark leaves the face alone";

    // Space: down shows the pressed cell, the click comes on release.
    QTest::keyPress(f.button, Qt::Key_Space);
    // Key down shows the pressed cell, as a mouse press does.
    EXPECT_EQ(shownColour(*f.button), CellColours[2]);
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(f.button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    // The click also passes the button's modal result to its form.
    EXPECT_EQ(f.form.modalResult(), ModalResult::Cancel);
    QTest::keyClick(f.button, Qt::Key_Return);
    // Return and keypad Enter both click on a single press and release, bringing the count to 3.
    QTest::keyClick(f.button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 3);
    // Other keys are not clicks; Space released after the focus left is none either.
    QTest::keyClick(f.button, Qt::Key_A);
    // Space with Control held is not a click.
    QTest::keyClick(f.button, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyPress(f.button, Qt::Key_Space);
    f.button->clearFocus();
    // The release arrives after the focus has gone, so this press never becomes a click.
    QTest::keyRelease(f.button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);

    f.button->setEnabled(false);
    QTest::keyClick(f.button, Qt::Key_Return);
    // A disabled button ignores both keys and a click made by calling performClick.
    f.button->performClick();
    EXPECT_EQ(clicks, 3);
}

TEST(TssSkinButton, ScreenReadersPressItAndSeeWhetherItIsEnabled)
{
    ButtonFixture f;
    int clicks = 0;
    f.button->setClickHandler([&] { ++clicks; });
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.button);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_FALSE(accessible->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0) << "the press runs after the reader's request is answered";
    // The press is queued on the event loop, so the test waits for it rather than checking at
    // once.
    QTRY_COMPARE(clicks, 1);

    f.button->setEnabled(false);
    EXPECT_TRUE(accessible->state().disabled);
    // A disabled button offers no press action, and a request for one does nothing.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

TEST(TssSkinButton, ModalResultClosesAModalFormAndZeroResetsIt)
{
    ButtonFixture f;
    f.form.hide();
    // Clicking this second button should end the modal loop with Cancel.
    auto* close = new TssSkinButton(strip(22, 17, 4), "Close", &f.form);
    close->move(150, 5);
    close->SetModalResult(ModalResult::Cancel);
    auto* ok = f.button; // ModalResult 0
    int okClicks = 0;
    ok->setClickHandler([&] { ++okClicks; });

    // A zero-delay timer fires inside showModal's event loop, so these clicks happen while the
    // form is modal.
    QTimer::singleShot(0, &f.form, [&] {
        f.form.setModalResult(ModalResult::None);
        // A zero result keeps the loop going and resets what was there.
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(okClicks, 1);
        EXPECT_EQ(f.form.modalResult(), ModalResult::None);
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(5, 5));
    });
    // showModal returns the result the Close button set.
    EXPECT_EQ(f.form.showModal(), ModalResult::Cancel);

    f.form.show();
    f.form.setModalResult(ModalResult::Ok);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
    // On a form that is shown but not modal, a button with result None still clears the result
    // that was set.
    EXPECT_EQ(f.form.modalResult(), ModalResult::None);
}

TEST(TssSkinButton, WithoutSkinItIsAPlaceholderShowingItsName)
{
    guiApp();
    QWidget window;
    auto* button = new TssSkinButton(&window);
    button->setObjectName("btnOK");
    // With no skin the button takes a 50 × 30 placeholder size.
    EXPECT_EQ(button->size(), QSize(50, 30));
    const QImage painted = button->grab().toImage();
    int darkAbove = 0;
    int darkBelow = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // Pixels with grey below 64 count as dark. They are split by whether they lie above
            // row 20.
            if (qGray(painted.pixel(x, y)) < 64)
                ++(y < 20 ? darkAbove : darkBelow);
        }
    }
    EXPECT_GT(darkAbove, 10) << "the name is drawn in black in the top 20 pixels";
    EXPECT_EQ(darkBelow, 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), "btnOK");
}

TEST(TssSkinButton, MaskCutsTheOutlineOfCellZeroOnlyWhenOn)
{
    ButtonFixture f(strip(20, 10, 4));
    // The mask is cell 0's shape: the 20-pixel cell minus its fuchsia last column, so it is 19
    // wide.
    EXPECT_TRUE(sameArea(f.button->mask(), QRegion(0, 0, 19, 10)));
    f.button->SetMask(ButtonMask::Off);
    EXPECT_TRUE(f.button->mask().isEmpty()) << "the whole rectangle, fuchsia included, is visible";
    const QImage painted = f.button->grab().toImage();
    // With the mask off, the fuchsia column at x 19 is painted as it is.
    EXPECT_EQ(QColor(painted.pixel(19, 5)), QColor(255, 0, 255));
}

} // namespace
