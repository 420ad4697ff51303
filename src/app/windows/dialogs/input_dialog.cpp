#include "app/windows/dialogs/input_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "app/core/float_to_str.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/guarded_command.h"
#include "app/windows/named_widget.h"
#include "app/windows/services.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/window_frame.h"
#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {

TInputDialog::TInputDialog(TServices& services, const QString& title) : QDialog(nullptr), services_(services)
{
    setWindowTitle(title);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    KeepPlaceWhenHidden(*this);
    // Made before any control of the dialog: the fields made on the panel come before the buttons in the Tab order.
    fields_ = new QWidget;
    scroll_ = Named(new TPageScrollArea(fields_, this), "scroll_fields");
}

void TInputDialog::LayOut(QBoxLayout& fields, QLayout* buttons, int spacing)
{
    auto* layout = new QVBoxLayout(this);
    if (spacing >= 0) {
        layout->setSpacing(spacing);
    }
    // The panel's items stand as far apart as the panel and the buttons: at its natural size the dialog looks as
    // it would with all of them in one layout.
    fields.setContentsMargins(0, 0, 0, 0);
    fields.setSpacing(layout->spacing());
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);
}

void TInputDialog::FitToArea(const QRect& available)
{
    const QSize natural = sizeHint();
    fitted_area_ = available;
    fitted_natural_ = natural;
    const QSize least = minimumSizeHint();
    QSize size = FittedClientSize(*this, natural, least, available);
    // Cut in one direction, the dialog keeps room for the scroll bar that this brings, so that it brings no other.
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    const QSize with_bars(natural.width() + (size.height() < natural.height() ? bar : 0),
                          natural.height() + (size.width() < natural.width() ? bar : 0));
    size = FittedClientSize(*this, with_bars, least, available);
    setFixedSize(size);
}

QHBoxLayout* TInputDialog::MakeButtonRow(const char* apply_name, const char* cancel_name, const char* close_name)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const auto add = [&](const char* name, const QString& caption, void (TInputDialog::*handler)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        row->addWidget(button);
    };
    add(apply_name, QStringLiteral("Применить"), &TInputDialog::ApplyClick);
    add(cancel_name, QStringLiteral("Отменить"), &TInputDialog::CancelClick);
    add(close_name, QStringLiteral("Закрыть"), &TInputDialog::CloseClick);
    return row;
}

void TInputDialog::ApplyClick()
{
    Guarded([this] { StoreInput(); });
}

void TInputDialog::CancelClick()
{
    Guarded([this] { ShowState(); });
}

void TInputDialog::CloseClick()
{
    Guarded([this] {
        StoreInput();
        accept();
    });
}

namespace {

// Marks a reading as quiet for as long as it lasts, however it ends.
class TQuietReading {
public:
    explicit TQuietReading(bool& quiet) : quiet_(quiet) { quiet_ = true; }
    ~TQuietReading() { quiet_ = false; }
    TQuietReading(const TQuietReading&) = delete;
    TQuietReading& operator=(const TQuietReading&) = delete;

private:
    bool& quiet_;
};

}  // namespace

TTypedField TInputDialog::Typed(const TFieldControl& field)
{
    return TTypedField{ToUtf8(field.label->text()), ToUtf8(field.edit->text()), field.check};
}

TInputDialog::TFieldControl TInputDialog::Field(const QLabel& label, QLineEdit& edit, FieldCheck check)
{
    return TFieldControl{&label, &edit, check};
}

std::vector<double> TInputDialog::ReadFields(const std::vector<TFieldControl>& fields)
{
    std::vector<double> values;
    values.reserve(fields.size());
    for (const TFieldControl& field : fields) {
        const TTypedField typed = Typed(field);
        if (quiet_) {
            if (const auto value = TryReadTypedFields({typed})) {
                values.push_back(value->front());
                continue;
            }
            refused_edit_ = field.edit;
            throw InputRejected();
        }
        values.push_back(ReadTypedField(services_.messages, typed));
    }
    return values;
}

std::optional<std::vector<double>> TInputDialog::TryReadFields(const std::vector<TFieldControl>& fields)
{
    std::vector<TTypedField> typed;
    for (const TFieldControl& field : fields) {
        typed.push_back(Typed(field));
    }
    return TryReadTypedFields(typed);
}

bool TInputDialog::StoreInputQuietly()
{
    refused_edit_ = nullptr;
    const TQuietReading reading(quiet_);
    try {
        StoreInput();
        return true;
    } catch (const InputRejected&) {
        return false;
    }
}

void TInputDialog::TakeOver()
{
    if (!isVisible()) {
        // A first reading without boxes finds the field that would be refused, if any.
        if (StoreInputQuietly()) {
            return;
        }
        if (QLineEdit* refused = refused_edit_) {
            keep_typed_texts_ = true;
            show();  // modal, as every showing of the dialog; the command that took over ends after the box
            keep_typed_texts_ = false;
            raise();
            activateWindow();
            refused->setFocus();
            refused->selectAll();
            // In sight with its caption where the fields scroll, so that the box stands over a field one can see.
            scroll_->BringIntoSight(*refused);
        }
    }
    StoreInput();
}

void TInputDialog::showEvent(QShowEvent* event)
{
    // Fitted before the toolkit places it on the screen: its place is worked out from its size.
    if (!event->spontaneous()) {
        if (const QScreen* shown_on = screen()) {
            FitToArea(shown_on->availableGeometry());
        }
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Placed now (where it was, or centred at its first showing) at its new size: wholly on the screens.
        KeepOnScreens(*this);
        Q_EMIT Shown();
    }
}

bool TInputDialog::event(QEvent* event)
{
    // The layout has taken the request in by now: the size hint is the contents' new one.
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible() && sizeHint() != fitted_natural_) {
        FitToArea(fitted_area_);
        // Grown where it stands, it is moved as far as it must to stay on the screens.
        KeepOnScreens(*this);
    }
    return done;
}

bool TInputDialog::ShowsStoredRecord(const QShowEvent& event) const
{
    return !event.spontaneous() && !keep_typed_texts_;
}

void TInputDialog::Guarded(const std::function<void()>& work)
{
    RunGuarded(services_.messages, work);
}

void TInputDialog::MakeReadOnly(QLineEdit& edit)
{
    edit.setReadOnly(true);
    edit.setStyleSheet(QString::fromLatin1(kReadOnlyFieldStyle));
}

void TInputDialog::SelectItem(QComboBox& list, int index)
{
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : 0);
}

QLabel* TInputDialog::MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* TInputDialog::MakeEdit(QWidget* parent, const char* name, bool read_only)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Room for the longest texts the dialogs write into their number fields ("0,000115", "206000", "2E-6") with a
    // margin for the frame.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0,00000000")) + 12);
    if (read_only) {
        MakeReadOnly(*edit);
    }
    return edit;
}

QComboBox* TInputDialog::MakeList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QGridLayout* TInputDialog::MakeFieldGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(FieldSpacing());
    grid->setColumnStretch(0, 1);
    return grid;
}

void TInputDialog::ShowNumber(QLineEdit& edit, double value)
{
    edit.setText(ToQString(FloatToStr(value)));
}

}  // namespace dorvant
