/*
 * Builds the stud dialog and keeps its picture in step with it. The top row holds two groups: one
 * for the catalogue stud and its steel, one for the row spacings and studs per row of the end and
 * middle thirds. The layout picture sits below them, as wide as the widest row. record_ holds the
 * stored state: LoadState or StoreInput writes it, ShowState copies it into the controls, and the
 * picture falls back to it. Every redraw goes through eventFilter. update() on the picture raises
 * a paint event, and the filter turns it into DrawPicture. A change in a per-row list schedules
 * that repaint, and so does an edited spacing once its field loses focus or the pointer.
 */
#include "app/windows/dialogs/stud_definition_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/drawing/stud_layout_drawing.h"
#include "app/windows/named_widget.h"
#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/views/picture_view.h"
#include "foundations/studs_gost_r_55738.h"
#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {

namespace {

constexpr int kPictureWidth = 737;   // px, the least width of the layout picture
constexpr int kPictureHeight = 335;  // px
constexpr int kSpacing = 8;          // px, between the groups, the picture and the buttons

}  // namespace

// The base gets the window caption. Every control below goes into FieldsPanel, whose vertical
// layout stacks the two groups and the picture; LayOut at the end is handed the button row.
TStudDefinitionForm::TStudDefinitionForm(TServices& services) : TInputDialog(services, QStringLiteral(" Гибкие упоры "))
{
    setObjectName(QStringLiteral("StudDefinitionForm"));
    QWidget* const contents = &FieldsPanel();
    auto* contents_layout = new QVBoxLayout(contents);

    // The stud and its steel.
    auto* properties = Named(new QGroupBox(QStringLiteral(" Характеристики "), contents), "grp_bx_stud_properties");
    auto* properties_grid = MakeFieldGrid(properties);
    auto* panel = Named(new QFrame(properties), "pnl_stud_part_number");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panel_layout = new QHBoxLayout(panel);
    panel_layout->addWidget(
        MakeLabel(panel, "lbl_stud_part_number", QStringLiteral("Обозначение гибкого упора ГОСТ Р 55738-2013")), 1);
    // The list positions are the catalogue positions: record_.stud_index, GetStudDiameter and
    // GetStudHeight all take the same index, so the list must be filled in GetStudNames order.
    QStringList stud_names;
    for (const auto& name : GetStudNames()) {
        stud_names << ToQString(name);
    }
    cmb_bx_stud_part_number = MakeList(panel, "cmb_bx_stud_part_number");
    cmb_bx_stud_part_number->addItems(stud_names);
    panel_layout->addWidget(cmb_bx_stud_part_number);
    // Row 0 holds the designation panel across both columns; rows 1 to 4 pair captions with edits.
    properties_grid->addWidget(panel, 0, 0, 1, 2);
    edt_stud_diameter = MakeEdit(properties, "edt_stud_diameter", true);
    edt_stud_height = MakeEdit(properties, "edt_stud_height", true);
    // The labels passed to Field later are kept as members, because each checked field is read
    // together with its caption.
    lbl_stud_yield_strength =
        MakeLabel(properties, "lbl_stud_yield_strength", QStringLiteral("Предел текучести, [МПа]"));
    edt_stud_yield_strength = MakeEdit(properties, "edt_stud_yield_strength");
    lbl_stud_safety_factor =
        MakeLabel(properties, "lbl_stud_safety_factor", QStringLiteral("Коэффициент условий работы"));
    edt_stud_safety_factor = MakeEdit(properties, "edt_stud_safety_factor");
    properties_grid->addWidget(MakeLabel(properties, "lbl_stud_diameter", QStringLiteral("Диаметр, мм")), 1, 0);
    properties_grid->addWidget(edt_stud_diameter, 1, 1);
    properties_grid->addWidget(MakeLabel(properties, "lbl_stud_height", QStringLiteral("Высота, мм")), 2, 0);
    properties_grid->addWidget(edt_stud_height, 2, 1);
    properties_grid->addWidget(lbl_stud_yield_strength, 3, 0);
    properties_grid->addWidget(edt_stud_yield_strength, 3, 1);
    properties_grid->addWidget(lbl_stud_safety_factor, 4, 0);
    properties_grid->addWidget(edt_stud_safety_factor, 4, 1);
    // The empty stretching row takes the group's spare height, so the rows stay packed at the top
    // when the arrangement group beside it is taller.
    properties_grid->setRowStretch(5, 1);

    // The rows along the span.
    auto* arrangement = Named(new QGroupBox(QStringLiteral("  Расположение "), contents), "grp_bx_stud_layout");
    auto* arrangement_grid = MakeFieldGrid(arrangement);
    lbl_edge_studs_dist =
        MakeLabel(arrangement, "lbl_edge_studs_dist", QStringLiteral("Шаг упоров в крайних третях, мм"));
    edt_edge_studs_dist = MakeEdit(arrangement, "edt_edge_studs_dist");
    cmb_bx_edge_studs_rows_num = MakeList(arrangement, "cmb_bx_edge_studs_rows_num");
    lbl_middle_studs_dist =
        MakeLabel(arrangement, "lbl_middle_studs_dist", QStringLiteral("Шаг упоров в средней трети, мм"));
    edt_middle_studs_dist = MakeEdit(arrangement, "edt_middle_studs_dist");
    cmb_bx_middle_studs_rows_num = MakeList(arrangement, "cmb_bx_middle_studs_rows_num");
    // The per-row lists line up with the edits above them.
    for (QComboBox* list : {cmb_bx_edge_studs_rows_num, cmb_bx_middle_studs_rows_num}) {
        list->addItems({QStringLiteral("1"), QStringLiteral("2")});
        // Both lists take the minimum width of the end-third spacing edit, so the value column has
        // one width in every row.
        list->setFixedWidth(edt_edge_studs_dist->minimumWidth());
    }
    chck_bx_more_than_one_stud_per_corrugation_middle =
        Named(new QCheckBox(QStringLiteral(" Более одного упора в одной гофре в средней трети"), arrangement),
              "chck_bx_more_than_one_stud_per_corrugation_middle");
    chck_bx_more_than_one_stud_per_corrugation_edge =
        Named(new QCheckBox(QStringLiteral(" Более одного упора в одной гофре в крайних третях"), arrangement),
              "chck_bx_more_than_one_stud_per_corrugation_edge");
    // Hidden under SP 35, the options keep their place: the dialog keeps its size under both codes.
    for (QCheckBox* option :
         {chck_bx_more_than_one_stud_per_corrugation_middle, chck_bx_more_than_one_stud_per_corrugation_edge}) {
        QSizePolicy policy = option->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        option->setSizePolicy(policy);
    }
    arrangement_grid->addWidget(lbl_edge_studs_dist, 0, 0);
    arrangement_grid->addWidget(edt_edge_studs_dist, 0, 1);
    arrangement_grid->addWidget(MakeLabel(arrangement, "lbl_edge_studs_rows_num",
                                          QStringLiteral("Количество упоров в рядах в крайних третях")),
                                1, 0);
    arrangement_grid->addWidget(cmb_bx_edge_studs_rows_num, 1, 1);
    arrangement_grid->addWidget(lbl_middle_studs_dist, 2, 0);
    arrangement_grid->addWidget(edt_middle_studs_dist, 2, 1);
    arrangement_grid->addWidget(MakeLabel(arrangement, "lbl_middle_studs_rows_num",
                                          QStringLiteral("Количество упоров в рядах в средней трети")),
                                3, 0);
    arrangement_grid->addWidget(cmb_bx_middle_studs_rows_num, 3, 1);
    arrangement_grid->addWidget(chck_bx_more_than_one_stud_per_corrugation_middle, 4, 0, 1, 2);
    arrangement_grid->addWidget(chck_bx_more_than_one_stud_per_corrugation_edge, 5, 0, 1, 2);
    arrangement_grid->setRowStretch(6, 1);

    // Equal stretch factors give the two groups equal shares of the row's width.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(kSpacing);
    groups->addWidget(properties, 1);
    groups->addWidget(arrangement, 1);
    contents_layout->addLayout(groups);

    // The picture spans the groups and the buttons alike.
    auto* buttons = MakeButtonRow("btn_ok", "btn_cancel", "btn_close");
    // The picture is at least kPictureWidth wide and grows to the wider of the group row and the
    // button row. Hints of 760 and 300 px give 760; hints of 600 and 300 px give 737.
    const int picture_width =
        std::max({kPictureWidth, groups->sizeHint().width(), buttons->sizeHint().width()});
    picture_ = Named(new TPictureView(picture_width, kPictureHeight, contents), "pnt_bx_stud_layout");
    contents_layout->addWidget(picture_);
    LayOut(*contents_layout, buttons, kSpacing);

    // activated is raised only by the user's choice, not when code selects an item, so ShowState
    // calls ShowStudDimensions itself.
    connect(cmb_bx_stud_part_number, &QComboBox::activated, this, [this] { ShowStudDimensions(); });
    for (QComboBox* list : {cmb_bx_edge_studs_rows_num, cmb_bx_middle_studs_rows_num}) {
        // The picture is the connection's context, so the connection ends with it. The repaint
        // draws the typed layout through eventFilter.
        connect(list, &QComboBox::activated, picture_, [this] { picture_->update(); });
    }
    // The spacing edits are watched for losing focus or the pointer, and the picture for its paint
    // events; eventFilter handles both.
    edt_edge_studs_dist->installEventFilter(this);
    edt_middle_studs_dist->installEventFilter(this);
    picture_->installEventFilter(this);
}

void TStudDefinitionForm::ShowState()
{
    // The list is selected before ShowStudDimensions, which reads its current index. The picture
    // is redrawn last, so DrawPicture sees the spacings just written.
    SelectItem(*cmb_bx_stud_part_number, record_.stud_index);
    ShowStudDimensions();
    ShowNumber(*edt_stud_yield_strength, record_.yield_strength);
    ShowNumber(*edt_stud_safety_factor, record_.safety_factor);
    ShowNumber(*edt_edge_studs_dist, record_.edge_studs_dist);
    SelectItem(*cmb_bx_edge_studs_rows_num, record_.edge_studs_per_row_index);
    chck_bx_more_than_one_stud_per_corrugation_edge->setChecked(record_.edge_more_than_one_per_rib);
    ShowNumber(*edt_middle_studs_dist, record_.middle_studs_dist);
    SelectItem(*cmb_bx_middle_studs_rows_num, record_.middle_studs_per_row_index);
    chck_bx_more_than_one_stud_per_corrugation_middle->setChecked(record_.middle_more_than_one_per_rib);
    picture_->update();
}

void TStudDefinitionForm::ShowStudDimensions()
{
    // -1 means no item is selected, as with an empty catalogue; the two dimension edits then keep
    // their texts.
    const int index = cmb_bx_stud_part_number->currentIndex();
    if (index < 0) {
        return;
    }
    // The dimensions come from the catalogue by the list's index, not from record_, so they follow
    // the user's choice before anything is stored.
    ShowNumber(*edt_stud_diameter, GetStudDiameter(index));
    ShowNumber(*edt_stud_height, GetStudHeight(index));
}

void TStudDefinitionForm::StoreInput()
{
    // values comes back in the order of the list: 0 yield strength, 1 working-condition factor, 2
    // end-third spacing, 3 middle-third spacing.
    const auto values = ReadFields({
        // The stud resistance divides by the yield strength's ratio: it must be positive.
        Field(*lbl_stud_yield_strength, *edt_stud_yield_strength, FieldCheck::positive),
        Field(*lbl_stud_safety_factor, *edt_stud_safety_factor, FieldCheck::positive),
        Field(*lbl_edge_studs_dist, *edt_edge_studs_dist, FieldCheck::positive),
        // The middle third is divided by its spacing: it must be positive like the other.
        Field(*lbl_middle_studs_dist, *edt_middle_studs_dist, FieldCheck::positive),
    });
    // The record is built apart and assigned whole at the end, so if reading the fields throws,
    // record_ keeps all its earlier values.
    TStudCntrlsState record;
    // max with 0 turns the -1 of a list without a selection into index 0.
    record.stud_index = std::max(0, cmb_bx_stud_part_number->currentIndex());
    record.yield_strength = values[0];
    record.safety_factor = values[1];
    record.edge_studs_dist = values[2];
    record.edge_studs_per_row_index = std::max(0, cmb_bx_edge_studs_rows_num->currentIndex());
    record.edge_more_than_one_per_rib = chck_bx_more_than_one_stud_per_corrugation_edge->isChecked();
    record.middle_studs_dist = values[3];
    record.middle_studs_per_row_index = std::max(0, cmb_bx_middle_studs_rows_num->currentIndex());
    record.middle_more_than_one_per_rib = chck_bx_more_than_one_stud_per_corrugation_middle->isChecked();
    record_ = record;
}

void TStudDefinitionForm::ApplyClick()
{
    // The picture is asked to repaint only when StoreInput returns; a throw inside it skips the
    // update and leaves record_ as it was.
    Guarded([this] {
        StoreInput();
        picture_->update();
    });
}

std::string TStudDefinitionForm::GetStudName() const
{
    // An index outside the catalogue gives an empty name; with three names, index 3 or -1 both
    // yield an empty string.
    const auto names = GetStudNames();
    return record_.stud_index >= 0 && static_cast<std::size_t>(record_.stud_index) < names.size()
               ? names[static_cast<std::size_t>(record_.stud_index)]
               : std::string();
}

void TStudDefinitionForm::ShowCorrugationOptions()
{
    // Only visibility changes here. The checked states stay as they were, and the retained size
    // policy keeps the grid's rows in place.
    chck_bx_more_than_one_stud_per_corrugation_middle->setVisible(true);
    chck_bx_more_than_one_stud_per_corrugation_edge->setVisible(true);
}

void TStudDefinitionForm::HideCorrugationOptions()
{
    chck_bx_more_than_one_stud_per_corrugation_middle->setVisible(false);
    chck_bx_more_than_one_stud_per_corrugation_edge->setVisible(false);
}

void TStudDefinitionForm::showEvent(QShowEvent* event)
{
    TInputDialog::showEvent(event);
    // The base handler runs first; the controls are refilled from record_ only when
    // ShowsStoredRecord accepts this show event.
    if (ShowsStoredRecord(*event)) {
        ShowState();
    }
}

bool TStudDefinitionForm::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees the event before its target, so DrawPicture writes the view's image before the
    // view handles the paint.
    if (watched == picture_ && event->type() == QEvent::Paint) {
        DrawPicture();
    } else if ((watched == edt_edge_studs_dist || watched == edt_middle_studs_dist) &&
               (event->type() == QEvent::FocusOut || event->type() == QEvent::Leave)) {
        // The cast holds because only the two spacing edits pass the test above.
        auto* edit = static_cast<QLineEdit*>(watched);
        // isModified is set by typing and cleared here. Leaving an unchanged field, or leaving it
        // a second time after one edit, therefore schedules no repaint.
        if (edit->isModified()) {
            edit->setModified(false);
            picture_->update();
        }
    }
    // The event goes on to the base filter whatever was done above.
    return TInputDialog::eventFilter(watched, event);
}

void TStudDefinitionForm::DrawPicture() noexcept
{
    try {
        double s_e = record_.edge_studs_dist;    // mm
        double s_m = record_.middle_studs_dist;  // mm
        // The stored per-row index is the fallback. Index 0 stands for one stud per row and 1 for
        // two, matching the list items.
        int n_e = record_.edge_studs_per_row_index + 1;
        int n_m = record_.middle_studs_per_row_index + 1;
        // Spacings not (yet) acceptable leave the stored layout in the picture; no box is shown from here.
        if (const auto spacings =
                TryReadFields({Field(*lbl_edge_studs_dist, *edt_edge_studs_dist, FieldCheck::positive),
                               Field(*lbl_middle_studs_dist, *edt_middle_studs_dist, FieldCheck::positive)})) {
            // Both spacings must pass before any typed value is used, so the picture never mixes a
            // typed spacing with a stored one. The lists' current indices come along with them.
            s_e = (*spacings)[0];
            s_m = (*spacings)[1];
            n_e = cmb_bx_edge_studs_rows_num->currentIndex() + 1;
            n_m = cmb_bx_middle_studs_rows_num->currentIndex() + 1;
        }
        TQtCanvas canvas(picture_->Image());
        // Text on the canvas takes the dialog font's pixel height.
        canvas.SetFontHeight(QFontInfo(font()).pixelSize());
        DrawStudLayout(canvas, layout_span_, s_e, s_m, n_e, n_m);
    } catch (...) {
        // Any failure while drawing leaves a plain white picture instead of letting an exception
        // leave the noexcept function.
        picture_->Image().fill(Qt::white);
    }
}

}  // namespace dorvant
