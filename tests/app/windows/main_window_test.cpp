#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/float_to_str.h"
#include "app/windows/adapters/qt_message_service.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/form_logger.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/help_form.h"
#include "app/windows/dialogs/input_dialog.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/services.h"
#include "app/windows/window_set.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/views/picture_view.h"
#include "app/windows/views/wrapping_bar.h"
#include "foundations/corrugated_sheet.h"
#include "model/model_file.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class TMainWindowTest : public TWindowTest {
public:  // the cases' tables reach these through a reference to the fixture
    TDorvantMainForm& Main() { return Windows().MainForm(); }

    template <class Widget>
    Widget* Ctl(const char* name)
    {
        return Child<Widget>(Main(), name);
    }

    QLineEdit* Edit(const char* name) { return Ctl<QLineEdit>(name); }

    // The radio button of a group's item.
    QRadioButton* Item(const char* group, int item)
    {
        const auto buttons = Ctl<QGroupBox>(group)->findChildren<QRadioButton*>();
        return item < buttons.size() ? buttons[item] : nullptr;
    }

    // Clicks the radio item as the user does.
    void ClickItem(const char* group, int item)
    {
        QRadioButton* button = Item(group, item);
        ASSERT_NE(button, nullptr);
        ClickButton(*button);
    }

    void Click(const char* button) { ClickButton(*Ctl<QAbstractButton>(button)); }

    // A check box or radio button takes the click on its mark or its text, which may be narrower than the
    // button laid out across its row: click at the mark.
    static void ClickButton(QAbstractButton& button)
    {
        const bool mark =
            qobject_cast<QCheckBox*>(&button) != nullptr || qobject_cast<QRadioButton*>(&button) != nullptr;
        const QPoint at = mark ? QPoint(std::min(8, button.width() / 2), button.height() / 2) : button.rect().center();
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
        ProcessEvents();
    }

    // The control lies whole within the part of its page that the page's scroll area shows.
    static bool InSight(QWidget& control)
    {
        QWidget* parent = control.parentWidget();
        while (parent != nullptr && qobject_cast<TPageScrollArea*>(parent) == nullptr) {
            parent = parent->parentWidget();
        }
        auto* area = qobject_cast<TPageScrollArea*>(parent);
        if (area == nullptr) {
            return control.isVisible();
        }
        const QRect shown(control.mapTo(area->viewport(), QPoint(0, 0)), control.size());
        return control.isVisible() && area->viewport()->rect().contains(shown);
    }

    void ShowPage(const char* page)
    {
        auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
        pages->setCurrentWidget(Ctl<QWidget>(page));
        ProcessEvents();
    }

    std::vector<QTableWidget*> Grids()
    {
        return {Ctl<QTableWidget>("strng_grd_compos_sect_geom_character"),
                Ctl<QTableWidget>("strng_grd_steel_sect_geom_character"),
                Ctl<QTableWidget>("strng_grd_concrete_sect_geom_character"),
                Ctl<QTableWidget>("strng_grd_results")};
    }

    bool ResultsTabVisible()
    {
        auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
        return pages->isTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")));
    }

    // Puts a display of results on screen as a calculation would: report enabled, results tab shown, values in the
    // grids, a drawn diagram.
    void FakeShownResults()
    {
        Ctl<QPushButton>("btn_report")->setEnabled(true);
        auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
        pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
        for (QTableWidget* grid : Grids()) {
            for (int row = 1; row < grid->rowCount(); ++row) {
                grid->item(row, 1)->setText(QStringLiteral("1"));
            }
        }
        Ctl<TPictureView>("img_static_scheme")->Image().fill(Qt::black);
    }

    // Every part of the shown results is gone; false when every part is still there.
    // Fails the test when the display is half cleared.
    bool DisplayCleared()
    {
        std::vector<bool> cleared;
        cleared.push_back(!Ctl<QPushButton>("btn_report")->isEnabled());
        cleared.push_back(!ResultsTabVisible());
        for (QTableWidget* grid : Grids()) {
            for (int row = 1; row < grid->rowCount(); ++row) {
                cleared.push_back(grid->item(row, 1)->text().isEmpty());
            }
        }
        const QImage& picture = Ctl<TPictureView>("img_static_scheme")->Image();
        bool all_white = true;
        for (int y = 0; y < picture.height() && all_white; ++y) {
            for (int x = 0; x < picture.width() && all_white; ++x) {
                all_white = picture.pixel(x, y) == QColor(Qt::white).rgb();
            }
        }
        cleared.push_back(all_white);
        const bool all = std::all_of(cleared.begin(), cleared.end(), [](bool b) { return b; });
        const bool none = std::none_of(cleared.begin(), cleared.end(), [](bool b) { return b; });
        EXPECT_TRUE(all || none) << "the display is half cleared";
        return all;
    }

    // Runs `during` while the modal dialog is open (from inside its event loop), then closes it; returns whether
    // it was open. Call before the command that should open it; the command then returns.
    static void WhileOpen(QDialog& dialog, bool& opened, std::function<void()> during = {}, bool accept = false)
    {
        QTimer::singleShot(0, &dialog, [&dialog, &opened, during, accept] {
            opened = dialog.isVisible();
            if (during) {
                during();
            }
            if (accept) {
                dialog.accept();
            } else {
                dialog.reject();
            }
        });
    }
};

// The main record with every field off its default: a slab on decking under SP 266, and a flat slab under SP 35
// (that code has no decking, so its slab type stays 0; the decking fields are kept all the same).
TMainCntrlsState DeckingRecordSP266()
{
    TMainCntrlsState r;
    r.span = 17885.25;
    r.trib_width_left = 0.0016;
    r.trib_width_right = 3300.5;
    r.end_beam = true;
    r.number_propping_supports = 2;
    r.SW_add_concrete = 1e-6;
    r.dead_load_first_stage = 0.75;
    r.dead_load_second_stage = 2.5;
    r.live_load = 4.25;
    r.gamma_f_st_SW = 1.06;
    r.gamma_f_concrete_SW = 1.25;
    r.gamma_f_add_concrete_SW = 1.15;
    r.gamma_f_DL_I = 1.35;
    r.gamma_f_DL_II = 1.22;
    r.gamma_f_LL = 1.4;
    r.gamma_c = 0.95;
    r.gamma_bi = 0.9;
    r.gamma_si = 0.85;
    r.sheeting_continuity_coefficient = 1.3;
    r.fact_quasi_perm_load = 0.35;
    r.impact = 2;
    r.internal_forces_type = 3;
    r.code = 0;
    r.max_elem_length = 250.5;
    r.slab_type = 1;
    r.corrugated_sheet = 7;
    r.h_f = 80.5;
    r.wider_flange_up = true;
    r.sheet_orient_along = true;
    r.h_f_flat = 120;
    r.h_n = 12.5;
    return r;
}

TMainCntrlsState FlatRecordSP35()
{
    TMainCntrlsState r = DeckingRecordSP266();
    r.span = 12000.125;
    r.trib_width_left = 2999.999;
    r.number_propping_supports = 3;
    r.live_load = 0;
    r.sheeting_continuity_coefficient = 0;
    r.impact = 1;
    r.internal_forces_type = 2;
    r.code = 1;
    r.max_elem_length = 1.5e-6;  // just above the least the field accepts
    r.slab_type = 0;
    r.corrugated_sheet = 58;
    r.h_f = 1e-6;
    r.h_n = 0.0016;
    return r;
}

// ----- The controls -----------------------------------------------------------------------------------------------

struct TControl {
    const char* name;
    const char* class_name;
    const char* caption;  // a label's, button's or group's text; nullptr: none to check
    std::vector<const char*> items = {};  // a list's items or a radio group's buttons
    const char* hint = nullptr;
};

TEST_F(TMainWindowTest, EveryControlHasItsClassCaptionItemsAndHint)
{
    ShowMainWindow();
    const std::vector<TControl> controls = {
        // Page "Расчётная схема".
        {"GrpBxTopology", "QGroupBox", "  Топология  "},
        {"lbl_span", "QLabel", "Пролёт, мм"},
        {"edt_span", "QLineEdit", nullptr},
        {"lbl_trib_width_left", "QLabel", "Расстояние до балки слева, мм"},
        {"edt_width_left", "QLineEdit", nullptr},
        {"lbl_trib_width_right", "QLabel", "Расстояние до балки справа, мм"},
        {"edt_width_right", "QLineEdit", nullptr},
        {"chck_bx_end_beam", "QCheckBox", "Крайняя балка"},
        {"lbl_number_propping_supports", "QLabel", "Монтажные опоры"},
        {"cmb_bx_number_propping_supports", "QComboBox", nullptr, {"0", "1", "2", "3"},
         "Задайте количество опор при бетонирование"},
        {"grp_bx_load_cases", "QGroupBox", "  Нормативные загружения  "},
        {"lbl_SW_steel_beam", "QLabel", "Вес стальной балки,  кН/м"},
        {"edt_SW_steel_beam", "QLineEdit", nullptr},
        {"lbl_SW_conc", "QLabel", "Вес свежеулож. бетона,  кН/м2"},
        {"edt_SW_conc", "QLineEdit", nullptr},
        {"lbl_SW_add_concrete", "QLabel", "Доп. нагр. от веса бетона,  кН/м2"},
        {"edt_SW_add_concrete", "QLineEdit", nullptr},
        {"lbl_dead_load_first_stage", "QLabel", "Монтажная  нагрузка,  кН/м2"},
        {"edt_dead_load_first_stage", "QLineEdit", nullptr},
        {"lbl_dead_load_second_stage", "QLabel", "Постоянная  нагрузка, кН/м2"},
        {"edt_dead_load_second_stage", "QLineEdit", nullptr},
        {"lbl_live_load", "QLabel", "Временная  нагрузка, кН/м2"},
        {"edt_live_load", "QLineEdit", nullptr},
        {"btn_add_impacts", "QPushButton", "Дополнительные воздействия"},
        {"GrpBxLoadsSafetyFactors", "QGroupBox", "  Коэффициенты надёжности по нагрузкам  "},
        {"lbl_gamma_f_st_SW", "QLabel", "Собственный вес стали"},
        {"edt_gamma_f_st_SW", "QLineEdit", nullptr},
        {"lbl_gamma_f_concrete_SW", "QLabel", "Свежеуложенный бетон"},
        {"edt_gamma_f_concrete_SW", "QLineEdit", nullptr},
        {"lbl_gamma_f_add_concrete_SW", "QLabel", "Доп. нагр. от веса бетона"},
        {"edt_gamma_f_add_concrete_SW", "QLineEdit", nullptr},
        {"lbl_gamma_f_DL_I", "QLabel", "Монтажная нагрузка"},
        {"edt_gamma_f_DL_I", "QLineEdit", nullptr},
        {"lbl_gamma_f_DL_II", "QLabel", "Постоянная  нагрузка"},
        {"edt_gamma_f_DL_II", "QLineEdit", nullptr},
        {"lbl_gamma_f_LL", "QLabel", "Временная  нагрузка"},
        {"edt_gamma_f_LL", "QLineEdit", nullptr},
        {"grp_bx_working_conditions_factors", "QGroupBox", " Коэффициенты условий работы "},
        {"lbl_gamma_c", "QLabel", "Композитная балка"},
        {"edt_gamma_c", "QLineEdit", nullptr},
        {"lbl_gamma_bi", "QLabel", "Бетон"},
        {"edt_gamma_bi", "QLineEdit", nullptr},
        {"lbl_gamma_si", "QLabel", "Арматура"},
        {"edt_gamma_si", "QLineEdit", nullptr},
        {"grp_bx_other_coeff", "QGroupBox", " Прочие коэффициенты "},
        {"lbl_sheeting_continuity_coefficient", "QLabel", "Учёт неразрезности настила"},
        {"edt_sheeting_continuity_coefficient", "QLineEdit", nullptr},
        {"lbl_fact_quasi_perm_load", "QLabel", "Учёт длит. части врем. нагрузки 2 стадии"},
        {"edt_fact_quasi_perm_load", "QLineEdit", nullptr},
        {"GrpBxStaticScheme", "QGroupBox", "Расчётная схема"},
        {"lblLoadCase", "QLabel", "Воздействие"},
        {"cmb_bx_impact", "QComboBox", nullptr,
         {"Воздействие 1a", "Воздействие 1b", "Воздействие 2c", "Воздействие 2d", "Воздействие: 1b + 2c + 2d"}},
        {"rd_grp_internal_forces_type", "QGroupBox", " Фактор ",
         {"Изгибающий момент, кНм       ", "Поперечная сила, кН          ", "Перемещения (нормативные), мм",
          "Сдвигающие погонные усилия, кН/м"}},
        {"img_static_scheme", "dorvant::TPictureView", nullptr},
        // Page "Сечение и материалы".
        {"GrpBxSteel", "QGroupBox", "  Сталь  "},
        {"BtBtnSteelChoice", "QPushButton", "Выбрать/изменить сталь"},
        {"pnl_steel", "QLabel", nullptr},
        {"GrpBxConcrete", "QGroupBox", "  Бетон  "},
        {"BtnConcreteChoice", "QPushButton", "Выбрать/изменить бетон"},
        {"pnl_concrete_grade", "QLabel", nullptr},
        {"GrpBxRebars", "QGroupBox", "  Арматура  "},
        {"BtBtnRebarsChoice", "QPushButton", "Выбрать/изменить арматуру"},
        {"pnl_rebar_viewer", "QLabel", nullptr},
        {"GrpBxShearStuds", "QGroupBox", "  Гибкие упоры  "},
        {"BtBtnShearStudsChoice", "QPushButton", "Выбрать/изменить упоры"},
        {"pnl_shear_stud_viewer", "QLabel", nullptr},
        {"GrpBxSteelSection", "QGroupBox", "  Стальное сечение  "},
        {"BtnSteelSectionChoice", "QPushButton", "Выбрать/изменить сечение"},
        {"pnl_steel_section_viewer", "QLabel", nullptr},
        {"rdgrp_slab_type", "QGroupBox", "  Тип ж.б. сечения  ", {"Плоская плита", "Плита по настилу"}},
        {"grp_bx_flat_slab", "QGroupBox", "Плоская плита"},
        {"lbl_h_f_flat", "QLabel", "Толщина плиты, мм:"},
        {"edt_h_f_flat", "QLineEdit", nullptr},
        {"lbl_h_n", "QLabel", "Зазор между плитой и полкой, мм:"},
        {"edt_h_n", "QLineEdit", nullptr},
        {"grp_bx_corrugated_slab", "QGroupBox", "  Плита по настилу  "},
        {"lbl_corrugated_sheet_type", "QLabel", "Марка:"},
        {"cmb_bx_corrugated_sheeting_part_number", "QComboBox", nullptr},
        {"lbl_h_f", "QLabel", "Толщина плиты над настилом, мм:"},
        {"edt_h_f", "QLineEdit", nullptr},
        {"chck_bx_wider_flange_up", "QCheckBox", " Широкие полки сверху"},
        {"chck_bx_sheet_orient_along", "QCheckBox", " Настил вдоль балки"},
        {"GroupBox6", "QGroupBox", "  Комбинированное сечение  "},
        {"Image1", "dorvant::TPictureView", nullptr},
        {"Image2", "dorvant::TPictureView", nullptr},
        {"pg_ctrl_geom_char", "QTabWidget", nullptr},
        {"strng_grd_compos_sect_geom_character", "QTableWidget", nullptr},
        {"strng_grd_steel_sect_geom_character", "QTableWidget", nullptr},
        {"strng_grd_concrete_sect_geom_character", "QTableWidget", nullptr},
        {"strng_grd_results", "QTableWidget", nullptr},
        // Below the pages.
        {"BtnCalculate", "QPushButton", "Расчёт"},
        {"btn_report", "QPushButton", "Отчёт"},
        {"BtBtnExit", "QPushButton", "Выход"},
        {"btn_logger", "QPushButton", "Лог"},
        {"rd_grp_code", "QGroupBox", " Свод Правил ", {"СП 266.1325800.2016", "СП 35.13330.2011"}},
        {"lbl_max_elem_length", "QLabel", "Максимальное расстояние между расчётными сечениями:"},
        {"edt_max_elem_length", "QLineEdit", nullptr},
    };
    for (const TControl& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = Ctl<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.class_name)) << widget->metaObject()->className();
        if (c.caption != nullptr) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                caption = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                caption = button->text();
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                caption = group->title();
            }
            EXPECT_EQ(caption, Q(c.caption));
        }
        QStringList items;
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                items << list->itemText(i);
            }
        } else {
            for (auto* button : widget->findChildren<QRadioButton*>()) {
                items << button->text();
            }
        }
        if (!c.items.empty()) {
            QStringList expected;
            for (const char* item : c.items) {
                expected << Q(item);
            }
            EXPECT_EQ(items, expected);
        }
        EXPECT_EQ(widget->toolTip(), c.hint == nullptr ? QString() : Q(c.hint));
    }

    // The decking list: every mark of the catalogue, in its order.
    QStringList marks;
    for (const std::string& mark : GetCorrugatedSheetMarks()) {
        marks << ToQString(mark);
    }
    auto* sheets = Ctl<QComboBox>("cmb_bx_corrugated_sheeting_part_number");
    ASSERT_EQ(sheets->count(), marks.size());
    for (int i = 0; i < sheets->count(); ++i) {
        EXPECT_EQ(sheets->itemText(i), marks[i]);
    }

    // The self-weight outputs: read-only, disabled, cream.
    for (const char* name : {"edt_SW_steel_beam", "edt_SW_conc"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Edit(name)->isReadOnly());
        EXPECT_FALSE(Edit(name)->isEnabled());
        EXPECT_TRUE(Edit(name)->styleSheet().contains(QStringLiteral("#FFFBF0")));
    }

    // Pages and their order; the geometry grids' pages.
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), Q("Расчётная схема"));
    EXPECT_EQ(pages->tabText(1), Q("Сечение и материалы"));
    EXPECT_EQ(pages->tabText(2), Q("Результаты расчёта"));
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("TbShtStaticScheme"));
    EXPECT_EQ(pages->widget(1)->objectName(), QStringLiteral("TbShtSectionMaterials"));
    EXPECT_EQ(pages->widget(2)->objectName(), QStringLiteral("tb_results"));
    auto* geometry = Ctl<QTabWidget>("pg_ctrl_geom_char");
    ASSERT_EQ(geometry->count(), 3);
    EXPECT_EQ(geometry->tabText(0), Q("Сталежелезобетонное сечение"));
    EXPECT_EQ(geometry->tabText(1), Q("Стальное сечение"));
    EXPECT_EQ(geometry->tabText(2), Q("Железобетонное сечение"));
    EXPECT_EQ(Ctl<QTableWidget>("strng_grd_compos_sect_geom_character")->rowCount(), 7);
    EXPECT_EQ(Ctl<QTableWidget>("strng_grd_steel_sect_geom_character")->rowCount(), 7);
    EXPECT_EQ(Ctl<QTableWidget>("strng_grd_concrete_sect_geom_character")->rowCount(), 5);

    // Menus and tool bar.
    struct TCommand {
        const char* name;
        const char* caption;
        const char* shortcut;
        const char* hint;  // the tool bar's, nullptr when not on the tool bar
    };
    const std::vector<TCommand> commands = {
        {"NNew", "Новый проект", "", "Новый проект "},
        {"NOpen", "Открыть", "Ctrl+O", "Открыть файл проекта Dorvant"},
        {"NSave", "Сохранить", "Ctrl+S", "Сохранить файл проекта Dorvant"},
        {"NSaveAs", "Сохранить как", "", "Сохранить файл проекта под другим именем"},
        {"NOutReport", "Вывод отчёта", "", "Вывод отчета в формате Word"},
        {"NExit", "Выход", "", nullptr},
        {"N8", "О программе", "", nullptr},
        {"Help", "Справка", "", nullptr},
    };
    for (const TCommand& c : commands) {
        SCOPED_TRACE(c.name);
        auto* action = Main().findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), Q(c.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        if (c.hint != nullptr) {
            EXPECT_EQ(action->toolTip(), Q(c.hint));
        }
    }
}

// Which controls are shown under each code and slab type.
TEST_F(TMainWindowTest, ControlsShownPerCodeAndSlabType)
{
    ShowMainWindow();
    struct TShown {
        const char* name;
        bool sp266_flat;
        bool sp266_decking;
        bool sp35;
    };
    const std::vector<TShown> table = {
        {"btn_add_impacts", true, true, false},
        {"lbl_sheeting_continuity_coefficient", true, true, false},
        {"edt_sheeting_continuity_coefficient", true, true, false},
        {"lbl_fact_quasi_perm_load", true, true, true},
        {"edt_fact_quasi_perm_load", true, true, true},
        {"grp_bx_flat_slab", true, false, true},
        {"grp_bx_corrugated_slab", false, true, false},
        {"Image1", true, false, true},
        {"Image2", false, true, false},
        {"rdgrp_slab_type", true, true, true},
        {"btn_logger", false, false, false},
        {"BtnCalculate", true, true, true},
    };
    const auto page_of = [this](QWidget* widget) -> QWidget* {
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            const QString name = w->objectName();
            if (name == QStringLiteral("TbShtStaticScheme") || name == QStringLiteral("TbShtSectionMaterials") ||
                name == QStringLiteral("tb_results")) {
                return w;
            }
        }
        return &Main();
    };
    const auto check = [&](const char* variant, bool TShown::*shown, bool decking_item_shown) {
        SCOPED_TRACE(variant);
        for (const TShown& row : table) {
            auto* widget = Ctl<QWidget>(row.name);
            EXPECT_EQ(widget->isVisibleTo(page_of(widget)), row.*shown) << row.name;
        }
        EXPECT_EQ(Item("rdgrp_slab_type", 1)->isVisibleTo(page_of(Item("rdgrp_slab_type", 1))), decking_item_shown);
    };
    check("SP 266, flat slab", &TShown::sp266_flat, true);
    ClickItem("rdgrp_slab_type", 1);
    check("SP 266, slab on decking", &TShown::sp266_decking, true);
    ClickItem("rd_grp_code", 1);
    check("SP 35", &TShown::sp35, false);
    ClickItem("rd_grp_code", 0);
    check("SP 266 again", &TShown::sp266_flat, true);
}

// ----- Layout: no clipped text, every grid whole, the window on a 1366 x 768 screen ---------------------------------

// Every visible text of the window is drawn whole: labels, buttons, lists and group titles at least as wide as
// they ask to be, tab captions unelided, edit texts inside their edits, grid columns as wide as their texts and no
// grid in need of a scroll bar.
void ExpectNoClippedText(QWidget& window, const std::string& where)
{
    SCOPED_TRACE(where);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &window) {
            continue;
        }
        const std::string name = w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name << " " << ToUtf8(label->text());
        } else if (label != nullptr && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << name << " " << ToUtf8(label->text());
            EXPECT_GE(label->height(), label->sizeHint().height()) << name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button != nullptr && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << name << " " << ToUtf8(button->text());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            EXPECT_GE(list->width(), list->sizeHint().width()) << name;
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(group->width(), group->minimumSizeHint().width()) << name << " " << ToUtf8(group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << name;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const int text_width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            EXPECT_LE(text_width + 8, edit->width()) << name << " " << ToUtf8(edit->text());
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                for (int row = 0; row < grid->rowCount(); ++row) {
                    const QTableWidgetItem* item = grid->item(row, col);
                    if (item == nullptr) {
                        continue;
                    }
                    QFont font = item->font();
                    font.setBold(true);
                    EXPECT_GE(grid->columnWidth(col), QFontMetrics(font).horizontalAdvance(item->text()) + 6)
                        << name << " row " << row << " col " << col << " " << ToUtf8(item->text());
                }
            }
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << name;
            EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height()) << name;
        }
    }
}

TEST_F(TMainWindowTest, NoTextClippedOnAnyPageOrWindow)
{
    ShowMainWindow();
    TDorvantMainForm& main = Main();
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    auto* geometry = Ctl<QTabWidget>("pg_ctrl_geom_char");
    // Long texts as the results will write them: a long caption and a long value in every grid.
    for (QTableWidget* grid : Grids()) {
        grid->item(0, 0)->setText(Q("Геометрические характеристики"));
        grid->item(grid->rowCount() - 1, 0)->setText(Q("Момент сопротивления крайних волокон в.полки, мм3"));
        grid->item(1, 1)->setText(QStringLiteral("123456789012,35"));
    }
    Ctl<QTableWidget>("strng_grd_results")
        ->item(9, 0)
        ->setText(Q("На действие изгибающих моментов (жёсткопластический материал), пункт 6.2.1.6:"));
    ProcessEvents();

    const QSize size = main.size();
    const auto every_page = [&](const std::string& variant) {
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            for (int g = 0; g < geometry->count(); ++g) {
                geometry->setCurrentIndex(g);
                ProcessEvents();
                ExpectNoClippedText(main, variant + ", page " + std::to_string(page) + "." + std::to_string(g));
            }
        }
        // As large as its contents on a desktop screen, and so on a 1366 x 768 screen with its frame.
        EXPECT_EQ(main.size(), main.sizeHint()) << variant;
        EXPECT_LE(main.width(), 1366 - 12) << variant;
        EXPECT_LE(main.height(), 768 - 36) << variant;
        // The same size under both codes and slab types.
        EXPECT_EQ(main.size(), size) << variant;
    };
    every_page("SP 266, flat slab");
    ClickItem("rdgrp_slab_type", 1);
    Click("chck_bx_end_beam");
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    every_page("SP 266, slab on decking, end beam");
    ClickItem("rd_grp_code", 1);
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    every_page("SP 35");

    EXPECT_EQ(Ctl<TPictureView>("img_static_scheme")->size(), QSize(1048, 214));

    // The other nine windows, as far as they are built.
    std::vector<QWidget*> others = {&Windows().ConcreteForm(), &Windows().RebarForm(), &Windows().StudForm(),
                                    &Windows().LoggerForm(),   &Windows().SteelForm(), &Windows().AddImpactsForm(),
                                    &Windows().HelpForm(),     &Windows().SteelSectionForm(),
                                    &Windows().AboutForm()};
    for (QWidget* window : others) {
        window->show();
        ProcessEvents();
        ExpectNoClippedText(*window, window->windowTitle().toStdString());
        window->hide();
    }
}

// The window on screens of several sizes (each an area less a task bar): with its frame it fits the area. On a small
// screen its pages scroll, and every control of every page can be scrolled into sight; the buttons below the pages
// stay in the window. From 1366 x 768 up it is as large as its contents and no page scrolls.
TEST_F(TMainWindowTest, FitsSmallScreensWithItsPagesScrolling)
{
    const struct {
        const char* what;
        QRect area;
        bool scrolls;
    } cases[] = {
        {"1280 x 720, or 1920 x 1080 at 150 %", QRect(0, 0, 1280, 680), true},
        {"1366 x 768", QRect(0, 0, 1366, 728), false},
        {"1920 x 1200", QRect(0, 0, 1920, 1160), false},
    };
    ShowMainWindow();
    TDorvantMainForm& main = Main();
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        main.FitToArea(c.area);
        ProcessEvents();
        // With the frame the window manager put round it: borders and title bar.
        const QSize frame = main.frameGeometry().size() - main.size();
        EXPECT_LE(main.width() + frame.width(), c.area.width());
        EXPECT_LE(main.height() + frame.height(), c.area.height());
        EXPECT_EQ(main.size() == main.sizeHint(), !c.scrolls);
        for (const char* button : {"BtnCalculate", "btn_report", "BtBtnExit"}) {
            QWidget* control = Ctl<QWidget>(button);
            EXPECT_TRUE(main.rect().contains(QRect(control->mapTo(&main, QPoint(0, 0)), control->size()))) << button;
        }
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            ProcessEvents();
            auto* area = pages->widget(page)->findChild<TPageScrollArea*>();
            ASSERT_NE(area, nullptr);
            const bool bars = area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
            if (!c.scrolls) {
                EXPECT_FALSE(bars) << "page " << page;
            }
            for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
                const bool input = qobject_cast<QLineEdit*>(control) != nullptr ||
                                   qobject_cast<QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<QComboBox*>(control) != nullptr;
                if (!input || !control->isVisibleTo(area->widget())) {
                    continue;
                }
                area->BringIntoSight(*control);
                EXPECT_TRUE(InSight(*control)) << ToUtf8(control->objectName()) << " on page " << page;
            }
        }
    }
}

// Maximized, the window covers the available area as any maximized window does (no maximum size of its own holds it
// back, which a window manager would keep), and its pages keep their natural layout at their top left with no scroll
// bar; shown normally again, it has its size from before.
TEST_F(TMainWindowTest, MaximizedCoversTheAreaWithItsPagesInTheirNaturalLayout)
{
    ShowMainWindow();
    TDorvantMainForm& main = Main();
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    const auto scroll_of = [pages](int page) { return pages->widget(page)->findChild<TPageScrollArea*>(); };
    // At its natural size every page fills the window, the narrower ones stretched as far as the largest.
    std::vector<QSize> natural_layout;
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        pages->setCurrentIndex(page);
        ProcessEvents();
        const TPageScrollArea* scroll = scroll_of(page);
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->Contents().size(), scroll->viewport()->size());
        natural_layout.push_back(scroll->Contents().size());
    }
    const QSize normal = main.size();
    const QRect area = main.screen()->availableGeometry();
    main.showMaximized();
    ProcessEvents();
    EXPECT_EQ(main.frameGeometry(), area);
    EXPECT_GE(main.maximumWidth(), main.width());
    EXPECT_GE(main.maximumHeight(), main.height());
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        pages->setCurrentIndex(page);
        ProcessEvents();
        const TPageScrollArea* scroll = scroll_of(page);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        const QWidget& contents = scroll->Contents();
        EXPECT_EQ(contents.size(), natural_layout[static_cast<std::size_t>(page)]);
        EXPECT_EQ(contents.mapTo(scroll->viewport(), QPoint(0, 0)), QPoint(0, 0));
        EXPECT_LT(contents.width(), scroll->viewport()->width());
    }
    main.showNormal();
    ProcessEvents();
    EXPECT_EQ(main.size(), normal);
}

// The least size the window can be dragged down to keeps the bottom bar and a usable part of a page in sight (a
// client area at least 400 px high, its page at least 200 px), but it is never more than the screen's available
// area leaves beside the window's frame.
TEST_F(TMainWindowTest, LeastSizeKeepsTheBottomBarAndAPartOfAPageWithinTheScreen)
{
    ShowMainWindow();
    TDorvantMainForm& main = Main();
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    const struct {
        const char* what;
        QRect area;
        bool room;  // for the least height
    } cases[] = {
        {"1280 x 720 less a task bar", QRect(0, 0, 1280, 680), true},
        {"1366 x 768 less a task bar", QRect(0, 0, 1366, 728), true},
        {"a screen lower and narrower than the least size", QRect(0, 0, 1000, 380), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        main.FitToArea(c.area);
        ProcessEvents();
        const QSize frame = main.frameGeometry().size() - main.size();
        const QSize least = main.minimumSize();
        EXPECT_LE(least.width() + frame.width(), c.area.width());
        EXPECT_LE(least.height() + frame.height(), c.area.height());
        main.resize(1, 1);
        ProcessEvents();
        EXPECT_EQ(main.size(), least);
        if (!c.room) {
            continue;
        }
        EXPECT_GE(least.height(), 400);
        for (const char* name : {"BtnCalculate", "btn_report", "BtBtnExit", "rd_grp_code", "edt_max_elem_length"}) {
            QWidget* control = Ctl<QWidget>(name);
            EXPECT_TRUE(main.rect().contains(QRect(control->mapTo(&main, QPoint(0, 0)), control->size()))) << name;
        }
        EXPECT_GE(pages->currentWidget()->findChild<TPageScrollArea*>()->viewport()->height(), 200);
    }
}

// The controls of the bottom bar lie whole in the window, none over another, the caption of the section distance
// read whole (on one line or two).
void ExpectBottomBarWhole(TDorvantMainForm& main)
{
    std::vector<QRect> places;
    for (const char* name : {"rd_grp_code", "lbl_max_elem_length", "edt_max_elem_length", "BtnCalculate", "btn_report",
                             "BtBtnExit"}) {
        auto* control = main.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const QRect place(control->mapTo(&main, QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_TRUE(main.rect().contains(place)) << name;
        for (const QRect& other : places) {
            EXPECT_FALSE(place.intersects(other)) << name;
        }
        places.push_back(place);
    }
    auto* caption = main.findChild<QLabel*>(QStringLiteral("lbl_max_elem_length"));
    if (caption->wordWrap()) {
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
    } else {
        EXPECT_GE(caption->width(), caption->sizeHint().width());
    }
    EXPECT_EQ(caption->text(), Q("Максимальное расстояние между расчётными сечениями:"));
}

// Every window fits small screens less a task bar with its frame: 1280 x 720, 1024 x 600, a 1366 x 768 laptop at
// 125 % (1093 x 614) and 1280 x 720 at 200 % (640 x 360, less a task bar of 40 screen pixels: 640 x 340). The about,
// log and additional-impacts windows are shown at the size they ask for; the input dialogs and the help window are
// fitted to the area. An input dialog's fields then scroll above its buttons: every control can be brought into sight,
// the buttons stay whole in the dialog, Tab goes through the fields before the buttons, and a field reached by Tab or
// Shift+Tab comes into sight with its caption. The main window's bottom bar keeps its controls and caption whole, its
// caption on two lines or the commands in a second row where the window is narrow.
TEST_F(TMainWindowTest, EveryWindowFitsASmallScreen)
{
    ShowMainWindow();
    TDorvantMainForm& main = Main();
    // Room for a window manager's frame round a dialog shown at its own size: borders and title bar.
    const QSize usual_frame(8, 40);
    const std::vector<QWidget*> own_size = {&Windows().LoggerForm(), &Windows().AddImpactsForm(),
                                            &Windows().AboutForm()};
    const std::vector<TInputDialog*> input_dialogs = {&Windows().ConcreteForm(), &Windows().RebarForm(),
                                                      &Windows().SteelForm(), &Windows().SteelSectionForm(),
                                                      &Windows().StudForm()};
    const struct {
        const char* what;
        QRect area;
        bool caption_wrapped;  // at the size the main window is first given
        bool two_rows;         // the same
        int least_page;        // px, the least height of a page at the main window's least size
    } cases[] = {
        {"1280 x 720", QRect(0, 0, 1280, 680), false, false, 200},
        {"1024 x 600", QRect(0, 0, 1024, 560), true, false, 200},
        {"1366 x 768 at 125 %", QRect(0, 0, 1093, 574), false, false, 200},
        {"1280 x 720 at 200 %", QRect(0, 0, 640, 340), true, true, 100},
    };
    const auto frame_of = [](const QWidget& window) { return window.frameGeometry().size() - window.size(); };
    const auto expect_fits = [](const QWidget& window, QSize frame, QRect area) {
        EXPECT_LE(window.width() + frame.width(), area.width());
        EXPECT_LE(window.height() + frame.height(), area.height());
    };
    // Tab (or Shift+Tab) from «Закрыть» round the dialog back to it: each control of the fields reached comes into
    // sight, an edit with the label that names it («edt_X» and «lbl_X»); the controls in their Tab order.
    const auto tab_round = [](TInputDialog& dialog, QPushButton& close, bool forward) {
        std::vector<QWidget*> order;
        close.setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        for (int step = 0; step < 100; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            ProcessEvents();
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || focused == &close) {
                break;
            }
            order.push_back(focused);
            const std::string name = ToUtf8(focused->objectName());
            EXPECT_TRUE(InSight(*focused)) << name;
            if (name.rfind("edt_", 0) == 0) {
                const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lbl_") + focused->objectName().mid(4));
                if (label != nullptr && label->isVisible()) {
                    EXPECT_TRUE(InSight(*const_cast<QLabel*>(label))) << "the caption of " << name;
                }
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), &close) << "Tab comes round";
        return order;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* window : own_size) {
            SCOPED_TRACE(ToUtf8(window->windowTitle()));
            window->show();
            ProcessEvents();
            expect_fits(*window, usual_frame, c.area);
            window->hide();
        }

        for (TInputDialog* dialog : input_dialogs) {
            SCOPED_TRACE(ToUtf8(dialog->windowTitle()));
            dialog->show();
            dialog->FitToArea(c.area);
            ProcessEvents();
            ProcessEvents();
            expect_fits(*dialog, frame_of(*dialog), c.area);
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed size";
            ExpectNoClippedText(*dialog, ToUtf8(dialog->windowTitle()));
            auto* area = dialog->findChild<TPageScrollArea*>();
            ASSERT_NE(area, nullptr);
            std::vector<QPushButton*> buttons;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                EXPECT_FALSE(area->isAncestorOf(button)) << ToUtf8(button->text());
                EXPECT_TRUE(dialog->rect().contains(QRect(button->mapTo(dialog, QPoint(0, 0)), button->size())))
                    << ToUtf8(button->text());
                buttons.push_back(button);
            }
            ASSERT_EQ(buttons.size(), 3u);
            // The field beside the buttons (the steel's reliability factor) keeps clear of them.
            const auto place = [dialog](const QWidget& w) { return QRect(w.mapTo(dialog, QPoint(0, 0)), w.size()); };
            for (QWidget* beside : dialog->findChildren<QWidget*>()) {
                if ((qobject_cast<QLabel*>(beside) != nullptr || qobject_cast<QLineEdit*>(beside) != nullptr) &&
                    beside->isVisible() && !area->isAncestorOf(beside)) {
                    for (const QPushButton* button : buttons) {
                        EXPECT_FALSE(place(*beside).intersects(place(*button))) << ToUtf8(beside->objectName());
                    }
                }
            }
            QPushButton& close = *buttons.back();
            ASSERT_EQ(close.text(), Q("Закрыть"));
            QApplication::setActiveWindow(dialog);
            // Each page of a dialog with pages.
            auto* pages = dialog->findChild<QTabWidget*>();
            for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
                SCOPED_TRACE("page " + std::to_string(page));
                if (pages != nullptr) {
                    pages->setCurrentIndex(page);
                    ProcessEvents();
                }
                for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
                    if (control->focusPolicy() == Qt::NoFocus || !control->isVisible()) {
                        continue;
                    }
                    area->BringIntoSight(*control);
                    EXPECT_TRUE(InSight(*control)) << ToUtf8(control->objectName());
                }
                const std::vector<QWidget*> forward = tab_round(*dialog, close, true);
                ASSERT_GE(forward.size(), 3u);
                // The fields first, then «Применить» and «Отменить» (and «Закрыть», where Tab started).
                EXPECT_EQ(forward[forward.size() - 2], buttons[0]);
                EXPECT_EQ(forward[forward.size() - 1], buttons[1]);
                EXPECT_TRUE(area->isAncestorOf(forward[0])) << "Tab from «Закрыть» goes to the first field";
                tab_round(*dialog, close, false);
            }
            if (pages != nullptr) {
                pages->setCurrentIndex(0);
            }
            dialog->hide();
        }

        THelpForm& help = Windows().HelpForm();
        help.show();
        help.FitToArea(c.area);
        ProcessEvents();
        expect_fits(help, frame_of(help), c.area);
        help.hide();

        // The main window at the size it is given there, and at its least size.
        main.FitToArea(c.area);
        ProcessEvents();
        ProcessEvents();
        expect_fits(main, frame_of(main), c.area);
        EXPECT_EQ(Ctl<TWrappingBar>("bottom_bar")->CaptionWrapped(), c.caption_wrapped);
        EXPECT_EQ(Ctl<TWrappingBar>("bottom_bar")->InTwoRows(), c.two_rows);
        ExpectBottomBarWhole(main);
        ExpectNoClippedText(main, "main window");
        main.resize(1, 1);
        ProcessEvents();
        ProcessEvents();
        expect_fits(main, frame_of(main), c.area);
        EXPECT_TRUE(Ctl<TWrappingBar>("bottom_bar")->InTwoRows());
        ExpectBottomBarWhole(main);
        const auto* page = Ctl<QTabWidget>("pg_cntrl_main")->currentWidget()->findChild<TPageScrollArea*>();
        EXPECT_GE(page->viewport()->height(), c.least_page);
        main.FitToArea(main.screen()->availableGeometry());
        ProcessEvents();
        ProcessEvents();
        EXPECT_FALSE(Ctl<TWrappingBar>("bottom_bar")->CaptionWrapped());
    }
}

// Focus that enters a page by the keyboard from outside it, on the window at its least size, brings the control it
// reaches into sight with its caption, wherever the page was scrolled: Shift+Tab from «Расчёт» below the pages to a
// page's last control, Tab from the tab bar to its first. The page's scroll area is no Tab stop of its own.
TEST_F(TMainWindowTest, FocusEnteringAPageByTheKeyboardBringsTheControlIntoSight)
{
    ShowMainWindow();
    Main().FitToArea(QRect(0, 0, 1024, 560));
    Main().resize(1, 1);
    ProcessEvents();
    QApplication::setActiveWindow(&Main());
    struct Case {
        const char* page;
        bool from_tab_bar;  // else Shift+Tab from «Расчёт»
        // The control the focus goes to (one of them: the toolkit chooses the item of a radio group).
        std::function<std::vector<QWidget*>()> targets;
        const char* caption;  // none for a control that carries its own text
        const char* group;    // the group box whose title names the control, none when it stands in none
    };
    const auto control = [this](const char* name) {
        return [this, name] { return std::vector<QWidget*>{Ctl<QWidget>(name)}; };
    };
    const Case cases[] = {
        {"TbShtStaticScheme", false,
         [this] {
             std::vector<QWidget*> items;
             for (int item = 0; item < 4; ++item) {
                 items.push_back(Item("rd_grp_internal_forces_type", item));
             }
             return items;
         },
         nullptr, "rd_grp_internal_forces_type"},
        {"TbShtStaticScheme", true, control("edt_span"), "lbl_span", "GrpBxTopology"},
        // The grid of the geometry page in front, at the page's bottom right.
        {"TbShtSectionMaterials", false, control("strng_grd_compos_sect_geom_character"), nullptr, nullptr},
        {"TbShtSectionMaterials", true, control("BtnSteelSectionChoice"), nullptr, "GrpBxSteelSection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.from_tab_bar ? ", Tab from the tab bar" : ", Shift+Tab from Расчёт"));
        ShowPage(c.page);
        const std::vector<QWidget*> targets = c.targets();
        auto* area = Ctl<QWidget>(c.page)->findChild<TPageScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
        // Scrolled to the far corner from the control: to the end from the top left one, to the start from the last.
        const int far = c.from_tab_bar ? 1 : 0;
        area->horizontalScrollBar()->setValue(far * area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(far * area->verticalScrollBar()->maximum());
        ProcessEvents();
        for (QWidget* target : targets) {
            ASSERT_FALSE(InSight(*target));
        }
        QWidget* start = c.from_tab_bar ? static_cast<QWidget*>(Ctl<QTabWidget>("pg_cntrl_main")->tabBar())
                                        : Ctl<QWidget>("BtnCalculate");
        start->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        QTest::keyClick(start, Qt::Key_Tab, c.from_tab_bar ? Qt::NoModifier : Qt::ShiftModifier);
        ProcessEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(std::find(targets.begin(), targets.end(), focused), targets.end())
            << (focused != nullptr ? focused->metaObject()->className() : "no control");
        EXPECT_TRUE(InSight(*focused));
        if (c.caption != nullptr) {
            EXPECT_TRUE(InSight(*Ctl<QLabel>(c.caption)));
        }
        if (c.group != nullptr) {
            // The group's title, above its contents.
            auto* group = Ctl<QGroupBox>(c.group);
            const QPoint title = group->mapTo(area->viewport(), QPoint(0, 0));
            EXPECT_TRUE(area->viewport()->rect().contains(title)) << c.group;
            EXPECT_TRUE(area->viewport()->rect().contains(title + QPoint(0, group->contentsRect().top())))
                << c.group;
        }
    }
}

// A dialog shown again comes back exactly where it was when it was closed: where it first opened, or where the user
// moved it (a move by the window system, as a drag of its title bar). Its first showing centres it on the screen.
TEST_F(TMainWindowTest, ADialogReopensWhereItWasClosed)
{
    ShowMainWindow();
    ShowPage("TbShtSectionMaterials");
    struct Case {
        const char* what;
        QDialog* dialog;
        std::function<void()> open;
    };
    const auto button = [this](const char* name) { return [this, name] { Click(name); }; };
    const Case cases[] = {
        {"steel section", &Windows().SteelSectionForm(), button("BtnSteelSectionChoice")},
        {"steel", &Windows().SteelForm(), button("BtBtnSteelChoice")},
        {"concrete", &Windows().ConcreteForm(), button("BtnConcreteChoice")},
        {"rebar", &Windows().RebarForm(), button("BtBtnRebarsChoice")},
        {"studs", &Windows().StudForm(), button("BtBtnShearStudsChoice")},
        {"about", &Windows().AboutForm(), [this] { Main().findChild<QAction*>(QStringLiteral("N8"))->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog& dialog = *c.dialog;
        // Opens the dialog, runs `during` while it is open, then closes it; the dialog's place while it was open.
        const auto place_when_open = [&](const std::function<void()>& during) {
            QRect place;
            bool opened = false;
            WhileOpen(dialog, opened, [&] {
                ProcessEvents();
                if (during) {
                    during();
                    ProcessEvents();
                }
                place = dialog.geometry();
            });
            c.open();
            ProcessEvents();
            EXPECT_TRUE(opened);
            return place;
        };
        const QRect first = place_when_open({});
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(std::abs(first.center().x() - screen.center().x()), 1);
        EXPECT_EQ(place_when_open({}), first);
        EXPECT_EQ(place_when_open({}), first);
        const QPoint moved_to = dialog.frameGeometry().topLeft() + QPoint(-150, 70);
        const QRect moved = place_when_open([&] { dialog.windowHandle()->setFramePosition(moved_to); });
        EXPECT_EQ(moved.topLeft(), first.topLeft() + QPoint(-150, 70));
        EXPECT_EQ(place_when_open({}), moved);
    }
    // The additional-impacts window, shown without blocking, comes back alike.
    QDialog& impacts = Windows().AddImpactsForm();
    Click("btn_add_impacts");
    ProcessEvents();
    const QRect first = impacts.geometry();
    impacts.windowHandle()->setFramePosition(impacts.frameGeometry().topLeft() + QPoint(120, -60));
    ProcessEvents();
    const QRect moved = impacts.geometry();
    EXPECT_EQ(moved.topLeft(), first.topLeft() + QPoint(120, -60));
    impacts.close();
    ProcessEvents();
    Click("btn_add_impacts");
    ProcessEvents();
    EXPECT_EQ(impacts.geometry(), moved);
}

// The grids fit their texts whenever they change, and never need a scroll bar.
TEST_F(TMainWindowTest, GridsGrowWithTheirTexts)
{
    ShowMainWindow();
    ShowPage("TbShtSectionMaterials");
    auto* grid = Ctl<QTableWidget>("strng_grd_steel_sect_geom_character");
    const int before = grid->columnWidth(0);
    const QString caption = Q("Момент сопротивления крайних волокон в.полки и ещё длиннее, мм3");
    grid->item(3, 0)->setText(caption);
    QFont bold = grid->font();
    bold.setBold(true);
    EXPECT_GE(grid->columnWidth(0), QFontMetrics(bold).horizontalAdvance(caption));
    EXPECT_GT(grid->columnWidth(0), before);
    grid->setRowCount(9);
    ProcessEvents();
    EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height());
}

// ----- Transfers between the record and the controls --------------------------------------------------------------

// The first showing's loading sequence puts the record into the controls and reads it back unchanged, quietly.
TEST_F(TMainWindowTest, FirstShowingKeepsALoadedRecord)
{
    for (const TMainCntrlsState& record : {DeckingRecordSP266(), FlatRecordSP35()}) {
        SCOPED_TRACE(record.code);
        MakeWindows();
        Main().LoadState(record);
        messages_.Clear();
        ShowMainWindow();
        EXPECT_EQ(Main().State(), record);
        // No field is refused (the calculation itself may decline such a beam with its own message).
        for (const auto& message : messages_.Messages()) {
            EXPECT_EQ(message.caption.find("Недопустимое числовое значение"), std::string::npos) << message.text;
        }
        EXPECT_TRUE(Item("rd_grp_code", record.code)->isChecked());
        EXPECT_EQ(Item("rdgrp_slab_type", 1)->isHidden(), record.code == 1);
    }
}

TEST_F(TMainWindowTest, RecordToControlsToRecordKeepsEveryField)
{
    ShowMainWindow();
    for (const TMainCntrlsState& record : {DeckingRecordSP266(), FlatRecordSP35(), DeckingRecordSP266()}) {
        SCOPED_TRACE(record.code);
        messages_.Clear();
        Main().LoadState(record);
        Main().ApplyCode();
        Main().SetControlsFromModel();
        Main().LoadState(TMainCntrlsState{});
        Main().ReadControlsToModel();
        // The fields hidden for the record's code and slab type are not read: the record keeps its own.
        TMainCntrlsState expected = record;
        const TMainCntrlsState defaults;
        if (record.code == 1) {
            expected.sheeting_continuity_coefficient = defaults.sheeting_continuity_coefficient;
        }
        if (record.slab_type == 0) {
            expected.h_f = defaults.h_f;
        } else {
            expected.h_f_flat = defaults.h_f_flat;
            expected.h_n = defaults.h_n;
        }
        EXPECT_EQ(Main().State(), expected);
        EXPECT_TRUE(messages_.Messages().empty());
    }
    // Numbers in the general format with the user's decimal separator.
    EXPECT_EQ(Edit("edt_span")->text(), ToQString(FloatToStr(17885.25)));
    EXPECT_EQ(Edit("edt_SW_add_concrete")->text(), QStringLiteral("1E-6"));
    EXPECT_EQ(Edit("edt_width_left")->text(), ToQString("0" + std::string(1, DecimalSeparator()) + "0016"));
    EXPECT_EQ(Edit("edt_h_f_flat")->text(), QStringLiteral("120"));
    EXPECT_EQ(Ctl<QComboBox>("cmb_bx_corrugated_sheeting_part_number")->currentIndex(), 7);
    EXPECT_EQ(Ctl<QComboBox>("cmb_bx_impact")->currentIndex(), 2);
    EXPECT_TRUE(Item("rd_grp_internal_forces_type", 3)->isChecked());
    EXPECT_TRUE(Ctl<QGroupBox>("grp_bx_corrugated_slab")->isVisibleTo(Ctl<QWidget>("TbShtSectionMaterials")));
    EXPECT_TRUE(Ctl<QCheckBox>("chck_bx_end_beam")->isChecked());
    EXPECT_EQ(Ctl<QLabel>("lbl_trib_width_left")->text(), Q("Свес плиты, мм:"));
}

// The fields in the order of reading, each as a copy from one record into another.
using TFieldCopy = std::function<void(TMainCntrlsState&, const TMainCntrlsState&)>;
#define FIELD(f) [](TMainCntrlsState& to, const TMainCntrlsState& from) { to.f = from.f; }
const std::vector<TFieldCopy> kReadingOrder = {
    FIELD(span), FIELD(trib_width_left), FIELD(trib_width_right), FIELD(end_beam), FIELD(number_propping_supports),
    FIELD(SW_add_concrete), FIELD(dead_load_first_stage), FIELD(dead_load_second_stage), FIELD(live_load),
    FIELD(gamma_f_st_SW), FIELD(gamma_f_concrete_SW), FIELD(gamma_f_add_concrete_SW), FIELD(gamma_f_DL_I),
    FIELD(gamma_f_DL_II), FIELD(gamma_f_LL), FIELD(gamma_c), FIELD(gamma_bi), FIELD(gamma_si),
    FIELD(sheeting_continuity_coefficient), FIELD(fact_quasi_perm_load), FIELD(impact), FIELD(internal_forces_type),
    FIELD(code), FIELD(max_elem_length), FIELD(slab_type), FIELD(h_f), FIELD(corrugated_sheet),
    FIELD(wider_flange_up), FIELD(sheet_orient_along), FIELD(h_f_flat), FIELD(h_n)};
#undef FIELD

// A refused field: its box names the label's caption; the fields read before it are stored, it and the fields
// after it keep their values. A field hidden for the code or the slab type (the decking thickness under a flat
// slab, the sheeting coefficient under SP 35) is neither read nor checked: the reading goes on past it, and the
// record keeps its value.
TEST_F(TMainWindowTest, ReadingStopsAtTheFirstBadFieldWithItsBox)
{
    struct TCase {
        const char* edit;
        std::size_t position;  // in the order of reading
        const char* text;
        const char* label;
        const char* message;
        std::function<bool(int code)> hidden = [](int) { return false; };
    };
    const std::vector<TCase> cases = {
        {"edt_span", 0, "0", "Пролёт, мм",
         "Заданное значение (0) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"},
        // The end-beam box was checked by the transfer: the labels carry their colon now.
        {"edt_width_right", 2, "12a", "Расстояние до балки справа, мм:",
         "Строка (12a) не может быть преобразована в число"},
        {"edt_live_load", 8, "-1", "Временная  нагрузка, кН/м2",
         "Заданное значение (-1) выходит за рамки допустимого диапазона (0 : +1e16)"},
        {"edt_gamma_f_LL", 14, "1 . 3x", "Временная  нагрузка", "Строка (1.3x) не может быть преобразована в число"},
        // The working-condition factors and the section distance divide the calculation: above 1e-6.
        {"edt_gamma_c", 15, "0", "Композитная балка",
         "Заданное значение (0) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"},
        {"edt_gamma_si", 17, "1e-300", "Арматура",
         "Заданное значение (1e-300) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"},
        {"edt_sheeting_continuity_coefficient", 18, "-0,5", "Учёт неразрезности настила",
         "Заданное значение (-0.5) выходит за рамки допустимого диапазона (0 : +1e16)",
         [](int code) { return code == 1; }},
        {"edt_max_elem_length", 23, "abc", "Максимальное расстояние между расчётными сечениями:",
         "Строка (abc) не может быть преобразована в число"},
        {"edt_max_elem_length", 23, "0", "Максимальное расстояние между расчётными сечениями:",
         "Заданное значение (0) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"},
        {"edt_h_f", 25, "-95", "Толщина плиты над настилом, мм:",
         "Заданное значение (-95) выходит за рамки допустимого диапазона (0 : +1e16)", [](int) { return true; }},
        {"edt_h_n", 30, "1e999", "Зазор между плитой и полкой, мм:",
         "Заданное значение (1e999) выходит за рамки допустимого диапазона (0 : +1e16)"},
    };
    for (const int code : {0, 1}) {
        MakeWindows();
        ShowMainWindow();
        TMainCntrlsState shown = DeckingRecordSP266();  // what the controls hold: every field off its default
        shown.slab_type = 0;  // a flat slab: the decking group is hidden
        shown.code = code;
        Main().LoadState(shown);
        Main().ApplyCode();
        Main().SetControlsFromModel();
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " under code " + std::to_string(code));
            QLineEdit* edit = Edit(c.edit);
            const QString good = edit->text();
            edit->setText(Q(c.text));
            const TMainCntrlsState before;  // the record before reading: the defaults
            Main().LoadState(before);
            messages_.Clear();
            TMainCntrlsState expected = before;
            if (c.hidden(code)) {
                // Every field read but the hidden ones, which keep the record's values.
                EXPECT_NO_THROW(Main().ReadControlsToModel());
                EXPECT_TRUE(messages_.Messages().empty());
                for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
                    kReadingOrder[i](expected, shown);
                }
                expected.h_f = before.h_f;  // hidden under the flat slab in every case
                if (code == 1) {
                    expected.sheeting_continuity_coefficient = before.sheeting_continuity_coefficient;
                }
                EXPECT_EQ(Main().State(), expected);
                edit->setText(good);
                continue;
            }
            EXPECT_THROW(Main().ReadControlsToModel(), InputRejected);
            ASSERT_EQ(messages_.Messages().size(), 1u);
            EXPECT_EQ(messages_.Messages()[0].caption,
                      "Недопустимое числовое значение в поле \"" + std::string(c.label) + "\"");
            EXPECT_EQ(messages_.Messages()[0].text, c.message);
            EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
            for (std::size_t i = 0; i < c.position; ++i) {
                kReadingOrder[i](expected, shown);
            }
            if (code == 1 && c.position > 18) {
                expected.sheeting_continuity_coefficient = before.sheeting_continuity_coefficient;
            }
            if (c.position > 25) {
                expected.h_f = before.h_f;
            }
            EXPECT_EQ(Main().State(), expected);
            edit->setText(good);
        }
        // An empty load is 0.
        Edit("edt_live_load")->setText(QString());
        messages_.Clear();
        Main().ReadControlsToModel();
        EXPECT_EQ(Main().State().live_load, 0.0);
        EXPECT_TRUE(messages_.Messages().empty());
    }
}

// The overhang of an end beam names its field with its own caption; the labels gain their colon at the first
// change of the box.
TEST_F(TMainWindowTest, EndBeamRenamesTheLeftWidth)
{
    ShowMainWindow();
    auto* left = Ctl<QLabel>("lbl_trib_width_left");
    auto* right = Ctl<QLabel>("lbl_trib_width_right");
    EXPECT_EQ(left->text(), Q("Расстояние до балки слева, мм"));
    EXPECT_EQ(right->text(), Q("Расстояние до балки справа, мм"));
    Click("chck_bx_end_beam");
    EXPECT_EQ(left->text(), Q("Свес плиты, мм:"));
    EXPECT_EQ(right->text(), Q("Расстояние до балки справа, мм:"));

    Edit("edt_width_left")->setText(QStringLiteral("-300"));
    messages_.Clear();
    EXPECT_THROW(Main().ReadControlsToModel(), InputRejected);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Свес плиты, мм:\"");

    Click("chck_bx_end_beam");
    EXPECT_EQ(left->text(), Q("Расстояние до балки слева, мм:"));
    EXPECT_EQ(right->text(), Q("Расстояние до балки справа, мм:"));
}

// ----- What clears the shown results ------------------------------------------------------------------------------

TEST_F(TMainWindowTest, InputsClearTheShownResultsAndViewChoicesKeepThem)
{
    struct TCase {
        const char* what;
        std::function<void(TMainWindowTest&)> act;
        bool clears;
    };
    const auto type_into = [](const char* edit) {
        return [edit](TMainWindowTest& t) {
            t.Edit(edit)->setFocus();
            QTest::keyClicks(t.Edit(edit), QStringLiteral("5"));
        };
    };
    const auto choose_next = [](const char* list) {
        return [list](TMainWindowTest& t) { QTest::keyClick(t.Ctl<QComboBox>(list), Qt::Key_Down); };
    };
    const std::vector<TCase> cases = {
        {"typing a span", type_into("edt_span"), true},
        {"typing a load factor", type_into("edt_gamma_f_LL"), true},
        {"typing the gap", type_into("edt_h_n"), true},
        {"typing the section distance", type_into("edt_max_elem_length"), true},
        {"clicking into the section distance",
         [](TMainWindowTest& t) { QTest::mouseClick(t.Edit("edt_max_elem_length"), Qt::LeftButton); }, true},
        {"the end-beam box", [](TMainWindowTest& t) { t.Click("chck_bx_end_beam"); }, true},
        {"the wider-flange box", [](TMainWindowTest& t) { t.Ctl<QCheckBox>("chck_bx_wider_flange_up")->click(); },
         true},
        {"the sheet-orientation box",
         [](TMainWindowTest& t) { t.Ctl<QCheckBox>("chck_bx_sheet_orient_along")->click(); }, true},
        {"choosing the props", choose_next("cmb_bx_number_propping_supports"), true},
        {"choosing a decking sheet", choose_next("cmb_bx_corrugated_sheeting_part_number"), true},
        {"the slab type", [](TMainWindowTest& t) { t.ClickItem("rdgrp_slab_type", 1); }, true},
        {"the code", [](TMainWindowTest& t) { t.ClickItem("rd_grp_code", 1); }, true},
        // The self weights are outputs: a calculation writing new ones does not throw its own results away.
        {"a new self weight", [](TMainWindowTest& t) { t.Edit("edt_SW_conc")->setText(QStringLiteral("2,25")); },
         false},
        {"choosing the impact", choose_next("cmb_bx_impact"), false},
        {"choosing the quantity", [](TMainWindowTest& t) { t.ClickItem("rd_grp_internal_forces_type", 1); }, false},
        {"clicking into the span", [](TMainWindowTest& t) { QTest::mouseClick(t.Edit("edt_span"), Qt::LeftButton); },
         false},
        {"props set from code",
         [](TMainWindowTest& t) { t.Ctl<QComboBox>("cmb_bx_number_propping_supports")->setCurrentIndex(2); }, false},
        {"the same text written again",
         [](TMainWindowTest& t) { t.Edit("edt_span")->setText(t.Edit("edt_span")->text()); }, false},
        {"clicking the code already chosen", [](TMainWindowTest& t) { t.ClickItem("rd_grp_code", 0); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWindows();
        ShowMainWindow();
        FakeShownResults();
        c.act(*this);
        ProcessEvents();
        EXPECT_EQ(DisplayCleared(), c.clears);
        EXPECT_TRUE(Main().Modified());
    }
}

// A choice dialog changed while open clears the results of the old choice and shows the new one in its panel;
// opening and cancelling keeps them.
TEST_F(TMainWindowTest, ChoiceDialogsUpdateTheirPanels)
{
    ShowMainWindow();
    TConcreteDefinitionForm& concrete = Windows().ConcreteForm();
    EXPECT_EQ(Ctl<QLabel>("pnl_concrete_grade")->text(), ToQString(concrete.GetGradeName()));

    FakeShownResults();
    bool opened = false;
    WhileOpen(concrete, opened);
    Click("BtnConcreteChoice");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(DisplayCleared());

    TConcreteCntrlsState other = concrete.State();
    other.grade_index = 6;
    WhileOpen(concrete, opened, [&] { concrete.LoadState(other); }, true);
    Click("BtnConcreteChoice");
    EXPECT_TRUE(DisplayCleared());
    EXPECT_EQ(Ctl<QLabel>("pnl_concrete_grade")->text(), ToQString(concrete.GetGradeName()));

    // Each button opens its own dialog.
    const std::vector<std::pair<const char*, QDialog*>> buttons = {
        {"BtBtnSteelChoice", &Windows().SteelForm()},
        {"BtBtnRebarsChoice", &Windows().RebarForm()},
        {"BtBtnShearStudsChoice", &Windows().StudForm()},
        {"BtnSteelSectionChoice", &Windows().SteelSectionForm()},
    };
    for (const auto& [button, dialog] : buttons) {
        SCOPED_TRACE(button);
        opened = false;
        WhileOpen(*dialog, opened);
        Click(button);
        EXPECT_TRUE(opened);
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

// ----- Scenarios across the main window and its dialogs ---------------------------------------------------------

// Each choice dialog: an item picked and the dialog closed by its title bar, so that nothing is applied. A
// calculation or a save then takes the dialog's state over, and the panel names what was taken: panel, record and
// results agree.
TEST_F(TMainWindowTest, PanelsNameWhatEachTakeOverUsed)
{
    struct Case {
        const char* button;
        const char* panel;
        std::function<QDialog&()> dialog;
        std::function<void(QDialog&)> pick;
        const char* shown_before;
        const char* shown_after;
    };
    const auto pick = [](const char* list, const char* item) {
        return [list, item](QDialog& dialog) {
            auto* combo = Child<QComboBox>(dialog, list);
            const int index = combo->findText(Q(item));
            ASSERT_GE(index, 0) << item;
            combo->setCurrentIndex(index);
            Q_EMIT combo->activated(index);
        };
    };
    const std::vector<Case> cases = {
        {"BtBtnSteelChoice", "pnl_steel", [this]() -> QDialog& { return Windows().SteelForm(); },
         pick("cmb_bx_steel_grades", "С440Б"), "С390Б", "С440Б"},
        {"BtBtnRebarsChoice", "pnl_rebar_viewer",
         [this]() -> QDialog& { return Windows().RebarForm(); }, pick("cmb_bx_rebar_grade", "А1000"),
         "А240", "А1000"},
        {"BtBtnShearStudsChoice", "pnl_shear_stud_viewer",
         [this]() -> QDialog& { return Windows().StudForm(); },
         pick("cmb_bx_stud_part_number", "SDx25x350"), "SDx22x75", "SDx25x350"},
        {"BtnSteelSectionChoice", "pnl_steel_section_viewer",
         [this]() -> QDialog& { return Windows().SteelSectionForm(); },
         [](QDialog& dialog) {
             const auto series = Child<QGroupBox>(dialog, "rd_grp_rolled_sect_type")->findChildren<QRadioButton*>();
             series[1]->click();  // Ш
             auto* list = Child<QComboBox>(dialog, "cmb_bx_rolled_sect_num");
             const int index = list->findText(QStringLiteral("100Ш1"));
             ASSERT_GE(index, 0);
             list->setCurrentIndex(index);
             Q_EMIT list->activated(index);
         },
         "70Б2", "100Ш1"},
    };
    for (const char* command : {"BtnCalculate", "NSave"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " then " + command);
            MakeWindows();
            ShowMainWindow();
            QDialog& dialog = c.dialog();
            EXPECT_EQ(Ctl<QLabel>(c.panel)->text(), Q(c.shown_before));
            QTimer::singleShot(0, &dialog, [&dialog, &c] {
                c.pick(dialog);
                dialog.close();  // the title bar
            });
            Click(c.button);
            ASSERT_FALSE(dialog.isVisible());
            EXPECT_EQ(Ctl<QLabel>(c.panel)->text(), Q(c.shown_before));  // nothing applied yet
            messages_.Clear();
            if (std::string(command) == "NSave") {
                file_dialogs_.ScriptSave(scratch_.Path() / "панели.zlvQ");
                Main().findChild<QAction*>(QStringLiteral("NSave"))->trigger();
            } else {
                Click(command);
            }
            ProcessEvents();
            EXPECT_EQ(Ctl<QLabel>(c.panel)->text(), Q(c.shown_after));
            for (const auto& box : messages_.Messages()) {
                ADD_FAILURE() << box.caption << ": " << box.text;
            }
            // A calculation shows the results of the records it took; a save of changed records clears them.
            EXPECT_EQ(Main().ResultsShown(), std::string(command) == "BtnCalculate");
        }
    }
}

// The display cleared by a calculation that stops (the flat-slab condition of SP 35 with a 500 mm slab) takes the
// self weights with it; the next results write them again.
TEST_F(TMainWindowTest, SelfWeightsGoWithTheDisplay)
{
    ShowMainWindow();
    ClickItem("rd_grp_code", 1);
    Click("BtnCalculate");
    ASSERT_TRUE(Main().ResultsShown());
    const QString concrete_weight = Edit("edt_SW_conc")->text();
    EXPECT_FALSE(concrete_weight.isEmpty());
    EXPECT_FALSE(Edit("edt_SW_steel_beam")->text().isEmpty());

    Edit("edt_h_f_flat")->setText(QStringLiteral("500"));
    messages_.Clear();
    Click("BtnCalculate");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Предупреждение!");
    EXPECT_TRUE(DisplayCleared());
    EXPECT_EQ(Edit("edt_SW_conc")->text(), QString());
    EXPECT_EQ(Edit("edt_SW_steel_beam")->text(), QString());

    Edit("edt_h_f_flat")->setText(QStringLiteral("90"));
    Click("BtnCalculate");
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_EQ(Edit("edt_SW_conc")->text(), concrete_weight);
    // Writing the self weights is no change of the inputs: a calculation after a save leaves it saved.
    file_dialogs_.ScriptSave(scratch_.Path() / "вес.zlvQ");
    Main().findChild<QAction*>(QStringLiteral("NSave"))->trigger();
    ASSERT_FALSE(Main().Modified());
    Edit("edt_h_f_flat")->setText(QStringLiteral("120"));
    Edit("edt_h_f_flat")->setText(QStringLiteral("90"));
    Main().findChild<QAction*>(QStringLiteral("NSave"))->trigger();
    Click("BtnCalculate");
    EXPECT_FALSE(Main().Modified());
}

// A field that the code or the slab type hides blocks nothing and keeps its stored value, in the record and in the
// file; shown again, it is checked again. A text typed into a dialog, left unapplied and refused, stops the command
// in its dialog: the dialog is shown again over it with the field selected, and the box names a field in sight.
TEST_F(TMainWindowTest, HiddenFieldsBlockNothingAndRefusedDialogTextsAreShownInTheirDialog)
{
    const auto save_to = [this](const char* name) {
        file_dialogs_.ScriptSave(scratch_.Path() / name);
        Main().findChild<QAction*>(QStringLiteral("NSaveAs"))->trigger();
        ProcessEvents();
        return ReadModelFile(scratch_.Path() / name);
    };

    // -1 in the sheeting coefficient under SP 266, then SP 35: calculated and saved with the stored 1,25.
    ShowMainWindow();
    Edit("edt_sheeting_continuity_coefficient")->setText(QStringLiteral("-1"));
    ClickItem("rd_grp_code", 1);
    messages_.Clear();
    Click("BtnCalculate");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_EQ(save_to("скрытый коэффициент.zlvQ").main.sheeting_continuity_coefficient, 1.25);
    EXPECT_TRUE(messages_.Messages().empty());
    // Back under SP 266 the field is shown and checked again.
    ClickItem("rd_grp_code", 0);
    messages_.Clear();
    Click("BtnCalculate");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption,
              "Недопустимое числовое значение в поле \"Учёт неразрезности настила\"");

    // The concrete's creep coefficient typed -1 and left unapplied, then SP 35: nothing blocks, the record keeps 2,3.
    MakeWindows();
    ShowMainWindow();
    TConcreteDefinitionForm& concrete = Windows().ConcreteForm();
    QTimer::singleShot(0, &concrete, [&concrete] {
        Child<QLineEdit>(concrete, "edt_phi_b_cr")->setText(QStringLiteral("-1"));
        concrete.close();
    });
    Click("BtnConcreteChoice");
    ClickItem("rd_grp_code", 1);
    messages_.Clear();
    Click("BtnCalculate");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_EQ(save_to("ползучесть.zlvQ").concrete.phi_b_cr, 2.3);

    // An SP 35 model whose hidden decking thickness is -5 opens, calculates, and is saved back with -5.
    TModelRecords sp35;
    sp35.main.code = 1;
    sp35.concrete.grade_index = 0;
    sp35.main.h_f = -5;
    const auto file = scratch_.Path() / "настил минус пять.zlvQ";
    WriteModelFile(file, sp35);
    MakeWindows(file.string());
    ShowMainWindow();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(Main().ResultsShown());
    Main().findChild<QAction*>(QStringLiteral("NSave"))->trigger();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(ReadModelFile(file).main.h_f, -5);

    // Texts refused in a closed dialog, for a calculation and a save.
    struct Case {
        const char* button;
        std::function<QDialog&()> dialog;
        const char* edit;
        const char* text;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"BtBtnRebarsChoice", [this]() -> QDialog& { return Windows().RebarForm(); }, "edt_b", "0",
         "Шаг арматуры, мм:"},
        {"BtnConcreteChoice", [this]() -> QDialog& { return Windows().ConcreteForm(); },
         "edt_phi_b_cr", "abc", "Коэффициент ползучести бетона:"},
        {"BtBtnShearStudsChoice", [this]() -> QDialog& { return Windows().StudForm(); },
         "edt_stud_yield_strength", "0", "Предел текучести, [МПа]"},
        {"BtBtnSteelChoice", [this]() -> QDialog& { return Windows().SteelForm(); }, "edt_gamma_m",
         "-2", "Коэффициент надежности по материалу γm"},
    };
    for (const char* command : {"BtnCalculate", "NSave"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " then " + command);
            MakeWindows();
            ShowMainWindow();
            QDialog& dialog = c.dialog();
            QTimer::singleShot(0, &dialog, [&dialog, &c] {
                Child<QLineEdit>(dialog, c.edit)->setText(Q(c.text));
                dialog.close();
            });
            Click(c.button);
            ASSERT_FALSE(dialog.isVisible());
            messages_.Clear();
            file_dialogs_.ScriptSave(scratch_.Path() / "не сохранён.zlvQ");
            if (std::string(command) == "NSave") {
                Main().findChild<QAction*>(QStringLiteral("NSave"))->trigger();
            } else {
                Click(command);
            }
            ProcessEvents();
            // The dialog stands open with the typed text selected, and the box names the field.
            EXPECT_TRUE(dialog.isVisible());
            auto* edit = Child<QLineEdit>(dialog, c.edit);
            EXPECT_EQ(edit->text(), Q(c.text));
            EXPECT_EQ(dialog.focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), Q(c.text));
            ASSERT_EQ(messages_.Messages().size(), 1u);
            EXPECT_EQ(messages_.Messages()[0].caption,
                      "Недопустимое числовое значение в поле \"" + std::string(c.caption) + "\"");
            EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "не сохранён.zlvQ"));
            // A stopped calculation shows nothing; a stopped save took nothing over and keeps the results.
            EXPECT_EQ(Main().ResultsShown(), std::string(command) == "NSave");
            // Corrected there and closed with "Закрыть", the next command goes through.
            edit->setText(QStringLiteral("1,1"));
            Child<QPushButton>(dialog, "btn_close")->click();
            ProcessEvents();
            EXPECT_FALSE(dialog.isVisible());
            messages_.Clear();
            Click("BtnCalculate");
            EXPECT_TRUE(messages_.Messages().empty());
            EXPECT_TRUE(Main().ResultsShown());
        }
    }
}

// With the program's own boxes, answered here as the user answers them: the box over a text refused in a closed
// dialog stands over that dialog, which is shown again; Esc on the question before closing keeps the window and
// what was typed.
TEST_F(TMainWindowTest, TheProgramsOwnBoxesStandOverTheirDialogAndEscKeepsTheWork)
{
    TQtMessageService boxes;
    TServices services{boxes, settings_, file_dialogs_, opener_, services_.folders};
    TWindowSet windows(services, {});
    TDorvantMainForm& main = windows.MainForm();
    main.show();
    ProcessEvents();
    ASSERT_TRUE(main.ResultsShown());

    // The next box: what it stood over and offered, then answered as the user answers it.
    struct TSeen {
        bool shown = false;
        QWidget* parent = nullptr;
        bool parent_visible = false;
        QMessageBox::StandardButtons buttons;
    } seen;
    const auto answer_next_box = [&seen](std::function<void(QMessageBox&)> answer) {
        seen = {};
        QTimer::singleShot(0, [&seen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            seen = {true, box->parentWidget(), box->parentWidget() != nullptr && box->parentWidget()->isVisible(),
                    box->standardButtons()};
            answer(*box);
        });
    };
    const auto press = [](Qt::Key key) { return [key](QMessageBox& box) { QTest::keyClick(&box, key); }; };

    TDefineSteelForm& steel = windows.SteelForm();
    QTimer::singleShot(0, &steel, [&steel] {
        Child<QLineEdit>(steel, "edt_gamma_m")->setText(QStringLiteral("-2"));
        steel.close();
    });
    Child<QPushButton>(main, "BtBtnSteelChoice")->click();
    ASSERT_FALSE(steel.isVisible());
    answer_next_box(press(Qt::Key_Return));
    Child<QPushButton>(main, "BtnCalculate")->click();
    ProcessEvents();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.parent, &steel);
    EXPECT_TRUE(seen.parent_visible);
    EXPECT_TRUE(steel.isVisible());
    Child<QLineEdit>(steel, "edt_gamma_m")->setText(QStringLiteral("1,025"));
    Child<QPushButton>(steel, "btn_close")->click();
    ProcessEvents();
    ASSERT_FALSE(steel.isVisible());

    Child<QLineEdit>(main, "edt_live_load")->setText(QStringLiteral("6"));
    QApplication::setActiveWindow(&main);
    answer_next_box(press(Qt::Key_Escape));
    main.close();
    ProcessEvents();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.parent, &main);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(Child<QLineEdit>(main, "edt_live_load")->text(), QStringLiteral("6"));
    EXPECT_TRUE(main.Modified());

    // "Новый проект" asked by the same box: Esc and its title bar keep the project as it was.
    QAction* new_project = main.findChild<QAction*>(QStringLiteral("NNew"));
    const std::pair<const char*, std::function<void(QMessageBox&)>> cancels[] = {
        {"Esc", press(Qt::Key_Escape)},
        {"the title bar", [](QMessageBox& box) { box.close(); }},
    };
    for (const auto& [what, cancel] : cancels) {
        SCOPED_TRACE(what);
        answer_next_box(cancel);
        new_project->trigger();
        ProcessEvents();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Dorvant"));
        EXPECT_TRUE(main.Modified());
        EXPECT_TRUE(main.isVisible());
    }

    // Нет ends the program's window.
    answer_next_box([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    main.close();
    ProcessEvents();
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(main.isVisible());
}

// A field of the main window refused while another page is in front: its page comes to the front with the text
// selected before the box names it, for "Расчёт" and for the studs button that reads the span.
TEST_F(TMainWindowTest, ARefusedFieldIsBroughtIntoSightBeforeItsBox)
{
    struct Case {
        const char* edit;
        const char* label;
        const char* text;
        const char* page_in_front;
        const char* field_page;
        const char* command;
        const char* caption;
    };
    const Case cases[] = {
        {"edt_h_f_flat", "lbl_h_f_flat", "-90", "TbShtStaticScheme", "TbShtSectionMaterials", "BtnCalculate",
         "Толщина плиты, мм:"},
        {"edt_span", "lbl_span", "0", "TbShtSectionMaterials", "TbShtStaticScheme", "BtnCalculate", "Пролёт, мм"},
        {"edt_span", "lbl_span", "abc", "TbShtSectionMaterials", "TbShtStaticScheme", "BtBtnShearStudsChoice",
         "Пролёт, мм"},
        {"edt_fact_quasi_perm_load", "lbl_fact_quasi_perm_load", "-1", "TbShtSectionMaterials", "TbShtStaticScheme",
         "BtnCalculate", "Учёт длит. части врем. нагрузки 2 стадии"},
    };
    // On a desktop screen, and on a small one, where the page is scrolled away from the field.
    for (const bool small_screen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " by " + c.command + (small_screen ? ", small screen" : ""));
            MakeWindows();
            ShowMainWindow();
            if (small_screen) {
                Main().FitToArea(QRect(0, 0, 1280, 680));
                ProcessEvents();
            }
            Edit(c.edit)->setText(Q(c.text));
            ShowPage(c.page_in_front);
            messages_.Clear();
            Click(c.command);
            ASSERT_EQ(messages_.Messages().size(), 1u);
            EXPECT_EQ(messages_.Messages()[0].caption,
                      "Недопустимое числовое значение в поле \"" + std::string(c.caption) + "\"");
            EXPECT_EQ(Ctl<QTabWidget>("pg_cntrl_main")->currentWidget(), Ctl<QWidget>(c.field_page));
            EXPECT_EQ(Main().focusWidget(), Edit(c.edit));
            EXPECT_EQ(Edit(c.edit)->selectedText(), Q(c.text));
            EXPECT_TRUE(InSight(*Edit(c.edit)));
            EXPECT_TRUE(InSight(*Ctl<QLabel>(c.label)));
            EXPECT_FALSE(Windows().StudForm().isVisible());
        }
    }
}

// On a small screen a control reached by Tab comes into sight with its caption: from «Арматура» through the two other
// factors, which scroll the page to the right, to the impact list, whose caption «Воздействие» stands at the left.
TEST_F(TMainWindowTest, TabBringsAControlIntoSightWithItsCaption)
{
    ShowMainWindow();
    Main().FitToArea(QRect(0, 0, 1280, 680));
    ProcessEvents();
    QApplication::setActiveWindow(&Main());
    ShowPage("TbShtStaticScheme");
    Edit("edt_gamma_si")->setFocus();
    ProcessEvents();
    const struct {
        const char* control;
        const char* caption;
    } steps[] = {
        {"edt_sheeting_continuity_coefficient", "lbl_sheeting_continuity_coefficient"},
        {"edt_fact_quasi_perm_load", "lbl_fact_quasi_perm_load"},
        {"cmb_bx_impact", "lblLoadCase"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(QApplication::focusWidget(), Ctl<QWidget>(step.control));
        EXPECT_TRUE(InSight(*Ctl<QWidget>(step.control)));
        EXPECT_TRUE(InSight(*Ctl<QLabel>(step.caption)));
    }
}

// A cell of a grid from its left edge as far as its text reaches, in the view of its page's scroll area.
QRect CellTextInView(QTableWidget& grid, int row, int column, const TPageScrollArea& area)
{
    const QModelIndex index = grid.model()->index(row, column);
    QRect cell = grid.visualRect(index);
    cell.setWidth(std::min(cell.width(), grid.sizeHintForIndex(index).width()));
    return cell.translated(grid.viewport()->mapTo(area.viewport(), QPoint(0, 0)));
}

// The count of the grid's pixels in the highlight colour: the frame of its current row.
int FramePixels(QTableWidget& grid)
{
    const QImage picture = grid.grab().toImage();
    const QRgb frame = grid.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == frame ? 1 : 0;
        }
    }
    return count;
}

// A grid of results on a page that shows only a part of it is read from the keyboard: Tab reaches it, its current
// row (framed while it has the focus, and only then) moves with Down and Up, Page Down and Page Up, End and Home, and
// the page scrolls so that the row is in sight; the keys edit nothing, a click does not take the focus from where it
// is, and Tab goes on past the grid.
TEST_F(TMainWindowTest, AResultsGridIsReadFromTheKeyboardRowByRow)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    QApplication::setActiveWindow(&Main());
    const struct {
        const char* what;
        QRect area;
        const char* page;
        int geometry_page;  // the page of the geometry grids in front, where the grid is one of them
        const char* grid;
        std::function<QWidget*()> tab_from;
    } cases[] = {
        {"results at 1024 x 600", QRect(0, 0, 1024, 560), "tb_results", -1, "strng_grd_results",
         [this] { return Ctl<QTabWidget>("pg_cntrl_main")->tabBar(); }},
        {"results at 1280 x 720 at 200 %", QRect(0, 0, 640, 340), "tb_results", -1, "strng_grd_results",
         [this] { return Ctl<QTabWidget>("pg_cntrl_main")->tabBar(); }},
        {"steel section at 1280 x 720 at 200 %", QRect(0, 0, 640, 340), "TbShtSectionMaterials", 1,
         "strng_grd_steel_sect_geom_character", [this] { return Ctl<QTabWidget>("pg_ctrl_geom_char")->tabBar(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main().FitToArea(c.area);
        ProcessEvents();
        ShowPage(c.page);
        if (c.geometry_page >= 0) {
            Ctl<QTabWidget>("pg_ctrl_geom_char")->setCurrentIndex(c.geometry_page);
        }
        auto& grid = *Ctl<QTableWidget>(c.grid);
        auto& area = *Ctl<QWidget>(c.page)->findChild<TPageScrollArea*>();
        ProcessEvents();
        ASSERT_GT(grid.height(), area.viewport()->height()) << "the page shows a part of the grid";
        const int last = grid.rowCount() - 1;
        std::vector<QString> texts;
        for (int row = 0; row <= last; ++row) {
            texts.push_back(grid.item(row, 0)->text() + grid.item(row, 1)->text());
        }
        // Scrolled to its far end, the page shows nothing of the grid's first rows.
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
        QWidget* start = c.tab_from();
        start->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        EXPECT_EQ(FramePixels(grid), 0);

        QTest::keyClick(start, Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(QApplication::focusWidget(), &grid);
        // The row in sight: its caption's and its value's texts, or its value's where the view is too narrow for both.
        const auto expect_row = [&](int row) {
            EXPECT_EQ(grid.currentIndex().row(), row);
            const QRect view = area.viewport()->rect();
            const QRect caption = CellTextInView(grid, row, 0, area);
            const QRect value = CellTextInView(grid, row, 1, area);
            EXPECT_TRUE(view.contains(value) || grid.item(row, 1)->text().isEmpty()) << "row " << row;
            if (caption.united(value).width() < view.width() - 8 || grid.item(row, 1)->text().isEmpty()) {
                EXPECT_TRUE(view.contains(caption)) << "row " << row;
            }
        };
        expect_row(0);
        EXPECT_GT(FramePixels(grid), 0);
        // Each key with the row it moves to from the current one.
        const struct {
            const char* name;
            Qt::Key key;
            std::function<int(int)> row;
        } keys[] = {
            {"End", Qt::Key_End, [last](int) { return last; }},
            {"Up", Qt::Key_Up, [](int row) { return row - 1; }},
            {"Page Up", Qt::Key_PageUp, [](int row) { return std::max(row - 2, 0); }},  // two rows up at least
            {"Home", Qt::Key_Home, [](int) { return 0; }},
            {"Page Down", Qt::Key_PageDown, [](int) { return 2; }},  // two rows down at least
            {"Down", Qt::Key_Down, [](int row) { return row + 1; }},
        };
        for (const auto& k : keys) {
            SCOPED_TRACE(k.name);
            const int before = grid.currentIndex().row();
            QTest::keyClick(&grid, k.key);
            ProcessEvents();
            const int row = grid.currentIndex().row();
            if (k.key == Qt::Key_PageUp) {
                EXPECT_LE(row, k.row(before));
            } else if (k.key == Qt::Key_PageDown) {
                EXPECT_GE(row, k.row(before));
            } else {
                EXPECT_EQ(row, k.row(before));
            }
            expect_row(row);
        }
        // Read only: neither a letter nor F2 nor Enter changes a cell.
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_F2, Qt::Key_Return, Qt::Key_Delete}) {
            QTest::keyClick(&grid, key);
        }
        ProcessEvents();
        for (int row = 0; row <= last; ++row) {
            EXPECT_EQ(grid.item(row, 0)->text() + grid.item(row, 1)->text(), texts[static_cast<std::size_t>(row)]);
        }
        // Tab goes on past the grid; a click on the grid leaves the focus there.
        QTest::keyClick(&grid, Qt::Key_Tab);
        ProcessEvents();
        QWidget* after = QApplication::focusWidget();
        EXPECT_NE(after, &grid);
        EXPECT_EQ(FramePixels(grid), 0);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ProcessEvents();
        EXPECT_EQ(QApplication::focusWidget(), after);
    }
    Ctl<QTabWidget>("pg_ctrl_geom_char")->setCurrentIndex(0);
}

// On a window narrower than the diagram's page (the window on a 1024 x 600 screen) the diagram is drawn as wide as
// the view shows it, whole within the view's width with its supports and values; what a calculation or an opened
// file draws is brought into sight wherever the page was scrolled. At its natural size the window shows the diagram
// at its usual 1 048 x 214, centred below its choices.
TEST_F(TMainWindowTest, TheDiagramIsSeenWholeOnAWindowNarrowerThanItsPage)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    auto& picture = *Ctl<TPictureView>("img_static_scheme");
    auto& group = *Ctl<QGroupBox>("GrpBxStaticScheme");
    EXPECT_EQ(picture.size(), QSize(1048, 214));
    EXPECT_EQ(picture.Image().size(), QSize(1048, 214));
    EXPECT_LE(std::abs(picture.mapTo(&group, picture.rect().center()).x() - group.rect().center().x()), 1);

    const auto model = scratch_.Path() / "балка.zlvQ";
    WriteModelFile(model, TModelRecords{});
    const struct {
        const char* what;
        std::function<void()> command;
    } commands[] = {
        {"Расчёт", [this] { Click("BtnCalculate"); }},
        {"a file opened", [&] {
             file_dialogs_.ScriptOpen(model);
             Main().findChild<QAction*>(QStringLiteral("NOpen"))->trigger();
             ProcessEvents();
         }},
    };
    const struct {
        const char* what;
        QRect area;
        bool whole;  // the view is high enough for the whole picture; else its middle is in sight
    } windows[] = {
        {"1024 x 600", QRect(0, 0, 1024, 560), true},
        {"1280 x 720 at 200 %", QRect(0, 0, 640, 340), false},
    };
    auto& area = *Ctl<QWidget>("TbShtStaticScheme")->findChild<TPageScrollArea*>();
    for (const auto& window : windows) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(window.what) + ", " + command.what);
            Main().FitToArea(window.area);
            ProcessEvents();
            // The page scrolled to its far right and to its top, as the user may have left it, and then to the
            // section's page.
            ShowPage("TbShtStaticScheme");
            area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
            area.verticalScrollBar()->setValue(0);
            ShowPage("TbShtSectionMaterials");
            command.command();
            ASSERT_TRUE(Main().ResultsShown());
            ASSERT_EQ(Ctl<QTabWidget>("pg_cntrl_main")->currentWidget(), Ctl<QWidget>("TbShtStaticScheme"));
            // The whole picture in the view, or its whole width with its middle row (the beam's axis).
            const QRect view = area.viewport()->rect();
            const QRect shown(picture.mapTo(area.viewport(), QPoint(0, 0)), picture.size());
            if (window.whole) {
                EXPECT_TRUE(view.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width();
            } else {
                ASSERT_LT(view.height(), shown.height());
                EXPECT_TRUE(view.contains(QRect(shown.left(), shown.center().y(), shown.width(), 1)))
                    << shown.x() << "," << shown.y() << " " << shown.width();
            }
            EXPECT_LT(picture.width(), 1048);
            EXPECT_EQ(picture.Image().size(), picture.size());
            // The drawing fills the picture's width, its supports and labels within it: nothing drawn touches an
            // edge.
            const QImage& image = picture.Image();
            int left = image.width();
            int right = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        EXPECT_TRUE(y > 0 && y < image.height() - 1) << x << "," << y;
                    }
                }
            }
            EXPECT_GT(left, 0);
            EXPECT_LT(right, image.width() - 1);
            EXPECT_GT(right - left, image.width() * 3 / 4);
        }
    }
    messages_.Clear();
}

// The two slab groups take one width: switching the slab type leaves the sketch and the grids where they were.
TEST_F(TMainWindowTest, SlabTypeKeepsTheColumnWidth)
{
    ShowMainWindow();
    ShowPage("TbShtSectionMaterials");
    auto* combined = Ctl<QGroupBox>("GroupBox6");
    const QRect flat = combined->geometry();
    ClickItem("rdgrp_slab_type", 1);
    ProcessEvents();
    EXPECT_EQ(combined->geometry(), flat);
    ClickItem("rdgrp_slab_type", 0);
    ProcessEvents();
    EXPECT_EQ(combined->geometry(), flat);
}

// The studs button reads the span as typed first: a bad one is reported and the dialog stays closed.
TEST_F(TMainWindowTest, BadSpanKeepsTheStudDialogClosed)
{
    ShowMainWindow();
    TStudDefinitionForm& studs = Windows().StudForm();
    Edit("edt_span")->setText(QStringLiteral("0"));
    messages_.Clear();
    bool opened = false;
    WhileOpen(studs, opened);
    Click("BtBtnShearStudsChoice");
    ProcessEvents();  // the timer meant for the dialog runs now
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Пролёт, мм\"");

    Edit("edt_span")->setText(QStringLiteral("12000"));
    messages_.Clear();
    WhileOpen(studs, opened);
    Click("BtBtnShearStudsChoice");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TMainWindowTest, HelpAboutAndImpactsOpenTheirWindows)
{
    ShowMainWindow();
    Click("btn_add_impacts");
    EXPECT_TRUE(Windows().AddImpactsForm().isVisible());
    Main().findChild<QAction*>(QStringLiteral("Help"))->trigger();
    ProcessEvents();
    EXPECT_TRUE(Windows().HelpForm().isVisible());
    bool opened = false;
    WhileOpen(Windows().AboutForm(), opened);
    Main().findChild<QAction*>(QStringLiteral("N8"))->trigger();
    EXPECT_TRUE(opened);
}

// The additional-impacts window is the main window's own (so the desktop keeps it above the main window), and it goes
// with its button when the switch to SP 35 hides the button; its stored values stay.
TEST_F(TMainWindowTest, AdditionalImpactsStayAboveTheMainWindowAndGoWithTheirButton)
{
    ShowMainWindow();
    TFrmAddImpacts& impacts = Windows().AddImpactsForm();
    EXPECT_EQ(impacts.parentWidget(), &Main());
    EXPECT_TRUE(impacts.isWindow());
    Click("btn_add_impacts");
    ASSERT_TRUE(impacts.isVisible());
    Child<QLineEdit>(impacts, "edt_sigma_bi")->setText(QStringLiteral("2,5"));
    QTest::mouseClick(Child<QPushButton>(impacts, "btn_ok"), Qt::LeftButton);
    Click("btn_add_impacts");
    Child<QLineEdit>(impacts, "edt_sigma_bi")->setText(QStringLiteral("7"));

    ClickItem("rd_grp_code", 1);
    EXPECT_FALSE(Ctl<QPushButton>("btn_add_impacts")->isVisible());
    EXPECT_FALSE(impacts.isVisible());
    EXPECT_EQ(impacts.sigma_bi(), 2.5);

    ClickItem("rd_grp_code", 0);
    EXPECT_FALSE(impacts.isVisible());
    Click("btn_add_impacts");
    EXPECT_EQ(Child<QLineEdit>(impacts, "edt_sigma_bi")->text(), ToQString(FloatToStr(2.5)));
    impacts.hide();
}

// ----- Code switch ------------------------------------------------------------------------------------------------

TEST_F(TMainWindowTest, SwitchingTheCodeResetsTheWindowAndTheConcreteClass)
{
    ShowMainWindow();
    ShowPage("TbShtStaticScheme");
    const int psi_y = Ctl<QLabel>("lbl_fact_quasi_perm_load")->y();
    const int sheeting_y = Ctl<QLabel>("lbl_sheeting_continuity_coefficient")->y();
    ShowPage("TbShtSectionMaterials");
    ClickItem("rdgrp_slab_type", 1);
    TConcreteCntrlsState concrete = Windows().ConcreteForm().State();
    concrete.grade_index = 11;
    Windows().ConcreteForm().LoadState(concrete);
    FakeShownResults();
    messages_.Clear();

    ClickItem("rd_grp_code", 1);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Предупреждение!");
    EXPECT_EQ(messages_.Messages()[0].text, "Класс прочности бетона изменён на \"B20\"!");
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::warning);
    EXPECT_TRUE(DisplayCleared());
    EXPECT_TRUE(Item("rdgrp_slab_type", 0)->isChecked());
    EXPECT_TRUE(Item("rdgrp_slab_type", 1)->isHidden());
    EXPECT_FALSE(Ctl<QGroupBox>("grp_bx_corrugated_slab")->isVisible());
    EXPECT_TRUE(Ctl<QGroupBox>("grp_bx_flat_slab")->isVisible());
    EXPECT_EQ(Windows().ConcreteForm().State().grade_index, 0u);
    EXPECT_EQ(Ctl<QLabel>("pnl_concrete_grade")->text(), QStringLiteral("B20"));
    ShowPage("TbShtStaticScheme");
    EXPECT_FALSE(Ctl<QPushButton>("btn_add_impacts")->isVisible());
    EXPECT_FALSE(Edit("edt_sheeting_continuity_coefficient")->isVisible());
    // The long-term part of the live load takes the place of the hidden coefficient.
    EXPECT_EQ(Ctl<QLabel>("lbl_fact_quasi_perm_load")->y(), sheeting_y);

    messages_.Clear();
    ClickItem("rd_grp_code", 0);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "Класс прочности бетона изменён на \"B10\"!");
    EXPECT_EQ(Ctl<QLabel>("pnl_concrete_grade")->text(), QStringLiteral("B10"));
    EXPECT_TRUE(Ctl<QPushButton>("btn_add_impacts")->isVisible());
    EXPECT_TRUE(Edit("edt_sheeting_continuity_coefficient")->isVisible());
    EXPECT_EQ(Ctl<QLabel>("lbl_fact_quasi_perm_load")->y(), psi_y);
    EXPECT_TRUE(Item("rdgrp_slab_type", 0)->isChecked());
    EXPECT_FALSE(Item("rdgrp_slab_type", 1)->isHidden());

    // The record's code follows the radio group at the next reading.
    Main().ReadControlsToModel();
    EXPECT_EQ(Main().State().code, 0);
}

// The quiet set-up of a record's code (after opening a model): no box, the record's concrete class kept.
TEST_F(TMainWindowTest, ApplyingARecordsCodeIsQuiet)
{
    ShowMainWindow();
    TConcreteCntrlsState concrete = Windows().ConcreteForm().State();
    concrete.grade_index = 3;
    Windows().ConcreteForm().LoadState(concrete);
    messages_.Clear();
    Main().LoadState(FlatRecordSP35());
    Main().ApplyCode();
    Main().SetControlsFromModel();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(Item("rd_grp_code", 1)->isChecked());
    EXPECT_TRUE(Item("rdgrp_slab_type", 1)->isHidden());
    EXPECT_EQ(Windows().ConcreteForm().State().grade_index, 3u);
    // The window is set up for SP 35 now: the same item clicked again is no switch.
    FakeShownResults();
    ClickItem("rd_grp_code", 1);
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_FALSE(DisplayCleared());
}

// ----- Start-up and failures --------------------------------------------------------------------------------------

TEST_F(TMainWindowTest, StartsWithoutAFileOnTheDefaults)
{
    ShowMainWindow();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Main().windowTitle(), QStringLiteral("Dorvant"));
    EXPECT_EQ(Main().ProjectName(), "Без имени");
    EXPECT_TRUE(Main().ModelPath().empty());
    EXPECT_TRUE(Main().Modified());
    EXPECT_EQ(Main().State(), TMainCntrlsState{});
    EXPECT_EQ(Edit("edt_span")->text(), QStringLiteral("17885"));
    EXPECT_EQ(Edit("edt_dead_load_first_stage")->text(), ToQString(FloatToStr(0.5)));
    EXPECT_EQ(Edit("edt_max_elem_length")->text(), QStringLiteral("500"));
    EXPECT_EQ(Ctl<QComboBox>("cmb_bx_impact")->currentIndex(), 0);
    EXPECT_EQ(Ctl<QComboBox>("cmb_bx_corrugated_sheeting_part_number")->currentIndex(), 4);
    EXPECT_TRUE(Item("rd_grp_code", 0)->isChecked());
    EXPECT_EQ(Ctl<QLabel>("pnl_steel_section_viewer")->text(),
              ToQString(Windows().SteelSectionForm().GetSectionName()));
    EXPECT_EQ(Ctl<QLabel>("pnl_steel")->text(), ToQString(Windows().SteelForm().GetGradeName()));
    EXPECT_EQ(Ctl<QLabel>("pnl_rebar_viewer")->text(), ToQString(Windows().RebarForm().GetGradeName()));
    EXPECT_EQ(Ctl<QLabel>("pnl_shear_stud_viewer")->text(), ToQString(Windows().StudForm().GetStudName()));
}

// A bad field in the first showing ends it with the field's box; the window lives on.
TEST_F(TMainWindowTest, FirstShowingStopsAtABadField)
{
    MakeWindows();
    TMainCntrlsState bad;
    bad.span = 0;
    Main().LoadState(bad);
    ShowMainWindow();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Пролёт, мм\"");
    EXPECT_EQ(Edit("edt_span")->text(), QStringLiteral("0"));
    EXPECT_TRUE(Main().isVisible());
}

// A message service whose first box fails: the command that asked for it fails with std::runtime_error.
class TFailingFirstBox final : public TMessageService {
public:
    explicit TFailingFirstBox(TMessageService& inner) : inner_(inner) {}
    MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons) override
    {
        if (!failed_) {
            failed_ = true;
            throw std::runtime_error("окно сообщения не открылось");
        }
        return inner_.Show(caption, text, icon, buttons);
    }

private:
    TMessageService& inner_;
    bool failed_ = false;
};

// An exception from a handler ends in one box; the window stays and answers the next command.
TEST_F(TMainWindowTest, AFailingHandlerShowsOneBoxAndTheWindowLives)
{
    TFailingFirstBox failing(messages_);
    TServices services{failing, settings_, file_dialogs_, opener_, services_.folders};
    TWindowSet windows(services, std::string());
    TDorvantMainForm& main = windows.MainForm();
    main.show();
    ProcessEvents();
    ASSERT_TRUE(messages_.Messages().empty());

    // The code switch's warning box fails.
    auto buttons = Child<QGroupBox>(main, "rd_grp_code")->findChildren<QRadioButton*>();
    ClickButton(*buttons[1]);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Dorvant");
    EXPECT_EQ(messages_.Messages()[0].text, "окно сообщения не открылось");
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
    EXPECT_TRUE(main.isVisible());

    // The window is set up for the code it shows, and answers.
    EXPECT_TRUE(Child<QPushButton>(main, "btn_add_impacts")->isHidden());
    ClickButton(*Child<QCheckBox>(main, "chck_bx_end_beam"));
    EXPECT_EQ(Child<QLabel>(main, "lbl_trib_width_left")->text(), Q("Свес плиты, мм:"));
    messages_.Clear();
    ClickButton(*buttons[0]);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "Класс прочности бетона изменён на \"B10\"!");
}

// ----- Pictures ---------------------------------------------------------------------------------------------------

TEST_F(TMainWindowTest, SectionSketchesAreDrawn)
{
    MakeWindows();
    const QImage& flat = Ctl<TPictureView>("Image1")->Image();
    const QImage& decking = Ctl<TPictureView>("Image2")->Image();
    EXPECT_EQ(flat.size(), decking.size());
    EXPECT_NE(flat, decking);
    for (const QImage* image : {&flat, &decking}) {
        int dark = 0;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                dark += qGray(image->pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 1000);
    }
}

TEST_F(TMainWindowTest, PagesAndVariantsScreenshot)
{
    ShowMainWindow();
    auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
    // The results page is shown only with results: show its tab for the picture of its grid.
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    const auto shoot_pages = [&](const std::string& variant) {
        ShowPage("TbShtStaticScheme");
        SaveScreenshot(Main(), "main_window_static_scheme_" + variant);
        ShowPage("TbShtSectionMaterials");
        SaveScreenshot(Main(), "main_window_section_materials_" + variant);
        ShowPage("tb_results");
        SaveScreenshot(Main(), "main_window_results_" + variant);
    };
    shoot_pages("sp266");
    ShowPage("TbShtSectionMaterials");
    ClickItem("rdgrp_slab_type", 1);
    SaveScreenshot(Main(), "main_window_section_materials_decking");
    ShowPage("TbShtStaticScheme");
    Click("chck_bx_end_beam");
    SaveScreenshot(Main(), "main_window_static_scheme_end_beam");
    ClickItem("rd_grp_code", 1);
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    shoot_pages("sp35");
}

}  // namespace
}  // namespace dorvant
