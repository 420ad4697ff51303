#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "app/core/results_display.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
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

    // The code group's item, as the user clicks it (its switch announces the concrete class).
    void ClickCode(int item)
    {
        CheckItem("rd_grp_code", item);
        ProcessEvents();
        messages_.Clear();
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

    // The six records as the windows hold them.
    TModelRecords Records()
    {
        TModelRecords records;
        records.main = Main().State();
        records.steel_section = Windows().SteelSectionForm().State();
        records.concrete = Windows().ConcreteForm().State();
        records.rebar = Windows().RebarForm().State();
        records.studs = Windows().StudForm().State();
        records.steel = Windows().SteelForm().State();
        return records;
    }

    // Each grid of the window shows the table of the display, captions and values.
    void ExpectGridsShow(const TResultsDisplay& display)
    {
        struct Case {
            const char* grid;
            const TTextTable& table;
        };
        for (const Case& c : {Case{"strng_grd_steel_sect_geom_character", display.steel_grid},
                              Case{"strng_grd_concrete_sect_geom_character", display.concrete_grid},
                              Case{"strng_grd_compos_sect_geom_character", display.composite_grid},
                              Case{"strng_grd_results", display.results_grid}}) {
            SCOPED_TRACE(c.grid);
            EXPECT_EQ(Column(Grid(c.grid), 0), Column(c.table, 0));
            EXPECT_EQ(Column(Grid(c.grid), 1), Column(c.table, 1));
            // No scroll bars: every row and column lies inside the grid.
            const QTableWidget& grid = Grid(c.grid);
            EXPECT_GE(grid.height(), grid.verticalHeader()->length() + 2 * grid.frameWidth());
            EXPECT_GE(grid.width(), grid.horizontalHeader()->length() + 2 * grid.frameWidth());
        }
        EXPECT_EQ(ToUtf8(Child<QLineEdit>(Main(), "edt_SW_steel_beam")->text()), display.self_weights.SW_steel_beam);
        EXPECT_EQ(ToUtf8(Child<QLineEdit>(Main(), "edt_SW_conc")->text()), display.self_weights.SW_concrete);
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
    EXPECT_EQ(Records(), TModelRecords{});
    const TResultsSP266 results = CalculateSP266(TModelRecords{});
    const std::optional<TResultsDisplay> display = ResultsDisplay(results);
    ASSERT_TRUE(display.has_value());
    ExpectGridsShow(*display);
    // The results grid against the library's own table for the six records.
    TTextTable library(2, 18);
    results.FillResultsGrid(library);
    const std::vector<std::string> shown = Column(Grid("strng_grd_results"), 1);
    for (int row = 1; row < 18; ++row) {
        EXPECT_EQ(shown[static_cast<std::size_t>(row)], library.Cell(1, static_cast<std::size_t>(row))) << row;
        const bool heading = row == 1 || row == 4 || row == 9 || row == 12 || row == 15;
        EXPECT_EQ(shown[static_cast<std::size_t>(row)].empty(), heading) << row;
    }

    EXPECT_NE(display->self_weights.SW_concrete.find(DecimalSeparator()), std::string::npos);

    EXPECT_TRUE(ResultsPageVisible());
    EXPECT_TRUE(ReportButton().isEnabled());
    EXPECT_TRUE(ReportAction().isEnabled());
    EXPECT_EQ(Pages().currentWidget(), Child<QWidget>(Main(), "TbShtStaticScheme"));
}

// The default beam switched to SP 35: 15 rows with the studs in rows 13 and 14, the steel grid from the steel
// section, every grid as the library fills it for the records the windows hold.
TEST_F(TResultsTest, CalculateUnderSP35ShowsItsOwnGrids)
{
    ShowMainWindow();
    ClickCode(1);
    EXPECT_FALSE(Main().ResultsShown());
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Main().State().code, 1);
    const TResultsSP35 results = CalculateSP35(Records());
    const std::optional<TResultsDisplay> display = ResultsDisplay(results);
    ASSERT_TRUE(display.has_value());
    ASSERT_EQ(Grid("strng_grd_results").rowCount(), 15);
    ExpectGridsShow(*display);
    TTextTable studs(2, 15);
    results.studs.FillResultsGrid(studs);
    const std::vector<std::string> shown = Column(Grid("strng_grd_results"), 1);
    EXPECT_EQ(shown[13], studs.Cell(1, 13));
    EXPECT_EQ(shown[14], studs.Cell(1, 14));
    EXPECT_FALSE(shown[14].empty());
    TTextTable steel(2, 7);
    results.sections.comp_sects[0].steel_section->FillGrid(steel);
    EXPECT_EQ(Column(Grid("strng_grd_steel_sect_geom_character"), 1)[1], steel.Cell(1, 1));
    EXPECT_TRUE(ReportAction().isEnabled());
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

constexpr const char* kPlateMessage = "Для заданной толщины стали свойства в стандарте не определены!";

// The steel section's record, as the user applies it in its dialog.
void ApplySteelSection(TWindowSet& windows, const TSteelSectionCntrlsState& record)
{
    windows.SteelSectionForm().LoadState(record);
    windows.SteelSectionForm().ShowState();
}

// С345К of GOST 27772, given for plates of 4 to 10 mm only: the default profile's flanges are thicker.
TSteelCntrlsState ThinPlateGrade()
{
    TSteelCntrlsState record;
    record.standard_index = 1;
    record.grade_index = 3;
    return record;
}

// The steel's record, as the user applies it in its dialog.
void ApplySteel(TWindowSet& windows, const TSteelCntrlsState& record)
{
    windows.SteelForm().LoadState(record);
    windows.SteelForm().ShowState();
}

class TFailedRunTest : public TResultsTest {
protected:
    void SetText(const char* edit, const char* text)
    {
        Child<QLineEdit>(Main(), edit)->setText(QString::fromUtf8(text));
        ProcessEvents();
    }

    // Nothing of any results on screen, and no way to report them.
    void ExpectNothingShown()
    {
        EXPECT_FALSE(Main().ResultsShown());
        EXPECT_FALSE(ResultsPageVisible());
        EXPECT_FALSE(ReportButton().isEnabled());
        EXPECT_FALSE(ReportAction().isEnabled());
        auto* tool_bar = Child<QToolBar>(Main(), "ToolBar1");
        ASSERT_NE(tool_bar->widgetForAction(&ReportAction()), nullptr);
        EXPECT_FALSE(tool_bar->widgetForAction(&ReportAction())->isEnabled());
        EXPECT_TRUE(AllWhite(Picture().Image()));
        EXPECT_TRUE(Column(Grid("strng_grd_results"), 1)[3].empty());
        EXPECT_TRUE(Column(Grid("strng_grd_steel_sect_geom_character"), 1)[1].empty());
    }

    void ExpectOneBox(const std::string& caption, const std::string& text, MessageIcon icon)
    {
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption, caption);
        EXPECT_EQ(messages_.Messages()[0].text, text);
        EXPECT_EQ(messages_.Messages()[0].icon, icon);
        messages_.Clear();
    }
};

// SP 35's flat-slab condition fails: the warning box, and no results stay on screen, whether the main window's
// inputs changed before (a thick slab) or only a dialog's (a light profile under a slab that the heavy one takes).
TEST_F(TFailedRunTest, FlatSlabFailureLeavesNothingShown)
{
    ShowMainWindow();
    ClickCode(1);
    SetText("edt_h_f_flat", "150");
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    ASSERT_TRUE(messages_.Messages().empty());
    ASSERT_EQ(Grid("strng_grd_results").rowCount(), 15);
    EXPECT_FALSE(Column(Grid("strng_grd_results"), 1)[14].empty());

    // Only a dialog changed: the results stay on screen until the calculation fails.
    TSteelSectionCntrlsState light;
    light.profile_index = 0;
    ApplySteelSection(Windows(), light);
    ASSERT_TRUE(Main().ResultsShown());
    const bool modified = Main().Modified();
    Calculate();
    ExpectOneBox("Предупреждение!",
                 "Условие применимости метода плоской плиты:\nEb * Ib <= 0.2 Est * Is не выполняется.\n"
                 "Необходимо изменить исходные данные!",
                 MessageIcon::warning);
    ExpectNothingShown();
    EXPECT_EQ(Main().Modified(), modified);

    // The main window's slab made too thick for the heavy profile.
    ApplySteelSection(Windows(), TSteelSectionCntrlsState{});
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    SetText("edt_h_f_flat", "300");
    Calculate();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Предупреждение!");
    messages_.Clear();
    ExpectNothingShown();
}

// A flange thicker than its steel grade covers: the message alone, nothing shown; a good run shows again. A refused
// field ends the command quietly after its box, with nothing shown either.
TEST_F(TFailedRunTest, CalculationMessageAndRefusedFieldLeaveNothingShown)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    messages_.Clear();
    ApplySteel(Windows(), ThinPlateGrade());
    Calculate();
    ExpectOneBox("Dorvant", kPlateMessage, MessageIcon::none);
    ExpectNothingShown();

    ApplySteel(Windows(), TSteelCntrlsState{});
    Calculate();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_TRUE(ReportAction().isEnabled());

    SetText("edt_span", "0");
    Calculate();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
    messages_.Clear();
    ExpectNothingShown();
}

// The first run of a code failing, at the first showing or by Calculate after a switch: no crash, nothing shown,
// and a redraw finds nothing to draw.
TEST_F(TFailedRunTest, FirstRunOfACodeFailingShowsNothing)
{
    MakeWindows();
    ApplySteel(Windows(), ThinPlateGrade());
    ShowMainWindow();
    ExpectOneBox("Dorvant", kPlateMessage, MessageIcon::none);
    ExpectNothingShown();

    ClickCode(1);
    messages_.Clear();
    Calculate();
    ExpectOneBox("Dorvant", kPlateMessage, MessageIcon::none);
    ExpectNothingShown();
    for (int quantity = 0; quantity < 4; ++quantity) {
        CheckItem("rd_grp_internal_forces_type", quantity);
        PickImpact(quantity);
    }
    Main().ShowResults();
    ExpectNothingShown();
    EXPECT_TRUE(messages_.Messages().empty());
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

// Setting the window up for its code again writes the results grid's captions anew: the display goes whole, never
// leaving the report enabled beside emptied values.
TEST_F(TResultsTest, ResultsGridWrittenAnewTakesTheDisplayAway)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    Main().ApplyCode();
    EXPECT_FALSE(Main().ResultsShown());
    EXPECT_FALSE(ReportAction().isEnabled());
    EXPECT_FALSE(ResultsPageVisible());
    EXPECT_TRUE(AllWhite(Picture().Image()));
    EXPECT_TRUE(Column(Grid("strng_grd_steel_sect_geom_character"), 1)[1].empty());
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

// Records the widgets painted and the part of the window each painted.
class TPaintRecorder final : public QObject {
public:
    explicit TPaintRecorder(QWidget& window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TPaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
    TPaintRecorder(const TPaintRecorder&) = delete;
    TPaintRecorder& operator=(const TPaintRecorder&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto& widget = *static_cast<QWidget*>(watched);
            if (widget.window() == &window_) {
                const QRegion region = static_cast<QPaintEvent*>(event)->region();
                painted.push_back({&widget, region.translated(widget.mapTo(&window_, QPoint(0, 0)))});
            }
        }
        return false;
    }
    // Lets queued events run until a few turns of the event loop in a row paint nothing.
    void Settle()
    {
        for (int quiet = 0, turn = 0; quiet < 5 && turn < 200; ++turn) {
            const std::size_t before = painted.size();
            QCoreApplication::processEvents();
            quiet = painted.size() == before ? quiet + 1 : 0;
        }
    }

    struct TPainted {
        const QWidget* widget;
        QRegion region;  // in the window's coordinates
    };
    std::vector<TPainted> painted;

private:
    QWidget& window_;
};

// Another impact or quantity chosen paints the diagram anew and nothing behind it: the page, its groups and the
// window keep their pixels under the diagram (only the chooser itself is painted besides).
TEST_F(TResultsTest, ADiagramChoicePaintsTheDiagramAndNothingBehindIt)
{
    ShowMainWindow();
    ASSERT_TRUE(Main().ResultsShown());
    TPaintRecorder recorder(Main());
    recorder.Settle();
    const QRect diagram(Picture().mapTo(&Main(), QPoint(0, 0)), Picture().size());
    const struct {
        const char* what;
        std::function<void()> choose;
    } choices[] = {
        {"impact", [this] { PickImpact(1); }},
        {"quantity", [this] { CheckItem("rd_grp_internal_forces_type", 1); }},
        {"impact again", [this] { PickImpact(4); }},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.what);
        recorder.painted.clear();
        c.choose();
        recorder.Settle();
        bool diagram_painted = false;
        for (const auto& [widget, region] : recorder.painted) {
            if (widget == &Picture()) {
                diagram_painted = true;
            } else {
                EXPECT_FALSE(region.intersects(diagram)) << widget->metaObject()->className() << " "
                                                         << ToUtf8(widget->objectName());
            }
        }
        EXPECT_TRUE(diagram_painted);
    }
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

// The shear force of the props' removal with one prop: the reactions' jumps, each labelled where it is drawn.
TEST_F(TResultsTest, ShearOfThePropRemovalScreenshot)
{
    ShowMainWindow();
    auto* props = Child<QComboBox>(Main(), "cmb_bx_number_propping_supports");
    props->setCurrentIndex(1);
    Q_EMIT props->activated(1);
    Calculate();
    ASSERT_TRUE(Main().ResultsShown());
    PickImpact(2);
    CheckItem("rd_grp_internal_forces_type", 1);
    SaveScreenshot(Main(), "results_sp266_scheme_shear_one_prop_2c");
}

// After Calculate under each code: the diagram of each quantity, the results page and the three geometry pages.
TEST_F(TResultsTest, ResultsScreenshotOfBothCodes)
{
    ShowMainWindow();
    for (const int code : {0, 1}) {
        const std::string prefix = code == 0 ? "results_sp266_" : "results_sp35_";
        ClickCode(code);
        CheckItem("rd_grp_internal_forces_type", 0);
        PickImpact(4);
        Calculate();
        ASSERT_TRUE(Main().ResultsShown());
        const char* const quantities[] = {"moment", "shear", "deflection", "shear_flow"};
        for (int quantity = 0; quantity < 4; ++quantity) {
            CheckItem("rd_grp_internal_forces_type", quantity);
            SaveScreenshot(Main(), prefix + "scheme_" + quantities[quantity]);
        }
        Pages().setCurrentWidget(Child<QWidget>(Main(), "tb_results"));
        SaveScreenshot(Main(), prefix + "results");
        Pages().setCurrentWidget(Child<QWidget>(Main(), "TbShtSectionMaterials"));
        auto* geometry = Child<QTabWidget>(Main(), "pg_ctrl_geom_char");
        const char* const pages[] = {"composite", "steel", "concrete"};
        for (int page = 0; page < 3; ++page) {
            geometry->setCurrentIndex(page);
            SaveScreenshot(Main(), prefix + "geometry_" + pages[page]);
        }
        geometry->setCurrentIndex(0);
    }
}

}  // namespace
}  // namespace dorvant
