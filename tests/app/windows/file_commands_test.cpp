// The main window's file commands: new, open, save, save as, the recent-files menu, the project's name and the
// window caption. Files live in the test's scratch folder; the file dialogs and the boxes answer from a script.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/core/project_name.h"
#include "app/core/recent_files.h"
#include "app/windows/adapters/qt_file_dialogs.h"
#include "app/windows/adapters/qt_settings.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/page_scroll_area.h"
#include "model/model_file.h"

namespace dorvant {

// Records in a failure message: as the model file's lines.
static void PrintTo(const TModelRecords& records, std::ostream* out)
{
    *out << "\n" << ModelFileText(records);
}

namespace {

// A beam under SP 266 on decking with every value off its default.
TModelRecords RecordsSP266()
{
    TModelRecords r;
    r.main = {17885.25, 4800, 5300, true, 2, 0.25, 0.75, 2.5, 4.5, 1.1, 1.3, 1.2, 1.4, 1.1, 1.2, 0.95, 0.9, 0.95,
              1.2, 0.8, 3, 2, 0, 400, 1, 2, 105, true, true, 100, 5};
    r.steel_section = {450, 20, 320, 14, 1000, 10, 1, 40, 1};
    r.concrete = {2, 2400, 2.1, 1.25, 1.4, 0.0017};
    r.rebar = {2, 200000, 1.1, 10, 150, 20, 25};
    r.studs = {50, 380, 1.2, 180, 0, true, 300, 1, true};
    r.steel = {1, 2, 205000, 79000, 0.29, 7800, 1.05};
    return r;
}

// A welded end beam under SP 35 (flat slab, the only slab of that code) with every value off its default.
TModelRecords RecordsSP35()
{
    TModelRecords r;
    r.main = {15000.5, 1200, 3000, true, 1, 0.5, 0.6, 4, 6, 1.06, 1.21, 1.11, 1.31, 1.21, 1.31, 0.9, 0.95, 0.9,
              1.3, 0.7, 2, 1, 1, 250, 0, 3, 90, true, true, 160, 20};
    r.steel_section = {300, 16, 400, 25, 800, 10, 1, 30, 2};
    r.concrete = {3, 2450, 2.2, 1.35, 1.45, 0.0018};
    r.rebar = {1, 205000, 1.12, 12, 200, 30, 30};
    r.studs = {42, 360, 1.25, 150, 0, true, 300, 1, true};
    r.steel = {0, 3, 207000, 80000, 0.31, 7860, 1.04};
    return r;
}

class TFileCommandsTest : public TWindowTest {
protected:
    // Everything a file command may change, to compare the window before and after one.
    struct TView {
        std::string caption;
        std::string project_name;
        std::string model_path;
        bool modified = false;
        bool results_shown = false;
        TModelRecords records;
        std::string controls;
        std::vector<std::string> recent;
        bool operator==(const TView&) const = default;
        friend void PrintTo(const TView& v, std::ostream* out)
        {
            *out << "caption " << v.caption << ", name " << v.project_name << ", path " << v.model_path
                 << ", modified " << v.modified << ", results " << v.results_shown << ", recent:";
            for (const auto& path : v.recent) {
                *out << " [" << path << "]";
            }
            *out << "\ncontrols:\n" << v.controls << "records:";
            PrintTo(v.records, out);
        }
    };

    TDorvantMainForm& Main() { return Windows().MainForm(); }
    // Shows the main window; true when its first showing put results on screen (the calculation is built in).
    bool ShowWithResults()
    {
        ShowMainWindow();
        return Main().ResultsShown();
    }
    void Trigger(const char* action) { Child<QAction>(Main(), action)->trigger(); }
    std::string Caption() { return ToUtf8(Main().windowTitle()); }
    std::filesystem::path File(const std::string& name) const { return scratch_.Path() / name; }
    static std::string PathText(const std::filesystem::path& path) { return path.string(); }

    // Opens the file as the user does. A project with unsaved changes is first offered to be saved: the question,
    // when it comes, is answered "Нет" and, checked, dropped from the boxes, so that a test sees the boxes of the
    // opening itself. (When it comes is the business of TheQuestionComesOnlyWhenASaveWouldWriteOtherRecords.)
    void Open(const std::filesystem::path& path)
    {
        ASSERT_EQ(messages_.ScriptedAnswers(), 0u);
        const std::size_t boxes = messages_.Messages().size();
        messages_.ScriptAnswer(MessageAnswer::no);
        file_dialogs_.ScriptOpen(path);
        Trigger("NOpen");
        if (messages_.Messages().size() > boxes && messages_.Messages()[boxes].text == "Сохранить текущий проект?") {
            EXPECT_EQ(messages_.Messages()[boxes].buttons, MessageButtons::yes_no_cancel);
            messages_.Forget(boxes);
        }
        messages_.DropScriptedAnswers();
    }
    void SaveAs(std::optional<std::filesystem::path> path)
    {
        file_dialogs_.ScriptSave(std::move(path));
        Trigger("NSaveAs");
    }
    // Opening the menu "Файл" runs the update of its recent-file items.
    QMenu& FileMenu()
    {
        auto* menu = Child<QMenu>(Main(), "NFile");
        Q_EMIT menu->aboutToShow();
        return *menu;
    }
    // The captions of the visible recent-file items, top to bottom.
    std::vector<std::string> RecentItems()
    {
        std::vector<std::string> items;
        for (QAction* action : FileMenu().actions()) {
            if (action->objectName().startsWith(QStringLiteral("mru")) && !action->isSeparator() &&
                action->isVisible()) {
                items.push_back(ToUtf8(action->text()));
            }
        }
        return items;
    }

    TModelRecords Records()
    {
        return {Main().State(),
                Windows().SteelSectionForm().State(),
                Windows().ConcreteForm().State(),
                Windows().RebarForm().State(),
                Windows().StudForm().State(),
                Windows().SteelForm().State()};
    }
    // Every input control of the main window, by name.
    std::string Controls()
    {
        std::ostringstream out;
        for (auto* edit : Main().findChildren<QLineEdit*>()) {
            out << edit->objectName().toStdString() << '=' << ToUtf8(edit->text()) << '\n';
        }
        for (auto* box : Main().findChildren<QCheckBox*>()) {
            out << box->objectName().toStdString() << '=' << box->isChecked() << '\n';
        }
        for (auto* list : Main().findChildren<QComboBox*>()) {
            out << list->objectName().toStdString() << '=' << list->currentIndex() << '\n';
        }
        for (auto* button : Main().findChildren<QRadioButton*>()) {
            out << ToUtf8(button->text()) << '=' << button->isChecked() << '\n';
        }
        for (auto* panel : Main().findChildren<QLabel*>()) {
            if (panel->objectName().startsWith(QStringLiteral("pnl_"))) {
                out << panel->objectName().toStdString() << '=' << ToUtf8(panel->text()) << '\n';
            }
        }
        return out.str();
    }
    TView View()
    {
        return {Caption(),        Main().ProjectName(), Main().ModelPath(), Main().Modified(),
                Main().ResultsShown(), Records(),       Controls(),         Main().RecentFiles()};
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A model file of the records, written by the library.
    std::filesystem::path ModelFile(const std::string& name, const TModelRecords& records = {})
    {
        const auto path = File(name);
        WriteModelFile(path, records);
        return path;
    }
    // The model file's text with its line `line` (from 1) replaced.
    static std::string WithLine(const TModelRecords& records, int line, const std::string& value)
    {
        std::istringstream in(ModelFileText(records));
        std::string text;
        std::string current;
        for (int n = 1; std::getline(in, current); ++n) {
            text += (n == line ? value : current) + "\n";
        }
        return text;
    }
    static std::vector<std::string> Lines(const std::string& text, int count)
    {
        std::istringstream in(text);
        std::vector<std::string> lines;
        std::string line;
        while (static_cast<int>(lines.size()) < count && std::getline(in, line)) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TFileCommandsTest, FirstSaveAsksThenSavesWithoutAskingAndCancelledSaveAsKeepsTheProject)
{
    ShowMainWindow();
    EXPECT_EQ(Caption(), "Dorvant");
    const auto file = File("проект.zlvQ");
    file_dialogs_.ScriptSave(file);
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 1);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadModelFile(file), Records());
    EXPECT_EQ(Caption(), "Расчет Dorvant - проект");
    EXPECT_EQ(Main().ProjectName(), "проект");
    EXPECT_EQ(Main().ModelPath(), PathText(file));
    EXPECT_FALSE(Main().Modified());

    // A second save writes the changed records to the same file without a dialog.
    TConcreteCntrlsState concrete;
    concrete.density = 2350;
    Windows().ConcreteForm().LoadState(concrete);
    Windows().ConcreteForm().ShowState();
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 1);
    EXPECT_EQ(ReadModelFile(file).concrete.density, 2350);

    // "Сохранить как" asks; cancelled, it writes nothing and leaves the project as it was.
    Main().OnControlsChange();
    const TView before = View();
    const auto files_before = std::distance(std::filesystem::directory_iterator(scratch_.Path()), {});
    SaveAs(std::nullopt);
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 2);
    EXPECT_EQ(View(), before);
    EXPECT_TRUE(Main().Modified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.Path()), {}), files_before);

    // ... and "Сохранить" still writes to the old file.
    concrete.density = 2300;
    Windows().ConcreteForm().LoadState(concrete);
    Windows().ConcreteForm().ShowState();
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 2);
    EXPECT_EQ(ReadModelFile(file).concrete.density, 2300);
    EXPECT_EQ(Caption(), "Расчет Dorvant - проект");
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TFileCommandsTest, SaveAsNamesTheProjectAfterTheNewFileAndLeavesTheList)
{
    ShowMainWindow();
    const auto first = ModelFile("первый.zlvQ");
    Open(first);
    SaveAs(File("второй вариант.zlvQ"));
    EXPECT_EQ(Caption(), "Расчет Dorvant - второй вариант");
    EXPECT_EQ(Main().ModelPath(), PathText(File("второй вариант.zlvQ")));
    EXPECT_EQ(Main().RecentFiles(), (std::vector<std::string>{"", "", "", "", PathText(first)}));
    EXPECT_EQ(RecentItems(), std::vector<std::string>{PathText(first)});
}

// Save, then open in a new window set: the six records come back as they were, under each code.
TEST_F(TFileCommandsTest, SavedRecordsOpenEqualInANewWindowSet)
{
    for (const auto& records : {RecordsSP266(), RecordsSP35()}) {
        SCOPED_TRACE(records.main.code);
        MakeWindows();
        ShowMainWindow();
        Open(ModelFile("источник.zlvQ", records));
        ASSERT_EQ(Records(), records);
        SaveAs(File("копия.zlvQ"));
        ASSERT_EQ(Main().ModelPath(), PathText(File("копия.zlvQ")));

        MakeWindows();
        ShowMainWindow();
        Open(File("копия.zlvQ"));
        EXPECT_EQ(Records(), records);
        EXPECT_EQ(Caption(), "Расчет Dorvant - копия");
    }
}

// A file that cannot be read whole: its box, and the window exactly as before (records, controls, results, name,
// path, caption, list, modified mark).
TEST_F(TFileCommandsTest, FailedOpenShowsItsBoxAndChangesNothing)
{
    TModelRecords sp35_decking;
    sp35_decking.main.code = 1;
    const std::string defaults = ModelFileText({});
    std::string cut;
    for (const auto& line : Lines(defaults, 40)) {
        cut += line + "\n";
    }
    std::filesystem::create_directory(File("папка.zlvQ"));
    WriteText(File("обрезан.zlvQ"), cut);
    WriteText(File("флаг.zlvQ"), WithLine({}, 4, "2"));
    WriteText(File("индекс.zlvQ"), WithLine({}, 26, "999"));
    WriteText(File("настил.zlvQ"), WithLine(sp35_decking, 25, "1"));
    const struct {
        const char* file;
        const char* line;  // the line the box names, or nothing
    } cases[] = {
        {"нет такого.zlvQ", nullptr},
        {"папка.zlvQ", nullptr},
        {"обрезан.zlvQ", "строка 41"},
        {"флаг.zlvQ", "строка 4 "},
        {"индекс.zlvQ", "строка 26"},
        {"настил.zlvQ", "строка 25"},
    };

    ShowMainWindow();
    Open(ModelFile("исходный.zlvQ", RecordsSP266()));
    Main().OnControlsChange();
    messages_.Clear();
    const TView before = View();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Open(File(c.file));
        ASSERT_EQ(messages_.Messages().size(), 1u);
        const auto& box = messages_.Messages()[0];
        EXPECT_EQ(box.caption, "Ошибка при открытии проекта");
        EXPECT_EQ(box.icon, MessageIcon::error);
        // The path stands in the box once.
        const std::string path = PathText(File(c.file));
        const auto first = box.text.find(path);
        EXPECT_NE(first, std::string::npos) << box.text;
        EXPECT_EQ(box.text.find(path, first + 1), std::string::npos) << box.text;
        if (c.line != nullptr) {
            EXPECT_NE(box.text.find(c.line), std::string::npos) << box.text;
        }
        EXPECT_EQ(View(), before);
        messages_.Clear();
    }

    // A recent entry whose file is gone: the same, and the entry stays.
    const auto gone = ModelFile("удалён.zlvQ");
    Open(gone);
    Child<QLineEdit>(Main(), "edt_live_load")->setText(QStringLiteral("7"));
    std::filesystem::remove(gone);
    const TView with_gone = View();
    RecentItems();
    // The unsaved changes are offered to be saved first; "Нет" goes on.
    messages_.ScriptAnswer(MessageAnswer::no);
    Trigger("mru4");
    ASSERT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(messages_.Messages()[0].text, "Сохранить текущий проект?");
    EXPECT_EQ(messages_.Messages()[1].caption, "Ошибка при открытии проекта");
    EXPECT_EQ(View(), with_gone);

    // A cancelled open dialog: nothing loaded, the unsaved changes kept.
    messages_.Clear();
    file_dialogs_.ScriptOpen(std::nullopt);
    Trigger("NOpen");
    EXPECT_EQ(View(), with_gone);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TFileCommandsTest, FailedWriteShowsItsBoxAndKeepsTheProjectAndItsFile)
{
    ShowMainWindow();
    const auto file = File("a.zlvQ");
    SaveAs(file);
    const std::string text = ModelFileText(ReadModelFile(file));
    Main().OnControlsChange();
    const TView before = View();

    const auto target = File("нет папки") / "b.zlvQ";
    SaveAs(target);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Ошибка при сохранении проекта");
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
    EXPECT_NE(messages_.Messages()[0].text.find("b.zlvQ"), std::string::npos) << messages_.Messages()[0].text;
    EXPECT_EQ(View(), before);
    EXPECT_TRUE(Main().Modified());
    EXPECT_FALSE(std::filesystem::exists(File("нет папки")));

    // The earlier file is whole, and the next save still goes there.
    EXPECT_EQ(ModelFileText(ReadModelFile(file)), text);
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 2);
    EXPECT_FALSE(Main().Modified());
}

// "Новый проект" asks by the rule of open and exit (a typed value that no file holds); Нет starts the new project
// from the inputs, the path and the results as they are, and the project counts as saved from there.
TEST_F(TFileCommandsTest, NewAsksWhenWorkWouldBeLostAndKeepsTheInputs)
{
    ShowMainWindow();
    Open(ModelFile("балка.zlvQ", RecordsSP266()));
    Child<QLineEdit>(Main(), "edt_live_load")->setText(QStringLiteral("5"));
    const TView before = View();

    messages_.ScriptAnswer(MessageAnswer::no);
    Trigger("NNew");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const auto& question = messages_.Messages()[0];
    EXPECT_EQ(question.caption, " ");
    EXPECT_EQ(question.text, "Сохранить текущий проект?");
    EXPECT_EQ(question.icon, MessageIcon::question);
    EXPECT_EQ(question.buttons, MessageButtons::yes_no_cancel);
    EXPECT_EQ(Caption(), "Расчет Dorvant - [Новый проект]");
    EXPECT_EQ(Main().ProjectName(), "Без имени");
    EXPECT_FALSE(Main().Modified());
    EXPECT_EQ(Records(), before.records);
    EXPECT_EQ(Controls(), before.controls);
    EXPECT_EQ(Main().ResultsShown(), before.results_shown);
    EXPECT_EQ(Main().ModelPath(), before.model_path);

    // Nothing changed since: no question, neither here nor on leaving. The next save asks for a file.
    Trigger("NNew");
    Main().close();
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_FALSE(Main().isVisible());
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 1);
    EXPECT_EQ(Caption(), "Расчет Dorvant - [Новый проект]");
}

// A file read whole whose values the window refuses is still the project's: path, name, caption and list follow
// it; the loading stops without results and the inputs stay modified.
TEST_F(TFileCommandsTest, FileStoppedWhileLoadingIsStillTheProjects)
{
    TModelRecords zero_span;
    zero_span.main.span = 0;
    const struct {
        const char* file;
        TModelRecords records;
        const char* box;
    } cases[] = {
        {"нулевой пролёт.zlvQ", zero_span, "Недопустимое числовое значение в поле \"Пролёт, мм\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MakeWindows();
        ShowMainWindow();
        messages_.Clear();
        const auto file = ModelFile(c.file, c.records);
        Open(file);
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption, c.box);
        EXPECT_EQ(Caption(), "Расчет Dorvant - " + ProjectNameFromPath(c.file));
        EXPECT_EQ(Main().ModelPath(), PathText(file));
        EXPECT_EQ(Main().RecentFiles().back(), PathText(file));
        EXPECT_TRUE(Main().Modified());
        EXPECT_FALSE(Main().ResultsShown());
        EXPECT_FALSE(Child<QPushButton>(Main(), "btn_report")->isEnabled());
        EXPECT_EQ(Records(), c.records);

        // Corrected, it is saved back into that file.
        Child<QLineEdit>(Main(), "edt_span")->setText(QStringLiteral("12000"));
        Trigger("NSave");
        EXPECT_EQ(file_dialogs_.SaveQuestions(), 0);
        EXPECT_EQ(ReadModelFile(file).main.span, 12000);
        EXPECT_FALSE(Main().Modified());
    }
}

// SP 35 with a slab too stiff for the flat-slab method.
TModelRecords ThickSlabSP35()
{
    TModelRecords r;
    r.main.code = 1;
    r.concrete.grade_index = 0;
    r.main.h_f_flat = 400;
    return r;
}

// A file that loads whole shows its results and counts as unmodified; one that fails the flat-slab condition is
// still the project's, without results and modified.
TEST_F(TFileCommandsTest, OpenedFileShowsItsResultsOrStopsAtTheFlatSlabCondition)
{
    if (!ShowWithResults()) {
        GTEST_SKIP() << "no results at the first showing: the calculation is not built in";
    }
    Open(ModelFile("балка.zlvQ", RecordsSP35()));
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_FALSE(Main().Modified());
    EXPECT_TRUE(messages_.Messages().empty());

    const auto file = ModelFile("толстая плита.zlvQ", ThickSlabSP35());
    Open(file);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Предупреждение!");
    EXPECT_EQ(Caption(), "Расчет Dorvant - толстая плита");
    EXPECT_EQ(Main().ModelPath(), PathText(file));
    EXPECT_EQ(Main().RecentFiles().back(), PathText(file));
    EXPECT_TRUE(Main().Modified());
    EXPECT_FALSE(Main().ResultsShown());
}

// A recent file opened with the keyboard focus on «Отчёт» or in the results grid (the loading disables the one and
// hides the other, and the toolkit hands the focus on to the next control, «Выход», where a Space would close the
// window): the focus ends where the command means it, never on «Выход». Back on «Отчёт» once the file's results
// enable it again; on the refused field of a file the window refuses; else on the first field in sight of the page in
// front (on a small screen, where the page shows the diagram of the file's results, one beside the diagram), an edit or
// a list, never a button.
TEST_F(TFileCommandsTest, OpeningAFileLeavesTheFocusWhereItMeansIt)
{
    if (!ShowWithResults()) {
        GTEST_SKIP() << "no results at the first showing: the calculation is not built in";
    }
    TModelRecords zero_span = RecordsSP35();
    zero_span.main.span = 0;
    const QRect desktop(0, 0, 1920, 1160);
    const struct {
        const char* what;
        QRect area;           // the main window fitted to it
        const char* focused;  // before the command
        const char* file;
        TModelRecords records;
        const char* focus;  // after it; none for a control in sight on the page in front
        bool results;
    } cases[] = {
        {"a file calculated, focus on Отчёт", desktop, "btn_report", "балка.zlvQ", RecordsSP35(), "btn_report", true},
        {"the flat-slab condition failing", desktop, "btn_report", "толстая плита.zlvQ", ThickSlabSP35(), "edt_span",
         false},
        {"a refused span", desktop, "btn_report", "нулевой пролёт.zlvQ", zero_span, "edt_span", false},
        {"a file calculated, focus in the results grid", desktop, "strng_grd_results", "балка 2.zlvQ", RecordsSP35(),
         "edt_span", true},
        {"the same on a 1024 x 600 screen", QRect(0, 0, 1024, 560), "strng_grd_results", "балка 3.zlvQ",
         RecordsSP35(), nullptr, true},
    };
    auto& pages = *Child<QTabWidget>(Main(), "pg_cntrl_main");
    const std::string shown = PathText(ModelFile("показанная.zlvQ", RecordsSP266()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main().FitToArea(c.area);
        // The file in the recent list, then another one's results on screen, so that «Отчёт» is enabled and the
        // results page shown.
        const std::string path = PathText(ModelFile(c.file, c.records));
        Open(path);
        Open(shown);
        ASSERT_TRUE(Main().ResultsShown());
        messages_.Clear();
        if (std::string(c.focused) == "strng_grd_results") {
            pages.setCurrentWidget(Child<QWidget>(Main(), "tb_results"));
        }
        QApplication::setActiveWindow(&Main());
        auto* focused = Child<QWidget>(Main(), c.focused);
        focused->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        ASSERT_EQ(QApplication::focusWidget(), focused);

        const auto entry = std::find(Main().RecentFiles().begin(), Main().RecentFiles().end(), path);
        ASSERT_NE(entry, Main().RecentFiles().end());
        const std::string item = "mru" + std::to_string(entry - Main().RecentFiles().begin());
        messages_.ScriptAnswer(MessageAnswer::no);
        Trigger(item.c_str());
        messages_.DropScriptedAnswers();
        ProcessEvents();
        EXPECT_EQ(Main().ModelPath(), path);
        EXPECT_EQ(Main().ResultsShown(), c.results);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        if (c.focus != nullptr) {
            EXPECT_EQ(ToUtf8(now->objectName()), c.focus);
        } else {
            QWidget* page = pages.currentWidget();
            auto* area = page->findChild<TPageScrollArea*>();
            EXPECT_TRUE(page->isAncestorOf(now)) << ToUtf8(now->objectName());
            EXPECT_TRUE(area->InSight(*now)) << ToUtf8(now->objectName());
            EXPECT_TRUE(qobject_cast<QLineEdit*>(now) != nullptr || qobject_cast<QComboBox*>(now) != nullptr)
                << now->metaObject()->className();
            EXPECT_TRUE(area->InSight(*Child<QWidget>(Main(), "img_static_scheme")));
        }
    }
}

// The flat-slab condition failing in a save's calculation ends the save before the file is touched; New after such
// a save changes nothing.
TEST_F(TFileCommandsTest, FlatSlabConditionStopsASaveAndTheNewAfterIt)
{
    if (!ShowWithResults()) {
        GTEST_SKIP() << "no results at the first showing: the calculation is not built in";
    }
    const auto file = ModelFile("толстая плита.zlvQ", ThickSlabSP35());
    const std::string text = ModelFileText(ReadModelFile(file));
    Open(file);
    messages_.Clear();
    const TView opened = View();

    Trigger("NSave");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Предупреждение!");
    EXPECT_EQ(View(), opened);
    EXPECT_EQ(ModelFileText(ReadModelFile(file)), text);

    // A value typed, so that "Новый проект" offers the save.
    Child<QLineEdit>(Main(), "edt_live_load")->setText(QStringLiteral("5"));
    Trigger("NSave");
    const TView stopped = View();
    EXPECT_TRUE(stopped.modified);
    EXPECT_EQ(ModelFileText(ReadModelFile(file)), text);

    messages_.Clear();
    messages_.ScriptAnswer(MessageAnswer::yes);
    Trigger("NNew");
    ASSERT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(messages_.Messages()[0].text, "Сохранить текущий проект?");
    EXPECT_EQ(messages_.Messages()[1].caption, "Предупреждение!");
    EXPECT_EQ(View(), stopped);
    EXPECT_EQ(ModelFileText(ReadModelFile(file)), text);
}

// A dialog's record that changed behind the shown results (its texts taken over without "Применить"): the save
// clears the display, since its calculation replaces what the diagram and the report read. Records equal to those
// of the shown results keep them.
TEST_F(TFileCommandsTest, SaveClearsResultsThatNoLongerMatchTheRecords)
{
    if (!ShowWithResults()) {
        GTEST_SKIP() << "no results at the first showing: the calculation is not built in";
    }
    auto* report = Child<QPushButton>(Main(), "btn_report");
    SaveAs(File("те же.zlvQ"));
    EXPECT_TRUE(Main().ResultsShown());
    EXPECT_TRUE(report->isEnabled());

    TConcreteCntrlsState concrete;
    concrete.density = 2350;
    Windows().ConcreteForm().LoadState(concrete);
    Windows().ConcreteForm().ShowState();
    Trigger("NSave");
    EXPECT_FALSE(Main().ResultsShown());
    EXPECT_FALSE(report->isEnabled());
    EXPECT_FALSE(Main().Modified());
    EXPECT_EQ(ReadModelFile(File("те же.zlvQ")).concrete.density, 2350);
}

// New → "Да" → a save stopped by a refused field: New ends, nothing changes.
TEST_F(TFileCommandsTest, NewAfterASaveStoppedByItsInputsChangesNothing)
{
    ShowMainWindow();
    Child<QLineEdit>(Main(), "edt_span")->setText(QStringLiteral("abc"));
    ASSERT_TRUE(Main().Modified());
    const TView typed = View();
    messages_.Clear();
    messages_.ScriptAnswer(MessageAnswer::yes);
    Trigger("NNew");
    ASSERT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(messages_.Messages()[1].caption, "Недопустимое числовое значение в поле \"Пролёт, мм\"");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 0);
    EXPECT_EQ(View(), typed);
}

// The model named on the command line opens as "Открыть" opens it, without entering the recent-files list; one
// that cannot be read leaves the start as without a file.
TEST_F(TFileCommandsTest, StartUpWithAModelFile)
{
    const auto file = ModelFile("с командной строки.zlvQ", RecordsSP35());
    MakeWindows(PathText(file));
    ShowMainWindow();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Caption(), "Расчет Dorvant - с командной строки");
    EXPECT_EQ(Records(), RecordsSP35());
    EXPECT_FALSE(Main().Modified());
    EXPECT_EQ(Main().RecentFiles(), std::vector<std::string>(5));
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 0);
    EXPECT_EQ(ReadModelFile(file), RecordsSP35());

    // A file whose span the window refuses is still the project's, but its inputs count as not saved.
    TModelRecords zero_span = RecordsSP35();
    zero_span.main.span = 0;
    const auto refused = ModelFile("нулевой пролёт при запуске.zlvQ", zero_span);
    messages_.Clear();
    MakeWindows(PathText(refused));
    ShowMainWindow();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Пролёт, мм\"");
    EXPECT_EQ(Caption(), "Расчет Dorvant - нулевой пролёт при запуске");
    EXPECT_EQ(Main().ModelPath(), PathText(refused));
    EXPECT_TRUE(Main().Modified());
    EXPECT_FALSE(Main().ResultsShown());

    messages_.Clear();
    MakeWindows(PathText(File("нет такого.zlvQ")));
    ShowMainWindow();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Ошибка при открытии проекта");
    EXPECT_EQ(Caption(), "Dorvant");
    EXPECT_EQ(Records(), TModelRecords());
    EXPECT_EQ(Main().ModelPath(), "");
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 1);
}

// A model file named on the command line that cannot be read: its box names the path and the reason, and stands over
// the window as it stays after the box (the default inputs and choices calculated, their results on screen), not
// over empty fields and tables that then change.
TEST_F(TFileCommandsTest, AnUnreadableCommandLineFileIsReportedOverTheWindowAsItStays)
{
    // Boxes that note what the main window shows while they are open.
    struct TLookingMessageService final : TMessageService {
        std::function<void()> look;
        std::vector<std::string> texts;
        MessageAnswer Show(const std::string&, const std::string& text, MessageIcon, MessageButtons) override
        {
            texts.push_back(text);
            look();
            return MessageAnswer::ok;
        }
    };
    // What the window shows: every text of its edits, panels and grids, the page in front, the results tab and the
    // report command, and its caption.
    const auto shown = [](TDorvantMainForm& main) {
        std::map<std::string, std::string> view;
        for (auto* edit : main.findChildren<QLineEdit*>()) {
            view[ToUtf8(edit->objectName())] = ToUtf8(edit->text());
        }
        for (auto* panel : main.findChildren<QLabel*>()) {
            if (panel->objectName().startsWith(QStringLiteral("pnl_"))) {
                view[ToUtf8(panel->objectName())] = ToUtf8(panel->text());
            }
        }
        for (auto* grid : main.findChildren<QTableWidget*>()) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                view[ToUtf8(grid->objectName()) + " " + std::to_string(row)] = ToUtf8(grid->item(row, 1)->text());
            }
        }
        auto* pages = Child<QTabWidget>(main, "pg_cntrl_main");
        view["page in front"] = ToUtf8(pages->currentWidget()->objectName());
        view["results tab"] = pages->isTabVisible(pages->indexOf(Child<QWidget>(main, "tb_results"))) ? "yes" : "no";
        view["report"] = Child<QPushButton>(main, "btn_report")->isEnabled() ? "yes" : "no";
        view["caption"] = ToUtf8(main.windowTitle());
        return view;
    };
    std::filesystem::create_directory(File("папка.zlvQ"));
    std::ofstream(File("испорчен.zlvQ")) << "17885\nabc\n";
    const struct {
        const char* name;
        std::string reason;  // the end of the box's text
    } cases[] = {
        {"нет такого.zlvQ", "«" + PathText(File("нет такого.zlvQ")) + "»: файл не найден."},
        {"испорчен.zlvQ", "строка 2"},
        {"папка.zlvQ", "«" + PathText(File("папка.zlvQ")) + "»: это папка."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLookingMessageService boxes;
        TServices services{boxes, settings_, file_dialogs_, opener_, services_.folders};
        TWindowSet windows(services, PathText(File(c.name)));
        TDorvantMainForm& main = windows.MainForm();
        std::map<std::string, std::string> under_the_box;
        boxes.look = [&] { under_the_box = shown(main); };
        main.show();
        ProcessEvents();
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find(PathText(File(c.name))), std::string::npos) << boxes.texts[0];
        EXPECT_NE(boxes.texts[0].find(c.reason), std::string::npos) << boxes.texts[0];
        EXPECT_EQ(under_the_box, shown(main));
        EXPECT_EQ(under_the_box["edt_span"], "17885");
        EXPECT_EQ(under_the_box["page in front"], "TbShtStaticScheme");
        EXPECT_EQ(under_the_box["report"], "yes");
        EXPECT_TRUE(main.ResultsShown());
        EXPECT_EQ(main.ProjectName(), "Без имени");
    }
}

TEST_F(TFileCommandsTest, RecentListKeepsTheLastFiveOpenedNewestOnTop)
{
    ShowMainWindow();
    // No stored list: five empty values stored, no item shown.
    EXPECT_EQ(settings_.Values(), (std::map<std::string, std::string>{
                                      {"MRU1", ""}, {"MRU2", ""}, {"MRU3", ""}, {"MRU4", ""}, {"MRU5", ""}}));
    EXPECT_TRUE(RecentItems().empty());

    std::vector<std::string> paths;
    for (int i = 1; i <= 6; ++i) {
        paths.push_back(PathText(ModelFile("файл " + std::to_string(i) + ".zlvQ")));
        Open(paths.back());
    }
    EXPECT_EQ(RecentItems(), (std::vector<std::string>{paths[5], paths[4], paths[3], paths[2], paths[1]}));

    // The same file twice in a row: once; A, B, A: A twice.
    Open(paths[5]);
    EXPECT_EQ(Main().RecentFiles(), (std::vector<std::string>{paths[1], paths[2], paths[3], paths[4], paths[5]}));
    Open(paths[4]);
    Open(paths[5]);
    EXPECT_EQ(Main().RecentFiles(), (std::vector<std::string>{paths[3], paths[4], paths[5], paths[4], paths[5]}));

    // A recent file opens without changing the list; the item mru1 stands for entry 1.
    Trigger("mru1");
    EXPECT_EQ(Main().ModelPath(), paths[4]);
    EXPECT_EQ(Main().RecentFiles(), (std::vector<std::string>{paths[3], paths[4], paths[5], paths[4], paths[5]}));
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TFileCommandsTest, RecentListSurvivesRebuildingTheWindowSet)
{
    ShowMainWindow();
    std::filesystem::create_directory(File("R&D"));
    const std::vector<std::string> names = {"пролёт 12.zlvQ", "R&D/балка && плита.zlvQ", "a.b c.zlvQ"};
    for (const auto& name : names) {
        Open(ModelFile(name));
    }
    const auto list = Main().RecentFiles();
    const auto items = RecentItems();
    EXPECT_EQ(items[1], PathText(File("R&&D/балка &&&& плита.zlvQ")));
    EXPECT_EQ(Caption(), "Расчет Dorvant - a.b c");

    MakeWindows();
    EXPECT_EQ(Main().RecentFiles(), list);
    EXPECT_EQ(RecentItems(), items);
    EXPECT_EQ(settings_.Values().at("MRU5"), PathText(File("a.b c.zlvQ")));
}

// The list through the desktop's settings file: every path comes back as written, whatever its characters.
TEST_F(TFileCommandsTest, RecentListThroughTheSettingsFile)
{
    const QString ini = QFile::decodeName(QByteArray::fromStdString((scratch_.Path() / "Dorvant.ini").string()));
    const std::vector<std::string> list = {"", "/дом/пролёт 12, вариант; 2.zlvQ", "/a/R&D = \"x\" #1.zlvQ",
                                           "C:\\Проекты\\b.zlvQ", "/a/[секция]/c.zlvQ"};
    {
        TQtSettings settings(ini);
        EXPECT_EQ(LoadMRUList(settings), std::vector<std::string>(5));
        SaveMRUList(settings, list);
    }
    TQtSettings settings(ini);
    EXPECT_EQ(LoadMRUList(settings), list);
}

TEST_F(TFileCommandsTest, ARecentFileIsWhereTheNextSaveGoes)
{
    ShowMainWindow();
    const auto file = ModelFile("недавний.zlvQ", RecordsSP35());
    Open(file);
    Open(ModelFile("другой.zlvQ"));
    RecentItems();
    Trigger("mru3");
    EXPECT_EQ(Caption(), "Расчет Dorvant - недавний");
    EXPECT_EQ(Records(), RecordsSP35());

    TRebarCntrlsState rebar = RecordsSP35().rebar;
    rebar.spacing = 175;
    Windows().RebarForm().LoadState(rebar);
    Windows().RebarForm().ShowState();
    Trigger("NSave");
    EXPECT_EQ(file_dialogs_.SaveQuestions(), 0);
    EXPECT_EQ(ReadModelFile(file).rebar.spacing, 175);
}

// The project's name is the file name after the last '/' or '\', cut at its last point, never shortened.
TEST_F(TFileCommandsTest, ProjectNameInTheCaption)
{
    ShowMainWindow();
    std::filesystem::create_directory(File("a.b"));
    const std::string long_name(300, 'x');
    const struct {
        std::string file;
        std::string caption;
    } cases[] = {
        {"пролёт 12.zlvQ", "Расчет Dorvant - пролёт 12"},
        {"a.b/c", "Расчет Dorvant - c"},
        {"модель", "Расчет Dorvant - модель"},
        {"C:\\Проекты\\пролёт 12.zlvQ", "Расчет Dorvant - пролёт 12"},
        {long_name.substr(0, 200) + ".zlvQ", "Расчет Dorvant - " + long_name.substr(0, 200)},
    };
    for (const auto& c : cases) {
        Open(ModelFile(c.file));
        EXPECT_EQ(Caption(), c.caption) << c.file;
    }
}

// The desktop's file dialogs: a name typed without an extension gets ".zlvQ"; a cancel answers nothing.
TEST_F(TFileCommandsTest, FileDialogsFiltersAndTheAddedExtension)
{
    const auto answer_dialog = [](std::function<void(QFileDialog&)> answer) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                answer(*dialog);
                timer->deleteLater();
            }
        });
        timer->start(10);
    };
    TQtFileDialogs dialogs;
    const QString folder = QFile::decodeName(QByteArray::fromStdString(scratch_.Path().string()));
    answer_dialog([folder](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Файл проекта (*.zlvQ)")});
        dialog.setDirectory(folder);
        dialog.selectFile(QStringLiteral("проект"));
        static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
    });
    EXPECT_EQ(dialogs.AskSavePath(), std::optional<std::filesystem::path>(File("проект.zlvQ")));

    answer_dialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.AskSavePath(), std::nullopt);

    // The open dialog offers the model files and every file.
    const auto model = ModelFile("балка.zlvQ");
    answer_dialog([folder](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Файлы проектов (*.zlvQ)"), QStringLiteral("Все файлы (*)")}));
        dialog.setDirectory(folder);
        dialog.selectFile(QStringLiteral("балка.zlvQ"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.AskOpenPath(), std::optional<std::filesystem::path>(model));
}

// The desktop's file dialogs: at first large enough for their list's columns, whose texts are shown whole, within a
// 1280 x 720 screen; afterwards at the size the user gave the last one.
TEST_F(TFileCommandsTest, FileDialogsShowTheirColumnsWholeAndKeepTheirSize)
{
    for (const char* name : {"балка 12 м.zlvQ", "перекрытие Б-2.zlvQ"}) {
        ModelFile(name);
    }
    const QString folder = QFile::decodeName(QByteArray::fromStdString(scratch_.Path().string()));
    // Answers the next file dialog once `ready` holds for it (asked every 10 ms), then cancels it.
    const auto answer_dialog = [](std::function<bool(QFileDialog&)> ready) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, ready] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && ready(*dialog)) {
                timer->stop();
                dialog->reject();
                timer->deleteLater();
            }
        });
        timer->start(10);
    };
    TQtFileDialogs dialogs;
    QSize first;
    std::vector<std::string> cut;
    answer_dialog([&](QFileDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* files = dialog.findChild<QFileSystemModel*>();
        if (list == nullptr || files == nullptr) {
            return true;  // a native dialog: nothing of its own to check
        }
        if (dialog.directory().absolutePath() != folder) {
            // Columns left narrow (the toolkit keeps their widths from the last run), then the folder is read.
            for (int column = 1; column < list->header()->count(); ++column) {
                list->header()->resizeSection(column, 20);
            }
            dialog.setDirectory(folder);
            return false;
        }
        const QModelIndex root = list->rootIndex();
        if (files->rowCount(root) < 2) {
            return false;  // the folder is still being read
        }
        ProcessEvents();
        first = dialog.size();
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < files->rowCount(root); ++row) {
            for (int column = 1; column < files->columnCount(root); ++column) {
                const QString text = files->index(row, column, root).data().toString();
                if (list->columnWidth(column) < metrics.horizontalAdvance(text) + 8) {
                    cut.push_back(ToUtf8(text));
                }
            }
        }
        dialog.resize(1000, 560);  // as the user drags its corner
        return true;
    });
    EXPECT_EQ(dialogs.AskOpenPath(), std::nullopt);
    EXPECT_TRUE(cut.empty()) << cut.front();
    EXPECT_LE(first.width() + 8, 1280);
    EXPECT_LE(first.height() + 40, 680);
    EXPECT_GE(first.width(), 800);

    QSize second;
    answer_dialog([&second](QFileDialog& dialog) {
        second = dialog.size();
        return true;
    });
    EXPECT_EQ(dialogs.AskSavePath(), std::nullopt);
    EXPECT_EQ(second, QSize(1000, 560));
}

// ----- Scenarios across commands and windows -------------------------------------------------------------------

// The user picks an impact or a quantity (display choices), or changes a dialog and closes it by its title bar,
// then saves in one of the three ways. The shown results go only when the save takes over an input that differs
// from the one they were calculated for; a cancelled save dialog changes nothing at all.
TEST_F(TFileCommandsTest, SavesKeepTheResultsOfTheSameInput)
{
    using Step = std::function<void()>;
    const Step pick_impact_2c = [this] {
        auto* list = Child<QComboBox>(Main(), "cmb_bx_impact");
        list->setCurrentIndex(2);
        Q_EMIT list->activated(2);
    };
    const Step pick_shear = [this] {
        const auto buttons = Child<QGroupBox>(Main(), "rd_grp_internal_forces_type")->findChildren<QRadioButton*>();
        buttons[1]->click();
    };
    // The steel dialog opened by its button, С440Б chosen, the dialog closed by its title bar (nothing applied).
    const Step steel_left_unapplied = [this] {
        TDefineSteelForm& steel = Windows().SteelForm();
        QTimer::singleShot(0, &steel, [&steel] {
            auto* grades = Child<QComboBox>(steel, "cmb_bx_steel_grades");
            const int index = grades->findText(QStringLiteral("С440Б"));
            grades->setCurrentIndex(index);
            Q_EMIT grades->activated(index);
            steel.close();
        });
        Child<QPushButton>(Main(), "BtBtnSteelChoice")->click();
    };
    const Step none = [] {};
    const Step save = [this] {
        file_dialogs_.ScriptSave(File("сохранён.zlvQ"));
        Trigger("NSave");
    };
    const Step save_as_cancelled = [this] {
        file_dialogs_.ScriptSave(std::nullopt);
        Trigger("NSaveAs");
    };
    const Step new_with_save = [this] {
        messages_.ScriptAnswer(MessageAnswer::yes);
        file_dialogs_.ScriptSave(File("сохранён.zlvQ"));
        Trigger("NNew");
    };
    struct Case {
        const char* what;
        Step before;
        Step command;
        bool cancelled;     // the save dialog was cancelled: everything as before
        bool results_kept;  // otherwise: the results are still on screen
    };
    const Case cases[] = {
        {"impact 2c, then Сохранить", pick_impact_2c, save, false, true},
        {"quantity shear force, then a cancelled Сохранить как", pick_shear, save_as_cancelled, true, true},
        {"a steel grade left unapplied, then Новый проект and Да", steel_left_unapplied, new_with_save, false,
         false},
        {"nothing, then Сохранить", none, save, false, true},
        {"a steel grade left unapplied, then Сохранить", steel_left_unapplied, save, false, false},
        {"a steel grade left unapplied, then a cancelled Сохранить как", steel_left_unapplied, save_as_cancelled,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWindows();
        if (!ShowWithResults()) {
            GTEST_SKIP() << "no results at the first showing: the calculation is not built in";
        }
        std::filesystem::remove(File("сохранён.zlvQ"));
        c.before();
        ASSERT_TRUE(Main().ResultsShown());
        messages_.Clear();
        const TView before = View();
        c.command();
        auto* report = Child<QPushButton>(Main(), "btn_report");
        if (c.cancelled) {
            EXPECT_EQ(View(), before);
            EXPECT_TRUE(report->isEnabled());
            EXPECT_EQ(Child<QLabel>(Main(), "pnl_steel")->text(), QStringLiteral("С390Б"));
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(File("сохранён.zlvQ")));
        EXPECT_FALSE(Main().Modified());
        EXPECT_EQ(Main().ResultsShown(), c.results_kept);
        EXPECT_EQ(report->isEnabled(), c.results_kept);
        EXPECT_EQ(Child<QLineEdit>(Main(), "edt_SW_conc")->text().isEmpty(), !c.results_kept);
        // The panel names what was saved.
        const TModelRecords saved = ReadModelFile(File("сохранён.zlvQ"));
        EXPECT_EQ(saved, Records());
        EXPECT_EQ(Child<QLabel>(Main(), "pnl_steel")->text(), ToQString(Windows().SteelForm().GetGradeName()));
    }
}

// Open, a recent file, closing the main window (its button, its menu item, its title bar) and "Новый проект" replace
// or end the inputs or leave the project's file: when a save would write other records than the project's file
// holds, the user is first asked whether to save, with Да, Нет and Отмена. Нет goes on; Да saves and goes on only
// when the save completes; Отмена (which is also what Esc and the box's title bar answer) ends the command with the
// window as it was.
TEST_F(TFileCommandsTest, CommandsLeavingTheProjectOfferToSaveChangedInputs)
{
    using Step = std::function<void()>;
    const Step open = [this] {
        file_dialogs_.ScriptOpen(File("другой.zlvQ"));
        Trigger("NOpen");
    };
    const Step recent = [this] {
        RecentItems();
        Trigger("mru3");  // entry 3: "другой", opened before "текущий"
    };
    const Step exit_button = [this] { Child<QPushButton>(Main(), "BtBtnExit")->click(); };
    const Step exit_item = [this] { Trigger("NExit"); };
    const Step title_bar = [this] { Main().close(); };
    const Step new_project = [this] { Trigger("NNew"); };
    // What the command does when it goes on.
    enum class Effect { opens_other, closes, renews };
    struct Command {
        const char* what;
        Step run;
        Effect effect;
    };
    const Command commands[] = {
        {"Открыть", open, Effect::opens_other},
        {"a recent file", recent, Effect::opens_other},
        {"the button Выход", exit_button, Effect::closes},
        {"the menu item Выход", exit_item, Effect::closes},
        {"the title bar", title_bar, Effect::closes},
        {"Новый проект", new_project, Effect::renews},
    };
    enum class Reply { no, yes_saved, yes_write_failed, yes_dialog_cancelled, cancel };
    const std::pair<Reply, const char*> replies[] = {
        {Reply::no, "Нет"},
        {Reply::yes_saved, "Да, saved"},
        {Reply::yes_write_failed, "Да, the file cannot be written"},
        {Reply::yes_dialog_cancelled, "Да, the save dialog cancelled"},
        {Reply::cancel, "Отмена"},
    };
    for (const Command& command : commands) {
        for (const auto& [reply, reply_text] : replies) {
            SCOPED_TRACE(std::string(command.what) + ", " + reply_text);
            MakeWindows();
            ShowMainWindow();
            std::filesystem::remove_all(File("текущий.zlvQ"));  // a folder when the last write failed
            const auto other = ModelFile("другой.zlvQ", RecordsSP35());
            const auto current = ModelFile("текущий.zlvQ", RecordsSP266());
            Open(other);
            Open(current);
            if (reply == Reply::yes_dialog_cancelled) {
                Trigger("NNew");  // nothing changed yet, so no question: the project is untitled from here on
            }
            // A value typed and calculated: results on screen, the file holds another value.
            Child<QLineEdit>(Main(), "edt_live_load")->setText(QStringLiteral("7"));
            Child<QPushButton>(Main(), "BtnCalculate")->click();
            ProcessEvents();
            if (reply == Reply::yes_write_failed) {
                std::filesystem::remove(current);
                std::filesystem::create_directory(current);
            }
            messages_.Clear();
            messages_.ScriptAnswer(reply == Reply::no       ? MessageAnswer::no
                                   : reply == Reply::cancel ? MessageAnswer::cancel
                                                            : MessageAnswer::yes);
            const int save_questions = file_dialogs_.SaveQuestions();  // none scripted: a save dialog is cancelled
            const TView before = View();
            command.run();
            ProcessEvents();
            messages_.DropScriptedAnswers();

            ASSERT_FALSE(messages_.Messages().empty());
            const auto& question = messages_.Messages()[0];
            EXPECT_EQ(question.caption, " ");
            EXPECT_EQ(question.text, "Сохранить текущий проект?");
            EXPECT_EQ(question.icon, MessageIcon::question);
            EXPECT_EQ(question.buttons, MessageButtons::yes_no_cancel);
            const bool went_on = reply == Reply::no || reply == Reply::yes_saved;
            switch (command.effect) {
            case Effect::closes:
                EXPECT_EQ(Main().isVisible(), !went_on);
                break;
            case Effect::opens_other:
                EXPECT_EQ(Records() == RecordsSP35(), went_on);
                break;
            case Effect::renews:
                if (went_on) {
                    // The new project starts from the inputs as they are: leaving it asks nothing.
                    EXPECT_EQ(Caption(), "Расчет Dorvant - [Новый проект]");
                    EXPECT_EQ(Records().main.live_load, 7);
                    const std::size_t boxes = messages_.Messages().size();
                    Main().close();
                    EXPECT_EQ(messages_.Messages().size(), boxes);
                    EXPECT_FALSE(Main().isVisible());
                }
                break;
            }
            if (!went_on) {
                // The window as it was: records, controls, panels, caption, modified mark and results.
                EXPECT_EQ(View(), before);
                EXPECT_TRUE(Main().ResultsShown());
            }
            switch (reply) {
            case Reply::yes_saved:
                EXPECT_EQ(ReadModelFile(current).main.live_load, 7);
                EXPECT_EQ(messages_.Messages().size(), 1u);
                break;
            case Reply::no:
                EXPECT_EQ(ReadModelFile(current), RecordsSP266());
                break;
            case Reply::yes_write_failed:
                EXPECT_TRUE(std::filesystem::is_directory(current));
                ASSERT_EQ(messages_.Messages().size(), 2u);
                EXPECT_EQ(messages_.Messages()[1].caption, "Ошибка при сохранении проекта");
                break;
            case Reply::yes_dialog_cancelled:
                EXPECT_EQ(file_dialogs_.SaveQuestions(), save_questions + 1);
                EXPECT_EQ(ReadModelFile(current), RecordsSP266());
                break;
            case Reply::cancel:
                EXPECT_EQ(messages_.Messages().size(), 1u);
                EXPECT_EQ(file_dialogs_.SaveQuestions(), save_questions);
                EXPECT_EQ(ReadModelFile(current), RecordsSP266());
                break;
            }
        }
    }
}

// The question before closing and before "Новый проект" (and so before opening another project) comes exactly when
// a save would write other records than those the project last opened, saved or started with, or that "Новый
// проект" kept: a text left in a closed dialog and a text that a save would refuse count; a click into a field, a
// value typed back and another diagram do not.
TEST_F(TFileCommandsTest, TheQuestionComesOnlyWhenASaveWouldWriteOtherRecords)
{
    using Step = std::function<void()>;
    const auto type = [this](const char* edit, const QString& text) { Child<QLineEdit>(Main(), edit)->setText(text); };
    // The dialog opened by its button, the text typed into its field, the dialog closed by its title bar.
    const auto left_in_dialog = [this](QDialog& dialog, const char* button, const char* edit, const char* text) {
        QTimer::singleShot(0, &dialog, [&dialog, edit, text] {
            Child<QLineEdit>(dialog, edit)->setText(QString::fromUtf8(text));
            dialog.close();
        });
        Child<QPushButton>(Main(), button)->click();
        ASSERT_FALSE(dialog.isVisible());
    };
    struct Case {
        const char* what;
        Step steps;
        bool asks;
    };
    const Case cases[] = {
        {"nothing since the start", [] {}, false},
        {"a file opened, then a click into the section distance",
         [this] {
             Open(ModelFile("балка.zlvQ", RecordsSP266()));
             QTest::mouseClick(Child<QLineEdit>(Main(), "edt_max_elem_length"), Qt::LeftButton);
             ASSERT_TRUE(Main().Modified());
         },
         false},
        {"a value typed, then the old one typed back",
         [&] {
             const QString old = Child<QLineEdit>(Main(), "edt_live_load")->text();
             type("edt_live_load", QStringLiteral("6"));
             type("edt_live_load", old);
         },
         false},
        {"the same value typed another way", [&] { type("edt_live_load", QStringLiteral("2+2,0")); }, false},
        {"a value typed, then saved",
         [&] {
             type("edt_live_load", QStringLiteral("6"));
             SaveAs(File("сохранён.zlvQ"));
         },
         false},
        {"a value typed, then Новый проект answered Нет",
         [&] {
             type("edt_live_load", QStringLiteral("6"));
             messages_.ScriptAnswer(MessageAnswer::no);
             Trigger("NNew");
             ASSERT_EQ(messages_.Messages().size(), 1u);
         },
         false},
        {"another impact and quantity on the diagram",
         [this] {
             auto* list = Child<QComboBox>(Main(), "cmb_bx_impact");
             list->setCurrentIndex(2);
             Q_EMIT list->activated(2);
             Child<QGroupBox>(Main(), "rd_grp_internal_forces_type")->findChildren<QRadioButton*>()[1]->click();
         },
         false},
        {"a value typed", [&] { type("edt_live_load", QStringLiteral("6")); }, true},
        {"a text that a save would refuse", [&] { type("edt_span", QStringLiteral("abc")); }, true},
        {"a text left in a dialog closed by its title bar",
         [&] { left_in_dialog(Windows().SteelForm(), "BtBtnSteelChoice", "edt_gamma_m", "1,1"); }, true},
        {"a refused text left in a dialog closed by its title bar",
         [&] { left_in_dialog(Windows().RebarForm(), "BtBtnRebarsChoice", "edt_b", "0"); }, true},
    };
    // The command that asks: closing the window, or "Новый проект" (then closing, which asks again after a cancel).
    for (const bool new_project : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (new_project ? ", Новый проект" : ", closing"));
            MakeWindows();
            ShowMainWindow();
            messages_.Clear();
            c.steps();
            const TView before = View();
            messages_.Clear();
            messages_.ScriptAnswer(MessageAnswer::cancel);
            if (new_project) {
                Trigger("NNew");
                EXPECT_EQ(Caption() == "Расчет Dorvant - [Новый проект]", !c.asks);
                messages_.ScriptAnswer(MessageAnswer::cancel);
            }
            Main().close();
            ProcessEvents();
            messages_.DropScriptedAnswers();
            EXPECT_EQ(messages_.Messages().size(), c.asks ? (new_project ? 2u : 1u) : 0u);
            EXPECT_EQ(Main().isVisible(), c.asks);
            if (c.asks) {
                EXPECT_EQ(View(), before);
            }
        }
    }
}

TEST_F(TFileCommandsTest, FileMenuWithRecentFilesScreenshot)
{
    // A short folder of its own, so that the whole paths fit on the screen of the picture.
    struct TShortFolder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("Проекты-" + std::to_string(QCoreApplication::applicationPid()));
        TShortFolder() { std::filesystem::create_directories(path); }
        ~TShortFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    ShowMainWindow();
    for (const char* name : {"пролёт 12.zlvQ", "балка Б-2.zlvQ", "R&D перекрытие.zlvQ"}) {
        WriteModelFile(folder.path / name, {});
        Open(folder.path / name);
    }
    QMenu& menu = FileMenu();
    menu.popup(QPoint(0, 0));
    ProcessEvents();
    SaveScreenshot(menu, "main_window_file_menu_recent");
    menu.close();
    ProcessEvents();
}

}  // namespace
}  // namespace dorvant
