/*
 * The steel section dialog holds two tabs. On the rolled tab, a series radio button refills the
 * profile list, and choosing a profile fills the geometry grid and draws its outline. On the
 * welded tab are six plate edits, and leaving one of them for another control redraws the welded
 * picture through an application-wide focus hook. ShowState pushes record_ into every control
 * while showing_state_ mutes that hook. StoreInput stores the page, series and profile, but reads
 * and checks the plates only when the welded tab is current. A tab switch writes record_.page
 * immediately, and the destructor cuts the focus hook before teardown.
 */
#include "app/windows/dialogs/steel_section_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/drawing/rolled_section_drawing.h"
#include "app/core/steel_section_dialog.h"
#include "app/windows/named_widget.h"
#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/services.h"
#include "app/windows/views/picture_view.h"
#include "foundations/standart_profil.h"
#include "model/model_fields.h"
#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {
namespace {

// The pictures keep the pixel sizes that their drawings are laid out for.
constexpr int kRolledPictureWidth = 151;
constexpr int kRolledPictureHeight = 169;
constexpr int kWeldedPictureWidth = 190;
constexpr int kWeldedPictureHeight = 210;

}  // namespace

TSteelSectionForm::TSteelSectionForm(TServices& services)
    : TInputDialog(services, QStringLiteral("Выбор стального сечения"))
{
    setObjectName(QStringLiteral("SteelSectionForm"));
    auto* layout = new QVBoxLayout(&FieldsPanel());

    // Tab 0 is the rolled page and tab 1 the welded page. ShowState maps a stored page of 1 to the
    // welded tab and any other value to the rolled tab.
    pg_cntrl_sect_type = Named(new QTabWidget(&FieldsPanel()), "pg_cntrl_sect_type");
    pg_cntrl_sect_type->addTab(CreateRolledPage(), QStringLiteral("Прокатной двутавр ГОСТ Р 57837"));
    pg_cntrl_sect_type->addTab(CreateWeldedPage(), QStringLiteral("Сварной двутавр"));
    layout->addWidget(pg_cntrl_sect_type);
    LayOut(*layout, MakeButtonRow("btk_ok", "btn_cancel", "btn_close"));
    // A click on a button leaves the focus in a plate edit: "Отменить" then restores a bad text without first
    // refusing it, and "Применить" or "Закрыть" shows its one box, not a second one for leaving the edit.
    for (const char* name : {"btk_ok", "btn_cancel", "btn_close"}) {
        // The buttons are found by the names given to MakeButtonRow. A name that matches nothing
        // is simply skipped.
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name))) {
            // TabFocus leaves the buttons reachable by Tab but keeps a mouse click from taking the
            // focus.
            button->setFocusPolicy(Qt::TabFocus);
        }
    }

    // currentChanged also fires when ShowState sets the tab, so the tab it shows lands in
    // record_.page.
    connect(pg_cntrl_sect_type, &QTabWidget::currentChanged, this, &TSteelSectionForm::pg_cntrl_sect_typeChange);
    // idClicked comes only from clicks, not from setChecked in ShowState, so showing a record
    // never refills the list through this handler.
    connect(rolled_sect_type_buttons, &QButtonGroup::idClicked, this,
            &TSteelSectionForm::rd_grp_rolled_sect_typeClick);
    // activated comes only from a user's choice, so SelectItem in ShowState does not trigger it.
    connect(cmb_bx_rolled_sect_num, &QComboBox::activated, this, &TSteelSectionForm::cmb_bx_rolled_sect_numChange);
    // focusChanged reports every focus move in the whole application. FocusChanged filters those
    // moves, and the connection is kept so the destructor can cut it.
    focus_connection_ = connect(qApp, &QApplication::focusChanged, this, &TSteelSectionForm::FocusChanged);

    // The controls hold the default record from the start, so that the main window may store it at once.
    Guarded([this] { ShowState(); });
}

TSteelSectionForm::~TSteelSectionForm()
{
    // The base classes move the focus away while they tear the widgets down: no handler may run then.
    disconnect(focus_connection_);
}

QWidget* TSteelSectionForm::CreateRolledPage()
{
    auto* page = Named(new QWidget, "TabSheet_Standart");
    auto* row = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    rd_grp_rolled_sect_type = Named(new QGroupBox(page), "rd_grp_rolled_sect_type");
    auto* radio_layout = new QVBoxLayout(rd_grp_rolled_sect_type);
    rolled_sect_type_buttons = Named(new QButtonGroup(rd_grp_rolled_sect_type), "rd_grp_rolled_sect_type_buttons");
    // Each caption's index is both its button's id and the series number passed to the catalogue
    // functions.
    const QString series[kRolledSeriesCount] = {
        QStringLiteral("Балочный нормальный (Б) "), QStringLiteral("Широкополочный (Ш) "),
        QStringLiteral("Колонный (К) "),            QStringLiteral("Свайный (С)"),
        QStringLiteral("Балочный дополнит. (ДБ) "), QStringLiteral("Колонный дополнит. (ДК) "),
    };
    for (int i = 0; i < kRolledSeriesCount; ++i) {
        auto* button = new QRadioButton(series[i], rd_grp_rolled_sect_type);
        rolled_sect_type_buttons->addButton(button, i);
        radio_layout->addWidget(button);
    }
    left->addWidget(rd_grp_rolled_sect_type);

    auto* list_row = new QHBoxLayout;
    auto* Label10 = Named(new QLabel(QStringLiteral("Номер профиля"), page), "Label10");
    cmb_bx_rolled_sect_num = Named(new QComboBox(page), "cmb_bx_rolled_sect_num");
    cmb_bx_rolled_sect_num->setEditable(false);
    cmb_bx_rolled_sect_num->setMaxVisibleItems(16);
    Label10->setBuddy(cmb_bx_rolled_sect_num);
    list_row->addWidget(Label10);
    list_row->addWidget(cmb_bx_rolled_sect_num, 1);
    left->addLayout(list_row);
    left->addStretch(1);
    row->addLayout(left);

    // Captions in a header-coloured column 0, values in column 1; sized to their texts, no scrolling.
    StringGrid_B = Named(new QTableWidget(static_cast<int>(kRolledGeometryCaptions.size()), 2, page), "StringGrid_B");
    StringGrid_B->horizontalHeader()->hide();
    StringGrid_B->verticalHeader()->hide();
    StringGrid_B->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid_B->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid_B->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_B->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid_B->setFocusPolicy(Qt::NoFocus);
    const QFontMetrics metrics(StringGrid_B->font());
    int caption_width = 0;
    for (int r = 0; r < StringGrid_B->rowCount(); ++r) {
        const QString caption = ToQString(kRolledGeometryCaptions[static_cast<std::size_t>(r)]);
        // The caption column takes the width of the widest caption, plus a margin added below.
        caption_width = std::max(caption_width, metrics.horizontalAdvance(caption));
        auto* caption_item = new QTableWidgetItem(caption);
        caption_item->setFlags(Qt::ItemIsEnabled);
        caption_item->setBackground(StringGrid_B->palette().button());
        caption_item->setForeground(StringGrid_B->palette().buttonText());
        StringGrid_B->setItem(r, 0, caption_item);
        auto* value_item = new QTableWidgetItem;
        value_item->setFlags(Qt::ItemIsEnabled);
        StringGrid_B->setItem(r, 1, value_item);
        // Every row gets the same height, which the fixed height below repeats. The two must
        // match, or the last row would be cut off with no scroll bar to reach it.
        StringGrid_B->setRowHeight(r, metrics.height() + 4);
    }
    StringGrid_B->setColumnWidth(0, caption_width + 12);
    // The value column is sized to fit a value as long as the sample text.
    StringGrid_B->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("9999999,9")) + 12);
    // frameWidth covers one side only, so it is doubled for both sides.
    const int frame = 2 * StringGrid_B->frameWidth();
    StringGrid_B->setFixedSize(StringGrid_B->columnWidth(0) + StringGrid_B->columnWidth(1) + frame,
                               StringGrid_B->rowCount() * (metrics.height() + 4) + frame);
    row->addWidget(StringGrid_B, 0, Qt::AlignTop);

    Image_stand = Named(new TPictureView(kRolledPictureWidth, kRolledPictureHeight, page), "Image_stand");
    row->addWidget(Image_stand, 0, Qt::AlignTop);
    return page;
}

QWidget* TSteelSectionForm::CreateWeldedPage()
{
    auto* page = Named(new QWidget, "tb_sheet_welded_profile");
    auto* row = new QHBoxLayout(page);

    auto* GroupBox1 = Named(new QGroupBox(QStringLiteral(" Геометрия сечения "), page), "GroupBox1");
    auto* grid = MakeFieldGrid(GroupBox1);
    // The rows are in plate_edits_ order, which is also TPlates order and record order: b_f2,
    // t_f2, b_f1, t_f1, h_w, t_w.
    const struct {
        const char* label_name;
        const char* edit_name;
        QString caption;
    } plates[] = {
        {"lbl_b_f2", "edt_b_f2", QStringLiteral("Ширина верхней полки, мм:")},
        {"lbl_t_f2", "edt_t_f2", QStringLiteral("Толщина верхней полки, мм:")},
        {"lbl_b_f1", "edt_b_f1", QStringLiteral("Ширина нижней полки, мм: ")},
        {"lbl_t_f1", "edt_t_f1", QStringLiteral("Толщина нижней полки, мм: ")},
        {"lbl_h_w", "edt_h_w", QStringLiteral("Высота стенки, мм:")},
        {"lbl_t_w", "edt_t_w", QStringLiteral("Толщина стенки, мм:")},
    };
    for (std::size_t i = 0; i < plate_edits_.size(); ++i) {
        plate_labels_[i] = MakeLabel(GroupBox1, plates[i].label_name, plates[i].caption);
        plate_edits_[i] = MakeEdit(GroupBox1, plates[i].edit_name);
        // The buddy link lets the label's mnemonic move the focus to its edit.
        plate_labels_[i]->setBuddy(plate_edits_[i]);
        grid->addWidget(plate_labels_[i], static_cast<int>(i), 0);
        grid->addWidget(plate_edits_[i], static_cast<int>(i), 1);
    }
    // A stretching row after the six plates keeps them at the top of the box.
    grid->setRowStretch(static_cast<int>(plate_edits_.size()), 1);
    row->addWidget(GroupBox1);

    img_weld_sect = Named(new TPictureView(kWeldedPictureWidth, kWeldedPictureHeight, page), "img_weld_sect");
    row->addWidget(img_weld_sect, 0, Qt::AlignTop);
    return page;
}

void TSteelSectionForm::showEvent(QShowEvent* event)
{
    TInputDialog::showEvent(event);
    if (ShowsStoredRecord(*event)) {
        Guarded([this] { ShowState(); });
    }
}

void TSteelSectionForm::ShowState()
{
    // The guard resets the flag when ShowState exits, including by an exception, so the focus hook
    // cannot stay muted.
    showing_state_ = true;
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{showing_state_};

    const TPlates plates = record_.Plates();
    for (std::size_t i = 0; i < plate_edits_.size(); ++i) {
        ShowNumber(*plate_edits_[i], plates[i]);
    }
    const int series = ShownProfileSeries(record_);
    rolled_sect_type_buttons->button(series)->setChecked(true);
    // The refilled list has nothing selected, so SelectItem below chooses the stored profile, or
    // item 0 if the index is out of range.
    FillProfileList(series);
    const int index = ShownProfileIndex(record_);
    SelectItem(*cmb_bx_rolled_sect_num, index);
    // With report false, a profile lacking catalogue sizes blanks the grid and picture without
    // showing a box.
    ShowProfile(series, index, false);
    DrawWeldedSection(record_.Plates());
    pg_cntrl_sect_type->setCurrentIndex(record_.page == 1 ? 1 : 0);
}

void TSteelSectionForm::StoreInput()
{
    TSteelSectionCntrlsState record = record_;
    record.page = pg_cntrl_sect_type->currentIndex();
    // The plates are read and checked while the welded page is shown; a rolled profile keeps their stored values.
    if (WeldedPlatesShown(record.page)) {
        record.SetPlates(ReadPlates());
    }
    // No selection (-1) is stored as 0, and the same holds for the series below.
    record.profile_index = std::max(cmb_bx_rolled_sect_num->currentIndex(), 0);
    record.profile_type = std::max(rolled_sect_type_buttons->checkedId(), 0);
    record_ = record;
}

void TSteelSectionForm::ApplyClick()
{
    // Guarded catches a refused field, which leaves the dialog open and skips the redraw.
    Guarded([this] {
        StoreInput();
        // The picture of the plates as stored: the buttons take no focus, so leaving the edit drew nothing.
        DrawWeldedSection(record_.Plates());
    });
}

std::string TSteelSectionForm::GetSectionName() const
{
    return SteelSectionName(record_);
}

TSteelSectionForm::TPlates TSteelSectionForm::ReadPlates()
{
    std::vector<TFieldControl> fields;
    for (std::size_t i = 0; i < plate_edits_.size(); ++i) {
        fields.push_back(Field(*plate_labels_[i], *plate_edits_[i], FieldCheck::positive));
    }
    const std::vector<double> v = ReadFields(fields);
    // v follows the order of the fields above, which is TPlates order.
    return TPlates{v[0], v[1], v[2], v[3], v[4], v[5]};
}

void TSteelSectionForm::FillProfileList(int series)
{
    // Tracking the listed series lets a click on the series already listed keep the user's chosen
    // profile.
    listed_series_ = series;
    cmb_bx_rolled_sect_num->clear();
    for (const std::string& name : GetProfilNames(series)) {
        cmb_bx_rolled_sect_num->addItem(ToQString(name));
    }
    cmb_bx_rolled_sect_num->setCurrentIndex(-1);
}

void TSteelSectionForm::ShowProfile(int series, int index, bool report)
{
    // If the catalogue lookup throws, this default section stays in place and the picture shows
    // only its frame.
    TParamSect ps;  // no sizes: the picture's frame only
    std::array<std::string, 7> texts{};
    try {
        ps = GetParamSect(series, index);
        texts = RolledGeometryTexts(ps);
    } catch (const CalculationError& error) {
        ps = TParamSect{};
        texts = {};
        if (report) {
            Services().messages.Show("Dorvant", error.what(), MessageIcon::warning);
        }
    }
    for (std::size_t r = 0; r < texts.size(); ++r) {
        StringGrid_B->item(static_cast<int>(r), 1)->setText(ToQString(texts[r]));
    }
    {
        // The canvas lives in its own block, so it is gone before update() requests the repaint.
        TQtCanvas canvas(Image_stand->Image());
        DrawRolledSection(canvas, ps);
    }
    Image_stand->update();
}

void TSteelSectionForm::DrawWeldedSection(const TPlates& p)
{
    {
        TQtCanvas canvas(img_weld_sect->Image());
        // The drawing takes the lower flange (p[2], p[3]) first, then the upper flange (p[0],
        // p[1]), then the web (p[4], p[5]).
        DrawWeldedSectionPicture(canvas, p[2], p[3], p[0], p[1], p[4], p[5]);
    }
    img_weld_sect->update();
}

void TSteelSectionForm::rd_grp_rolled_sect_typeClick(int series)
{
    // A click on the series already listed keeps the chosen profile.
    if (series == listed_series_) {
        return;
    }
    Guarded([this, series] {
        FillProfileList(series);
        // A new series starts at its first profile, shown with a warning box if the catalogue has
        // no sizes for it.
        cmb_bx_rolled_sect_num->setCurrentIndex(0);
        ShowProfile(series, 0, true);
    });
}

void TSteelSectionForm::cmb_bx_rolled_sect_numChange(int index)
{
    Guarded([this, index] { ShowProfile(rolled_sect_type_buttons->checkedId(), index, true); });
}

void TSteelSectionForm::pg_cntrl_sect_typeChange(int page)
{
    // The page is stored without any check, so switching tabs changes the section kind even if the
    // dialog is then closed by its title bar.
    record_.page = page;
}

void TSteelSectionForm::FocusChanged(QWidget* old_widget, QWidget* new_widget)
{
    // Example: Tab from edt_b_f2 to edt_t_f2 passes every test here. Focus moving into a box
    // (another window), to nowhere, from a non-plate control, or during ShowState returns early.
    if (showing_state_ || old_widget == nullptr || new_widget == nullptr || new_widget->window() != this ||
        std::find(plate_edits_.begin(), plate_edits_.end(), old_widget) == plate_edits_.end()) {
        return;
    }
    // Switching to the rolled page hides the plates and so takes the focus from them: that is not moving on to
    // another plate, and the plates are no longer the section chosen. They are checked when stored.
    if (!WeldedPlatesShown(pg_cntrl_sect_type->currentIndex())) {
        return;
    }
    // All six plates are read. The first refused plate shows its box and Guarded stops the redraw,
    // so the picture keeps its last section.
    Guarded([this] { DrawWeldedSection(ReadPlates()); });
}

}  // namespace dorvant
