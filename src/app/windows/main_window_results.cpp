// The main window's calculation command, its results display, the diagram and the report command.
#include "app/windows/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>

#include "app/core/drawing/internal_force_diagram.h"
#include "app/core/output_report.h"
#include "app/core/results_display.h"
#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/services.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/views/picture_view.h"

namespace dorvant {
namespace {

constexpr int kGridRowHeight = 24;  // px
constexpr int kCellTextMargin = 16;  // px, both sides of a cell's text together

// The busy cursor for as long as a command runs, restored however the command ends.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The cell looks of the grids: row 0 and column 0 are header cells (button face, row 0 in bold); a heading row of
// the results grid has its caption in bold italic underlined and its value cell in the button face. Cells stay
// read-only.
void StyleGridCells(QTableWidget& grid, const std::vector<int>& heading_rows)
{
    const QBrush header = grid.palette().button();
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool heading = std::find(heading_rows.begin(), heading_rows.end(), row) != heading_rows.end();
        for (int col = 0; col < grid.columnCount(); ++col) {
            QTableWidgetItem* item = grid.item(row, col);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                grid.setItem(row, col, item);
            }
            item->setFlags(Qt::ItemIsEnabled);
            QFont font = grid.font();
            font.setBold(row == 0 || (heading && col == 0));
            font.setItalic(heading && col == 0);
            font.setUnderline(heading && col == 0);
            item->setFont(font);
            item->setBackground((row == 0 || col == 0 || heading) ? header : QBrush());
        }
    }
}

// Sets the grid's rows to 24 px (or the least its font needs) and its columns to the given widths, widened where a
// text would be cut in the widest look a cell may take (a heading's bold italics), and makes the grid exactly as
// large as its cells: it has no scroll bars.
void FitGrid(QTableWidget& grid, std::initializer_list<int> widths)
{
    QFont widest = grid.font();
    widest.setBold(true);
    widest.setItalic(true);
    const QFontMetrics metrics(widest);
    int col = 0;
    for (const int width : widths) {
        int needed = width;
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (const QTableWidgetItem* item = grid.item(row, col)) {
                needed = std::max(needed, metrics.horizontalAdvance(item->text()) + kCellTextMargin);
            }
        }
        grid.setColumnWidth(col, needed);
        ++col;
    }
    // The default row height too, so that every later fit of the grid counts the rows as they are.
    const int row_height = std::max(kGridRowHeight, grid.verticalHeader()->minimumSectionSize());
    grid.verticalHeader()->setDefaultSectionSize(row_height);
    for (int row = 0; row < grid.rowCount(); ++row) {
        grid.setRowHeight(row, row_height);
    }
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(grid.horizontalHeader()->length() + frame, grid.verticalHeader()->length() + frame);
}

// Empties column 1 below the header row.
void ClearValueColumn(QTableWidget& grid)
{
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (QTableWidgetItem* item = grid.item(row, 1)) {
            item->setText(QString());
        }
    }
}

// The grid takes the table's size, texts and the cell looks.
void ShowTable(QTableWidget& grid, const TTextTable& table, const std::vector<int>& heading_rows)
{
    grid.clearContents();
    grid.setRowCount(static_cast<int>(table.RowCount()));
    grid.setColumnCount(2);
    CopyTableToGrid(table, grid);
    StyleGridCells(grid, heading_rows);
}

// The results grid with a code's captions and empty values, its heading rows those of the code the group shows.
void ShowResultsCaptions(QTableWidget& grid, const TTextTable& captions, int shown_code)
{
    ShowTable(grid, captions, ResultsHeadingRows(shown_code));
    FitGrid(grid, {513, 349});
}

}  // namespace

void TDorvantMainForm::InitCompositeGeomGrid()
{
    ShowTable(*strng_grd_compos_sect_geom_character, CompositeGeomGridCaptions(), {});
    FitGrid(*strng_grd_compos_sect_geom_character, {304, 254});
}

void TDorvantMainForm::InitSteelGeomGrid()
{
    ShowTable(*strng_grd_steel_sect_geom_character, SteelGeomGridCaptions(), {});
    FitGrid(*strng_grd_steel_sect_geom_character, {307, 366});
}

void TDorvantMainForm::InitConcreteGeomGrid()
{
    ShowTable(*strng_grd_concrete_sect_geom_character, ConcreteGeomGridCaptions(), {});
    FitGrid(*strng_grd_concrete_sect_geom_character, {305, 361});
}

void TDorvantMainForm::InitResultsGridSP266()
{
    // The values go with the old captions: what is left of a shown display goes with them.
    if (ResultsShown()) {
        ClearResultsDisplay();
    }
    ShowResultsCaptions(*strng_grd_results, ResultsGridCaptionsSP266(), code_buttons->checkedId());
}

void TDorvantMainForm::InitResultsGridSP35()
{
    // The values go with the old captions: what is left of a shown display goes with them.
    if (ResultsShown()) {
        ClearResultsDisplay();
    }
    ShowResultsCaptions(*strng_grd_results, ResultsGridCaptionsSP35(), code_buttons->checkedId());
}

void TDorvantMainForm::ConnectResultsEvents()
{
    // Picking another impact or quantity redraws the diagram; it reads no input and clears nothing.
    connect(cmb_bx_impact, &QComboBox::activated, this, [this] { Guarded([this] { DrawStaticScheme(); }); });
    connect(internal_forces_type_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            Guarded([this] { DrawStaticScheme(); });
        }
    });
    // A picture of another width (the window narrower or wider than its pages) is drawn anew.
    connect(img_static_scheme, &TPictureView::Resized, this, [this] { Guarded([this] { DrawStaticScheme(); }); });
    // The heading rows of the results grid are those of the code the group shows.
    connect(code_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            StyleGridCells(*strng_grd_results, ResultsHeadingRows(id));
        }
    });
}

void TDorvantMainForm::BtnCalculateClick()
{
    try {
        ReadControlsToModel();
        StoreDialogInputs();
        RunCalculation();
        ShowResults();
    } catch (...) {
        // Whatever stopped the command, no results of other inputs stay on screen.
        ClearResultsDisplay();
        throw;
    }
}

void TDorvantMainForm::RunCalculation()
{
    const TModelRecords records = CurrentRecords();
    try {
        // The library returns both results of a code or throws: a code's pair is replaced whole or not at all.
        switch (records.main.code) {
        case 0:
            results_sp266_ = CalculateSP266(records);
            break;
        case 1:
            results_sp35_ = CalculateSP35(records);
            break;
        default:
            break;
        }
    } catch (...) {
        ClearResultsDisplay();
        throw;
    }
}

void TDorvantMainForm::ShowResults()
{
    std::optional<TResultsDisplay> display;
    switch (state_.code) {
    case 0:
        display = ResultsDisplay(results_sp266_);
        break;
    case 1:
        display = ResultsDisplay(results_sp35_);
        break;
    default:
        break;
    }
    ClearResultsDisplay();
    if (!display) {
        // No calculation of this code has succeeded: there is nothing to show.
        return;
    }
    edt_SW_steel_beam->setText(ToQString(display->self_weights.SW_steel_beam));
    edt_SW_conc->setText(ToQString(display->self_weights.SW_concrete));
    shown_records_ = CurrentRecords();
    DrawStaticScheme();
    CopyTableToGrid(display->steel_grid, *strng_grd_steel_sect_geom_character);
    CopyTableToGrid(display->concrete_grid, *strng_grd_concrete_sect_geom_character);
    CopyTableToGrid(display->composite_grid, *strng_grd_compos_sect_geom_character);
    CopyTableToGrid(display->results_grid, *strng_grd_results);
    btn_report->setEnabled(true);
    NOutReport->setEnabled(true);
    pg_cntrl_main->setTabVisible(pg_cntrl_main->indexOf(tb_results), true);
    pg_cntrl_main->setCurrentWidget(TbShtStaticScheme);
    BringDiagramIntoSight();
}

void TDorvantMainForm::BringDiagramIntoSight()
{
    constexpr int kMargin = 8;  // px, round what the view shows
    auto* area = TbShtStaticScheme->findChild<TPageScrollArea*>();
    if (area == nullptr) {
        return;
    }
    // On a view lower than the picture, its middle: the beam's axis with the values about it.
    QRect part = img_static_scheme->rect();
    const int shown = area->viewport()->height() - kMargin;
    if (shown > 0 && part.height() > shown) {
        part = QRect(0, (part.height() - shown) / 2, part.width(), shown);
    }
    area->BringIntoSight(*img_static_scheme, part);
}

bool TDorvantMainForm::ResultsShown() const
{
    return shown_records_.has_value();
}

void TDorvantMainForm::ClearResultsDisplay()
{
    shown_records_.reset();
    btn_report->setEnabled(false);
    NOutReport->setEnabled(false);
    pg_cntrl_main->setTabVisible(pg_cntrl_main->indexOf(tb_results), false);
    img_static_scheme->Clear();
    // The self weights are results too: they go with the rest.
    edt_SW_steel_beam->clear();
    edt_SW_conc->clear();
    for (QTableWidget* grid : {strng_grd_compos_sect_geom_character, strng_grd_concrete_sect_geom_character,
                               strng_grd_steel_sect_geom_character, strng_grd_results}) {
        ClearValueColumn(*grid);
    }
}

void TDorvantMainForm::DrawStaticScheme()
{
    // Only the shown results are drawn: after a change of the inputs the picture stays as clearing left it, white.
    if (!ResultsShown()) {
        return;
    }
    const int impact = cmb_bx_impact->currentIndex();
    const int quantity = internal_forces_type_buttons->checkedId();
    {
        TQtCanvas canvas(img_static_scheme->Image());
        switch (state_.code) {
        case 0:
            DrawStaticSchemeSP266(canvas, results_sp266_, impact, quantity);
            break;
        case 1:
            DrawStaticSchemeSP35(canvas, results_sp35_, impact, quantity);
            break;
        default:
            break;
        }
    }
    img_static_scheme->update();
}

void TDorvantMainForm::ReportClick()
{
    // The report is of the results on screen, never of results held for other inputs.
    if (!ResultsShown()) {
        return;
    }
    const TBusyCursor busy;
    OutputReport(results_sp266_, results_sp35_, state_.code, services_.folders.program, services_.folders.reports,
                 services_.opener, services_.messages);
}

}  // namespace dorvant
