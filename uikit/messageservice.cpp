/*
 * Maps the service's button and icon choices onto QMessageBox ones, shows the box modally and maps
 * the pressed button back to a MessageAnswer. showMessageOnUiThread goes through
 * Messages::instance(), so a service a test installed answers it too, and Thread::Synchronize
 * moves that call onto the UI thread while the caller waits.
 */
#include "uikit/messageservice.h"

#include "uikit/thread.h"

#include <QMessageBox>

namespace uikit {

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum; the box then gets a single Ok button.
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    // Same fallback for an out-of-range icon: the box shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer showMessageOnUiThread(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons,
                                    MessageIcon icon)
{
    // Captured by reference: the lambda assigns it on the UI thread while this thread waits in
    // Synchronize.
    MessageAnswer answer = MessageAnswer::Cancel;
    Thread::Synchronize([&] { answer = Messages::instance().show(owner, text, caption, buttons, icon); });
    return answer;
}

MessageAnswer QtMessageService::show(QWidget* owner, const QString& text, const QString& caption,
                                     MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, standardButtons(buttons), owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Ok and any other return value land here; a YesNo box has no Ok button, so there it reads as
    // No.
    default:
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

} // namespace uikit
