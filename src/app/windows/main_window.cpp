#include "app/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/core/project_name.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/input_dialog.h"
#include "app/windows/guarded_command.h"
#include "app/windows/services.h"
#include "app/windows/views/picture_view.h"
#include "app/windows/window_set.h"

namespace dorvant {

namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    return Named(new QLabel(caption, parent), name);
}

// A grid of captions and values: row 0 and column 0 are header cells; no scroll bars, cells read-only.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows)
{
    auto* grid = Named(new QTableWidget(rows, 2, parent), name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, col, item);
        }
    }
    return grid;
}

// A radio group: a captioned box of buttons whose ids are their item indices, in `columns` columns.
QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                          int columns, QButtonGroup*& buttons)
{
    auto* box = Named(new QGroupBox(caption, parent), name);
    auto* layout = new QGridLayout(box);
    buttons = new QButtonGroup(box);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
    return box;
}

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
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    CreateMenusAndToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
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

    pg_cntrl_main->setCurrentWidget(TbShtSectionMaterials);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TDorvantMainForm::~TDorvantMainForm()
{
    SaveMRUToRegistry();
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
        connect(item, &QAction::triggered, this, [this, i] { MRUClick(i); });
    }
    mru_separ_end = Named(file_menu->addSeparator(), "mru_separ_end");
    NExit = action("NExit", QStringLiteral("Выход"));
    file_menu->addAction(NExit);
    connect(file_menu, &QMenu::aboutToShow, this, [this] { UpdateMRUMenu(); });

    auto* help_menu = Named(menuBar()->addMenu(QStringLiteral("Справка")), "NHelp");
    N8 = action("N8", QStringLiteral("О программе"));
    Help = action("Help", QStringLiteral("Справка"));
    help_menu->addAction(N8);
    help_menu->addAction(Help);

    auto* tool_bar = Named(addToolBar(QStringLiteral("Файл")), "ToolBar1");
    tool_bar->setMovable(false);
    tool_bar->setFloatable(false);
    tool_bar->setContextMenuPolicy(Qt::PreventContextMenu);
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

    connect(NNew, &QAction::triggered, this, [this] { NNewClick(); });
    connect(NOpen, &QAction::triggered, this, [this] { NOpenClick(); });
    connect(NSave, &QAction::triggered, this, [this] { NSaveClick(); });
    connect(NSaveAs, &QAction::triggered, this, [this] { NSaveAsClick(); });
    connect(NOutReport, &QAction::triggered, this, [this] { ReportClick(); });
    connect(NExit, &QAction::triggered, this, [this] { close(); });
    connect(N8, &QAction::triggered, this, [this] { N8Click(); });
    connect(Help, &QAction::triggered, this, [this] { HelpClick(); });
}

QWidget* TDorvantMainForm::CreateStaticSchemePage()
{
    auto* page = Named(new QWidget, "TbShtStaticScheme");
    auto* page_layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;

    auto* topology = Named(new QGroupBox(QStringLiteral("  Топология  "), page), "GrpBxTopology");
    auto* topology_layout = new QFormLayout(topology);
    lbl_span = MakeLabel(topology, "lbl_span", QStringLiteral("Пролёт, мм"));
    edt_span = MakeEdit(topology, "edt_span");
    lbl_trib_width_left = MakeLabel(topology, "lbl_trib_width_left", QStringLiteral("Расстояние до балки слева, мм"));
    edt_width_left = MakeEdit(topology, "edt_width_left");
    lbl_trib_width_right =
        MakeLabel(topology, "lbl_trib_width_right", QStringLiteral("Расстояние до балки справа, мм"));
    edt_width_right = MakeEdit(topology, "edt_width_right");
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
    auto* loads_layout = new QFormLayout(loads);
    auto* lbl_sw_steel = MakeLabel(loads, "lbl_SW_steel_beam", QStringLiteral("Вес стальной балки,  кН/м"));
    edt_SW_steel_beam = MakeEdit(loads, "edt_SW_steel_beam");
    auto* lbl_sw_conc = MakeLabel(loads, "lbl_SW_conc", QStringLiteral("Вес свежеулож. бетона,  кН/м2"));
    edt_SW_conc = MakeEdit(loads, "edt_SW_conc");
    for (auto* output : {edt_SW_steel_beam, edt_SW_conc}) {
        output->setReadOnly(true);
        output->setEnabled(false);
        output->setStyleSheet(QString::fromLatin1(kReadOnlyFieldStyle));
        output->setText(QStringLiteral("0"));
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
    btn_add_impacts = Named(new QPushButton(QStringLiteral("Дополнительные воздействия"), loads), "btn_add_impacts");
    btn_add_impacts->setAutoDefault(false);
    loads_layout->addRow(lbl_sw_steel, edt_SW_steel_beam);
    loads_layout->addRow(lbl_sw_conc, edt_SW_conc);
    loads_layout->addRow(lbl_SW_add_concrete, edt_SW_add_concrete);
    loads_layout->addRow(lbl_dead_load_first_stage, edt_dead_load_first_stage);
    loads_layout->addRow(lbl_dead_load_second_stage, edt_dead_load_second_stage);
    loads_layout->addRow(lbl_live_load, edt_live_load);
    loads_layout->addRow(btn_add_impacts);

    auto* left = new QVBoxLayout;
    left->addWidget(topology);
    left->addWidget(loads);
    left->addStretch(1);

    auto* factors = Named(new QGroupBox(QStringLiteral("  Коэффициенты надёжности по нагрузкам  "), page),
                          "GrpBxLoadsSafetyFactors");
    auto* factors_layout = new QFormLayout(factors);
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
    auto* working_layout = new QFormLayout(working);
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
    other_coeff_layout = new QFormLayout(other);
    lbl_sheeting_continuity_coefficient = MakeLabel(other, "lbl_sheeting_continuity_coefficient",
                                                    QStringLiteral("Учёт неразрезности настила"));
    edt_sheeting_continuity_coefficient = MakeEdit(other, "edt_sheeting_continuity_coefficient");
    lbl_fact_quasi_perm_load = MakeLabel(other, "lbl_fact_quasi_perm_load",
                                         QStringLiteral("Учёт длит. части врем. нагрузки 2 стадии"));
    edt_fact_quasi_perm_load = MakeEdit(other, "edt_fact_quasi_perm_load");
    other_coeff_layout->addRow(lbl_sheeting_continuity_coefficient, edt_sheeting_continuity_coefficient);
    other_coeff_layout->addRow(lbl_fact_quasi_perm_load, edt_fact_quasi_perm_load);

    auto* right = new QVBoxLayout;
    right->addWidget(factors);
    right->addWidget(working);
    right->addWidget(other);
    right->addStretch(1);

    top->addLayout(left);
    top->addLayout(right);
    top->addStretch(1);
    page_layout->addLayout(top);

    auto* scheme = Named(new QGroupBox(QStringLiteral("Расчётная схема"), page), "GrpBxStaticScheme");
    auto* scheme_layout = new QVBoxLayout(scheme);
    auto* scheme_controls = new QHBoxLayout;
    auto* lbl_impact = MakeLabel(scheme, "lblLoadCase", QStringLiteral("Воздействие"));
    cmb_bx_impact = Named(new QComboBox(scheme), "cmb_bx_impact");
    rd_grp_internal_forces_type = MakeRadioGroup(
        scheme, "rd_grp_internal_forces_type", QStringLiteral(" Фактор "),
        {QStringLiteral("Изгибающий момент, кНм       "), QStringLiteral("Поперечная сила, кН          "),
         QStringLiteral("Перемещения (нормативные), мм"), QStringLiteral("Сдвигающие погонные усилия, кН/м")},
        2, internal_forces_type_buttons);
    scheme_controls->addWidget(lbl_impact);
    scheme_controls->addWidget(cmb_bx_impact);
    scheme_controls->addWidget(rd_grp_internal_forces_type);
    scheme_controls->addStretch(1);
    img_static_scheme = Named(new TPictureView(1048, 214, scheme), "img_static_scheme");
    scheme_layout->addLayout(scheme_controls);
    scheme_layout->addWidget(img_static_scheme);
    page_layout->addWidget(scheme);
    return page;
}

QWidget* TDorvantMainForm::CreateSectionMaterialsPage()
{
    auto* page = Named(new QWidget, "TbShtSectionMaterials");
    auto* page_layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;

    const auto choice = [&](const char* group_name, const QString& group_caption, const char* button_name,
                            const QString& button_caption, const char* panel_name, QLabel*& panel,
                            void (TDorvantMainForm::*handler)()) {
        auto* group = Named(new QGroupBox(group_caption, page), group_name);
        auto* row = new QHBoxLayout(group);
        auto* button = Named(new QPushButton(button_caption, group), button_name);
        button->setAutoDefault(false);
        panel = Named(new QLabel(group), panel_name);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(110);
        row->addWidget(button);
        row->addWidget(panel, 1);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        left->addWidget(group);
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

    rdgrp_slab_type = MakeRadioGroup(page, "rdgrp_slab_type", QStringLiteral("  Тип ж.б. сечения  "),
                                     {QStringLiteral("Плоская плита"), QStringLiteral("Плита по настилу")}, 2,
                                     slab_type_buttons);
    left->addWidget(rdgrp_slab_type);

    grp_bx_flat_slab = Named(new QGroupBox(QStringLiteral("Плоская плита"), page), "grp_bx_flat_slab");
    auto* flat_layout = new QFormLayout(grp_bx_flat_slab);
    lbl_h_f_flat = MakeLabel(grp_bx_flat_slab, "lbl_h_f_flat", QStringLiteral("Толщина плиты, мм:"));
    edt_h_f_flat = MakeEdit(grp_bx_flat_slab, "edt_h_f_flat");
    lbl_h_n = MakeLabel(grp_bx_flat_slab, "lbl_h_n", QStringLiteral("Зазор между плитой и полкой, мм:"));
    edt_h_n = MakeEdit(grp_bx_flat_slab, "edt_h_n");
    flat_layout->addRow(lbl_h_f_flat, edt_h_f_flat);
    flat_layout->addRow(lbl_h_n, edt_h_n);
    left->addWidget(grp_bx_flat_slab);

    grp_bx_corrugated_slab =
        Named(new QGroupBox(QStringLiteral("  Плита по настилу  "), page), "grp_bx_corrugated_slab");
    auto* corrugated_layout = new QFormLayout(grp_bx_corrugated_slab);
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
    Image1 = Named(new TPictureView(560, 200, combined), "Image1");
    Image2 = Named(new TPictureView(560, 200, combined), "Image2");
    Image2->hide();
    pg_ctrl_geom_char = Named(new QTabWidget(combined), "pg_ctrl_geom_char");
    strng_grd_compos_sect_geom_character = MakeGrid(combined, "strng_grd_compos_sect_geom_character", 7);
    strng_grd_steel_sect_geom_character = MakeGrid(combined, "strng_grd_steel_sect_geom_character", 7);
    strng_grd_concrete_sect_geom_character = MakeGrid(combined, "strng_grd_concrete_sect_geom_character", 5);
    pg_ctrl_geom_char->addTab(strng_grd_compos_sect_geom_character, QStringLiteral("Сталежелезобетонное сечение"));
    pg_ctrl_geom_char->addTab(strng_grd_steel_sect_geom_character, QStringLiteral("Стальное сечение"));
    pg_ctrl_geom_char->addTab(strng_grd_concrete_sect_geom_character, QStringLiteral("Железобетонное сечение"));
    combined_layout->addWidget(Image1, 0, Qt::AlignHCenter);
    combined_layout->addWidget(Image2, 0, Qt::AlignHCenter);
    combined_layout->addWidget(pg_ctrl_geom_char);

    page_layout->addLayout(left);
    page_layout->addWidget(combined, 1);
    return page;
}

QWidget* TDorvantMainForm::CreateResultsPage()
{
    auto* page = Named(new QWidget, "tb_results");
    auto* layout = new QVBoxLayout(page);
    strng_grd_results = MakeGrid(page, "strng_grd_results", 18);
    layout->addWidget(strng_grd_results);
    layout->addStretch(1);
    return page;
}

QWidget* TDorvantMainForm::CreateBottomBar()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = Named(new QPushButton(caption, bar), name);
        b->setAutoDefault(false);
        return b;
    };
    BtnCalculate = button("BtnCalculate", QStringLiteral("Расчёт"));
    btn_report = button("btn_report", QStringLiteral("Отчёт"));
    BtBtnExit = button("BtBtnExit", QStringLiteral("Выход"));
    btn_logger = button("btn_logger", QStringLiteral("Лог"));
    btn_logger->hide();
    rd_grp_code = MakeRadioGroup(bar, "rd_grp_code", QStringLiteral(" Свод Правил "),
                                 {QStringLiteral("СП 266.1325800.2016"), QStringLiteral("СП 35.13330.2011")}, 2,
                                 code_buttons);
    lbl_max_elem_length = MakeLabel(bar, "lbl_max_elem_length",
                                    QStringLiteral("Максимальное расстояние между расчётными сечениями:"));
    edt_max_elem_length = MakeEdit(bar, "edt_max_elem_length");
    layout->addWidget(rd_grp_code);
    layout->addWidget(lbl_max_elem_length);
    layout->addWidget(edt_max_elem_length);
    layout->addStretch(1);
    layout->addWidget(BtnCalculate);
    layout->addWidget(btn_report);
    layout->addWidget(btn_logger);
    layout->addWidget(BtBtnExit);
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { BtnCalculateClick(); });
    connect(btn_report, &QPushButton::clicked, this, [this] { ReportClick(); });
    connect(BtBtnExit, &QPushButton::clicked, this, [this] { close(); });
    return bar;
}

}  // namespace dorvant

// ---------------------------------------------------------------------------------------------------------------
// Inputs, code switch and the first showing.

namespace dorvant {

void TDorvantMainForm::ConnectInputEvents() {}

void TDorvantMainForm::InitImpactList()
{
    cmb_bx_impact->addItems({QStringLiteral("Воздействие 1a"), QStringLiteral("Воздействие 1b"),
                             QStringLiteral("Воздействие 2c"), QStringLiteral("Воздействие 2d"),
                             QStringLiteral("Воздействие: 1b + 2c + 2d")});
    cmb_bx_impact->setCurrentIndex(4);
}

void TDorvantMainForm::InitCorrugatedSheetList() {}

void TDorvantMainForm::SetControlsFromModel() {}

void TDorvantMainForm::ReadControlsToModel() {}

void TDorvantMainForm::OnControlsChange()
{
    modified_ = true;
}

void TDorvantMainForm::UpdateChoicePanels() {}

void TDorvantMainForm::ApplyCode() {}

void TDorvantMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!first_show_done_) {
        first_show_done_ = true;
        // After the window is on screen, so that the first calculation's boxes stand over it.
        QTimer::singleShot(0, this, [this] { RunGuarded(services_.messages, [this] { FormShow(); }); });
    }
}

void TDorvantMainForm::FormShow() {}

void TDorvantMainForm::chck_bx_end_beamClick() {}
void TDorvantMainForm::rdgrp_slab_typeClick() {}
void TDorvantMainForm::cmb_bx_corrugated_sheeting_part_numberChange() {}
void TDorvantMainForm::rd_grp_codeClick() {}
void TDorvantMainForm::BtBtnSteelChoiceClick() {}
void TDorvantMainForm::BtnConcreteChoiceClick() {}
void TDorvantMainForm::BtBtnRebarsChoiceClick() {}
void TDorvantMainForm::BtBtnShearStudsChoiceClick() {}
void TDorvantMainForm::BtnSteelSectionChoiceClick() {}
void TDorvantMainForm::btn_add_impactsClick() {}
void TDorvantMainForm::N8Click() {}
void TDorvantMainForm::HelpClick() {}

void TDorvantMainForm::StoreDialogInputs() {}

TModelRecords TDorvantMainForm::CurrentRecords() const
{
    TModelRecords records;
    records.main = state_;
    return records;
}

}  // namespace dorvant
