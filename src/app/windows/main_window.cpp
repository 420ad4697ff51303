#include "app/windows/main_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "app/core/field_reader.h"
#include "app/core/float_to_str.h"
#include "app/core/project_file.h"
#include "app/core/project_name.h"
#include "app/windows/named_widget.h"
#include "app/windows/adapters/qt_file_dialogs.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/help_form.h"
#include "app/windows/dialogs/input_dialog.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/guarded_command.h"
#include "app/windows/services.h"
#include "app/windows/views/composite_section_sketch.h"
#include "app/windows/views/fitted_picture_place.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/views/picture_view.h"
#include "app/windows/views/reading_grid.h"
#include "app/windows/views/wrapping_bar.h"
#include "app/windows/window_frame.h"
#include "app/windows/window_set.h"
#include "foundations/corrugated_sheet.h"
#include "model/model_fields.h"
#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {

namespace {

// Layout measures, in pixels.
constexpr int kGroupMarginH = 5;
constexpr int kGroupMarginV = 3;
constexpr int kRowSpacing = 2;
constexpr int kEditChars = 9;    // an edit shows a number of this many characters without scrolling
constexpr int kValueChars = 16;  // a grid's value column holds a number of this many characters
constexpr int kCellPadding = 8;  // a grid cell's text inset, both sides together
constexpr int kSketchWidth = 570;
constexpr int kSketchHeight = 250;
constexpr int kDiagramWidth = 1048;  // at the window's natural size
constexpr int kDiagramHeight = 214;
constexpr int kLeastDiagramWidth = 400;  // on a view narrower than the page

QLineEdit* MakeEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    const QFontMetrics metrics(edit->font());
    edit->setFixedWidth(metrics.horizontalAdvance(QString(kEditChars, QLatin1Char('0'))) + 12);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    return Named(new QLabel(caption, parent), name);
}

// A group of captioned fields, packed tight so that the window fits a 1366 x 768 screen.
QFormLayout* MakeFormLayout(QGroupBox* group)
{
    auto* layout = new QFormLayout(group);
    layout->setContentsMargins(kGroupMarginH, kGroupMarginV, kGroupMarginH, kGroupMarginV);
    layout->setVerticalSpacing(kRowSpacing);
    layout->setHorizontalSpacing(6);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setRowWrapPolicy(QFormLayout::DontWrapRows);
    return layout;
}

// The widest text a grid cell may be drawn with: header and heading rows are drawn bold (and italic).
QFontMetrics GridTextMetrics(const QTableWidget& grid)
{
    QFont font = grid.font();
    font.setBold(true);
    font.setItalic(true);
    return QFontMetrics(font);
}

// Every column as wide as its widest text (the value column at least as wide as a long number), every row shown:
// the grid never needs a scroll bar. Columns only grow, so that the window keeps its size when the texts change.
void FitGridToTexts(QTableWidget& grid)
{
    const QFontMetrics metrics = GridTextMetrics(grid);
    int width = 2 * grid.frameWidth();
    for (int col = 0; col < grid.columnCount(); ++col) {
        int need = col == 0 ? 0 : metrics.horizontalAdvance(QString(kValueChars, QLatin1Char('0')));
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (const QTableWidgetItem* item = grid.item(row, col)) {
                need = std::max(need, metrics.horizontalAdvance(item->text()));
            }
        }
        const int column_width = std::max(grid.columnWidth(col), need + kCellPadding);
        grid.setColumnWidth(col, column_width);
        width += column_width;
    }
    const int height = 2 * grid.frameWidth() + grid.rowCount() * grid.verticalHeader()->defaultSectionSize();
    grid.setFixedSize(width, height);
}

// A grid of captions and values: row 0 and column 0 are header cells; no scroll bars, cells read-only, read from the
// keyboard row by row (Tab reaches it; its page scrolls to its current row). It keeps itself fitted to its texts
// whenever they change.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows)
{
    auto* grid = Named(new TReadingGrid(rows, 2, parent), name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    const int row_height = GridTextMetrics(*grid).height() + 8;
    grid->verticalHeader()->setMinimumSectionSize(row_height);
    grid->verticalHeader()->setDefaultSectionSize(row_height);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(10);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, col, item);
        }
    }
    FitGridToTexts(*grid);
    QAbstractItemModel* model = grid->model();
    const auto refit = [grid] { FitGridToTexts(*grid); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, grid, refit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, refit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, refit);
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, refit);
    return grid;
}

// A radio group: a captioned box of buttons whose ids are their item indices, in `columns` columns; item 0 checked.
QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                          int columns, QButtonGroup*& buttons)
{
    auto* box = Named(new QGroupBox(caption, parent), name);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(kGroupMarginH, kGroupMarginV, kGroupMarginH, kGroupMarginV);
    layout->setVerticalSpacing(kRowSpacing);
    buttons = new QButtonGroup(box);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
    buttons->button(0)->setChecked(true);
    return box;
}

// The radio group's item by index; an index that names no item leaves no item checked.
void SetRadioItem(QButtonGroup& buttons, int index)
{
    if (QAbstractButton* button = buttons.button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons.checkedButton()) {
        buttons.setExclusive(false);
        checked->setChecked(false);
        buttons.setExclusive(true);
    }
}

void SetNumber(QLineEdit& edit, double value)
{
    edit.setText(ToQString(FloatToStr(value)));
}

// Runs a callback when the widget is clicked with the mouse (not when it is reached with the keyboard).
class TClickFilter final : public QObject {
public:
    TClickFilter(QObject* parent, std::function<void()> on_click) : QObject(parent), on_click_(std::move(on_click)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            on_click_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> on_click_;
};

constexpr const char* kManualFileName = "Руководство Пользователя Dorvant v.2.2.pdf";
constexpr const char* kCodeSwitchCaption = "Предупреждение!";
constexpr const char* kCodeSwitchTextSP266 = "Класс прочности бетона изменён на \"B10\"!";
constexpr const char* kCodeSwitchTextSP35 = "Класс прочности бетона изменён на \"B20\"!";

}  // namespace

TDorvantMainForm::TDorvantMainForm(TWindowSet& windows, TServices& services, std::string command_line)
    : QMainWindow(nullptr),
      windows_(windows),
      services_(services),
      command_line_(std::move(command_line)),
      project_name_(kUntitledProjectName)
{
    setObjectName(QStringLiteral("DorvantMainForm"));
    setWindowTitle(QStringLiteral("Dorvant"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    CreateMenusAndToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    pg_cntrl_main = Named(new QTabWidget(central), "pg_cntrl_main");
    TbShtStaticScheme = CreateStaticSchemePage();
    TbShtSectionMaterials = CreateSectionMaterialsPage();
    tb_results = CreateResultsPage();
    pg_cntrl_main->addTab(TbShtStaticScheme, QStringLiteral("Расчётная схема"));
    pg_cntrl_main->addTab(TbShtSectionMaterials, QStringLiteral("Сечение и материалы"));
    pg_cntrl_main->addTab(tb_results, QStringLiteral("Результаты расчёта"));
    layout->addWidget(pg_cntrl_main);
    layout->addWidget(CreateBottomBar());
    setCentralWidget(central);
    // Tab reaches the commands below the pages first, right after a page's last control, then the settings.
    const std::array<QWidget*, 7> tab_order{BtnCalculate,           btn_report, BtBtnExit, btn_logger,
                                            code_buttons->button(0), code_buttons->button(1), edt_max_elem_length};
    for (std::size_t i = 1; i < tab_order.size(); ++i) {
        QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);
    }

    InitCompositeGeomGrid();
    InitSteelGeomGrid();
    InitConcreteGeomGrid();
    InitResultsGridSP266();
    InitImpactList();
    InitCorrugatedSheetList();
    LoadMRUFromRegistry();
    ConnectInputEvents();
    ConnectResultsEvents();
    ClearResultsDisplay();

    // No results before the first calculation; the self weights read 0 until one fills them.
    edt_SW_steel_beam->setText(QStringLiteral("0"));
    edt_SW_conc->setText(QStringLiteral("0"));
    btn_report->setEnabled(false);
    pg_cntrl_main->setTabVisible(pg_cntrl_main->indexOf(tb_results), false);
    pg_cntrl_main->setCurrentWidget(TbShtSectionMaterials);
}

TDorvantMainForm::~TDorvantMainForm()
{
    SaveMRUToRegistry();
    // The grids' models empty themselves while the grids are torn down: no refitting then.
    for (QTableWidget* grid : findChildren<QTableWidget*>()) {
        grid->model()->blockSignals(true);
    }
}

void TDorvantMainForm::CreateMenusAndToolBar()
{
    auto* file_menu = Named(menuBar()->addMenu(QStringLiteral("Файл")), "NFile");
    const auto action = [this](const char* name, const QString& caption) {
        auto* a = Named(new QAction(caption, this), name);
        return a;
    };
    NNew = action("NNew", QStringLiteral("Новый проект"));
    NOpen = action("NOpen", QStringLiteral("Открыть"));
    NOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    NSave = action("NSave", QStringLiteral("Сохранить"));
    NSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    NSaveAs = action("NSaveAs", QStringLiteral("Сохранить как"));
    NOutReport = action("NOutReport", QStringLiteral("Вывод отчёта"));
    file_menu->addAction(NNew);
    file_menu->addAction(NOpen);
    file_menu->addAction(NSave);
    file_menu->addAction(NSaveAs);
    file_menu->addAction(NOutReport);
    mru_separ_begin = Named(file_menu->addSeparator(), "mru_separ_begin");
    mru_separ_begin->setVisible(false);
    for (int i = 4; i >= 0; --i) {
        const std::string name = "mru" + std::to_string(i);
        auto* item = Named(new QAction(this), name.c_str());
        item->setVisible(false);
        file_menu->addAction(item);
        mru_items.push_back(item);
        connect(item, &QAction::triggered, this, [this, i] { Guarded([this, i] { MRUClick(i); }); });
    }
    mru_separ_end = Named(file_menu->addSeparator(), "mru_separ_end");
    NExit = action("NExit", QStringLiteral("Выход"));
    file_menu->addAction(NExit);
    connect(file_menu, &QMenu::aboutToShow, this, [this] { Guarded([this] { UpdateMRUMenu(); }); });

    auto* help_menu = Named(menuBar()->addMenu(QStringLiteral("Справка")), "NHelp");
    N8 = action("N8", QStringLiteral("О программе"));
    Help = action("Help", QStringLiteral("Справка"));
    help_menu->addAction(N8);
    help_menu->addAction(Help);

    auto* tool_bar = Named(addToolBar(QStringLiteral("Файл")), "ToolBar1");
    tool_bar->setMovable(false);
    tool_bar->setFloatable(false);
    tool_bar->setContextMenuPolicy(Qt::PreventContextMenu);
    tool_bar->setIconSize(QSize(16, 16));
    const auto tool = [&](QAction* a, QStyle::StandardPixmap icon, const QString& hint) {
        a->setIcon(style()->standardIcon(icon));
        a->setToolTip(hint);
        tool_bar->addAction(a);
    };
    tool(NNew, QStyle::SP_FileIcon, QStringLiteral("Новый проект "));
    tool(NOpen, QStyle::SP_DialogOpenButton, QStringLiteral("Открыть файл проекта Dorvant"));
    tool(NSave, QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить файл проекта Dorvant"));
    tool(NSaveAs, QStyle::SP_DriveFDIcon, QStringLiteral("Сохранить файл проекта под другим именем"));
    tool(NOutReport, QStyle::SP_FileDialogDetailedView, QStringLiteral("Вывод отчета в формате Word"));

    const auto command = [this](QAction* a, void (TDorvantMainForm::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    command(NNew, &TDorvantMainForm::NNewClick);
    command(NOpen, &TDorvantMainForm::NOpenClick);
    command(NSave, &TDorvantMainForm::NSaveClick);
    command(NSaveAs, &TDorvantMainForm::NSaveAsClick);
    command(NOutReport, &TDorvantMainForm::ReportClick);
    command(N8, &TDorvantMainForm::N8Click);
    command(Help, &TDorvantMainForm::HelpClick);
    connect(NExit, &QAction::triggered, this, [this] { close(); });
}

QWidget* TDorvantMainForm::CreateStaticSchemePage()
{
    auto* page = new QWidget;  // the page's contents, which scroll on a small screen
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(4, 4, 4, 4);
    page_layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);

    auto* topology = Named(new QGroupBox(QStringLiteral("  Топология  "), page), "GrpBxTopology");
    auto* topology_layout = MakeFormLayout(topology);
    lbl_span = MakeLabel(topology, "lbl_span", QStringLiteral("Пролёт, мм"));
    edt_span = MakeEdit(topology, "edt_span");
    lbl_trib_width_left = MakeLabel(topology, "lbl_trib_width_left", QStringLiteral("Расстояние до балки слева, мм"));
    edt_width_left = MakeEdit(topology, "edt_width_left");
    lbl_trib_width_right =
        MakeLabel(topology, "lbl_trib_width_right", QStringLiteral("Расстояние до балки справа, мм"));
    edt_width_right = MakeEdit(topology, "edt_width_right");
    // Room for the captions the end-beam box gives them, so that the window keeps its size.
    int caption_width = 0;
    for (const QString& caption :
         {QStringLiteral("Свес плиты, мм:"), QStringLiteral("Расстояние до балки слева, мм:"),
          QStringLiteral("Расстояние до балки справа, мм:")}) {
        const QLabel probe(caption);
        caption_width = std::max(caption_width, probe.sizeHint().width());
    }
    for (QLabel* label : {lbl_trib_width_left, lbl_trib_width_right}) {
        label->setMinimumWidth(caption_width);
    }
    chck_bx_end_beam = Named(new QCheckBox(QStringLiteral("Крайняя балка"), topology), "chck_bx_end_beam");
    auto* lbl_props = MakeLabel(topology, "lbl_number_propping_supports", QStringLiteral("Монтажные опоры"));
    cmb_bx_number_propping_supports = Named(new QComboBox(topology), "cmb_bx_number_propping_supports");
    cmb_bx_number_propping_supports->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                               QStringLiteral("3")});
    cmb_bx_number_propping_supports->setToolTip(QStringLiteral("Задайте количество опор при бетонирование"));
    topology_layout->addRow(lbl_span, edt_span);
    topology_layout->addRow(lbl_trib_width_left, edt_width_left);
    topology_layout->addRow(lbl_trib_width_right, edt_width_right);
    topology_layout->addRow(chck_bx_end_beam);
    topology_layout->addRow(lbl_props, cmb_bx_number_propping_supports);

    auto* loads = Named(new QGroupBox(QStringLiteral("  Нормативные загружения  "), page), "grp_bx_load_cases");
    auto* loads_layout = MakeFormLayout(loads);
    auto* lbl_sw_steel = MakeLabel(loads, "lbl_SW_steel_beam", QStringLiteral("Вес стальной балки,  кН/м"));
    edt_SW_steel_beam = MakeEdit(loads, "edt_SW_steel_beam");
    auto* lbl_sw_conc = MakeLabel(loads, "lbl_SW_conc", QStringLiteral("Вес свежеулож. бетона,  кН/м2"));
    edt_SW_conc = MakeEdit(loads, "edt_SW_conc");
    for (auto* output : {edt_SW_steel_beam, edt_SW_conc}) {
        output->setReadOnly(true);
        output->setEnabled(false);
        // Disabled, so that it takes no focus, but written in the normal text colour: the self weights are read.
        output->setStyleSheet(QString::fromLatin1(kReadOnlyFieldStyle) + QStringLiteral(" color: black;"));
    }
    lbl_SW_add_concrete =
        MakeLabel(loads, "lbl_SW_add_concrete", QStringLiteral("Доп. нагр. от веса бетона,  кН/м2"));
    edt_SW_add_concrete = MakeEdit(loads, "edt_SW_add_concrete");
    lbl_dead_load_first_stage =
        MakeLabel(loads, "lbl_dead_load_first_stage", QStringLiteral("Монтажная  нагрузка,  кН/м2"));
    edt_dead_load_first_stage = MakeEdit(loads, "edt_dead_load_first_stage");
    lbl_dead_load_second_stage =
        MakeLabel(loads, "lbl_dead_load_second_stage", QStringLiteral("Постоянная  нагрузка, кН/м2"));
    edt_dead_load_second_stage = MakeEdit(loads, "edt_dead_load_second_stage");
    lbl_live_load = MakeLabel(loads, "lbl_live_load", QStringLiteral("Временная  нагрузка, кН/м2"));
    edt_live_load = MakeEdit(loads, "edt_live_load");
    // Hidden under SP 35, the button keeps its place: the window keeps its size under both codes.
    auto* impacts_place = new QWidget(loads);
    auto* impacts_layout = new QHBoxLayout(impacts_place);
    impacts_layout->setContentsMargins(0, 0, 0, 0);
    btn_add_impacts =
        Named(new QPushButton(QStringLiteral("Дополнительные воздействия"), impacts_place), "btn_add_impacts");
    btn_add_impacts->setAutoDefault(false);
    QSizePolicy keep_place = btn_add_impacts->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    btn_add_impacts->setSizePolicy(keep_place);
    impacts_layout->addWidget(btn_add_impacts);
    loads_layout->addRow(lbl_sw_steel, edt_SW_steel_beam);
    loads_layout->addRow(lbl_sw_conc, edt_SW_conc);
    loads_layout->addRow(lbl_SW_add_concrete, edt_SW_add_concrete);
    loads_layout->addRow(lbl_dead_load_first_stage, edt_dead_load_first_stage);
    loads_layout->addRow(lbl_dead_load_second_stage, edt_dead_load_second_stage);
    loads_layout->addRow(lbl_live_load, edt_live_load);
    loads_layout->addRow(impacts_place);

    auto* factors = Named(new QGroupBox(QStringLiteral("  Коэффициенты надёжности по нагрузкам  "), page),
                          "GrpBxLoadsSafetyFactors");
    auto* factors_layout = MakeFormLayout(factors);
    const auto factor_row = [&](QLabel*& label, QLineEdit*& edit, const char* label_name, const char* edit_name,
                                const QString& caption) {
        label = MakeLabel(factors, label_name, caption);
        edit = MakeEdit(factors, edit_name);
        factors_layout->addRow(label, edit);
    };
    factor_row(lbl_gamma_f_st_SW, edt_gamma_f_st_SW, "lbl_gamma_f_st_SW", "edt_gamma_f_st_SW",
               QStringLiteral("Собственный вес стали"));
    factor_row(lbl_gamma_f_concrete_SW, edt_gamma_f_concrete_SW, "lbl_gamma_f_concrete_SW",
               "edt_gamma_f_concrete_SW", QStringLiteral("Свежеуложенный бетон"));
    factor_row(lbl_gamma_f_add_concrete_SW, edt_gamma_f_add_concrete_SW, "lbl_gamma_f_add_concrete_SW",
               "edt_gamma_f_add_concrete_SW", QStringLiteral("Доп. нагр. от веса бетона"));
    factor_row(lbl_gamma_f_DL_I, edt_gamma_f_DL_I, "lbl_gamma_f_DL_I", "edt_gamma_f_DL_I",
               QStringLiteral("Монтажная нагрузка"));
    factor_row(lbl_gamma_f_DL_II, edt_gamma_f_DL_II, "lbl_gamma_f_DL_II", "edt_gamma_f_DL_II",
               QStringLiteral("Постоянная  нагрузка"));
    factor_row(lbl_gamma_f_LL, edt_gamma_f_LL, "lbl_gamma_f_LL", "edt_gamma_f_LL",
               QStringLiteral("Временная  нагрузка"));

    auto* working = Named(new QGroupBox(QStringLiteral(" Коэффициенты условий работы "), page),
                          "grp_bx_working_conditions_factors");
    auto* working_layout = MakeFormLayout(working);
    lbl_gamma_c = MakeLabel(working, "lbl_gamma_c", QStringLiteral("Композитная балка"));
    edt_gamma_c = MakeEdit(working, "edt_gamma_c");
    lbl_gamma_bi = MakeLabel(working, "lbl_gamma_bi", QStringLiteral("Бетон"));
    edt_gamma_bi = MakeEdit(working, "edt_gamma_bi");
    lbl_gamma_si = MakeLabel(working, "lbl_gamma_si", QStringLiteral("Арматура"));
    edt_gamma_si = MakeEdit(working, "edt_gamma_si");
    working_layout->addRow(lbl_gamma_c, edt_gamma_c);
    working_layout->addRow(lbl_gamma_bi, edt_gamma_bi);
    working_layout->addRow(lbl_gamma_si, edt_gamma_si);

    auto* other = Named(new QGroupBox(QStringLiteral(" Прочие коэффициенты "), page), "grp_bx_other_coeff");
    other_coeff_layout = MakeFormLayout(other);
    lbl_sheeting_continuity_coefficient = MakeLabel(other, "lbl_sheeting_continuity_coefficient",
                                                    QStringLiteral("Учёт неразрезности настила"));
    edt_sheeting_continuity_coefficient = MakeEdit(other, "edt_sheeting_continuity_coefficient");
    lbl_fact_quasi_perm_load = MakeLabel(other, "lbl_fact_quasi_perm_load",
                                         QStringLiteral("Учёт длит. части врем. нагрузки 2 стадии"));
    edt_fact_quasi_perm_load = MakeEdit(other, "edt_fact_quasi_perm_load");
    other_coeff_layout->addRow(lbl_sheeting_continuity_coefficient, edt_sheeting_continuity_coefficient);
    other_coeff_layout->addRow(lbl_fact_quasi_perm_load, edt_fact_quasi_perm_load);

    // Four columns side by side: topology, loads, load factors, the other factors.
    const auto column = [&](std::initializer_list<QWidget*> groups) {
        auto* v = new QVBoxLayout;
        v->setSpacing(4);
        for (QWidget* group : groups) {
            v->addWidget(group);
        }
        v->addStretch(1);
        top->addLayout(v);
    };
    column({topology});
    column({loads});
    column({factors});
    column({working, other});
    page_layout->addLayout(top);

    auto* scheme = Named(new QGroupBox(QStringLiteral("Расчётная схема"), page), "GrpBxStaticScheme");
    auto* scheme_layout = new QVBoxLayout(scheme);
    scheme_layout->setContentsMargins(kGroupMarginH, kGroupMarginV, kGroupMarginH, kGroupMarginH);
    scheme_layout->setSpacing(4);
    auto* scheme_controls = new QHBoxLayout;
    auto* lbl_impact = MakeLabel(scheme, "lblLoadCase", QStringLiteral("Воздействие"));
    cmb_bx_impact = Named(new QComboBox(scheme), "cmb_bx_impact");
    lbl_impact->setBuddy(cmb_bx_impact);  // its caption, brought into sight with it
    rd_grp_internal_forces_type = MakeRadioGroup(
        scheme, "rd_grp_internal_forces_type", QStringLiteral(" Фактор "),
        {QStringLiteral("Изгибающий момент, кНм       "), QStringLiteral("Поперечная сила, кН          "),
         QStringLiteral("Перемещения (нормативные), мм"), QStringLiteral("Сдвигающие погонные усилия, кН/м")},
        2, internal_forces_type_buttons);
    scheme_controls->addWidget(lbl_impact);
    scheme_controls->addWidget(cmb_bx_impact);
    scheme_controls->addSpacing(12);
    scheme_controls->addWidget(rd_grp_internal_forces_type);
    scheme_controls->addStretch(1);
    img_static_scheme = Named(new TPictureView(kDiagramWidth, kDiagramHeight), "img_static_scheme");
    scheme_layout->addLayout(scheme_controls);
    // Centred below its choices; on a window narrower than the page, as wide as the view shows it, so that the
    // whole span with its supports and its values is seen without scrolling sideways.
    scheme_layout->addWidget(new TFittedPicturePlace(img_static_scheme, kLeastDiagramWidth, scheme));
    page_layout->addWidget(scheme);
    page_layout->addStretch(1);
    return MakeScrollPage("TbShtStaticScheme", page);
}

QWidget* TDorvantMainForm::CreateSectionMaterialsPage()
{
    auto* page = new QWidget;  // the page's contents, which scroll on a small screen
    auto* page_layout = new QHBoxLayout(page);
    page_layout->setContentsMargins(4, 4, 4, 4);
    page_layout->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);

    std::vector<QPushButton*> choice_buttons;
    const auto choice = [&](const char* group_name, const QString& group_caption, const char* button_name,
                            const QString& button_caption, const char* panel_name, QLabel*& panel,
                            void (TDorvantMainForm::*handler)()) {
        auto* group = Named(new QGroupBox(group_caption, page), group_name);
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(kGroupMarginH, kGroupMarginV, kGroupMarginH, kGroupMarginV);
        auto* button = Named(new QPushButton(button_caption, group), button_name);
        button->setAutoDefault(false);
        panel = Named(new QLabel(group), panel_name);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(120);
        row->addWidget(button);
        row->addWidget(panel, 1);
        connect(button, &QPushButton::clicked, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        left->addWidget(group);
        choice_buttons.push_back(button);
    };
    choice("GrpBxSteelSection", QStringLiteral("  Стальное сечение  "), "BtnSteelSectionChoice",
           QStringLiteral("Выбрать/изменить сечение"), "pnl_steel_section_viewer", pnl_steel_section_viewer,
           &TDorvantMainForm::BtnSteelSectionChoiceClick);
    choice("GrpBxSteel", QStringLiteral("  Сталь  "), "BtBtnSteelChoice", QStringLiteral("Выбрать/изменить сталь"),
           "pnl_steel", pnl_steel, &TDorvantMainForm::BtBtnSteelChoiceClick);
    choice("GrpBxConcrete", QStringLiteral("  Бетон  "), "BtnConcreteChoice",
           QStringLiteral("Выбрать/изменить бетон"), "pnl_concrete_grade", pnl_concrete_grade,
           &TDorvantMainForm::BtnConcreteChoiceClick);
    choice("GrpBxRebars", QStringLiteral("  Арматура  "), "BtBtnRebarsChoice",
           QStringLiteral("Выбрать/изменить арматуру"), "pnl_rebar_viewer", pnl_rebar_viewer,
           &TDorvantMainForm::BtBtnRebarsChoiceClick);
    choice("GrpBxShearStuds", QStringLiteral("  Гибкие упоры  "), "BtBtnShearStudsChoice",
           QStringLiteral("Выбрать/изменить упоры"), "pnl_shear_stud_viewer", pnl_shear_stud_viewer,
           &TDorvantMainForm::BtBtnShearStudsChoiceClick);
    // The five buttons as wide as the widest, so that the panels beside them line up.
    int button_width = 0;
    for (const QPushButton* button : choice_buttons) {
        button_width = std::max(button_width, button->sizeHint().width());
    }
    for (QPushButton* button : choice_buttons) {
        button->setMinimumWidth(button_width);
    }

    rdgrp_slab_type = MakeRadioGroup(page, "rdgrp_slab_type", QStringLiteral("  Тип ж.б. сечения  "),
                                     {QStringLiteral("Плоская плита"), QStringLiteral("Плита по настилу")}, 2,
                                     slab_type_buttons);
    left->addWidget(rdgrp_slab_type);

    // The flat-slab and the decking groups take the same place: one of them is shown.
    grp_bx_flat_slab = Named(new QGroupBox(QStringLiteral("Плоская плита"), page), "grp_bx_flat_slab");
    auto* flat_layout = MakeFormLayout(grp_bx_flat_slab);
    lbl_h_f_flat = MakeLabel(grp_bx_flat_slab, "lbl_h_f_flat", QStringLiteral("Толщина плиты, мм:"));
    edt_h_f_flat = MakeEdit(grp_bx_flat_slab, "edt_h_f_flat");
    lbl_h_n = MakeLabel(grp_bx_flat_slab, "lbl_h_n", QStringLiteral("Зазор между плитой и полкой, мм:"));
    edt_h_n = MakeEdit(grp_bx_flat_slab, "edt_h_n");
    flat_layout->addRow(lbl_h_f_flat, edt_h_f_flat);
    flat_layout->addRow(lbl_h_n, edt_h_n);
    left->addWidget(grp_bx_flat_slab);

    grp_bx_corrugated_slab =
        Named(new QGroupBox(QStringLiteral("  Плита по настилу  "), page), "grp_bx_corrugated_slab");
    auto* corrugated_layout = MakeFormLayout(grp_bx_corrugated_slab);
    auto* lbl_sheet = MakeLabel(grp_bx_corrugated_slab, "lbl_corrugated_sheet_type", QStringLiteral("Марка:"));
    cmb_bx_corrugated_sheeting_part_number =
        Named(new QComboBox(grp_bx_corrugated_slab), "cmb_bx_corrugated_sheeting_part_number");
    lbl_h_f = MakeLabel(grp_bx_corrugated_slab, "lbl_h_f", QStringLiteral("Толщина плиты над настилом, мм:"));
    edt_h_f = MakeEdit(grp_bx_corrugated_slab, "edt_h_f");
    chck_bx_wider_flange_up = Named(new QCheckBox(QStringLiteral(" Широкие полки сверху"), grp_bx_corrugated_slab),
                                    "chck_bx_wider_flange_up");
    chck_bx_sheet_orient_along = Named(
        new QCheckBox(QStringLiteral(" Настил вдоль балки"), grp_bx_corrugated_slab), "chck_bx_sheet_orient_along");
    corrugated_layout->addRow(lbl_sheet, cmb_bx_corrugated_sheeting_part_number);
    corrugated_layout->addRow(lbl_h_f, edt_h_f);
    corrugated_layout->addRow(chck_bx_wider_flange_up);
    corrugated_layout->addRow(chck_bx_sheet_orient_along);
    grp_bx_corrugated_slab->hide();
    left->addWidget(grp_bx_corrugated_slab);
    left->addStretch(1);

    auto* combined = Named(new QGroupBox(QStringLiteral("  Комбинированное сечение  "), page), "GroupBox6");
    auto* combined_layout = new QVBoxLayout(combined);
    combined_layout->setContentsMargins(kGroupMarginH, kGroupMarginV, kGroupMarginH, kGroupMarginV);
    combined_layout->setSpacing(4);
    Image1 = Named(new TPictureView(kSketchWidth, kSketchHeight, combined), "Image1");
    Image2 = Named(new TPictureView(kSketchWidth, kSketchHeight, combined), "Image2");
    DrawCompositeSectionSketch(Image1->Image(), SketchSlab::flat);
    DrawCompositeSectionSketch(Image2->Image(), SketchSlab::on_decking);
    Image2->hide();
    pg_ctrl_geom_char = Named(new QTabWidget(combined), "pg_ctrl_geom_char");
    strng_grd_compos_sect_geom_character = MakeGrid(combined, "strng_grd_compos_sect_geom_character", 7);
    strng_grd_steel_sect_geom_character = MakeGrid(combined, "strng_grd_steel_sect_geom_character", 7);
    strng_grd_concrete_sect_geom_character = MakeGrid(combined, "strng_grd_concrete_sect_geom_character", 5);
    // Each grid on a page of its own, at the page's top left; the pages take the largest grid's size.
    const auto geometry_page = [&](QTableWidget* grid, const QString& caption) {
        auto* holder = new QWidget;
        auto* holder_layout = new QVBoxLayout(holder);
        holder_layout->setContentsMargins(0, 0, 0, 0);
        holder_layout->addWidget(grid, 0, Qt::AlignLeft | Qt::AlignTop);
        holder_layout->addStretch(1);
        pg_ctrl_geom_char->addTab(holder, caption);
    };
    geometry_page(strng_grd_compos_sect_geom_character, QStringLiteral("Сталежелезобетонное сечение"));
    geometry_page(strng_grd_steel_sect_geom_character, QStringLiteral("Стальное сечение"));
    geometry_page(strng_grd_concrete_sect_geom_character, QStringLiteral("Железобетонное сечение"));
    combined_layout->addWidget(Image1, 0, Qt::AlignHCenter);
    combined_layout->addWidget(Image2, 0, Qt::AlignHCenter);
    combined_layout->addWidget(pg_ctrl_geom_char);
    combined_layout->addStretch(1);

    page_layout->addLayout(left);
    page_layout->addWidget(combined, 1);
    return MakeScrollPage("TbShtSectionMaterials", page);
}

QWidget* TDorvantMainForm::CreateResultsPage()
{
    auto* page = new QWidget;  // the page's contents, which scroll on a small screen
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    strng_grd_results = MakeGrid(page, "strng_grd_results", 18);
    layout->addWidget(strng_grd_results, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    return MakeScrollPage("tb_results", page);
}

QWidget* TDorvantMainForm::CreateBottomBar()
{
    // The calculation's settings at the left, the commands at the right; on a narrow window the caption of the
    // section distance takes two lines, and narrower still the commands go below the settings.
    auto* settings = new QWidget;
    auto* settings_layout = new QHBoxLayout(settings);
    settings_layout->setContentsMargins(0, 0, 0, 0);
    auto* commands = new QWidget;
    auto* commands_layout = new QHBoxLayout(commands);
    commands_layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = Named(new QPushButton(caption, commands), name);
        b->setAutoDefault(false);
        return b;
    };
    BtnCalculate = button("BtnCalculate", QStringLiteral("Расчёт"));
    btn_report = button("btn_report", QStringLiteral("Отчёт"));
    BtBtnExit = button("BtBtnExit", QStringLiteral("Выход"));
    btn_logger = button("btn_logger", QStringLiteral("Лог"));
    btn_logger->hide();
    rd_grp_code = MakeRadioGroup(settings, "rd_grp_code", QStringLiteral(" Свод Правил "),
                                 {QStringLiteral("СП 266.1325800.2016"), QStringLiteral("СП 35.13330.2011")}, 2,
                                 code_buttons);
    lbl_max_elem_length = MakeLabel(settings, "lbl_max_elem_length",
                                    QStringLiteral("Максимальное расстояние между расчётными сечениями:"));
    edt_max_elem_length = MakeEdit(settings, "edt_max_elem_length");
    settings_layout->addWidget(rd_grp_code);
    settings_layout->addSpacing(8);
    settings_layout->addWidget(lbl_max_elem_length);
    settings_layout->addWidget(edt_max_elem_length);
    commands_layout->addWidget(BtnCalculate);
    commands_layout->addWidget(btn_report);
    commands_layout->addWidget(btn_logger);
    commands_layout->addWidget(BtBtnExit);
    auto* bar = Named(new TWrappingBar(settings, commands), "bottom_bar");
    bar->SetWrappingCaption(*lbl_max_elem_length);
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { Guarded([this] { BtnCalculateClick(); }); });
    connect(btn_report, &QPushButton::clicked, this, [this] { Guarded([this] { ReportClick(); }); });
    connect(btn_logger, &QPushButton::clicked, this, [] {});
    connect(BtBtnExit, &QPushButton::clicked, this, [this] { close(); });
    return bar;
}

}  // namespace dorvant

// ---------------------------------------------------------------------------------------------------------------
// Inputs, code switch and the first showing.

namespace dorvant {

void TDorvantMainForm::Guarded(const std::function<void()>& command)
{
    // A command run by another one (a dialog's event while its button's command waits) leaves the focus to it.
    if (command_running_) {
        RunGuarded(services_.messages, command);
        return;
    }
    command_running_ = true;
    focus_placed_ = false;
    const QPointer<QWidget> focused = focusWidget();
    RunGuarded(services_.messages, command);
    command_running_ = false;
    KeepFocus(focused);
}

namespace {

// The control can take the keyboard focus now, as Tab would give it.
bool CanTakeFocus(const QWidget& control)
{
    return control.isEnabled() && control.isVisible() && (control.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

void TDorvantMainForm::KeepFocus(QWidget* focused)
{
    // The focus left the control while the command ran, and not where the command put it: the command disabled or
    // hid the control, and the toolkit handed the focus on to the next one (as to «Выход» from «Отчёт», where a
    // Space would close the window). It goes back to the control where it can take it again, or else to a field of the
    // page in front.
    if (focused == nullptr || focus_placed_ || focusWidget() == focused) {
        return;
    }
    if (CanTakeFocus(*focused)) {
        focused->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The page's first field (an edit or a list, never a button that a Space would press) that the page shows, so that
    // what the command brought into sight stays there; or else its first field, brought into sight.
    QWidget* page = pg_cntrl_main->currentWidget();
    auto* area = page->findChild<TPageScrollArea*>();
    QWidget* first = nullptr;
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        const bool field =
            (edit != nullptr && !edit->isReadOnly()) || qobject_cast<const QComboBox*>(control) != nullptr;
        if (!field || !page->isAncestorOf(control) || !CanTakeFocus(*control)) {
            continue;
        }
        if (area == nullptr || area->InSight(*control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (first == nullptr) {
            first = control;
        }
    }
    if (first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
        area->BringIntoSight(*first);
    }
}

// The controls' events. Only what the user changes or what the transfers write raises them: edits on any change of
// their text, check boxes on a change of state, radio groups on the newly checked item, lists only on the user's
// choice (an item set from code raises nothing).
void TDorvantMainForm::ConnectInputEvents()
{
    const auto on_change = [this] { Guarded([this] { OnControlsChange(); }); };
    for (QLineEdit* edit :
         {edt_span, edt_width_left, edt_width_right, edt_SW_add_concrete, edt_dead_load_first_stage,
          edt_dead_load_second_stage, edt_live_load, edt_gamma_f_st_SW, edt_gamma_f_concrete_SW,
          edt_gamma_f_add_concrete_SW, edt_gamma_f_DL_I, edt_gamma_f_DL_II, edt_gamma_f_LL, edt_gamma_c, edt_gamma_bi,
          edt_gamma_si, edt_sheeting_continuity_coefficient, edt_fact_quasi_perm_load, edt_h_f_flat, edt_h_f,
          // The self weights are outputs: the results write them, and the display's clearing empties them.
          // The gap and the section distance count as inputs too: a typed value clears results that ignore it.
          edt_h_n, edt_max_elem_length}) {
        connect(edit, &QLineEdit::textChanged, this, on_change);
    }
    // A click into the section distance also clears the results, even when nothing is typed.
    edt_max_elem_length->installEventFilter(new TClickFilter(edt_max_elem_length, on_change));
    connect(cmb_bx_number_propping_supports, &QComboBox::activated, this, on_change);
    connect(chck_bx_wider_flange_up, &QCheckBox::toggled, this, on_change);
    connect(chck_bx_sheet_orient_along, &QCheckBox::toggled, this, on_change);

    connect(chck_bx_end_beam, &QCheckBox::toggled, this, [this] { Guarded([this] { chck_bx_end_beamClick(); }); });
    connect(cmb_bx_corrugated_sheeting_part_number, &QComboBox::activated, this,
            [this] { Guarded([this] { cmb_bx_corrugated_sheeting_part_numberChange(); }); });
    const auto on_checked = [this](QButtonGroup* group, void (TDorvantMainForm::*handler)()) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int, bool checked) {
            if (checked) {
                Guarded([this, handler] { (this->*handler)(); });
            }
        });
    };
    on_checked(slab_type_buttons, &TDorvantMainForm::rdgrp_slab_typeClick);
    on_checked(code_buttons, &TDorvantMainForm::rd_grp_codeClick);

    // The diagram's impact and quantity redraw it: ConnectResultsEvents.

    connect(btn_add_impacts, &QPushButton::clicked, this, [this] { Guarded([this] { btn_add_impactsClick(); }); });
}

void TDorvantMainForm::InitImpactList()
{
    cmb_bx_impact->addItems({QStringLiteral("Воздействие 1a"), QStringLiteral("Воздействие 1b"),
                             QStringLiteral("Воздействие 2c"), QStringLiteral("Воздействие 2d"),
                             QStringLiteral("Воздействие: 1b + 2c + 2d")});
    cmb_bx_impact->setCurrentIndex(4);
}

void TDorvantMainForm::InitCorrugatedSheetList()
{
    for (const std::string& mark : GetCorrugatedSheetMarks()) {
        cmb_bx_corrugated_sheeting_part_number->addItem(ToQString(mark));
    }
    cmb_bx_corrugated_sheeting_part_number->setCurrentIndex(0);
    // The two slab groups share one place and one width (the decking group's with its list filled), so that the
    // column beside them stays put when the slab type changes.
    grp_bx_flat_slab->ensurePolished();
    grp_bx_corrugated_slab->ensurePolished();
    const int slab_group_width =
        std::max(grp_bx_flat_slab->sizeHint().width(), grp_bx_corrugated_slab->sizeHint().width());
    grp_bx_flat_slab->setMinimumWidth(slab_group_width);
    grp_bx_corrugated_slab->setMinimumWidth(slab_group_width);
}

void TDorvantMainForm::SetControlsFromModel()
{
    // The events raised below never change the record, but read from a copy all the same.
    const TMainCntrlsState record = state_;
    SetRadioItem(*code_buttons, record.code);
    SetNumber(*edt_max_elem_length, record.max_elem_length);
    SetNumber(*edt_span, record.span);
    SetNumber(*edt_width_left, record.trib_width_left);
    SetNumber(*edt_width_right, record.trib_width_right);
    chck_bx_end_beam->setChecked(record.end_beam);
    cmb_bx_number_propping_supports->setCurrentIndex(record.number_propping_supports);
    SetNumber(*edt_SW_add_concrete, record.SW_add_concrete);
    SetNumber(*edt_dead_load_first_stage, record.dead_load_first_stage);
    SetNumber(*edt_dead_load_second_stage, record.dead_load_second_stage);
    SetNumber(*edt_live_load, record.live_load);
    SetNumber(*edt_gamma_f_st_SW, record.gamma_f_st_SW);
    SetNumber(*edt_gamma_f_concrete_SW, record.gamma_f_concrete_SW);
    SetNumber(*edt_gamma_f_add_concrete_SW, record.gamma_f_add_concrete_SW);
    SetNumber(*edt_gamma_f_DL_I, record.gamma_f_DL_I);
    SetNumber(*edt_gamma_f_DL_II, record.gamma_f_DL_II);
    SetNumber(*edt_gamma_f_LL, record.gamma_f_LL);
    SetNumber(*edt_gamma_c, record.gamma_c);
    SetNumber(*edt_gamma_bi, record.gamma_bi);
    SetNumber(*edt_gamma_si, record.gamma_si);
    SetNumber(*edt_sheeting_continuity_coefficient, record.sheeting_continuity_coefficient);
    SetNumber(*edt_fact_quasi_perm_load, record.fact_quasi_perm_load);
    cmb_bx_impact->setCurrentIndex(record.impact);
    SetRadioItem(*internal_forces_type_buttons, record.internal_forces_type);
    SetRadioItem(*slab_type_buttons, record.slab_type);
    cmb_bx_corrugated_sheeting_part_number->setCurrentIndex(record.corrugated_sheet);
    SetNumber(*edt_h_f, record.h_f);
    chck_bx_wider_flange_up->setChecked(record.wider_flange_up);
    chck_bx_sheet_orient_along->setChecked(record.sheet_orient_along);
    SetNumber(*edt_h_f_flat, record.h_f_flat);
    SetNumber(*edt_h_n, record.h_n);
    UpdateChoicePanels();
}

void TDorvantMainForm::ReadControlsToModel()
{
    ReadControlsInto(state_, false);
}

void TDorvantMainForm::ReadControlsInto(TMainCntrlsState& record, bool quiet)
{
    // Each field is stored as soon as it is read; the first one refused stops the reading, so that the fields
    // after it keep their values. The label's caption at this moment names the field in the box.
    const auto read = [this, quiet](const QLabel& label, QLineEdit& edit, FieldCheck check) {
        return ReadField(label, edit, check, quiet);
    };
    constexpr FieldCheck positive = FieldCheck::positive;
    constexpr FieldCheck non_negative = FieldCheck::non_negative;
    // A field that the chosen code or slab type hides is neither read nor checked: the record keeps its value.
    const int code = code_buttons->checkedId();
    const int slab_type = slab_type_buttons->checkedId();
    TMainCntrlsState& s = record;
    s.span = read(*lbl_span, *edt_span, positive);
    s.trib_width_left = read(*lbl_trib_width_left, *edt_width_left, positive);
    s.trib_width_right = read(*lbl_trib_width_right, *edt_width_right, positive);
    s.end_beam = chck_bx_end_beam->isChecked();
    s.number_propping_supports = cmb_bx_number_propping_supports->currentIndex();
    s.SW_add_concrete = read(*lbl_SW_add_concrete, *edt_SW_add_concrete, non_negative);
    s.dead_load_first_stage = read(*lbl_dead_load_first_stage, *edt_dead_load_first_stage, non_negative);
    s.dead_load_second_stage = read(*lbl_dead_load_second_stage, *edt_dead_load_second_stage, non_negative);
    s.live_load = read(*lbl_live_load, *edt_live_load, non_negative);
    s.gamma_f_st_SW = read(*lbl_gamma_f_st_SW, *edt_gamma_f_st_SW, non_negative);
    s.gamma_f_concrete_SW = read(*lbl_gamma_f_concrete_SW, *edt_gamma_f_concrete_SW, non_negative);
    s.gamma_f_add_concrete_SW = read(*lbl_gamma_f_add_concrete_SW, *edt_gamma_f_add_concrete_SW, non_negative);
    s.gamma_f_DL_I = read(*lbl_gamma_f_DL_I, *edt_gamma_f_DL_I, non_negative);
    s.gamma_f_DL_II = read(*lbl_gamma_f_DL_II, *edt_gamma_f_DL_II, non_negative);
    s.gamma_f_LL = read(*lbl_gamma_f_LL, *edt_gamma_f_LL, non_negative);
    // The working-condition factors divide the results: each must be positive.
    s.gamma_c = read(*lbl_gamma_c, *edt_gamma_c, positive);
    s.gamma_bi = read(*lbl_gamma_bi, *edt_gamma_bi, positive);
    s.gamma_si = read(*lbl_gamma_si, *edt_gamma_si, positive);
    if (SheetingCoefficientShown(code)) {
        s.sheeting_continuity_coefficient =
            read(*lbl_sheeting_continuity_coefficient, *edt_sheeting_continuity_coefficient, non_negative);
    }
    s.fact_quasi_perm_load = read(*lbl_fact_quasi_perm_load, *edt_fact_quasi_perm_load, non_negative);
    s.impact = cmb_bx_impact->currentIndex();
    s.internal_forces_type = internal_forces_type_buttons->checkedId();
    s.code = code_buttons->checkedId();
    s.max_elem_length = read(*lbl_max_elem_length, *edt_max_elem_length, positive);
    s.slab_type = slab_type_buttons->checkedId();
    if (DeckingSlabShown(slab_type)) {
        s.h_f = read(*lbl_h_f, *edt_h_f, non_negative);
    }
    s.corrugated_sheet = cmb_bx_corrugated_sheeting_part_number->currentIndex();
    s.wider_flange_up = chck_bx_wider_flange_up->isChecked();
    s.sheet_orient_along = chck_bx_sheet_orient_along->isChecked();
    if (FlatSlabShown(slab_type)) {
        s.h_f_flat = read(*lbl_h_f_flat, *edt_h_f_flat, non_negative);
        s.h_n = read(*lbl_h_n, *edt_h_n, non_negative);
    }
}

double TDorvantMainForm::ReadField(const QLabel& label, QLineEdit& edit, FieldCheck check, bool quiet)
{
    const TTypedField field{ToUtf8(label.text()), ToUtf8(edit.text()), check};
    if (const auto value = TryReadTypedFields({field})) {
        return value->front();
    }
    if (quiet) {
        throw InputRejected();
    }
    // Refused: its page comes to the front and the text is selected, so that the box names a field in sight.
    for (QWidget* page : {TbShtStaticScheme, TbShtSectionMaterials}) {
        if (page->isAncestorOf(&edit)) {
            pg_cntrl_main->setCurrentWidget(page);
            // On a small screen the page may be scrolled away from the field.
            if (auto* area = page->findChild<TPageScrollArea*>()) {
                area->BringIntoSight(edit);
            }
        }
    }
    edit.setFocus();
    edit.selectAll();
    focus_placed_ = true;
    return ReadTypedField(services_.messages, field);
}

void TDorvantMainForm::OnControlsChange()
{
    ClearResultsDisplay();
    modified_ = true;
}

void TDorvantMainForm::UpdateChoicePanels()
{
    pnl_steel_section_viewer->setText(ToQString(windows_.SteelSectionForm().GetSectionName()));
    pnl_rebar_viewer->setText(ToQString(windows_.RebarForm().GetGradeName()));
    pnl_concrete_grade->setText(ToQString(windows_.ConcreteForm().GetGradeName()));
    pnl_steel->setText(ToQString(windows_.SteelForm().GetGradeName()));
    pnl_shear_stud_viewer->setText(ToQString(windows_.StudForm().GetStudName()));
}

void TDorvantMainForm::SetCodeSP266Controls()
{
    btn_add_impacts->show();
    other_coeff_layout->setRowVisible(edt_sheeting_continuity_coefficient, true);
    SetRadioItem(*slab_type_buttons, 0);
    slab_type_buttons->button(1)->show();
    grp_bx_corrugated_slab->hide();
    InitResultsGridSP266();
}

void TDorvantMainForm::SetCodeSP35Controls()
{
    InitResultsGridSP35();
    SetRadioItem(*slab_type_buttons, 0);
    slab_type_buttons->button(1)->hide();
    grp_bx_corrugated_slab->hide();
    btn_add_impacts->hide();
    // Its window goes with its button: the stresses belong to the other code.
    windows_.AddImpactsForm().close();
    // The long-term part of the live load moves up into the place of the hidden sheeting coefficient.
    other_coeff_layout->setRowVisible(edt_sheeting_continuity_coefficient, false);
}

bool TDorvantMainForm::SetUpCode(int code)
{
    const bool known = code == 0 || code == 1;
    if (code == 0) {
        SetCodeSP266Controls();
        windows_.ConcreteForm().SetCodeSP266();
        windows_.StudForm().ShowCorrugationOptions();
    } else if (code == 1) {
        SetCodeSP35Controls();
        windows_.ConcreteForm().SetCodeSP35();
        windows_.StudForm().HideCorrugationOptions();
    }
    current_code_ = code;
    return known;
}

void TDorvantMainForm::ApplyCode()
{
    SetUpCode(state_.code);
}

void TDorvantMainForm::rd_grp_codeClick()
{
    OnControlsChange();
    SwitchCode(code_buttons->checkedId());
}

void TDorvantMainForm::SwitchCode(int code)
{
    if (code == current_code_) {
        return;
    }
    if (SetUpCode(code)) {
        // The grade list now holds the other code's grades: the first of them, as the box says.
        windows_.ConcreteForm().ResetGradeIndex();
        UpdateChoicePanels();
        services_.messages.Show(kCodeSwitchCaption, code == 0 ? kCodeSwitchTextSP266 : kCodeSwitchTextSP35,
                                MessageIcon::warning);
    }
}

void TDorvantMainForm::FitToArea(const QRect& available)
{
    // Below the menu, the tool bar and the tabs, room for the bottom bar and some 250 px of a page.
    constexpr int kLeastClientHeight = 400;  // px
    const QSize least = FittedLeastSize(*this, minimumSizeHint(), kLeastClientHeight, available);
    setMinimumSize(least);
    FitClientSize(*this, sizeHint(), least, available);
}

void TDorvantMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!first_show_done_) {
        first_show_done_ = true;
        if (const QScreen* shown_on = screen()) {
            FitToArea(shown_on->availableGeometry());
        }
        // After the window is on screen, so that the first calculation's boxes stand over it.
        QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
    }
}

void TDorvantMainForm::closeEvent(QCloseEvent* event)
{
    bool go_on = false;
    Guarded([this, &go_on] { go_on = ConfirmReplace(); });
    if (go_on) {
        QMainWindow::closeEvent(event);
    } else {
        event->ignore();
    }
}

void TDorvantMainForm::FormShow()
{
    const std::string path = command_line_;
    command_line_.clear();
    std::string failure;
    const std::optional<TModelRecords> records = path.empty() ? std::nullopt : ReadModelFileOf(path, failure);
    if (records) {
        // The file read whole is the window's (path, name, caption), even when its values stop the sequence: saving
        // writes back to it. The inputs count as saved only when the sequence completes.
        TakeModelFile(path, *records);
        LoadOpenedModel();
        return;
    }
    // A bad field or the flat-slab condition ends the sequence with its box; the window shows without results.
    Guarded([this] { LoadingSequence(); });
    // Closing or opening another project asks only once the inputs differ from those the program started with.
    MarkSaved(RecordsToSave());
    // A file that could not be read is reported over the window as it stays after the box: started as without a
    // file, its results on screen.
    if (!path.empty()) {
        services_.messages.Show(kOpenErrorCaption, failure, MessageIcon::error);
    }
}

void TDorvantMainForm::ShowRecordsInControls()
{
    ApplyCode();
    for (TInputDialog* dialog : ChoiceDialogs()) {
        dialog->ShowState();
    }
    SetControlsFromModel();
}

void TDorvantMainForm::LoadingSequence()
{
    ShowRecordsInControls();
    ReadControlsToModel();
    StoreDialogInputs();
    RunCalculation();
    ShowResults();
}

void TDorvantMainForm::chck_bx_end_beamClick()
{
    lbl_trib_width_left->setText(chck_bx_end_beam->isChecked() ? QStringLiteral("Свес плиты, мм:")
                                                               : QStringLiteral("Расстояние до балки слева, мм:"));
    lbl_trib_width_right->setText(QStringLiteral("Расстояние до балки справа, мм:"));
    OnControlsChange();
}

void TDorvantMainForm::rdgrp_slab_typeClick()
{
    const int item = slab_type_buttons->checkedId();
    if (item == 0) {
        grp_bx_flat_slab->show();
        Image1->show();
        grp_bx_corrugated_slab->hide();
        Image2->hide();
    } else if (item == 1) {
        grp_bx_flat_slab->hide();
        Image1->hide();
        grp_bx_corrugated_slab->show();
        Image2->show();
    }
    OnControlsChange();
}

void TDorvantMainForm::cmb_bx_corrugated_sheeting_part_numberChange()
{
    OnControlsChange();
}

// A choice dialog, modal; ChoiceDialogClosed writes the panels when it is closed, however it is closed.
void TDorvantMainForm::RunChoiceDialog(QDialog& dialog)
{
    dialog.exec();
}

void TDorvantMainForm::ConnectDialogs()
{
    // The additional-impacts window stays above the main window while it is open (it is shown without blocking).
    QDialog& impacts = windows_.AddImpactsForm();
    impacts.setParent(this, impacts.windowFlags());
    for (TInputDialog* dialog : ChoiceDialogs()) {
        connect(dialog, &TInputDialog::Shown, this, [this] { Guarded([this] { ChoiceDialogShown(); }); });
        connect(dialog, &QDialog::finished, this, [this] { Guarded([this] { ChoiceDialogClosed(); }); });
    }
}

std::array<TInputDialog*, 5> TDorvantMainForm::ChoiceDialogs() const
{
    return {&windows_.SteelSectionForm(), &windows_.RebarForm(), &windows_.ConcreteForm(), &windows_.SteelForm(),
            &windows_.StudForm()};
}

void TDorvantMainForm::ChoiceDialogShown()
{
    dialog_snapshot_ = TDialogSnapshot{CurrentRecords(), PanelTexts()};
}

void TDorvantMainForm::ChoiceDialogClosed()
{
    UpdateChoicePanels();
    if (!dialog_snapshot_) {
        return;
    }
    // Results shown beside another choice than the one now stored or named would not be of this beam; opening and
    // closing a dialog without a change keeps them.
    const bool changed = CurrentRecords() != dialog_snapshot_->records || PanelTexts() != dialog_snapshot_->panels;
    dialog_snapshot_.reset();
    if (changed) {
        OnControlsChange();
    }
}

std::vector<QString> TDorvantMainForm::PanelTexts() const
{
    return {pnl_steel_section_viewer->text(), pnl_rebar_viewer->text(), pnl_concrete_grade->text(),
            pnl_steel->text(), pnl_shear_stud_viewer->text()};
}

void TDorvantMainForm::BtBtnSteelChoiceClick()
{
    RunChoiceDialog(windows_.SteelForm());
}

void TDorvantMainForm::BtnConcreteChoiceClick()
{
    RunChoiceDialog(windows_.ConcreteForm());
}

void TDorvantMainForm::BtBtnRebarsChoiceClick()
{
    RunChoiceDialog(windows_.RebarForm());
}

void TDorvantMainForm::BtBtnShearStudsChoiceClick()
{
    // The layout picture takes the span as typed; a bad one is reported and the dialog stays closed.
    double span = 0;  // mm
    try {
        span = ReadField(*lbl_span, *edt_span, FieldCheck::positive);
    } catch (const InputRejected&) {
        return;
    }
    windows_.StudForm().SetLayoutSpan(span);
    RunChoiceDialog(windows_.StudForm());
}

void TDorvantMainForm::BtnSteelSectionChoiceClick()
{
    RunChoiceDialog(windows_.SteelSectionForm());
}

void TDorvantMainForm::btn_add_impactsClick()
{
    QWidget& window = windows_.AddImpactsForm();
    window.show();
    window.raise();
    window.activateWindow();
}

void TDorvantMainForm::N8Click()
{
    windows_.AboutForm().exec();
}

void TDorvantMainForm::HelpClick()
{
    windows_.HelpForm().Navigate(services_.folders.program / ToFileSystemPath(QString::fromUtf8(kManualFileName)));
}

void TDorvantMainForm::StoreDialogInputs()
{
    // A stud dialog shown again over a refused text draws the rows of the span just read.
    windows_.StudForm().SetLayoutSpan(state_.span);
    for (TInputDialog* dialog : ChoiceDialogs()) {
        dialog->TakeOver();
    }
    // The panels name what the calculation and the file now take.
    UpdateChoicePanels();
}

void TDorvantMainForm::LoadRecords(const TModelRecords& records)
{
    state_ = records.main;
    windows_.SteelSectionForm().LoadState(records.steel_section);
    windows_.ConcreteForm().LoadState(records.concrete);
    windows_.RebarForm().LoadState(records.rebar);
    windows_.StudForm().LoadState(records.studs);
    windows_.SteelForm().LoadState(records.steel);
    UpdateChoicePanels();
}

TModelRecords TDorvantMainForm::CurrentRecords() const
{
    TModelRecords records;
    records.main = state_;
    records.steel_section = windows_.SteelSectionForm().State();
    records.concrete = windows_.ConcreteForm().State();
    records.rebar = windows_.RebarForm().State();
    records.studs = windows_.StudForm().State();
    records.steel = windows_.SteelForm().State();
    return records;
}

}  // namespace dorvant
