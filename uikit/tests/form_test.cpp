/*
 * Tests Form's modal result rules. A non-zero result ends the loop once the close query agrees,
 * and a refusal resets it to None. A zero result never asks, the close command counts as Cancel, a
 * worker thread may set the result, and a close query can keep a non-modal form open. QueryForm
 * scripts the close query's answers and records the result each question was about.
 */
#include "uikit/form.h"
#include "uikit/testing/guiapp.h"

#include <QCloseEvent>
#include <QTimer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using uikit::Form;
using uikit::ModalResult;

namespace {

// A form whose close query answers from a script and counts the questions.
class QueryForm : public Form {
public:
    std::vector<bool> answers;
    std::vector<ModalResult> asked;

protected:
    bool closeQuery() override
    {
        // modalResult() at this point is the result that asked to close, so the test can check why
        // it was asked.
        asked.push_back(modalResult());
        // Once the script runs out the query agrees, so a test lists only the refusals it needs.
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

} // namespace

TEST(Form, NonZeroResultEndsTheModalLoopWithThatResult)
{
    guiApp();
    QueryForm form;
    // A zero-delay timer fires inside showModal's nested loop, after the form has been shown.
    QTimer::singleShot(0, &form, [&] { form.setModalResult(ModalResult::Cancel); });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isShowingModal());
    ASSERT_EQ(form.asked.size(), 1u);
}

TEST(Form, RefusedCloseQueryResetsTheResultAndKeepsTheFormOpen)
{
    guiApp();
    QueryForm form;
    form.answers = {false, true};
    ModalResult afterRefusal = ModalResult::Ok;
    QTimer::singleShot(0, &form, [&] { form.setModalResult(ModalResult::Cancel); });
    // Runs after the first refusal has set the result back to None; it records that value and then
    // asks again with Ok, which the script accepts.
    QTimer::singleShot(30, &form, [&] {
        afterRefusal = form.modalResult();
        EXPECT_TRUE(form.isVisible());
        form.setModalResult(ModalResult::Ok);
    });
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    EXPECT_EQ(afterRefusal, ModalResult::None);
    EXPECT_EQ(form.asked, (std::vector<ModalResult>{ModalResult::Cancel, ModalResult::Ok}));
}

TEST(Form, ZeroResultDoesNotEndTheLoop)
{
    guiApp();
    QueryForm form;
    QTimer::singleShot(0, &form, [&] { form.setModalResult(ModalResult::None); });
    // Goes through the int overload; 7 is ModalResult::No, the value showModal must return.
    QTimer::singleShot(30, &form, [&] { form.setModalResult(7); });
    EXPECT_EQ(form.showModal(), ModalResult::No);
    EXPECT_EQ(form.asked.size(), 1u) << "a zero result never asks the close query";
}

TEST(Form, CloseCommandOfAModalFormIsACancel)
{
    guiApp();
    QueryForm form;
    QTimer::singleShot(0, &form, [&] { form.close(); });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
}

TEST(Form, ResultSetByAWorkerThreadIsDeliveredOnTheUiThread)
{
    guiApp();
    QueryForm form;
    std::thread worker;
    // worker is only assigned once the timer runs inside showModal, so the join must wait until
    // showModal has returned.
    QTimer::singleShot(0, &form, [&] { worker = std::thread([&] { form.setModalResult(ModalResult::Ok); }); });
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    worker.join();
}

TEST(Form, CloseQueryCanKeepANonModalFormOpen)
{
    guiApp();
    QueryForm form;
    form.answers = {false};
    form.show();
    // close() returns false when the close query refuses and the form stays visible; the second
    // close agrees because the script is empty.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.close());
}
