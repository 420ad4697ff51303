// The concrete, steel and rebar dialogs: what they show from the tables under each design code, what their buttons,
// Enter, Esc and the title bar do, the order and bounds of their checks, and the records they store.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/support/window_fixture.h"
#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// A number text as the edits show it: the user's decimal separator in place of the point.
std::string Local(std::string text)
{
    // Each point becomes whatever DecimalSeparator() returns, so an expected text written as
    // "18.5" matches what the edits show under the running locale; under a comma separator it
    // reads "18,5".
    for (char& c : text) {
        if (c == '.') {
            c = DecimalSeparator();
        }
    }
    return text;
}

// This is the caption that every refused field's error box carries, with the field's label in
// quotes; ExpectOneFieldBox compares the first message's caption with it.
std::string FieldBoxCaption(const std::string& label)
{
    return "Недопустимое числовое значение в поле \"" + label + "\"";
}

// cleaned is the text as the check echoes it, with commas already turned to points: "-0,1" typed
// gives "-0.1" and "0,000001" gives "0.000001". positive picks the lower bound shown: true for
// fields that refuse zero (gamma_m, gamma_b, E_s, spacing…), false for fields that accept zero
// (density, creep coefficient, diameter, covers).
std::string RangeBoxText(const std::string& cleaned, bool positive)
{
    return "Заданное значение (" + cleaned + ") выходит за рамки допустимого диапазона " +
           (positive ? "(+1e-6 : +1e16)" : "(0 : +1e16)");
}

// These label texts must match the dialogs character for character, since the label checks and the
// box captions built by FieldBoxCaption both compare against them.
const std::string kGammaB = "Коэффициент надёжности по бетону при сжатии \u03B3b";
const std::string kGammaBt = "Коэффициент надёжности по бетону при растяжении \u03B3bt";
const std::string kEpsilon = "Предельная относительная деформация бетона \u03B5lim";
const std::string kPhi = "Коэффициент ползучести бетона:";
const std::string kDensity = "Удельный вес бетонной смеси, кг/м3:";
const std::string kGammaM = "Коэффициент надежности по материалу \u03B3m";

// Each test starts with the three dialogs built, shown once and stored once under SP 266, so every
// State() holds the default record (concrete B25 at grade index 4, rebar А240) that the tests
// snapshot and compare against.
class TMaterialDialogsTest : public TWindowTest {
protected:
    void SetUp() override
    {
        MakeWindows();
        // What the main window's first showing does under SP 266.
        Concrete().SetCodeSP266();
        // ShowState before StoreInput: the record is put into the controls first and then read
        // back, so after SetUp each record equals what its controls show.
        for (TInputDialog* dialog : Dialogs()) {
            dialog->ShowState();
            dialog->StoreInput();
        }
    }

    TConcreteDefinitionForm& Concrete() { return Windows().ConcreteForm(); }
    TDefineSteelForm& Steel() { return Windows().SteelForm(); }
    TRebarDefinitionForm& Rebar() { return Windows().RebarForm(); }
    // The order is concrete, steel, rebar; the loops that show and store all three walk it in that
    // order.
    std::vector<TInputDialog*> Dialogs() { return {&Concrete(), &Steel(), &Rebar()}; }

    static std::string Text(QWidget& dialog, const char* edit) { return ToUtf8(Child<QLineEdit>(dialog, edit)->text()); }
    // clear() comes first so the keys replace the old text instead of appending to it. keyClicks
    // sends real key events, so the edit sees the same input a user's typing gives.
    static void Type(QWidget& dialog, const char* edit, const std::string& text)
    {
        auto* field = Child<QLineEdit>(dialog, edit);
        field->clear();
        QTest::keyClicks(field, ToQString(text));
    }
    static void Click(QWidget& dialog, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }
    // The user picks a list item: the list's selection and its activation, as a mouse choice makes them.
    static void Pick(QWidget& dialog, const char* list, const std::string& item)
    {
        auto* combo = Child<QComboBox>(dialog, list);
        const int index = combo->findText(ToQString(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Picks by position rather than by text. This lets one case table pick "the third grade"
    // across three different lists, and it is the only way to reach the second of two items with
    // the same text.
    static void PickIndex(QWidget& dialog, const char* list, int index)
    {
        auto* combo = Child<QComboBox>(dialog, list);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // This is the combo's current text, which can differ from the record until the next store.
    static std::string ListText(QWidget& dialog, const char* list)
    {
        return ToUtf8(Child<QComboBox>(dialog, list)->currentText());
    }
    // isVisibleTo(&dialog) asks whether the widget would show if the dialog did. The answer
    // therefore holds even before the dialog itself is shown, as in the first concrete test.
    static bool Shown(QWidget& dialog, const char* name) { return Child<QWidget>(dialog, name)->isVisibleTo(&dialog); }
    // Reads the grid named StringGrid_Prop row by row and cell by cell. A cell with no item
    // becomes an empty string, so rows keep their column count and still compare as whole vectors.
    static std::vector<std::vector<std::string>> GridRows(QWidget& dialog)
    {
        auto* grid = Child<QTableWidget>(dialog, "StringGrid_Prop");
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < grid->columnCount(); ++c) {
                rows.back().push_back(grid->item(r, c) != nullptr ? ToUtf8(grid->item(r, c)->text()) : std::string());
            }
        }
        return rows;
    }
    // Expects exactly one error box with this field's caption and text, then clears the messages
    // so the next step starts from an empty list. If the count is wrong the ASSERT leaves the
    // helper before clearing.
    void ExpectOneFieldBox(const std::string& label, const std::string& text)
    {
        ASSERT_EQ(messages_.Messages().size(), 1u) << label;
        EXPECT_EQ(messages_.Messages()[0].caption, FieldBoxCaption(label));
        EXPECT_EQ(messages_.Messages()[0].text, text);
        EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
        messages_.Clear();
    }
};

// Under SP 266 the list has 12 grades and index 4 is B25; under SP 35 it has 11, and the same
// index 4 names B30. An index only means something together with the code.
TEST_F(TMaterialDialogsTest, ConcreteShowsTheTableOfEachCode)
{
    auto& dialog = Concrete();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Выбор бетона"));
    EXPECT_EQ(Child<QComboBox>(dialog, "cmb_bx_concrete_grade_list")->count(), 12);
    EXPECT_EQ(ListText(dialog, "cmb_bx_concrete_grade_list"), "B25");
    EXPECT_EQ(dialog.GetGradeName(), "B25");
    EXPECT_EQ(Text(dialog, "edt_comp_strength"), Local("18.5"));
    EXPECT_EQ(Text(dialog, "edt_tens_strength"), Local("1.55"));
    EXPECT_EQ(Text(dialog, "edt_E_b"), "30000");
    EXPECT_EQ(Text(dialog, "edt_density"), "2500");
    EXPECT_EQ(Text(dialog, "edt_phi_b_cr"), Local("2.3"));
    EXPECT_EQ(Text(dialog, "edt_gamma_b"), Local("1.3"));
    EXPECT_EQ(Text(dialog, "edt_gamma_bt"), Local("1.5"));
    EXPECT_EQ(Text(dialog, "edt_epsilon_b_lim"), Local("0.0016"));
    // SP 266 shows the normative strength labels and the creep coefficient; SP 35 shows the design
    // labels and c_n instead. The two sets swap.
    EXPECT_TRUE(Shown(dialog, "lbl_R_bn") && Shown(dialog, "lbl_R_btn") && Shown(dialog, "edt_phi_b_cr"));
    EXPECT_FALSE(Shown(dialog, "lbl_R_b") || Shown(dialog, "lbl_R_bt") || Shown(dialog, "edt_c_n") ||
                 Shown(dialog, "lbl_c_n"));
    EXPECT_EQ(ToUtf8(Child<QLabel>(dialog, "lbl_gamma_b")->text()), kGammaB);
    EXPECT_EQ(ToUtf8(Child<QLabel>(dialog, "lbl_gamma_bt")->text()), kGammaBt);
    EXPECT_EQ(ToUtf8(Child<QLabel>(dialog, "lbl_epsilon_b_lim")->text()), kEpsilon);
    // edt_c_n is checked here too although SP 266 hides it: the read-only setting and the tint do
    // not depend on the code.
    for (const char* name : {"edt_comp_strength", "edt_tens_strength", "edt_E_b", "edt_c_n"}) {
        EXPECT_TRUE(Child<QLineEdit>(dialog, name)->isReadOnly()) << name;
        EXPECT_TRUE(Child<QLineEdit>(dialog, name)->styleSheet().contains(QStringLiteral("#FFFBF0"))) << name;
    }
    EXPECT_FALSE(Child<QComboBox>(dialog, "cmb_bx_concrete_grade_list")->isEditable());

    // A selection made by the program raises nothing; the user's choice shows the grade's values.
    Child<QComboBox>(dialog, "cmb_bx_concrete_grade_list")->setCurrentIndex(9);
    EXPECT_EQ(Text(dialog, "edt_comp_strength"), Local("18.5"));
    Pick(dialog, "cmb_bx_concrete_grade_list", "B55");
    EXPECT_EQ(Text(dialog, "edt_comp_strength"), Local("39.5"));
    EXPECT_EQ(dialog.State().grade_index, 4u);  // the record waits for the next store

    // A model file of SP 35 with index 4: opening sets the code and shows the record.
    TConcreteCntrlsState record;
    record.grade_index = 4;
    dialog.LoadState(record);
    dialog.SetCodeSP35();
    dialog.ShowState();
    EXPECT_EQ(Child<QComboBox>(dialog, "cmb_bx_concrete_grade_list")->count(), 11);
    EXPECT_EQ(ListText(dialog, "cmb_bx_concrete_grade_list"), "B30");
    EXPECT_EQ(Text(dialog, "edt_comp_strength"), Local("15.5"));
    EXPECT_EQ(Text(dialog, "edt_tens_strength"), Local("1.1"));
    EXPECT_EQ(Text(dialog, "edt_E_b"), "32500");
    EXPECT_EQ(Text(dialog, "edt_c_n"), Local("0.000084"));
    EXPECT_TRUE(Shown(dialog, "lbl_R_b") && Shown(dialog, "lbl_R_bt") && Shown(dialog, "edt_c_n"));
    EXPECT_FALSE(Shown(dialog, "lbl_R_bn") || Shown(dialog, "lbl_R_btn") || Shown(dialog, "edt_phi_b_cr"));
    EXPECT_EQ(dialog.State().grade_index, 4u);
}

// The user's switch selects the new list's first grade and the record follows it; the typed texts stay.
TEST_F(TMaterialDialogsTest, ConcreteCodeSwitchResetsTheGradeAndKeepsTypedTexts)
{
    // B60 is the last of the 12 SP 266 grades, so the apply stores index 11. The dialog is still
    // open afterwards, which lets the switch below happen with it shown.
    auto& dialog = Concrete();
    dialog.show();
    Pick(dialog, "cmb_bx_concrete_grade_list", "B60");
    Type(dialog, "edt_density", "2400");
    Click(dialog, "btn_OK");
    ASSERT_EQ(dialog.State().grade_index, 11u);
    Type(dialog, "edt_gamma_b", "1,4");  // typed, not applied

    // ResetGradeIndex writes 0 into the record at once, not just into the list. That is why Cancel
    // later shows B20 rather than going back to B60, while the typed gamma_b returns to the stored
    // 1.3 and density keeps 2400.
    dialog.SetCodeSP35();
    dialog.ResetGradeIndex();
    EXPECT_EQ(ListText(dialog, "cmb_bx_concrete_grade_list"), "B20");
    EXPECT_EQ(Text(dialog, "edt_comp_strength"), Local("10.5"));
    EXPECT_EQ(Text(dialog, "edt_tens_strength"), Local("0.85"));
    EXPECT_EQ(Text(dialog, "edt_E_b"), "27000");
    EXPECT_EQ(Text(dialog, "edt_c_n"), Local("0.000115"));
    EXPECT_EQ(Text(dialog, "edt_density"), "2400");
    EXPECT_EQ(Text(dialog, "edt_gamma_b"), "1,4");
    EXPECT_EQ(dialog.State().grade_index, 0u);

    Click(dialog, "btn_cancel");
    EXPECT_EQ(ListText(dialog, "cmb_bx_concrete_grade_list"), "B20");
    EXPECT_EQ(Text(dialog, "edt_gamma_b"), Local("1.3"));
    EXPECT_EQ(dialog.State().grade_index, 0u);
    EXPECT_TRUE(messages_.Messages().empty());
}

// The title bar keeps the unapplied choice in the controls: the panel names it and the next store takes it.
TEST_F(TMaterialDialogsTest, ConcreteTitleBarLeavesTheChoiceForTheNextStore)
{
    // Concrete's GetGradeName reads the list, so it names B40 after the title bar closes. The
    // record keeps 4 until StoreInput takes B40's index 7. Steel's GetGradeName, by contrast,
    // names the stored grade.
    auto& dialog = Concrete();
    dialog.show();
    Pick(dialog, "cmb_bx_concrete_grade_list", "B40");
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetGradeName(), "B40");
    EXPECT_EQ(dialog.State().grade_index, 4u);
    dialog.StoreInput();
    EXPECT_EQ(dialog.State().grade_index, 7u);

    // Nothing reloads the concrete controls on show, so the unapplied B40 is still selected. The
    // steel and rebar dialogs reload from their records on each showing.
    dialog.show();  // no show handler: the controls are as they were left
    EXPECT_EQ(ListText(dialog, "cmb_bx_concrete_grade_list"), "B40");
    EXPECT_TRUE(messages_.Messages().empty());
}

// A bad text left behind the title bar stops the main window's store before a calculation or save with its one
// box, and the record stays whole: the other choices and texts left with it are not taken either.
TEST_F(TMaterialDialogsTest, BadUnappliedTextStopsTheStoreOfTheMainWindow)
{
    // Every row pairs a picked grade and an optional good text with a bad "0" in a field that
    // refuses zero. If the store refused only the bad field, the grade or the good text would
    // still change a record.
    const struct {
        TInputDialog* dialog;
        const char* list;
        const char* edit;
        const char* other_edit;  // a good text typed before the bad one
        std::string label;
        std::string box_text;
    } cases[] = {
        {&Concrete(), "cmb_bx_concrete_grade_list", "edt_gamma_b", "edt_density", kGammaB, RangeBoxText("0", true)},
        {&Steel(), "cmb_bx_steel_grades", "edt_gamma_m", nullptr, kGammaM, RangeBoxText("0", true)},
        {&Rebar(), "cmb_bx_rebar_grade", "edt_b", "edt_diameter", "Шаг арматуры, мм:", RangeBoxText("0", true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        auto& dialog = *c.dialog;
        dialog.show();
        // Index 3 differs from each dialog's default grade, so a stored pick would show in the
        // record comparison.
        PickIndex(dialog, c.list, 3);
        if (c.other_edit != nullptr) {
            Type(dialog, c.other_edit, "12");
        }
        Type(dialog, c.edit, "0");
        dialog.close();
        // All three records are snapshotted after the close and before the store. This catches a
        // write to any dialog's record, not only the one being stored.
        const auto concrete = Concrete().State();
        const auto steel = Steel().State();
        const auto rebar = Rebar().State();
        // The store throws InputRejected after its one box. The caller stops there, and the record
        // keeps every earlier value, so the check runs before any field is written.
        EXPECT_THROW(dialog.StoreInput(), InputRejected);
        ExpectOneFieldBox(c.label, c.box_text);
        EXPECT_EQ(Concrete().State(), concrete);
        EXPECT_EQ(Steel().State(), steel);
        EXPECT_EQ(Rebar().State(), rebar);
    }
}

// The default standard is SP 16 table В.4 with grade С390Б. Its five thickness rows show Ryn and
// Run, and none of the cells can be edited.
TEST_F(TMaterialDialogsTest, SteelShowsTheStrengthsOfTheChosenGrade)
{
    auto& dialog = Steel();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор стали"));
    EXPECT_EQ(ListText(dialog, "cmb_bx_standard"), "Таблица В.4, СП 16.13330.2017");
    EXPECT_EQ(ListText(dialog, "cmb_bx_steel_grades"), "С390Б");
    EXPECT_EQ(dialog.GetGradeName(), "С390Б");
    auto* grid = Child<QTableWidget>(dialog, "StringGrid_Prop");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Толщина проката, мм"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("  Ryn"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("  Run"));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(GridRows(dialog), (Rows{{"От 0 до 30", "390", "520"},
                                      {"От 30 до 60", "370", "490"},
                                      {"От 60 до 80", "360", "480"},
                                      {"От 80 до 100", "350", "480"},
                                      {"Cв. 100", "330", "470"}}));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Text(dialog, "edt_E"), "206000");
    EXPECT_EQ(Text(dialog, "edt_G"), "79200");
    EXPECT_EQ(Text(dialog, "edt_nu"), Local("0.3"));
    EXPECT_EQ(Text(dialog, "edt_dens"), "7850");
    EXPECT_EQ(Text(dialog, "edt_gamma_m"), Local("1.025"));
    for (const char* name : {"edt_E", "edt_G", "edt_nu", "edt_dens"}) {
        EXPECT_TRUE(Child<QLineEdit>(dialog, name)->isReadOnly()) << name;
        EXPECT_TRUE(Child<QLineEdit>(dialog, name)->styleSheet().contains(QStringLiteral("#FFFBF0"))) << name;
    }
    EXPECT_FALSE(Child<QLineEdit>(dialog, "edt_gamma_m")->isReadOnly());
    EXPECT_EQ(ToUtf8(Child<QLabel>(dialog, "lbl_gamma_m")->text()), kGammaM);
    EXPECT_EQ(ToUtf8(Child<QGroupBox>(dialog, "GroupBox1")->title()), " Упругие свойства ");

    // Changing the standard refills the grade list with that table's 8 grades, selects the first
    // (С245) and redraws the grid.
    Pick(dialog, "cmb_bx_standard", "Таблица 5, ГОСТ 27772-2015");
    auto* grades = Child<QComboBox>(dialog, "cmb_bx_steel_grades");
    ASSERT_EQ(grades->count(), 8);
    // Items 4 and 5 carry the same text С355. Pick's findText can reach only the first of them, so
    // the record has to identify a grade by index, not by name.
    EXPECT_EQ(grades->itemText(4), QStringLiteral("С355"));
    EXPECT_EQ(grades->itemText(5), QStringLiteral("С355"));
    EXPECT_EQ(ListText(dialog, "cmb_bx_steel_grades"), "С245");
    EXPECT_EQ(GridRows(dialog), (Rows{{"От 4 до 20", "245", "370"}, {"От 20 до 40", "235", "370"}}));
    Pick(dialog, "cmb_bx_steel_grades", "С345К");
    EXPECT_EQ(GridRows(dialog), (Rows{{"От 4 до 10", "345", "470"}}));
    Type(dialog, "edt_gamma_m", "1,1");

    // Cancel puts back the standard, the grade, the grid rows and gamma_m from the record, undoing
    // both picks and the typed 1,1.
    Click(dialog, "btn_cancel");
    EXPECT_EQ(ListText(dialog, "cmb_bx_standard"), "Таблица В.4, СП 16.13330.2017");
    EXPECT_EQ(ListText(dialog, "cmb_bx_steel_grades"), "С390Б");
    EXPECT_EQ(GridRows(dialog).size(), 5u);
    EXPECT_EQ(Text(dialog, "edt_gamma_m"), Local("1.025"));

    // С255Б has 7 rows, the most of any grade shown. A vertical scrollbar maximum of 0 means the
    // grid's height fits them all without scrolling.
    Pick(dialog, "cmb_bx_steel_grades", "С255Б");
    const auto c255b = GridRows(dialog);
    ASSERT_EQ(c255b.size(), 7u);
    EXPECT_EQ(c255b[5][0], "От 80 до 100");
    EXPECT_EQ(c255b[6], (std::vector<std::string>{"Cв. 100", "200", "360"}));
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);  // the longest grade fits
    EXPECT_TRUE(messages_.Messages().empty());
}

// The panel names the stored grade; the unapplied choice reaches the record only at the next store.
TEST_F(TMaterialDialogsTest, SteelTitleBarNamesTheStoredGrade)
{
    // Unlike the concrete dialog, the steel panel name comes from the record. It stays С390Б after
    // the title bar closes, and becomes С440Б only once StoreInput stores grade index 7.
    auto& dialog = Steel();
    dialog.show();
    Pick(dialog, "cmb_bx_steel_grades", "С440Б");
    dialog.close();
    EXPECT_EQ(dialog.GetGradeName(), "С390Б");
    dialog.StoreInput();
    // Steel's grade_index compares with a plain int, while concrete's compares with 7u: the two
    // records use different index types.
    EXPECT_EQ(dialog.State().grade_index, 7);
    EXPECT_EQ(dialog.GetGradeName(), "С440Б");

    dialog.show();
    EXPECT_EQ(ListText(dialog, "cmb_bx_steel_grades"), "С440Б");  // each showing starts from the record
    Pick(dialog, "cmb_bx_standard", "Таблица 5, ГОСТ 27772-2015");
    dialog.close();
    EXPECT_EQ(dialog.GetGradeName(), "С440Б");
    // The standard picked before the title bar closed never reached the record, which still holds
    // standard 0.
    EXPECT_EQ(dialog.State().standard_index, 0);

    dialog.show();  // unapplied choices are dropped by the next showing
    EXPECT_EQ(ListText(dialog, "cmb_bx_standard"), "Таблица В.4, СП 16.13330.2017");
}

TEST_F(TMaterialDialogsTest, RebarShowsTheClassAndTheRecord)
{
    auto& dialog = Rebar();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор арматуры"));
    EXPECT_EQ(ListText(dialog, "cmb_bx_rebar_grade"), "А240");
    EXPECT_EQ(Text(dialog, "edt_R_s_n"), "240");
    EXPECT_EQ(Text(dialog, "edt_E_s"), "210000");
    EXPECT_EQ(Text(dialog, "edt_safety_factor"), Local("1.15"));
    EXPECT_EQ(Text(dialog, "edt_diameter"), "6");
    EXPECT_EQ(Text(dialog, "edt_b"), "100");
    EXPECT_EQ(Text(dialog, "edt_a_u"), "15");
    EXPECT_EQ(Text(dialog, "edt_a_l"), "15");
    // R_s_n follows the chosen class: 240 for А240 and 1000 for А1000. It is read-only.
    EXPECT_TRUE(Child<QLineEdit>(dialog, "edt_R_s_n")->isReadOnly());
    EXPECT_EQ(ToUtf8(Child<QGroupBox>(dialog, "grp_bx_characteristics")->title()), " Характеристики ");
    EXPECT_EQ(ToUtf8(Child<QGroupBox>(dialog, "grp_bx_placement")->title()), " Расположение  ");

    Pick(dialog, "cmb_bx_rebar_grade", "А1000");
    EXPECT_EQ(Text(dialog, "edt_R_s_n"), "1000");
    // The rebar cancel button is named bt_btn_cancel, unlike the other two dialogs' btn_cancel.
    Click(dialog, "bt_btn_cancel");
    EXPECT_EQ(ListText(dialog, "cmb_bx_rebar_grade"), "А240");
    EXPECT_EQ(Text(dialog, "edt_R_s_n"), "240");

    // The next showing drops what the title bar left.
    Pick(dialog, "cmb_bx_rebar_grade", "А500");
    Type(dialog, "edt_diameter", "8");
    dialog.close();
    dialog.show();
    EXPECT_EQ(ListText(dialog, "cmb_bx_rebar_grade"), "А240");
    EXPECT_EQ(Text(dialog, "edt_diameter"), "6");

    Pick(dialog, "cmb_bx_rebar_grade", "А500");
    // btn_close stores and hides. The class picked just before reaches the record, so the panel
    // names А500.
    Click(dialog, "btn_close");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetGradeName(), "А500");
    EXPECT_TRUE(messages_.Messages().empty());
}

// One text typed into one field and applied: the box it brings, or the value stored. A refused text stores
// nothing at all.
TEST_F(TMaterialDialogsTest, ChecksAndStoredValues)
{
    // A case expects either a stored value, or, when stored is empty, one box with label and
    // box_text.
    struct Case {
        const char* dialog;
        const char* edit;
        std::string text;
        std::optional<double> stored;  // else a box
        std::string label;             // the box's field
        std::string box_text;
    };
    // Two builders keep the case table short: box leaves stored empty, and value leaves the label
    // and box text empty.
    const auto box = [](const char* dialog, const char* edit, std::string text, std::string label,
                        std::string box_text) {
        return Case{dialog, edit, std::move(text), std::nullopt, std::move(label), std::move(box_text)};
    };
    const auto value = [](const char* dialog, const char* edit, std::string text, double stored) {
        return Case{dialog, edit, std::move(text), stored, {}, {}};
    };
    // The texts are evaluated, not just parsed. "2*0,5" stores 1 and "100+50" stores 150, and both
    // separators are accepted. A refused text is echoed cleaned: "1,0,5" shows as "1.0.5" and "1
    // 0a" as "10a". "0,000001" equals the printed lower bound 1e-6 and is still refused.
    const std::vector<Case> cases = {
        value("steel", "edt_gamma_m", "1,05", 1.05),
        value("steel", "edt_gamma_m", "1.05", 1.05),
        value("steel", "edt_gamma_m", "2*0,5", 1),
        box("steel", "edt_gamma_m", "0", kGammaM, RangeBoxText("0", true)),
        box("steel", "edt_gamma_m", "-1", kGammaM, RangeBoxText("-1", true)),
        box("steel", "edt_gamma_m", "1,0,5", kGammaM, "Строка (1.0.5) не может быть преобразована в число"),
        value("concrete", "edt_phi_b_cr", "0", 0),
        value("concrete", "edt_phi_b_cr", "2+0,3", 2.3),
        box("concrete", "edt_phi_b_cr", "-0,1", kPhi, RangeBoxText("-0.1", false)),
        value("concrete", "edt_density", "0", 0),
        box("concrete", "edt_density", "-1", kDensity, RangeBoxText("-1", false)),
        value("concrete", "edt_gamma_b", "1.05", 1.05),
        box("concrete", "edt_gamma_b", "0", kGammaB, RangeBoxText("0", true)),
        box("concrete", "edt_gamma_bt", "0,000001", kGammaBt, RangeBoxText("0.000001", true)),
        box("concrete", "edt_epsilon_b_lim", "0", kEpsilon, RangeBoxText("0", true)),
        value("concrete", "edt_epsilon_b_lim", "3,5e-3", 0.0035),
        value("rebar", "edt_diameter", "0", 0),
        box("rebar", "edt_diameter", "-6", "Номинальный диаметр арматуры, мм:", RangeBoxText("-6", false)),
        box("rebar", "edt_E_s", "0", "Модуль упругости, МПа:", RangeBoxText("0", true)),
        box("rebar", "edt_safety_factor", "0", "Коэффициент надёжности по арматуре:", RangeBoxText("0", true)),
        value("rebar", "edt_a_u", "0", 0),
        value("rebar", "edt_a_l", "0", 0),
        box("rebar", "edt_a_l", "-1", "Защитный слой нижней арматуры, мм:", RangeBoxText("-1", false)),
        value("rebar", "edt_b", "100+50", 150),
        box("rebar", "edt_b", "0", "Шаг арматуры, мм:", RangeBoxText("0", true)),
        box("rebar", "edt_b", "1 0a", "Шаг арматуры, мм:", "Строка (10a) не может быть преобразована в число"),
    };
    // Each lambda reads back the record field that belongs to the edit. Steel has only gamma_m
    // here. In the other two chains, the last branch covers edt_epsilon_b_lim and edt_b.
    const std::map<std::string, std::function<double(const std::string&)>> stored = {
        {"steel", [this](const std::string&) { return Steel().State().gamma_m; }},
        {"concrete",
         [this](const std::string& edit) {
             const auto& s = Concrete().State();
             return edit == "edt_phi_b_cr" ? s.phi_b_cr
                    : edit == "edt_density" ? s.density
                    : edit == "edt_gamma_b" ? s.gamma_b
                    : edit == "edt_gamma_bt" ? s.gamma_bt
                                              : s.epsilon_b_lim;
         }},
        {"rebar",
         [this](const std::string& edit) {
             const auto& s = Rebar().State();
             return edit == "edt_diameter" ? s.diameter
                    : edit == "edt_E_s" ? s.E_s
                    : edit == "edt_safety_factor" ? s.safety_factor
                    : edit == "edt_a_u" ? s.a_u
                    : edit == "edt_a_l" ? s.a_l
                                         : s.spacing;
         }},
    };
    // Each dialog's apply button has its own name, so the map carries it next to the dialog.
    const std::map<std::string, std::pair<TInputDialog*, const char*>> dialogs = {
        {"steel", {&Steel(), "btn_ok"}}, {"concrete", {&Concrete(), "btn_OK"}}, {"rebar", {&Rebar(), "bt_btn_Ok"}}};
    // These snapshots are SetUp's default records. Every case reloads them first, so a value
    // stored by one case never becomes the start of the next.
    const auto concrete = Concrete().State();
    const auto steel = Steel().State();
    const auto rebar = Rebar().State();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.edit + " \"" + c.text + "\"");
        // Each case starts from the default record, with another grade picked so that a store shows in the record.
        Concrete().LoadState(concrete);
        Steel().LoadState(steel);
        Rebar().LoadState(rebar);
        auto& [dialog, apply] = dialogs.at(c.dialog);
        dialog->show();
        // show() alone does not reload the concrete controls, so ShowState puts the freshly loaded
        // record into every dialog before typing.
        dialog->ShowState();
        const char* list = c.dialog == std::string("steel")      ? "cmb_bx_steel_grades"
                           : c.dialog == std::string("concrete") ? "cmb_bx_concrete_grade_list"
                                                                  : "cmb_bx_rebar_grade";
        // Grade index 2 differs from the defaults. A successful apply must therefore show 2 in the
        // record, and a refused one must leave the whole snapshot in place.
        PickIndex(*dialog, list, 2);
        Type(*dialog, c.edit, c.text);
        Click(*dialog, apply);
        // The apply button stores or refuses but never hides the dialog, in either outcome.
        EXPECT_TRUE(dialog->isVisible());
        if (c.stored) {
            EXPECT_TRUE(messages_.Messages().empty());
            EXPECT_NEAR(stored.at(c.dialog)(c.edit), *c.stored, 1e-12);
            // Concrete's grade index is unsigned, so it is cast to int for the three-way choice to
            // share one type with the others.
            EXPECT_EQ(c.dialog == std::string("steel")      ? Steel().State().grade_index
                      : c.dialog == std::string("concrete") ? static_cast<int>(Concrete().State().grade_index)
                                                             : Rebar().State().class_index,
                      2);
        } else {
            // On a refusal all three records equal the snapshots, grade index included: the pick
            // made before the bad text is dropped too.
            ExpectOneFieldBox(c.label, c.box_text);
            EXPECT_EQ(Concrete().State(), concrete);
            EXPECT_EQ(Steel().State(), steel);
            EXPECT_EQ(Rebar().State(), rebar);
        }
        messages_.Clear();
        dialog->hide();
    }
}

// With two bad fields only the first of the dialog's order is reported; the concrete dialog checks the creep
// coefficient also while SP 35 hides it.
TEST_F(TMaterialDialogsTest, OnlyTheFirstRefusedFieldIsReported)
{
    auto& concrete = Concrete();
    concrete.show();
    // Density is refused for -1 and the creep coefficient for "x". The box names the creep
    // coefficient, so the concrete dialog checks it before density.
    Type(concrete, "edt_density", "-1");
    Type(concrete, "edt_phi_b_cr", "x");
    // btn_close with a refused text shows the box and leaves the dialog open.
    Click(concrete, "btn_close");
    EXPECT_TRUE(concrete.isVisible());
    ExpectOneFieldBox(kPhi, "Строка (x) не может быть преобразована в число");
    // Under SP 35 the creep coefficient is hidden: no box names it, the next field is the first refused, and once
    // the fields shown pass, the record keeps its creep coefficient.
    concrete.SetCodeSP35();
    ASSERT_FALSE(Shown(concrete, "edt_phi_b_cr"));
    Click(concrete, "btn_OK");
    ExpectOneFieldBox("Удельный вес бетонной смеси, кг/м3:", RangeBoxText("-1", false));
    Type(concrete, "edt_density", "2400");
    Click(concrete, "btn_OK");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(concrete.State().density, 2400);
    EXPECT_EQ(concrete.State().phi_b_cr, TConcreteCntrlsState{}.phi_b_cr);
    // Shown again under SP 266, the text is checked again.
    concrete.SetCodeSP266();
    Click(concrete, "btn_OK");
    ExpectOneFieldBox(kPhi, "Строка (x) не может быть преобразована в число");

    auto& rebar = Rebar();
    rebar.show();
    // Three refused fields. Diameter is reported first, then E_s once the diameter passes, so
    // rebar checks diameter before E_s, and spacing comes after both or after one of them.
    Type(rebar, "edt_E_s", "0");
    Type(rebar, "edt_diameter", "-1");
    Type(rebar, "edt_b", "0");
    Click(rebar, "btn_close");
    EXPECT_TRUE(rebar.isVisible());
    ExpectOneFieldBox("Номинальный диаметр арматуры, мм:", RangeBoxText("-1", false));
    Type(rebar, "edt_diameter", "8");
    Click(rebar, "btn_close");
    ExpectOneFieldBox("Модуль упругости, МПа:", RangeBoxText("0", true));
    // The second refusal stored nothing either: the record keeps the default diameter 6, not the 8
    // that passed.
    EXPECT_EQ(rebar.State().diameter, 6);
}

// No default button: Enter in an edit stores nothing and leaves the dialog open; Esc and the title bar hide it
// without a check or a store; "Закрыть" with good texts stores and hides.
TEST_F(TMaterialDialogsTest, EnterEscAndTheButtons)
{
    const struct {
        TInputDialog* dialog;
        const char* edit;
        const char* close;
    } cases[] = {{&Concrete(), "edt_density", "btn_close"},
                 {&Steel(), "edt_gamma_m", "btn_close"},
                 {&Rebar(), "edt_a_u", "btn_close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        auto& dialog = *c.dialog;
        // No button is default or autoDefault, so Enter in an edit presses nothing.
        for (auto* button : dialog.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->autoDefault() || button->isDefault()) << ToUtf8(button->objectName());
        }
        dialog.show();
        const auto concrete = Concrete().State();
        const auto steel = Steel().State();
        const auto rebar = Rebar().State();
        const auto unchanged = [&] {
            return Concrete().State() == concrete && Steel().State() == steel && Rebar().State() == rebar;
        };
        // -5 is refused by every field used here. Pressing Return and keypad Enter therefore
        // proves that Enter runs no check, because it brings no box and changes no record.
        Type(dialog, c.edit, "-5");
        QTest::keyClick(Child<QLineEdit>(dialog, c.edit), Qt::Key_Return);
        QTest::keyClick(Child<QLineEdit>(dialog, c.edit), Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(unchanged());
        // Esc hides the dialog without a check, a box or a store.
        QTest::keyClick(Child<QLineEdit>(dialog, c.edit), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(unchanged());
        EXPECT_TRUE(messages_.Messages().empty());

        dialog.show();
        Type(dialog, c.edit, "7");
        // The title bar hides the dialog too, and the good "7" is not stored.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(unchanged());

        dialog.show();
        Type(dialog, c.edit, "7");
        // btn_close with a good text stores and hides with the result Accepted. The edit keeps
        // "7", which ends up in each record as checked after the loop.
        Click(dialog, c.close);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Text(dialog, c.edit), "7");
        EXPECT_FALSE(unchanged());
        EXPECT_TRUE(messages_.Messages().empty());
    }
    EXPECT_EQ(Concrete().State().density, 7);
    EXPECT_EQ(Steel().State().gamma_m, 7);
    EXPECT_EQ(Rebar().State().a_u, 7);
}

// What the edits show, the checks read back: a record survives showing and storing (to 15 digits).
TEST_F(TMaterialDialogsTest, ShownRecordsStoreBackUnchanged)
{
    // The values need many significant digits (1/3, 0.1+0.2, 206000.125). A text shown with too
    // few digits would fail the relative tolerance of 1e-14 used by near.
    const double values[] = {0.000115, 2e-6, 17885.25, 0.1 + 0.2, 206000.125, 1.0 / 3.0};
    const auto near = [](double a, double b) { return std::abs(a - b) <= std::abs(b) * 1e-14; };
    for (const double v : values) {
        SCOPED_TRACE(v);
        // Aggregate order: the index fields come first, then the doubles. Every double is v, so
        // the field order within them does not matter to the checks.
        const TConcreteCntrlsState concrete{7, v, v, v, v, v};
        Concrete().LoadState(concrete);
        const TSteelCntrlsState steel{1, 5, v, v, v, v, v};
        Steel().LoadState(steel);
        const TRebarCntrlsState rebar{3, v, v, v, v, v, v};
        Rebar().LoadState(rebar);
        // Each record goes into its controls and is read straight back. Even steel's read-only E,
        // G, nu and density return as loaded, not taken from the grade table.
        for (TInputDialog* dialog : Dialogs()) {
            dialog->ShowState();
            dialog->StoreInput();
        }
        const auto& c = Concrete().State();
        EXPECT_EQ(c.grade_index, 7u);
        EXPECT_TRUE(near(c.density, v) && near(c.phi_b_cr, v) && near(c.gamma_b, v) && near(c.gamma_bt, v) &&
                    near(c.epsilon_b_lim, v));
        const auto& s = Steel().State();
        EXPECT_EQ(s.standard_index, 1);
        EXPECT_EQ(s.grade_index, 5);
        EXPECT_TRUE(near(s.E, v) && near(s.G, v) && near(s.nu, v) && near(s.density, v) && near(s.gamma_m, v));
        const auto& r = Rebar().State();
        EXPECT_EQ(r.class_index, 3);
        EXPECT_TRUE(near(r.E_s, v) && near(r.safety_factor, v) && near(r.diameter, v) && near(r.spacing, v) &&
                    near(r.a_u, v) && near(r.a_l, v));
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

// A hand-made record whose indices lie outside the lists: the first item is shown and stored, nothing throws.
TEST_F(TMaterialDialogsTest, IndicesOutsideTheListsSelectTheFirstItem)
{
    TConcreteCntrlsState concrete;
    // The indices lie far outside the lists: about four billion for concrete, grade 40 for steel,
    // and -1 for rebar.
    concrete.grade_index = 4000000000u;
    Concrete().LoadState(concrete);
    TSteelCntrlsState steel;
    steel.standard_index = 2;
    steel.grade_index = 40;
    Steel().LoadState(steel);
    // Before any showing, steel's GetGradeName already names С255Б for this record.
    EXPECT_EQ(Steel().GetGradeName(), "С255Б");
    TRebarCntrlsState rebar;
    rebar.class_index = -1;
    Rebar().LoadState(rebar);
    // Showing turns each out-of-range index into the first item, and the store writes 0 back.
    // Concrete becomes B10, the first SP 266 grade, and rebar becomes А240.
    for (TInputDialog* dialog : Dialogs()) {
        dialog->ShowState();
        dialog->StoreInput();
    }
    EXPECT_EQ(Concrete().GetGradeName(), "B10");
    EXPECT_EQ(Concrete().State().grade_index, 0u);
    EXPECT_EQ(Steel().State().standard_index, 0);
    EXPECT_EQ(Steel().State().grade_index, 0);
    EXPECT_EQ(Rebar().State().class_index, 0);
    EXPECT_EQ(Rebar().GetGradeName(), "А240");
    EXPECT_TRUE(messages_.Messages().empty());
}

// Every caption, list and number fits its control; the dialogs keep their size.
TEST_F(TMaterialDialogsTest, NothingIsClippedAndTheSizeIsFixed)
{
    // processEvents lets the layout settle before sizes are measured. Equal minimum and maximum
    // sizes mean the dialog cannot be resized.
    const auto check = [](QWidget& dialog, const std::string& name) {
        SCOPED_TRACE(name);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        for (auto* label : dialog.findChildren<QLabel*>()) {
            // Only visible labels are measured, since the labels of the other code are hidden and
            // keep no meaningful width.
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << ToUtf8(label->objectName());
            }
        }
        // Every combo is measured, visible or not, because all of them are shown in both codes.
        for (auto* list : dialog.findChildren<QComboBox*>()) {
            EXPECT_GE(list->width(), list->sizeHint().width()) << ToUtf8(list->objectName());
        }
        for (auto* edit : dialog.findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                // Each visible edit's text plus a 10-pixel margin must fit the contents width.
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 10, edit->contentsRect().width())
                    << ToUtf8(edit->objectName());
            }
        }
        for (auto* grid : dialog.findChildren<QTableWidget*>()) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const int needed = grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                    grid->horizontalHeaderItem(c)->text());
                // Each column must be wider than its header text. Scrollbar maximums of 0 mean the
                // grid needs no scrolling either way.
                EXPECT_GT(grid->columnWidth(c), needed);
            }
            EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        }
        dialog.hide();
    };
    // SP 35 is measured first and its size kept. The SP 266 rows must fit the same size, so
    // switching the code never moves the window edges.
    Concrete().SetCodeSP35();
    Concrete().ShowState();
    check(Concrete(), "concrete SP 35");
    const QSize sp35 = Concrete().size();
    Concrete().SetCodeSP266();
    check(Concrete(), "concrete SP 266");
    EXPECT_EQ(Concrete().size(), sp35);  // the rows swap in place
    check(Steel(), "steel");
    check(Rebar(), "rebar");
}

TEST_F(TMaterialDialogsTest, ConcreteDialogScreenshot)
{
    SaveScreenshot(Concrete(), "concrete_dialog_sp266");
    // The dialog is hidden before the code switch, and ShowState loads the SP 35 values, so the
    // second picture shows the SP 35 rows and values.
    Concrete().hide();
    Concrete().SetCodeSP35();
    Concrete().ShowState();
    SaveScreenshot(Concrete(), "concrete_dialog_sp35");
}

TEST_F(TMaterialDialogsTest, SteelDialogScreenshot)
{
    // The steel dialog is captured as SetUp left it: standard table В.4, grade С390Б.
    SaveScreenshot(Steel(), "steel_dialog");
}

TEST_F(TMaterialDialogsTest, RebarDialogScreenshot)
{
    // The rebar dialog is captured with the default record: class А240, diameter 6, spacing 100.
    SaveScreenshot(Rebar(), "rebar_dialog");
}

}  // namespace
}  // namespace dorvant
