#include "app/windows/adapters/qt_message_service.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "app/windows/adapters/qt_text.h"
#include "app/windows/window_frame.h"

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

// Room in a title bar beside its caption: the window's icon, its buttons and the padding between them.
constexpr int kTitleBarRoom = 120;  // px

// The caption's width in a title bar. Window managers draw captions in their own font, usually bold: the title font
// as the toolkit knows it from the desktop (where the desktop does not tell, a 12-point font, larger than the usual
// ones), made bold.
int CaptionWidth(const QString& caption)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption);
}

// The toolkit's message box, at least as wide as its whole caption in the title bar (within the screen), so that
// the window manager does not cut it: a refused field's name stands only in the caption.
class TMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes the box to its text and centres it over its parent.
        QMessageBox::showEvent(event);
        centre_x_ = x() + width() / 2;
        WidenToCaption();
    }

    bool event(QEvent* event) override
    {
        // The box sizes itself to its text again whenever its layout is asked for, which would cut the caption.
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            WidenToCaption();
        }
        return handled;
    }

private:
    void WidenToCaption()
    {
        const QRect area = screen()->availableGeometry();
        const TFrameMargins frame = ProgramWindowFrame();
        const int need = std::min(CaptionWidth(windowTitle()) + kTitleBarRoom, area.width() - frame.left - frame.right);
        if (width() >= need) {
            return;
        }
        // Centred where the box was placed, and kept on the screen.
        const int left = std::clamp(centre_x_ - need / 2, area.left(), area.left() + area.width() - need);
        setFixedWidth(need);
        move(left, y());
    }

    int centre_x_ = 0;  // px, where the box was centred when shown
};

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
    TMessageBox box(ToQIcon(icon), ToQString(caption), ToQString(text), ToQButtons(buttons), MessageBoxParent());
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
