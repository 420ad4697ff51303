#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/core/results_display.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/picture_view.h"
#include "platform/document_opener.h"

// The main window's calculation, its display of the results, the diagram's redraw and the report command, on the
// window's default beam.

namespace dorvant {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSilver = 0xFFC0C0C0;

// Opens nothing; keeps the files and the cursor the command showed meanwhile.
class TCursorRecordingOpener final : public TDocumentOpener {
public:
    explicit TCursorRecordingOpener(bool succeeds) : succeeds_(succeeds) {}
    bool Open(const std::filesystem::path& file) override
    {
        files.push_back(file);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursors.push_back(cursor == nullptr ? std::nullopt : std::optional<Qt::CursorShape>(cursor->shape()));
        return succeeds_;
    }
    std::vector<std::filesystem::path> files;
    std::vector<std::optional<Qt::CursorShape>> cursors;

private:
    bool succeeds_;
};

class TResultsTest : public TWindowTest {
protected:
    TDorvantMainForm& Main() { return Windows().MainForm(); }
    QTableWidget& Grid(const char* name) { return *Child<QTableWidget>(Main(), name); }
    TPictureView& Picture() { return *Child<TPictureView>(Main(), "img_static_scheme"); }
    QTabWidget& Pages() { return *Child<QTabWidget>(Main(), "pg_cntrl_main"); }
    QAction& ReportAction() { return *Child<QAction>(Main(), "NOutReport"); }
    QPushButton& ReportButton() { return *Child<QPushButton>(Main(), "btn_report"); }

    bool ResultsPageVisible()
    {
        return Pages().isTabVisible(Pages().indexOf(Child<QWidget>(Main(), "tb_results")));
    }

    // The item of a radio group, as the user clicks it.
    void CheckItem(const char* group, int item)
    {
        const auto buttons = Child<QGroupBox>(Main(), group)->findChildren<QRadioButton*>();
        ASSERT_LT(item, buttons.size());
        buttons[item]->setChecked(true);
    }

    // The impact list's item, as the user picks it.
    void PickImpact(int item)
    {
        auto* list = Child<QComboBox>(Main(), "cmb_bx_impact");
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
    }

    void Calculate()
    {
        Child<QPushButton>(Main(), "BtnCalculate")->click();
        ProcessEvents();
    }

    static std::vector<std::string> Column(const QTableWidget& grid, int col)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < grid.rowCount(); ++row) {
            texts.push_back(grid.item(row, col) == nullptr ? std::string() : ToUtf8(grid.item(row, col)->text()));
        }
        return texts;
    }

    static std::vector<std::string> Column(const TTextTable& table, int col)
    {
        std::vector<std::string> texts;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            texts.push_back(table.Cell(static_cast<std::size_t>(col), row));
        }
        return texts;
    }

    static bool AllWhite(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kWhite) {
                    return false;
                }
            }
        }
        return true;
    }
};

// The default beam under SP 266: every grid shows what the library fills for the same records, the self weights
// are the loads' with the locale's separator, and the report, the results page and the diagram page come up.
TEST_F(TResultsTest, CalculateShowsTheLibrarysTablesOfTheDefaultBeam)
{
    MakeWindows();
    EXPECT_FALSE(Main().ResultsShown());
    EXPECT_FALSE(ResultsPageVisible());
    EXPECT_FALSE(ReportButton().isEnabled());
    EXPECT_FALSE(ReportAction().isEnabled());
    ShowMainWindow();  // the first showing calculates
    ASSERT_TRUE(Main().ResultsShown());
    Main().ClearResultsDisplay();

    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    EXPECT_TRUE(messages_.Messages().empty());
    const TResultsSP266 results = CalculateSP266(TModelRecords{});
    const std::optional<TResultsDisplay> display = ResultsDisplay(results);
    ASSERT_TRUE(display.has_value());

    struct Case {
        const char* grid;
        const TTextTable& table;
    };
    for (const Case& c : {Case{"strng_grd_steel_sect_geom_character", display->steel_grid},
                          Case{"strng_grd_concrete_sect_geom_character", display->concrete_grid},
                          Case{"strng_grd_compos_sect_geom_character", display->composite_grid},
                          Case{"strng_grd_results", display->results_grid}}) {
        SCOPED_TRACE(c.grid);
        EXPECT_EQ(Column(Grid(c.grid), 0), Column(c.table, 0));
        EXPECT_EQ(Column(Grid(c.grid), 1), Column(c.table, 1));
    }
    // The results grid against the library's own table for the six records.
    TTextTable library(2, 18);
    results.FillResultsGrid(library);
    const std::vector<std::string> shown = Column(Grid("strng_grd_results"), 1);
    for (int row = 1; row < 18; ++row) {
        EXPECT_EQ(shown[static_cast<std::size_t>(row)], library.Cell(1, static_cast<std::size_t>(row))) << row;
        const bool heading = row == 1 || row == 4 || row == 9 || row == 12 || row == 15;
        EXPECT_EQ(shown[static_cast<std::size_t>(row)].empty(), heading) << row;
    }

    const TSelfWeightTexts weights = SelfWeightTexts(results.sections.loads);
    EXPECT_EQ(ToUtf8(Child<QLineEdit>(Main(), "edt_SW_steel_beam")->text()), weights.SW_steel_beam);
    EXPECT_EQ(ToUtf8(Child<QLineEdit>(Main(), "edt_SW_conc")->text()), weights.SW_concrete);
    EXPECT_NE(weights.SW_concrete.find(DecimalSeparator()), std::string::npos);

    EXPECT_TRUE(ResultsPageVisible());
    EXPECT_TRUE(ReportButton().isEnabled());
    EXPECT_TRUE(ReportAction().isEnabled());
    EXPECT_EQ(Pages().currentWidget(), Child<QWidget>(Main(), "TbShtStaticScheme"));
}

// Row 0 bold and every header cell in the button face; the results grid's heading rows follow the code group:
// caption bold, italic and underlined, value cell in the button face. No cell can be edited or selected.
TEST_F(TResultsTest, HeaderCellsAndHeadingRowsOfTheCodeShown)
{
    ShowMainWindow();
    Calculate();
    const QBrush face = Grid("strng_grd_results").palette().button();
    for (const char* name : {"strng_grd_steel_sect_geom_character", "strng_grd_concrete_sect_geom_character",
                             "strng_grd_compos_sect_geom_character", "strng_grd_results"}) {
        SCOPED_TRACE(name);
        const QTableWidget& grid = Grid(name);
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int col = 0; col < 2; ++col) {
                const QTableWidgetItem* item = grid.item(row, col);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->flags(), Qt::ItemIsEnabled);
                if (row == 0) {
                    EXPECT_TRUE(item->font().bold());
                }
                if (row == 0 || col == 0) {
                    EXPECT_EQ(item->background(), face) << row << "," << col;
                }
            }
        }
        EXPECT_FALSE(grid.item(2, 1)->font().bold());
        EXPECT_NE(grid.item(2, 1)->background(), face);
    }

    const auto heading_look = [&](int row) {
        const QTableWidgetItem& caption = *Grid("strng_grd_results").item(row, 0);
        const QTableWidgetItem& value = *Grid("strng_grd_results").item(row, 1);
        return caption.font().bold() && caption.font().italic() && caption.font().underline() &&
               value.background() == face;
    };
    for (int row = 1; row < 18; ++row) {
        const bool heading = row == 1 || row == 4 || row == 9 || row == 12 || row == 15;
        EXPECT_EQ(heading_look(row), heading) << row;
    }
    // Switched to SP 35, the grid gets its 15 rows with their headings.
    CheckItem("rd_grp_code", 1);
    ASSERT_EQ(Grid("strng_grd_results").rowCount(), 15);
    for (int row = 1; row < 15; ++row) {
        const bool heading = row == 1 || row == 4 || row == 9 || row == 12;
        EXPECT_EQ(heading_look(row), heading) << row;
    }
}

// Throwing the display away: report entries disabled, results page hidden, picture white, values empty, captions
// kept. Picking another impact or quantity then draws nothing.
TEST_F(TResultsTest, ClearedDisplayShowsAndDrawsNothing)
{
    ShowMainWindow();
    CheckItem("rd_grp_internal_forces_type", 0);
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    ASSERT_FALSE(AllWhite(Picture().Image()));

    Main().ClearResultsDisplay();
    EXPECT_FALSE(Main().ResultsShown());
    EXPECT_FALSE(ResultsPageVisible());
    EXPECT_FALSE(ReportButton().isEnabled());
    EXPECT_FALSE(ReportAction().isEnabled());
    EXPECT_TRUE(AllWhite(Picture().Image()));
    for (const char* name : {"strng_grd_steel_sect_geom_character", "strng_grd_concrete_sect_geom_character",
                             "strng_grd_compos_sect_geom_character", "strng_grd_results"}) {
        const std::vector<std::string> values = Column(Grid(name), 1);
        EXPECT_FALSE(values[0].empty()) << name;
        EXPECT_TRUE(std::all_of(values.begin() + 1, values.end(), [](const auto& v) { return v.empty(); })) << name;
        EXPECT_FALSE(Column(Grid(name), 0)[1].empty()) << name;
    }

    PickImpact(0);
    CheckItem("rd_grp_internal_forces_type", 1);
    EXPECT_TRUE(AllWhite(Picture().Image()));
    ReportAction().trigger();
    ReportButton().click();
    EXPECT_TRUE(opener_.Requests().empty());
}

// Before any calculation of the code succeeded its results are empty: showing or redrawing them shows nothing.
TEST_F(TResultsTest, EmptyResultsAreNeverShown)
{
    MakeWindows();
    Main().ShowResults();
    EXPECT_FALSE(Main().ResultsShown());
    EXPECT_FALSE(ResultsPageVisible());
    EXPECT_FALSE(ReportAction().isEnabled());
    for (int quantity = 0; quantity < 4; ++quantity) {
        CheckItem("rd_grp_internal_forces_type", quantity);
        PickImpact(quantity);
    }
    EXPECT_TRUE(AllWhite(Picture().Image()));
    EXPECT_TRUE(Column(Grid("strng_grd_results"), 1)[2].empty());
    EXPECT_TRUE(messages_.Messages().empty());
}

// The diagram of the shown results: the grey band about the axis at mid-height, redrawn for the impact and the
// quantity picked.
TEST_F(TResultsTest, DiagramFollowsTheImpactAndQuantityPicked)
{
    ShowMainWindow();
    CheckItem("rd_grp_internal_forces_type", 0);
    PickImpact(4);
    Calculate();
    const QImage total_moment = Picture().Image().copy();
    EXPECT_EQ(total_moment.size(), QSize(1048, 214));
    EXPECT_EQ(total_moment.pixel(300, 100), kSilver);
    EXPECT_EQ(total_moment.pixel(300, 113), kSilver);
    EXPECT_EQ(total_moment.pixel(300, 95), kWhite);

    PickImpact(0);
    const QImage stage1_moment = Picture().Image().copy();
    EXPECT_NE(stage1_moment, total_moment);
    CheckItem("rd_grp_internal_forces_type", 1);
    const QImage stage1_shear = Picture().Image().copy();
    EXPECT_NE(stage1_shear, stage1_moment);
    EXPECT_EQ(stage1_shear.pixel(300, 100), kSilver);
    EXPECT_TRUE(messages_.Messages().empty());
}

// The report of the shown results from the menu, the tool bar or the button: a new file each time, handed over
// with the busy cursor up; a missing template and an opener that starts nothing end in their boxes. The cursor is
// back in every case.
TEST_F(TResultsTest, ReportCommandWritesTheShownResultsWithTheBusyCursor)
{
    struct Case {
        const char* name;
        bool templates;
        bool opener_succeeds;
        std::size_t files;
        const char* box_caption;  // none when empty
    };
    const std::vector<Case> cases = {
        {"written", true, true, 2, ""},
        {"no template", false, true, 0, "Ошибка при создании документа"},
        {"no application", true, false, 2, "Error:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path empty_folder = scratch_.Path() / "no templates";
        std::filesystem::create_directories(empty_folder);
        TRecordingMessageService messages;
        TCursorRecordingOpener opener(c.opener_succeeds);
        TServices services{messages, settings_, file_dialogs_, opener,
                           TFolders{c.templates ? services_.folders.program : empty_folder,
                                    scratch_.Path() / c.name}};
        TWindowSet windows(services, std::string());
        TDorvantMainForm& main = windows.MainForm();
        main.show();
        ProcessEvents();
        Child<QPushButton>(main, "BtnCalculate")->click();
        ASSERT_TRUE(main.ResultsShown());

        Child<QAction>(main, "NOutReport")->trigger();
        Child<QPushButton>(main, "btn_report")->click();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_EQ(opener.files.size(), c.files);
        for (std::size_t i = 0; i < opener.files.size(); ++i) {
            EXPECT_TRUE(std::filesystem::is_regular_file(opener.files[i]));
            EXPECT_EQ(opener.files[i].parent_path(), scratch_.Path() / c.name);
            EXPECT_TRUE(opener.files[i].filename().string().starts_with("ReportDorvantSP266"));
            EXPECT_EQ(opener.cursors[i], std::optional<Qt::CursorShape>(Qt::WaitCursor));
        }
        if (c.files == 2) {
            EXPECT_NE(opener.files[0], opener.files[1]);
        }
        if (*c.box_caption == '\0') {
            EXPECT_TRUE(messages.Messages().empty());
        } else {
            ASSERT_EQ(messages.Messages().size(), 2u);
            EXPECT_EQ(messages.Messages()[0].caption, c.box_caption);
            if (c.files > 0) {
                EXPECT_NE(messages.Messages()[0].text.find(opener.files[0].string()), std::string::npos);
            }
        }
    }
}

// After Calculate under SP 266: the diagram of each quantity, the results page and the three geometry pages.
TEST_F(TResultsTest, ResultsScreenshotSP266)
{
    ShowMainWindow();
    CheckItem("rd_grp_code", 0);
    CheckItem("rd_grp_internal_forces_type", 0);
    PickImpact(4);
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    const char* const quantities[] = {"moment", "shear", "deflection", "shear_flow"};
    for (int quantity = 0; quantity < 4; ++quantity) {
        CheckItem("rd_grp_internal_forces_type", quantity);
        SaveScreenshot(Main(), std::string("results_sp266_scheme_") + quantities[quantity]);
    }
    Pages().setCurrentWidget(Child<QWidget>(Main(), "tb_results"));
    SaveScreenshot(Main(), "results_sp266_results");
    Pages().setCurrentWidget(Child<QWidget>(Main(), "TbShtSectionMaterials"));
    auto* geometry = Child<QTabWidget>(Main(), "pg_ctrl_geom_char");
    const char* const pages[] = {"composite", "steel", "concrete"};
    for (int page = 0; page < 3; ++page) {
        geometry->setCurrentIndex(page);
        SaveScreenshot(Main(), std::string("results_sp266_geometry_") + pages[page]);
    }
}

}  // namespace
}  // namespace dorvant
