/*
 * Lets the user pick a steel standard and one of its grades, see that grade's normative strengths
 * by rolled thickness in a grid, and type the material reliability factor. The record's elastic
 * constants and density are shown beside these, read-only. The constructor builds the lists, the
 * grid and the bottom bar, fills the standard list, and fixes the grid's size once to fit every
 * grade of every table. Choosing a standard refills the grade list, selects its first grade and
 * redraws the grid; choosing a grade redraws the grid only, and neither touches the record.
 * ShowState copies the record into the controls and StoreInput reads them back, so the record
 * changes only when input is stored.
 */
#include "app/windows/dialogs/define_steel_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/core/material_dialog_texts.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/named_widget.h"
#include "app/windows/views/wrapping_bar.h"
#include "foundations/steel_table.h"
#include "foundations/units.h"

namespace dorvant {

TDefineSteelForm::TDefineSteelForm(TServices& services) : TInputDialog(services, QStringLiteral("Выбор стали"))
{
    QWidget* const fields = &FieldsPanel();
    auto* layout = new QVBoxLayout(fields);

    auto* choice_row = new QHBoxLayout;
    Label2 = MakeLabel(fields, "Label2", QStringLiteral("Сталь"));
    cmb_bx_standard = MakeList(fields, "cmb_bx_standard");
    cmb_bx_steel_grades = MakeList(fields, "cmb_bx_steel_grades");
    cmb_bx_steel_grades->setMinimumWidth(100);
    choice_row->addWidget(Label2);
    choice_row->addWidget(cmb_bx_standard, 1);
    choice_row->addWidget(cmb_bx_steel_grades);
    layout->addLayout(choice_row);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The read-only values of the record: the elastic constants, and the density with them.
    GroupBox1 = new QGroupBox(QStringLiteral(" Упругие свойства "), fields);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* elastic = MakeFieldGrid(GroupBox1);
    lbl_E = MakeLabel(GroupBox1, "lbl_E", QStringLiteral("Модуль Юнга, E (МПа)"));
    edt_E = MakeEdit(GroupBox1, "edt_E", true);
    lbl_G = MakeLabel(GroupBox1, "lbl_G", QStringLiteral("Модуль сдвига, G (МПа)"));
    edt_G = MakeEdit(GroupBox1, "edt_G", true);
    lbl_nu = MakeLabel(GroupBox1, "lbl_nu", QStringLiteral("Коэффициент Пуассона, nu"));
    edt_nu = MakeEdit(GroupBox1, "edt_nu", true);
    lbl_dens = MakeLabel(GroupBox1, "lbl_dens", QStringLiteral("Плотность (кг/м3)"));
    edt_dens = MakeEdit(GroupBox1, "edt_dens", true);
    elastic->addWidget(lbl_E, 0, 0);
    elastic->addWidget(edt_E, 0, 1);
    elastic->addWidget(lbl_G, 1, 0);
    elastic->addWidget(edt_G, 1, 1);
    elastic->addWidget(lbl_nu, 2, 0);
    elastic->addWidget(edt_nu, 2, 1);
    elastic->addWidget(lbl_dens, 3, 0);
    elastic->addWidget(edt_dens, 3, 1);
    left->addWidget(GroupBox1);
    left->addStretch(1);
    columns->addLayout(left);

    GroupBox_Prop = new QGroupBox(QStringLiteral(" Нормативные сопротивления стали ,  МПа"), fields);
    GroupBox_Prop->setObjectName(QStringLiteral("GroupBox_Prop"));
    auto* grid_box = new QVBoxLayout(GroupBox_Prop);
    StringGrid_Prop = new QTableWidget(0, 3, GroupBox_Prop);
    StringGrid_Prop->setObjectName(QStringLiteral("StringGrid_Prop"));
    StringGrid_Prop->setHorizontalHeaderLabels(
        {QStringLiteral("Толщина проката, мм"), QStringLiteral("  Ryn"), QStringLiteral("  Run")});
    StringGrid_Prop->verticalHeader()->hide();
    // Header texts drawn from the left, as the cells are: their leading blanks indent them.
    StringGrid_Prop->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid_Prop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_Prop->setSelectionMode(QAbstractItemView::NoSelection);
    // Shown only, like the other grids of values: a grid with the focus would keep Tab going round its cells.
    StringGrid_Prop->setFocusPolicy(Qt::NoFocus);
    StringGrid_Prop->setShowGrid(true);
    StringGrid_Prop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid_Prop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_box->addWidget(StringGrid_Prop);
    grid_box->addStretch(1);
    columns->addWidget(GroupBox_Prop);
    layout->addLayout(columns);

    // The only typed field, on the buttons' row at its left (made before the buttons: Tab reaches it first); where
    // the dialog is narrower than that row, the buttons go below it. The Greek letter is written as text, where a
    // second label in a symbol font once drew it over blanks.
    auto* field = new QWidget(this);
    auto* field_row = new QHBoxLayout(field);
    field_row->setContentsMargins(0, 0, 0, 0);
    lbl_gamma_m = MakeLabel(field, "lbl_gamma_m", QStringLiteral("Коэффициент надежности по материалу γm"));
    edt_gamma_m = MakeEdit(field, "edt_gamma_m");
    field_row->addWidget(lbl_gamma_m);
    field_row->addSpacing(FieldSpacing());
    field_row->addWidget(edt_gamma_m);
    field_row->addSpacing(3 * FieldSpacing());
    auto* buttons = new QWidget(this);
    QHBoxLayout* button_row = MakeButtonRow("btn_ok", "btn_cancel", "btn_close");
    button_row->setContentsMargins(0, 0, 0, 0);
    buttons->setLayout(button_row);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Named(new TWrappingBar(field, buttons, this), "bottom_bar"));
    LayOut(*layout, bottom);

    // The grade list stays empty here; it is filled by ShowState or when the user chooses a
    // standard.
    FillStandardList();
    // SizeGrid measures the header items, so it runs after the header labels are set; it reads
    // every table itself, not the lists, so the empty grade list does not matter.
    SizeGrid();
    // Connected to activated, which Qt emits only on the user's choice, so the SelectItem calls in
    // ShowState and StandardActivated do not re-enter these handlers.
    connect(cmb_bx_standard, &QComboBox::activated, this, &TDefineSteelForm::StandardActivated);
    connect(cmb_bx_steel_grades, &QComboBox::activated, this, &TDefineSteelForm::GradeActivated);
}

// The grid holds the longest grade of any standard without scrolling, and each column its widest text.
void TDefineSteelForm::SizeGrid()
{
    const QFontMetrics metrics = StringGrid_Prop->fontMetrics();
    // Least column widths in pixels. Each column grows to its header text plus 16 or its widest
    // cell plus 12; for example, a 70 px cell text makes its column 82 px, wider than the least
    // 60.
    std::array<int, 3> widths = {129, 60, 60};
    const QFontMetrics header_metrics = StringGrid_Prop->horizontalHeader()->fontMetrics();
    for (int column = 0; column < 3; ++column) {
        const int header_width = header_metrics.horizontalAdvance(StringGrid_Prop->horizontalHeaderItem(column)->text());
        widths[static_cast<std::size_t>(column)] = std::max(widths[static_cast<std::size_t>(column)], header_width + 16);
    }
    // The most rows any grade has, so the fixed height fits the longest table and shorter ones
    // leave blank space below.
    std::size_t rows = 0;
    for (const auto& table : SteelTables()) {
        for (int grade = 0; grade < static_cast<int>(table.GetGradeNames().size()); ++grade) {
            const auto texts = SteelStrengthRows(table.GetGrade(grade), DecimalSeparator());
            rows = std::max(rows, texts.size());
            for (const auto& row : texts) {
                const std::array<std::string, 3> cells = {row.range, row.R_yn, row.R_un};
                for (std::size_t column = 0; column < 3; ++column) {
                    widths[column] = std::max(widths[column], metrics.horizontalAdvance(ToQString(cells[column])) + 12);
                }
            }
        }
    }
    // Both frame edges plus the column widths: with a 1 px frame and widths 129, 60, 60 this is
    // 251.
    int width = 2 * StringGrid_Prop->frameWidth();
    for (int column = 0; column < 3; ++column) {
        StringGrid_Prop->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
        width += widths[static_cast<std::size_t>(column)];
    }
    // Rows are at least 18 px high, or the font's height plus 4 if that is taller.
    const int row_height = std::max(18, metrics.height() + 4);
    StringGrid_Prop->verticalHeader()->setDefaultSectionSize(row_height);
    StringGrid_Prop->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid_Prop->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height is built the same way, from frames, header and rows: a 1 px frame, a 24 px header
    // and 5 rows of 18 give 2 + 24 + 90 = 116. With both scroll bars off, this size never changes.
    StringGrid_Prop->setFixedSize(width, 2 * StringGrid_Prop->frameWidth() +
                                             StringGrid_Prop->horizontalHeader()->sizeHint().height() +
                                             static_cast<int>(rows) * row_height);
}

void TDefineSteelForm::FillStandardList()
{
    // Each table's title, in the order SteelTables gives them; the row chosen here is later passed
    // to GetSteelTable as the standard's index.
    cmb_bx_standard->clear();
    for (const auto& table : SteelTables()) {
        cmb_bx_standard->addItem(ToQString(table.GetTitle()));
    }
}

void TDefineSteelForm::FillGradeList(int standard)
{
    cmb_bx_steel_grades->clear();
    // A negative index (no standard chosen) leaves the grade list empty.
    if (standard < 0) {
        return;
    }
    for (const auto& name : GetSteelTable(standard).GetGradeNames()) {
        cmb_bx_steel_grades->addItem(ToQString(name));
    }
    // No grade is selected after filling: the caller picks one, StandardActivated the first and
    // ShowState the record's.
    cmb_bx_steel_grades->setCurrentIndex(-1);
}

void TDefineSteelForm::ShowStrengthTable(int grade)
{
    // The standard is read from its list, so the grade index must belong to the list's current
    // standard.
    const int standard = cmb_bx_standard->currentIndex();
    // Without a standard or a grade the grid is emptied rather than left showing an earlier grade.
    if (standard < 0 || grade < 0) {
        StringGrid_Prop->setRowCount(0);
        return;
    }
    const auto rows = SteelStrengthRows(GetSteelTable(standard).GetGrade(grade), DecimalSeparator());
    StringGrid_Prop->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::array<const std::string*, 3> cells = {&rows[r].range, &rows[r].R_yn, &rows[r].R_un};
        for (std::size_t column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(ToQString(*cells[column]));
            // Enabled only: the cells can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            StringGrid_Prop->setItem(static_cast<int>(r), static_cast<int>(column), item);
        }
    }
}

void TDefineSteelForm::StandardActivated(int index)
{
    // The record, the read-only fields and gamma_m are left as they were; only StoreInput writes
    // the chosen indices into the record.
    Guarded([this, index] {
        FillGradeList(index);
        SelectItem(*cmb_bx_steel_grades, 0);
        ShowStrengthTable(cmb_bx_steel_grades->currentIndex());
    });
}

void TDefineSteelForm::GradeActivated(int index)
{
    Guarded([this, index] { ShowStrengthTable(index); });
}

void TDefineSteelForm::showEvent(QShowEvent* event)
{
    TInputDialog::showEvent(event);
    if (ShowsStoredRecord(*event)) {
        Guarded([this] { ShowState(); });
    }
}

void TDefineSteelForm::ShowState()
{
    // The order matters. The standard must be selected before FillGradeList reads it, the grade
    // list must be filled before the record's grade can be selected in it, and the grid is drawn
    // last from that grade.
    SelectItem(*cmb_bx_standard, record_.standard_index);
    FillGradeList(cmb_bx_standard->currentIndex());
    SelectItem(*cmb_bx_steel_grades, record_.grade_index);
    ShowStrengthTable(cmb_bx_steel_grades->currentIndex());
    ShowNumber(*edt_E, record_.E);
    ShowNumber(*edt_G, record_.G);
    ShowNumber(*edt_nu, record_.nu);
    ShowNumber(*edt_dens, record_.density);
    ShowNumber(*edt_gamma_m, record_.gamma_m);
}

void TDefineSteelForm::StoreInput()
{
    // The read-only fields are stored from their texts, as the record shown last wrote them.
    const auto values = ReadFields({
        Field(*lbl_E, *edt_E, FieldCheck::non_negative),
        Field(*lbl_G, *edt_G, FieldCheck::positive),
        Field(*lbl_nu, *edt_nu, FieldCheck::positive),
        Field(*lbl_dens, *edt_dens, FieldCheck::non_negative),
        // gamma_m = 0 would make R_y infinite and every check pass.
        Field(*lbl_gamma_m, *edt_gamma_m, FieldCheck::positive),
    });
    // Built on a copy and assigned at the end, so record_ takes the indices and all five values
    // together.
    TSteelCntrlsState record = record_;
    // The indices change only when both lists have a selection. With either at -1 the record keeps
    // both earlier indices; for example, standard 1 chosen with no grade keeps the stored pair.
    if (cmb_bx_standard->currentIndex() >= 0 && cmb_bx_steel_grades->currentIndex() >= 0) {
        record.standard_index = cmb_bx_standard->currentIndex();
        record.grade_index = cmb_bx_steel_grades->currentIndex();
    }
    // The values arrive in the order of the fields listed above: E, G, nu, density, gamma_m.
    record.E = values[0];
    record.G = values[1];
    record.nu = values[2];
    record.density = values[3];
    record.gamma_m = values[4];
    record_ = record;
}

std::string TDefineSteelForm::GetGradeName() const
{
    // Read from the stored indices, not from the lists, so a grade chosen but not yet stored is
    // not what the panel shows.
    return StoredSteelGradeName(record_.standard_index, record_.grade_index);
}

}  // namespace dorvant
