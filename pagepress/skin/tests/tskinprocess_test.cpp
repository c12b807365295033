/*
 * Drives a skinned progress bar through its public calls, mouse input and accessibility interface,
 * and checks the exact pixel positions of its fill label and thumb. A shared fixture places the
 * bar at (23, 84) on a parent, gives it a fill picture and optionally a thumb strip, sets a base
 * line and a 411-pixel track, then shows the window. Each test sets a percentage or clicks, then
 * compares geometry, the percentage read back and the processChanged signals with values traced by
 * hand through the code's truncations.
 */
#include "guiapp.h"
#include "pagepress/skin/tskinprocess.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using skin::TSkinProcess;

namespace {

// Its 14-pixel height is what the base line centres: 84 + 11 - 7 = 88.
QImage fillPicture()
{
    QImage image(40, 14, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 220));
    return image;
}

// Three cells of an 11 x 15 thumb, so half its width is 5.
QImage thumbStrip()
{
    QImage image(33, 15, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    return image;
}

// The progress dialog's bar: 411 x 22 at (23, 84), track 0..411, base line 11.
struct BarFixture : WithGuiApp {
    QWidget parent;
    TSkinProcess* bar;

    explicit BarFixture(bool thumb)
    {
        guiApp();
        parent.resize(458, 187);
        bar = new TSkinProcess(&parent);
        bar->setGeometry(23, 84, 411, 22);
        bar->SetImage2(fillPicture());
        if (thumb)
            bar->SetImage3(thumbStrip());
        bar->SetBaseLine(11);
        bar->SetExtRange(0, 411);
        bar->Setprocess(0);
        parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
};

TEST(TSkinProcess, FillLengthIsTheIntegerShareOfTheTrack)
{
    BarFixture f(false);
    // Width is pos × 411 / 100 truncated: 50 gives 205.5 → 205, 1 gives 4.11 → 4, 99 gives 406.89
    // → 406. Nothing clamps the fill, so 150 runs past the track to 616.
    const std::pair<int, int> cases[] = {{50, 205}, {100, 411}, {0, 0}, {1, 4}, {99, 406}, {150, 616}};
    for (auto [pos, width] : cases) {
        f.bar->Setprocess(pos);
        EXPECT_EQ(f.bar->Image2()->width(), width) << "pos " << pos;
        EXPECT_EQ(f.bar->Image2()->x(), 23);
    }
    EXPECT_EQ(f.bar->Image2()->y(), 84 + 11 - 7) << "centred on the base line";
    EXPECT_EQ(f.bar->Getprocess(), 0) << "without a thumb the position reads 0";
}

TEST(TSkinProcess, ThumbLosesTheFillsFractionOnTheWayBack)
{
    BarFixture f(true);
    QSignalSpy changes(f.bar, &TSkinProcess::processChanged);
    f.bar->Setprocess(50);
    // Thumb left is 23 - 5 + 205.5, truncated to 223. Read back, its centre is 205 pixels into the
    // track, and 205 × 100 / 411 = 49.87 truncates to 49.
    EXPECT_EQ(f.bar->Image3()->x(), 23 - 5 + 205);
    EXPECT_EQ(f.bar->process(), 49);
    f.bar->Setprocess(100);
    EXPECT_EQ(f.bar->process(), 100);
    f.bar->Setprocess(250);
    // 250 would put the thumb far past the end, so it is clamped to the track's last left edge: 23
    // + 411 - 5 = 429.
    EXPECT_EQ(f.bar->Image3()->x(), 23 + 411 - 5) << "the thumb stays on the track";
    EXPECT_EQ(changes.count(), 0) << "only the user's input is announced";
}

TEST(TSkinProcess, RangeModeKeepsTheThumbOnTheFillSpan)
{
    BarFixture f(true);
    f.bar->SetImage2Range(100, 50);
    const QRect fill = f.bar->Image2()->geometry();
    // The fill gets x 23 + 100 and width 50. The thumb is also pulled into the span, so it now
    // lies between 118 and 168.
    EXPECT_EQ(fill, QRect(123, 88, 50, 14));
    // A click left of the span parks the thumb at its start, right of it at its end.
    QTest::mouseClick(f.bar, Qt::LeftButton, {}, QPoint(10, 11));
    EXPECT_EQ(f.bar->Image3()->x(), 123 - 5);
    QTest::mouseClick(f.bar, Qt::LeftButton, {}, QPoint(300, 11));
    EXPECT_EQ(f.bar->Image3()->x(), 173 - 5);
    EXPECT_EQ(f.bar->Image2()->geometry(), fill) << "range mode never moves the fill";

    f.bar->SetFreeMode(skin::ThumbTravel::WholeTrack);
    QTest::mouseClick(f.bar, Qt::LeftButton, {}, QPoint(300, 11));
    // In whole-track mode only the track bounds the thumb, 18..429, so its centre follows the
    // click.
    EXPECT_EQ(f.bar->Image3()->x(), 23 + 300 - 5);
}

TEST(TSkinProcess, ClickOnTheFillEqualsAClickOnTheBar)
{
    BarFixture onBar(true);
    BarFixture onFill(true);
    onBar.bar->Setprocess(60);
    onFill.bar->Setprocess(60);
    QSignalSpy barChanges(onBar.bar, &TSkinProcess::processChanged);
    QSignalSpy fillChanges(onFill.bar, &TSkinProcess::processChanged);

    QTest::mouseClick(onBar.bar, Qt::LeftButton, {}, QPoint(120, 11));
    QLabel* fill = onFill.bar->Image2();
    // The fill sits at x 23, so this local x is bar x 120, the same point the other bar is clicked
    // at.
    QTest::mouseClick(fill, Qt::LeftButton, {}, QPoint(120 + 23 - fill->x(), 5));

    EXPECT_EQ(onFill.bar->Image3()->x(), onBar.bar->Image3()->x());
    EXPECT_EQ(onFill.bar->Image2()->width(), onBar.bar->Image2()->width());
    EXPECT_EQ(onBar.bar->Image2()->width(), 120) << "the fill ends under the thumb's centre";
    ASSERT_EQ(barChanges.count(), 1);
    ASSERT_EQ(fillChanges.count(), 1);
    EXPECT_EQ(fillChanges.at(0).at(0), barChanges.at(0).at(0));
    // The thumb centre is 120 pixels into the track, and 120 × 100 / 411 = 29.2 truncates to 29.
    EXPECT_EQ(barChanges.at(0).at(0).toInt(), 29);
}

TEST(TSkinProcess, DraggingTheThumbAnnouncesAtReleaseUnlessAskedForEveryMove)
{
    for (auto notify : {skin::DragNotify::OnRelease, skin::DragNotify::OnEveryMove}) {
        BarFixture f(true);
        f.bar->SetMoveChangeNotify(notify);
        QSignalSpy changes(f.bar, &TSkinProcess::processChanged);
        auto* thumb = f.bar->Image3();
        // The press at thumb x 5 is the grab offset. Moving to local x 108 then shifts the thumb
        // by 108 - 5 = 103.
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(5, 7));
        EXPECT_TRUE(f.bar->isDragging());
        QMouseEvent move(QEvent::MouseMove, QPointF(5 + 103, 7), thumb->mapToGlobal(QPointF(108, 7)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(thumb, &move);
        EXPECT_EQ(thumb->x(), 23 - 5 + 103);
        EXPECT_EQ(f.bar->Image2()->width(), 103);
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(5, 7));
        EXPECT_FALSE(f.bar->isDragging());
        ASSERT_EQ(changes.count(), notify == skin::DragNotify::OnRelease ? 1 : 2);
        // 103 × 100 / 411 = 25.06, read as 25. With OnEveryMove the move is announced as well as
        // the release.
        EXPECT_EQ(changes.last().at(0).toInt(), 25);
    }
}

TEST(TSkinProcess, UnreadableFillFileIsReportedAndLeavesAnEmptyFill)
{
    guiApp();
    QWidget parent;
    TSkinProcess bar(&parent);
    EXPECT_FALSE(bar.SetImage2(QStringLiteral("/nonexistent/Skins/progress.bmp")));
    ASSERT_NE(bar.Image2(), nullptr);
    EXPECT_TRUE(bar.Image2()->pixmap().isNull());
}

TEST(TSkinProcess, IsAnAccessibleProgressBarWhoseValueIsThePercentShown)
{
    BarFixture f(false);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->currentValue().toInt(), 0);
    // Setprocess is not clamped (the fill may run past the track); the value read is.
    for (const auto& [set, read] : {std::pair{37, 37}, {100, 100}, {150, 100}, {-5, 0}}) {
        f.bar->Setprocess(set);
        EXPECT_EQ(value->currentValue().toInt(), read) << set;
    }
    value->setCurrentValue(80);
    // The loop left the value at 0, so reading 0 again shows the write had no effect.
    EXPECT_EQ(value->currentValue().toInt(), 0) << "a screen reader cannot move the program's progress";
}

TEST(TSkinProcess, WithAThumbTheValueIsWhereTheThumbIs)
{
    BarFixture f(true);
    f.bar->Setprocess(60);
    // Setprocess(60) puts the thumb centre 246 pixels into the track, so both sides read 59, not
    // 60.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.bar)->valueInterface()->currentValue().toInt(),
              f.bar->Getprocess());
}

} // namespace
