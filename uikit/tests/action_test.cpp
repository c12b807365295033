/*
 * Tests that an action list evaluates its update rules when the event loop goes idle, that changed
 * fires only when something differs, and that execute and trigger run the handler only when
 * allowed. Each test first calls guiApp() so that widgets can be made.
 */
#include "uikit/actionlist.h"
#include "uikit/testing/guiapp.h"

#include <QEventLoop>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using uikit::Action;
using uikit::ActionList;

namespace {

// Lets the event loop reach the point where it would wait, which is when rules run.
void spinUntilIdle()
{
    // A private loop ended by a 20 ms timer; while it waits for the timer the application is idle,
    // so idle-time rules get their turn.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(ActionList, RulesFollowStateWhenTheApplicationGoesIdle)
{
    guiApp();
    ActionList list;
    bool haveRows = false;
    Action* clearAll = list.addAction("Clear All");
    Action* always = list.addAction("Add File...");
    clearAll->setUpdateRule([&] { return haveRows; });

    spinUntilIdle();
    EXPECT_FALSE(clearAll->isEnabled());
    EXPECT_TRUE(always->isEnabled()) << "an action without a rule stays enabled";

    haveRows = true;
    spinUntilIdle();
    EXPECT_TRUE(clearAll->isEnabled());
}

TEST(ActionList, LinkedObserversHearOnlyRealChanges)
{
    guiApp();
    ActionList list;
    Action* action = list.addAction("Delete");
    bool focused = false;
    action->setUpdateRule([&] { return focused; });
    QSignalSpy changed(action, &QAction::changed);

    // The first update turns the action off because the rule says false, which emits changed once;
    // the second gets the same answer and must emit nothing.
    list.updateActions();
    list.updateActions();
    EXPECT_EQ(changed.count(), 1) << "a rule that keeps giving the same answer repaints nothing";
    // A caption change is a real change and emits changed by itself.
    action->setCaption("Delete row");
    EXPECT_EQ(changed.count(), 2);
}

TEST(Action, ExecuteRunsTheHandlerOnlyWhenTheRuleAllows)
{
    guiApp();
    Action action("Convert");
    int runs = 0;
    bool checked = false;
    action.setExecuteHandler([&] { ++runs; });
    action.setUpdateRule([&] { return checked; });

    // The rule is asked at execution, not only at idle time: a stale enabled state must
    // not let a command through.
    action.setEnabled(true);
    EXPECT_FALSE(action.execute());
    EXPECT_EQ(runs, 0);

    checked = true;
    EXPECT_TRUE(action.execute());
    EXPECT_EQ(runs, 1);
}

TEST(Action, MenuTriggerRunsTheHandlerOnce)
{
    guiApp();
    Action action("Exit");
    int runs = 0;
    action.setExecuteHandler([&] { ++runs; });
    QMenu menu;
    menu.addAction(&action);
    // The action is enabled and has no rule, so trigger() runs the handler exactly once even with
    // a menu attached.
    action.trigger();
    EXPECT_EQ(runs, 1);
    // A disabled QAction ignores trigger(), so the count stays at one.
    action.setEnabled(false);
    action.trigger();
    EXPECT_EQ(runs, 1);
}
