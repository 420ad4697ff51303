// The user manual's pictures of the windows: each window driven as the user drives it into the state the manual
// explains, and the part of it that the manual's text is about written as a PNG (into the folder that
// DORVANT_FIGURE_DIR names; scripts/manual-figures names doc/manual/figures). The pictures are not scaled: the PDF
// shows them pixel for pixel, so a part is cut to about the manual's text width, and a wider window is shown in
// parts.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/version_line.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/picture_view.h"

namespace dorvant {
namespace {

// The manual's text width: an A4 page less its side margins (170 mm) at 96 pixels per inch, the scale at which the
// PDF shows a picture pixel for pixel.
constexpr int kTextWidth = 642;  // px
// The widest picture the manual takes: shrunk to the text width, its texts keep seven eighths of their size (about
// 8 pt of the windows' 9 pt, near the 8.5 pt of the manual's own tables). A wider window is shown in parts.
constexpr int kWidestFigure = kTextWidth * 8 / 7;  // px
// The free border round the controls a picture shows: half the 6 px that the windows' layouts keep between their
// groups, so that no neighbouring control shows at the picture's edge.
constexpr int kBorder = 3;  // px
// The white border kept round what a picture shows.
constexpr int kPictureBorder = 8;  // px
// The space between a grid cell's edge and its text.
constexpr int kCellTextMargin = 4;  // px
// The least length of a line that the stud layout draws at a support or a row (its extension line reaches from the
// studs' axis to the chain of dimensions, 115 px); a text's strokes are at most its font's height.
constexpr int kLongLine = 80;  // px
// Half the width of a stud's circle on the stud layout, its pen included.
constexpr int kStudMark = 12;  // px

class TManualFiguresTest : public TWindowTest {
protected:
    TDorvantMainForm& Main() { return Windows().MainForm(); }

    template <class Widget>
    static Widget& Control(QWidget& window, const char* name)
    {
        auto* control = Child<Widget>(window, name);
        if (control == nullptr) {
            throw std::runtime_error(std::string("no control named ") + name);
        }
        return *control;
    }

    // The group box of the window with the given title (blanks round it ignored).
    static QGroupBox& Group(QWidget& window, const char* title)
    {
        for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
            if (group->title().trimmed() == QString::fromUtf8(title)) {
                return *group;
            }
        }
        throw std::runtime_error(std::string("no group titled ") + title);
    }

    // The rectangle round the shown controls in the window's coordinates, with a free border kept inside the
    // window.
    static QRect Around(QWidget& window, std::initializer_list<const QWidget*> parts)
    {
        QRect around;
        for (const QWidget* part : parts) {
            EXPECT_TRUE(part->isVisible()) << ToUtf8(part->objectName());
            around |= QRect(part->mapTo(&window, QPoint(0, 0)), part->size());
        }
        return around.adjusted(-kBorder, -kBorder, kBorder, kBorder) & window.rect();
    }

    // The same part with the window's top above it: its menu and tool bar.
    static QRect FromTop(QRect part)
    {
        part.setTop(0);
        return part;
    }

    // The control alone, without a border, at most `width` wide from its left edge.
    static QRect Exactly(QWidget& window, const QWidget& control, int width = kWidestFigure)
    {
        EXPECT_TRUE(control.isVisible()) << ToUtf8(control.objectName());
        return QRect(control.mapTo(&window, QPoint(0, 0)), QSize(std::min(control.width(), width), control.height()));
    }

    // What is drawn on a picture (its pixels that are not white) with a free border, from the left edge of the
    // drawing at most `width` wide (a symmetric beam: its left support and the middle of the span) and not past
    // the picture's column `right_end` (excluded): no empty white strip.
    static QRect Drawn(QWidget& window, const TPictureView& picture, int width = kTextWidth,
                       int right_end = std::numeric_limits<int>::max())
    {
        const QImage& image = picture.Image();
        const auto drawn_in = [&image](int from_x, int to_x) {
            const QRgb white = QColor(Qt::white).rgb();
            QRect drawn;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = from_x; x < to_x; ++x) {
                    if (image.pixel(x, y) != white) {
                        drawn |= QRect(x, y, 1, 1);
                    }
                }
            }
            return drawn;
        };
        const QRect whole = drawn_in(0, image.width());
        EXPECT_FALSE(whole.isEmpty()) << ToUtf8(picture.objectName()) << " is white";
        const int left = std::max(0, whole.left() - kPictureBorder);
        const int right = std::min({image.width(), whole.right() + 1 + kPictureBorder, left + width, right_end});
        QRect shown = drawn_in(left, right).adjusted(0, -kPictureBorder, 0, kPictureBorder) & image.rect();
        shown.setLeft(left);
        shown.setRight(right - 1);
        return shown.translated(picture.mapTo(&window, QPoint(0, 0)));
    }

    // The columns of the picture's long vertical lines, one x per line from left to right: in the stud layout the
    // supports and the rows' extension lines (a text's or a stud's strokes are far shorter).
    static std::vector<int> VerticalLines(const QImage& image)
    {
        std::vector<int> lines;
        const QRgb white = QColor(Qt::white).rgb();
        for (int x = 0; x < image.width(); ++x) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y) {
                dark += image.pixel(x, y) != white ? 1 : 0;
            }
            if (dark >= kLongLine && (lines.empty() || lines.back() < x - 1)) {
                lines.push_back(x);
            }
        }
        return lines;
    }

    // The results grid as far as the first word of its ratio column's caption: every check with its value, the
    // column's empty rest left out (the grid is wider than the manual's text).
    static QRect ResultsPart(QWidget& window, const QTableWidget& grid)
    {
        const QTableWidgetItem* caption = grid.item(0, 1);
        EXPECT_NE(caption, nullptr);
        if (caption == nullptr) {
            return {};
        }
        const QString first_word = caption->text().section(QLatin1Char(' '), 0, 0);
        const int word_end = grid.frameWidth() + grid.columnViewportPosition(1) + kCellTextMargin +
                             QFontMetrics(caption->font()).horizontalAdvance(first_word);
        return Exactly(window, grid, word_end + kCellTextMargin);
    }

    // Writes the part of the window as the named figure; the part fits the manual's page.
    static void Figure(QWidget& window, const QRect& part, const std::string& name)
    {
        ASSERT_FALSE(part.isEmpty()) << name;
        EXPECT_LE(part.width(), kWidestFigure) << name << " is wider than the manual's text takes";
        const std::filesystem::path file = SaveFigure(window, part, name);
        const QImage written(QString::fromStdString(file.string()));
        EXPECT_EQ(written.size(), part.size()) << name;
    }

    void ShowPage(const char* page)
    {
        Control<QTabWidget>(Main(), "pg_cntrl_main").setCurrentWidget(&Control<QWidget>(Main(), page));
        ProcessEvents();
    }

    // Clicks a check box or radio button at its mark, a push button in its middle, as the user does.
    static void Click(QAbstractButton& button)
    {
        const bool mark =
            qobject_cast<QCheckBox*>(&button) != nullptr || qobject_cast<QRadioButton*>(&button) != nullptr;
        const QPoint at = mark ? QPoint(std::min(8, button.width() / 2), button.height() / 2) : button.rect().center();
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
        ProcessEvents();
    }

    // The radio button of a group's item.
    QRadioButton& Item(const char* group, int item)
    {
        const auto buttons = Control<QGroupBox>(Main(), group).findChildren<QRadioButton*>();
        if (item >= buttons.size()) {
            throw std::runtime_error(std::string("no item in ") + group);
        }
        return *buttons[item];
    }

    // Runs `command`, which opens the modal dialog; while the dialog is open (from inside its event loop) runs
    // `during`, then closes it as its title bar does. Fails the test when the dialog did not open.
    static void WhileOpen(QDialog& dialog, const std::function<void()>& command, const std::function<void()>& during)
    {
        bool opened = false;
        QTimer::singleShot(0, &dialog, [&dialog, &opened, &during] {
            opened = dialog.isVisible();
            if (opened) {
                ProcessEvents();
                during();
            }
            dialog.reject();
        });
        command();
        EXPECT_TRUE(opened) << ToUtf8(dialog.windowTitle());
    }
};

// The main window after its first calculation of the default beam under SP 266: each of its three pages in the
// parts that the chapter on the main window explains, and the diagram of two quantities.
TEST_F(TManualFiguresTest, ManualFigureMainWindowSP266)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    QTabWidget& pages = Control<QTabWidget>(Main(), "pg_cntrl_main");
    EXPECT_EQ(pages.currentWidget(), &Control<QWidget>(Main(), "TbShtStaticScheme"));

    // The static-scheme page: the menu, the tool bar and the pages' tabs over the span and the loads; then the
    // factors.
    Figure(Main(),
           FromTop(Around(Main(), {pages.tabBar(), &Control<QGroupBox>(Main(), "GrpBxTopology"),
                                   &Control<QGroupBox>(Main(), "grp_bx_load_cases")})),
           "main_window_scheme_inputs");
    Figure(Main(),
           Around(Main(), {&Group(Main(), "Коэффициенты надёжности по нагрузкам"),
                           &Group(Main(), "Коэффициенты условий работы"), &Group(Main(), "Прочие коэффициенты")}),
           "main_window_scheme_factors");

    // The diagram of the moment and of the shear force in the final state: the left part of the beam, as wide as
    // the manual's text, with the support and the largest values (the beam is symmetric).
    auto& impacts = Control<QComboBox>(Main(), "cmb_bx_impact");
    impacts.setCurrentIndex(4);  // the final state, 1b + 2c + 2d
    Q_EMIT impacts.activated(4);
    ProcessEvents();
    auto& picture = Control<TPictureView>(Main(), "img_static_scheme");
    Figure(Main(), Drawn(Main(), picture), "diagram_moment");
    Click(Item("rd_grp_internal_forces_type", 1));
    ASSERT_TRUE(Main().ResultsShown());
    Figure(Main(), Drawn(Main(), picture), "diagram_shear");
    Click(Item("rd_grp_internal_forces_type", 0));

    // The section-and-materials page: the choices and the slab; the composite section's sketch; its table of
    // properties.
    ShowPage("TbShtSectionMaterials");
    Figure(Main(),
           Around(Main(), {&Control<QGroupBox>(Main(), "GrpBxSteelSection"),
                           &Control<QGroupBox>(Main(), "grp_bx_flat_slab")}),
           "main_window_section_choices");
    Figure(Main(), Drawn(Main(), Control<TPictureView>(Main(), "Image1")), "main_window_section_sketch");
    auto& geometry = Control<QTabWidget>(Main(), "pg_ctrl_geom_char");
    Figure(Main(),
           Around(Main(), {geometry.tabBar(), &Control<QTableWidget>(Main(), "strng_grd_compos_sect_geom_character")}),
           "main_window_section_properties");

    // The results page: the grid's checks and ratios.
    ShowPage("tb_results");
    Figure(Main(), ResultsPart(Main(), Control<QTableWidget>(Main(), "strng_grd_results")), "results_sp266");
}

// The code switch's effect: the main window under SP 35 after its calculation, without the sheeting coefficient,
// with the concrete class the switch chose and a single slab type; and its results grid.
TEST_F(TManualFiguresTest, ManualFigureMainWindowSP35)
{
    ShowMainWindow();
    Click(Item("rd_grp_code", 1));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "Класс прочности бетона изменён на \"B20\"!");
    messages_.Clear();
    Click(Control<QPushButton>(Main(), "BtnCalculate"));
    ASSERT_TRUE(Main().ResultsShown());
    EXPECT_TRUE(messages_.Messages().empty());

    Figure(Main(),
           Around(Main(), {&Group(Main(), "Коэффициенты надёжности по нагрузкам"),
                           &Group(Main(), "Коэффициенты условий работы"), &Group(Main(), "Прочие коэффициенты")}),
           "main_window_sp35_scheme_factors");
    ShowPage("TbShtSectionMaterials");
    Figure(Main(),
           Around(Main(), {&Control<QGroupBox>(Main(), "GrpBxConcrete"),
                           &Control<QGroupBox>(Main(), "rdgrp_slab_type")}),
           "main_window_sp35_section_choices");
    ShowPage("tb_results");
    Figure(Main(), ResultsPart(Main(), Control<QTableWidget>(Main(), "strng_grd_results")), "results_sp35");
}

// The five choice dialogs, each opened by its button on the section-and-materials page, showing the default
// beam's choices; the steel-section dialog on both its pages. The stud dialog is wider than the manual's text: its
// two groups and its layout picture are shown apart, and so are the rebar dialog's two groups.
TEST_F(TManualFiguresTest, ManualFigureChoiceDialogs)
{
    ShowMainWindow();
    ShowPage("TbShtSectionMaterials");
    const auto open = [this](const char* button) {
        return [this, button] { Click(Control<QPushButton>(Main(), button)); };
    };

    TSteelSectionForm& section = Windows().SteelSectionForm();
    WhileOpen(section, open("BtnSteelSectionChoice"), [&] {
        auto& pages = Control<QTabWidget>(section, "pg_cntrl_sect_type");
        Figure(section, section.rect(), "steel_section_dialog_rolled");
        pages.setCurrentIndex(1);
        ProcessEvents();
        Figure(section, section.rect(), "steel_section_dialog_welded");
        pages.setCurrentIndex(0);  // the page shown is the kind of section chosen: the rolled one stays
    });

    TDefineSteelForm& steel = Windows().SteelForm();
    WhileOpen(steel, open("BtBtnSteelChoice"), [&] { Figure(steel, steel.rect(), "steel_dialog"); });

    TConcreteDefinitionForm& concrete = Windows().ConcreteForm();
    WhileOpen(concrete, open("BtnConcreteChoice"), [&] { Figure(concrete, concrete.rect(), "concrete_dialog"); });

    // The rebar dialog in two parts, split in the gap between its groups (the buttons stand under the right one).
    TRebarDefinitionForm& rebar = Windows().RebarForm();
    WhileOpen(rebar, open("BtBtnRebarsChoice"), [&] {
        const QRect properties = Around(rebar, {&Group(rebar, "Характеристики")});
        const QRect placement = Around(rebar, {&Group(rebar, "Расположение")});
        const int split = (properties.right() + placement.left()) / 2;
        Figure(rebar, QRect(QPoint(0, 0), QPoint(split, rebar.height() - 1)), "rebar_dialog_properties");
        Figure(rebar, QRect(QPoint(split + 1, 0), QPoint(rebar.width() - 1, rebar.height() - 1)),
               "rebar_dialog_placement");
    });

    TStudDefinitionForm& studs = Windows().StudForm();
    WhileOpen(studs, open("BtBtnShearStudsChoice"), [&] {
        Figure(studs, Around(studs, {&Group(studs, "Характеристики")}), "stud_dialog_properties");
        Figure(studs, Around(studs, {&Group(studs, "Расположение")}), "stud_dialog_placement");
        // The layout picture from the left support to the end of the middle third, its row at 2L/3 with its studs
        // included (the layout is symmetric, the whole picture wider than the manual's text). Its stations from the
        // left are the support, the first row, the third point, the middle third's rows (two, one or none), the
        // second third point, the right end third's last row and the support.
        const auto& layout = Control<TPictureView>(studs, "pnt_bx_stud_layout");
        const std::vector<int> stations = VerticalLines(layout.Image());
        ASSERT_EQ(stations.size(), 8u) << "the default layout: two rows inside the middle third";
        const int middle_third_end = stations[stations.size() - 3];
        Figure(studs, Drawn(studs, layout, kWidestFigure, middle_third_end + kStudMark + kPictureBorder + 1),
               "stud_dialog_picture");
    });
    EXPECT_TRUE(Main().ResultsShown()) << "a dialog closed without a change keeps the results";
    EXPECT_TRUE(messages_.Messages().empty());
}

// The about window (its version line that of a fixed date, so that the picture does not change with the test
// program's file) and the additional-impacts window opened by its button.
TEST_F(TManualFiguresTest, ManualFigureAboutAndAdditionalImpacts)
{
    ShowMainWindow();
    TAboutProgForm& about = Windows().AboutForm();
    WhileOpen(about, [this] { Control<QAction>(Main(), "N8").trigger(); }, [&] {
        about.Label_Prog->setText(ToQString(FormatVersionLine(31, 12, 2024, 23, 59)));
        ProcessEvents();
        Figure(about, about.rect(), "about");
    });

    Click(Control<QPushButton>(Main(), "btn_add_impacts"));
    TFrmAddImpacts& impacts = Windows().AddImpactsForm();
    ASSERT_TRUE(impacts.isVisible());
    Figure(impacts, impacts.rect(), "additional_impacts");
    impacts.hide();
}

// The report of the default beam under SP 266, written by the "Отчёт" button; scripts/manual-figures prints its
// first page. A copy goes to the folder that DORVANT_FIGURE_REPORT_DIR names, as report_sp266.docx.
TEST_F(TManualFiguresTest, ManualFigureReport)
{
    ShowMainWindow();
    Click(Control<QPushButton>(Main(), "btn_report"));
    ASSERT_EQ(opener_.Requests().size(), 1u);
    const std::filesystem::path report = opener_.Requests()[0].file;
    ASSERT_TRUE(std::filesystem::is_regular_file(report)) << report;
    EXPECT_EQ(report.extension(), ".docx");
    if (const char* dir = std::getenv("DORVANT_FIGURE_REPORT_DIR"); dir != nullptr && *dir != '\0') {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(report, std::filesystem::path(dir) / "report_sp266.docx",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace dorvant
