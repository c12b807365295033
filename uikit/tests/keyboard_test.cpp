// The keyboard in the component layer: Escape on a modal form, Return in a message box and
// the reading-order tab chain.

#include "uikit/form.h"
#include "uikit/messageservice.h"
#include "uikit/readingorder.h"
#include "uikit/testing/guiapp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using uikit::Form;
using uikit::ModalResult;

namespace {

class CountingForm : public Form {
public:
    int asked = 0;
    bool agree = true;

protected:
    bool closeQuery() override
    {
        ++asked;
        return agree;
    }
};

// The names of root's controls in the order Tab visits them, from the first one.
QStringList tabChain(QWidget* root, QWidget* first)
{
    QStringList names;
    QWidget* widget = first;
    do {
        if (widget != root && (widget->focusPolicy() & Qt::TabFocus))
            names.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}

QWidget* placed(QWidget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

TEST(FormKeys, EscapeOnAModalFormIsItsCloseCommandEvenFromAControl)
{
    guiApp();
    CountingForm form;
    auto* edit = new QLineEdit(&form);
    form.agree = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::keyClick(edit, Qt::Key_Escape);
        // The question refused: the form stays; asked again, it agrees.
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(form.isShowingModal());
            form.agree = true;
            QTest::keyClick(&form, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_EQ(form.asked, 2);
}

TEST(FormKeys, EscapeOnAFormThatIsNotModalDoesNothing)
{
    guiApp();
    CountingForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.asked, 0);
}

TEST(MessageBoxKeys, ReturnPicksTheDefaultButton)
{
    guiApp();
    struct Case {
        uikit::MessageButtons buttons;
        uikit::MessageAnswer answer;
    };
    for (const Case& c : {Case{uikit::MessageButtons::Ok, uikit::MessageAnswer::Ok},
                          Case{uikit::MessageButtons::YesNo, uikit::MessageAnswer::Yes},
                          Case{uikit::MessageButtons::OkCancel, uikit::MessageAnswer::Ok}}) {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(uikit::QtMessageService().show(nullptr, "Text", "Caption", c.buttons, uikit::MessageIcon::None),
                  c.answer);
    }
}

TEST(ReadingOrder, TabVisitsRowsTopToBottomEachLeftToRight)
{
    guiApp();
    QWidget root;
    root.resize(400, 300);
    // Created out of order; b2 is a little lower than b1 but on its row, the hidden and the
    // disabled control keep their places, the edit inside the panel is the panel's own.
    placed(new QPushButton(&root), "bottom", {10, 200, 60, 20});
    placed(new QPushButton(&root), "b2", {150, 54, 60, 20});
    placed(new QPushButton(&root), "b1", {10, 50, 60, 20});
    placed(new QLineEdit(&root), "top", {300, 5, 60, 20});
    QWidget* hidden = placed(new QPushButton(&root), "hidden", {80, 52, 60, 20});
    hidden->hide();
    placed(new QPushButton(&root), "disabled", {220, 200, 60, 20})->setEnabled(false);
    QWidget* panel = placed(new QLineEdit(&root), "panel", {10, 100, 300, 60});
    placed(new QLineEdit(panel), "inner", {0, 0, 40, 20});
    QWidget* label = placed(new QWidget(&root), "label", {0, 0, 40, 20});
    label->setFocusPolicy(Qt::NoFocus);

    uikit::setReadingTabOrder(&root);
    const QStringList chain = tabChain(&root, root.findChild<QWidget*>("top"));
    const QStringList expected{"top", "b1", "hidden", "b2", "panel", "bottom", "disabled"};
    QStringList ours;
    for (const QString& name : chain)
        if (expected.contains(name))
            ours.append(name);
    EXPECT_EQ(ours, expected);
}
