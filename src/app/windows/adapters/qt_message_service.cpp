#include "app/windows/adapters/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>

#include "app/windows/adapters/qt_text.h"

namespace dorvant {

namespace {

QMessageBox::Icon ToQIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::error:
        return QMessageBox::Critical;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::yes_no_cancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::ok:
        break;
    }
    return QMessageBox::Ok;
}

}  // namespace

QWidget* MessageBoxParent()
{
    // A dialog shown a moment ago (a closed dialog shown again over its refused field) may not be the active
    // window yet: the modal one is the window the user must answer, so the box stands over it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

MessageAnswer TQtMessageService::Show(const std::string& caption, const std::string& text, MessageIcon icon,
                                      MessageButtons buttons)
{
    QMessageBox box(ToQIcon(icon), ToQString(caption), ToQString(text), ToQButtons(buttons), MessageBoxParent());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::yes;
    case QMessageBox::No:
        return MessageAnswer::no;
    case QMessageBox::Cancel:
        return MessageAnswer::cancel;
    default:
        break;
    }
    // A question closed by its title bar or Esc counts as its cancel.
    return buttons == MessageButtons::yes_no_cancel ? MessageAnswer::cancel : MessageAnswer::ok;
}

}  // namespace dorvant
