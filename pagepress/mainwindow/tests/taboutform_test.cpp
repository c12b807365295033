// The about box opened from the window, and what the window's start leaves in the program
// folder (the converter's language file).

#include "windowfixture.h"

#include "pagepress/mainwindow/linklabel.h"
#include "pagepress/mainwindow/taboutform.h"
#include "pagepress/skin/tssskinbutton.h"

#include <QAccessible>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Sets the file's modification time.
bool backdate(const QString& path, const QDateTime& time)
{
    // Opens the file read-write because setFileTime works only on an open file; it returns false
    // if either the open or the time change fails, and the file is closed when `file` goes out of
    // scope.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

using uikit::ModalResult;

// Presses and releases the left button with no modifiers at the widget's centre, so a button or
// link label sees a full click.
void click(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, middle);
}

// Fixture that opens the about box the way a user does, through the window's About action, and
// runs test code inside the box while it is modal.
class AboutBox : public WindowTest {
protected:
    // Opens the box through its action and lets `act` work on it while it is modal.
    void openAbout(const std::function<void(TAboutForm&)>& act)
    {
        // `boxes` records every TAboutForm that is shown. The queued call makes `act` run from the
        // box's own event loop after showing has finished, not inside the show handling.
        ShownForms<TAboutForm> boxes;
        boxes.onShow = [&](TAboutForm& box) {
            QMetaObject::invokeMethod(
                &box, [&box, act] { act(box); }, Qt::QueuedConnection);
        };
        window().show();
        // ASSERT_TRUE returns from this void helper on failure, so `shown` then keeps 0.
        ASSERT_TRUE(run(actions().AboutAct));
        // How many boxes were shown during this one opening; MissingPictureIsReportedAndNoBoxShown
        // expects 0.
        shown = boxes.seen.size();
    }
    int shown = 0;
};

TEST_F(AboutBox, ShowsPictureVersionLinksAndCopyrightFromTheContext)
{
    openAbout([&](TAboutForm& box) {
        EXPECT_EQ(box.lblVersion()->text(), "3.1.4");
        EXPECT_EQ(box.lblSupport()->text(), "https://support.example/ask");
        EXPECT_EQ(box.lblHome()->text(), "https://home.example/converter");
        EXPECT_EQ(box.lblCopyright()->text(), "Copyright (C) Test Company");
        // The expected picture size is read from the same bitmap in the resource folder, so the
        // image widget must take the picture's own size while the box keeps its fixed 418x263.
        const QSize picture = QImageReader(m_context.ResourceDir + "Skins/about.bmp").size();
        EXPECT_FALSE(box.TntImage1()->pixmap().isNull());
        EXPECT_EQ(box.TntImage1()->size(), picture);
        EXPECT_EQ(box.size(), QSize(418, 263));
        box.setModalResult(ModalResult::Ok);
    });
    EXPECT_EQ(shown, 1);
    // The check runs after the modal run has returned, so a box that was only hidden and still
    // parented to the window would fail it.
    EXPECT_TRUE(window().findChildren<TAboutForm*>().isEmpty()) << "the box is destroyed after use";
}

TEST_F(AboutBox, LinksOpenExactlyTheTextTheyShow)
{
    openAbout([&](TAboutForm& box) {
        click(box.lblSupport());
        click(box.lblHome());
        box.setModalResult(ModalResult::Ok);
    });
    EXPECT_EQ(m_shell.opened(), (QStringList{"https://support.example/ask", "https://home.example/converter"}));
}

TEST_F(AboutBox, BothButtonsCloseIt)
{
    // Each case pairs a button getter with the modal result its click must set: OK gives Ok, the
    // close mark gives Cancel.
    struct Case {
        skin::TssSkinButton* (TAboutForm::*button)() const;
        ModalResult result;
    };
    for (const Case c :
         {Case{&TAboutForm::ssSBOk, ModalResult::Ok}, Case{&TAboutForm::ssSBClose, ModalResult::Cancel}}) {
        ModalResult ended = ModalResult::None;
        openAbout([&](TAboutForm& box) {
            // Only results other than None are kept, so the recorded value is the one that ended
            // the box.
            QObject::connect(&box, &uikit::Form::modalResultChanged, &box, [&](ModalResult result) {
                if (result != ModalResult::None)
                    ended = result;
            });
            // Calls the member-function pointer on the box to get the button to click.
            click((box.*c.button)());
        });
        EXPECT_EQ(ended, c.result);
        // The window goes on as before.
        EXPECT_TRUE(enabled(actions().AboutAct));
        EXPECT_TRUE(window().isVisible());
    }
}

TEST_F(AboutBox, EscapeClosesItLikeTheCloseMark)
{
    ModalResult ended = ModalResult::None;
    openAbout([&](TAboutForm& box) {
        QObject::connect(&box, &uikit::Form::modalResultChanged, &box, [&](ModalResult result) {
            if (result != ModalResult::None)
                ended = result;
        });
        // Escape must end the box with Cancel, the same result as the close mark.
        QTest::keyClick(&box, Qt::Key_Escape);
        // A box that ignored the key is closed otherwise, so that the test ends.
        QTimer::singleShot(2000, &box, [&box] { box.setModalResult(ModalResult::Ok); });
    });
    EXPECT_EQ(ended, ModalResult::Cancel);
    EXPECT_TRUE(enabled(actions().AboutAct));
}

TEST_F(AboutBox, TabReachesTheLinksAndReturnOpensTheFocusedOne)
{
    QStringList visited;
    openAbout([&](TAboutForm& box) {
        // The box is activated and awaited, so that QApplication::focusWidget refers to a widget
        // inside it.
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        // Four Tab steps: each records the focused widget's object name, presses Return only on
        // the home link, and stops early if nothing has focus.
        for (int step = 0; step < 4; ++step) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused)
                break;
            visited.append(focused->objectName());
            if (focused == box.lblHome())
                QTest::keyClick(focused, Qt::Key_Return);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        box.setModalResult(ModalResult::Ok);
    });
    // OK first, then in reading order: the close mark, the two links.
    EXPECT_EQ(visited, (QStringList{"ssSBOk", "ssSBClose", "lblSupport", "lblHome"}));
    // Return was pressed only on the home link, so only its address may have been opened.
    EXPECT_EQ(m_shell.opened(), QStringList{"https://home.example/converter"});
}

TEST_F(AboutBox, ScreenReadersPressTheLinks)
{
    openAbout([&](TAboutForm& box) {
        // The link's accessibility interface must report the Link role, carry the address as its
        // name and, when pressed, open it. QTRY_COMPARE polls because the opening may arrive
        // through the event loop.
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(box.lblSupport());
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), "https://support.example/ask");
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_shell.opened(), QStringList{"https://support.example/ask"});
        box.setModalResult(ModalResult::Ok);
    });
}

TEST_F(AboutBox, EmptyVersionLeavesTheLabelEmpty)
{
    // The context is changed before the box is created, so the box reads the empty version when it
    // fills its labels.
    m_context.Version.clear();
    openAbout([](TAboutForm& box) {
        EXPECT_TRUE(box.lblVersion()->text().isEmpty());
        box.setModalResult(ModalResult::Ok);
    });
}

TEST_F(AboutBox, MissingPictureIsReportedAndNoBoxShown)
{
    // With the picture gone the box is not shown at all, and exactly one message names the missing
    // file.
    QFile::remove(m_context.ResourceDir + "Skins/about.bmp");
    openAbout([](TAboutForm& box) { box.setModalResult(ModalResult::Ok); });
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(m_messages.calls().size(), 1);
    EXPECT_TRUE(m_messages.calls()[0].text.contains("about.bmp"));
}

// Fixture for what building the window writes into the program folder.
class WindowStart : public WindowTest {
protected:
    QString languageFile() { return m_context.ExeDir + "RC2/add-to-xpdfrc"; }
};

TEST_F(WindowStart, FirstStartWritesTheLanguageFileAndTheSecondLeavesIt)
{
    // The RC2 folder must exist before the window is built, because the start writes the language
    // file only into an existing folder.
    ASSERT_TRUE(QDir().mkpath(m_context.ExeDir + "RC2"));
    window();
    QFile file(languageFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const QByteArray folder = m_context.ExeDir.toUtf8();
    // The first of the seven lines maps Adobe-GB1 to a quoted path under the program folder's RC2.
    // The file ends with a NUL byte after its last newline.
    EXPECT_TRUE(written.startsWith("cidToUnicode\tAdobe-GB1\t\"" + folder + "RC2/Adobe-GB1.cidToUnicode\"\n"));
    EXPECT_EQ(written.count('\n'), 7);
    EXPECT_EQ(written.back(), '\0');
    // Dated back, so that a rewrite could not keep the same time.
    const QDateTime firstWrite(QDate::currentDate().addDays(-1), QTime(12, 0));
    // Moving the file's time to yesterday noon means an unchanged time after the second start
    // proves that the file was not rewritten.
    ASSERT_TRUE(backdate(languageFile(), firstWrite));

    // Destroying the window and calling window() again builds a second window over the same
    // program folder.
    m_window.reset();
    window();
    EXPECT_EQ(QFileInfo(languageFile()).lastModified(), firstWrite);
    EXPECT_TRUE(m_messages.calls().isEmpty());
}

TEST_F(WindowStart, WithoutRc2FolderNoFileAndNoMessage)
{
    // Without an RC2 folder the start neither creates the folder nor reports anything.
    window();
    EXPECT_FALSE(QFileInfo::exists(m_context.ExeDir + "RC2"));
    EXPECT_TRUE(m_messages.calls().isEmpty());
}

} // namespace
