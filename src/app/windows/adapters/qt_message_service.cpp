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
//
// The box fixes its own size (least = most) to what its text, icon and buttons need each time it lays itself out;
// the widening only ever widens that size. It never takes the box's current width for what the box needs: the
// window system may still report a size the box had before it sized itself (its first, small one) when a layout
// request comes, and a width fixed from that would cut the text and buttons for good.
class TMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes the box to its text and centres it over its parent.
        QMessageBox::showEvent(event);
        centre_x_ = x() + width() / 2;
        top_ = y();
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
    // Runs right after the box fixed its size for its contents (on showing and on a layout request).
    void WidenToCaption()
    {
        const QRect area = screen()->availableGeometry();
        const TFrameMargins frame = ProgramWindowFrame();
        const int caption_need =
            std::min(CaptionWidth(windowTitle()) + kTitleBarRoom, area.width() - frame.left - frame.right);
        // The box's fixed width is what its contents need, just fixed by the box itself.
        const int need = std::max(minimumWidth(), caption_need);
        const bool widen = minimumWidth() != need || maximumWidth() != need;
        // Fixing a width it already had does not resize the box: a size the window system reported since is
        // replaced here by the fixed one as well.
        if (!widen && width() == need && height() >= minimumHeight()) {
            return;
        }
        if (widen) {
            setFixedWidth(need);
        }
        // Centred where the box was placed (the window system may report an earlier place too), kept on the screen.
        const int left = std::clamp(centre_x_ - need / 2, area.left(), area.left() + area.width() - need);
        resize(need, std::max(height(), minimumHeight()));
        move(left, top_);
    }

    int centre_x_ = 0;  // px, where the box was centred when shown
    int top_ = 0;       // px, its top edge then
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
