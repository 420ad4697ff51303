#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "app/core/float_to_str.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/views/picture_view.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// Counts the paint events of the widget it watches.
class TPaintCounter final : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Take()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        const int count = count_;
        count_ = 0;
        return count;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

private:
    int count_ = 0;
};

QString Number(double value)
{
    return QString::fromStdString(FloatToStr(value));
}

bool IsWhite(const QImage& image)
{
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    return image == white;
}

class TStudDialogTest : public TWindowTest {
protected:
    TStudDialogTest() { MakeWindows(); }

    TStudDefinitionForm& Form() { return Windows().StudForm(); }
    void ShowForm()
    {
        Form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
        ProcessEvents();
    }
    QLineEdit& Edit(const char* name) { return *Child<QLineEdit>(Form(), name); }
    QComboBox& List(const char* name) { return *Child<QComboBox>(Form(), name); }
    QCheckBox& Box(const char* name) { return *Child<QCheckBox>(Form(), name); }
    TPictureView& Picture() { return *Child<TPictureView>(Form(), "pnt_bx_stud_layout"); }
    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(Form(), button), Qt::LeftButton); }
    // The whole text replaced by typing, as the user does.
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
    }
    static void LeaveByFocus(QLineEdit& edit)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &out);
    }
    static void LeaveByMouse(QLineEdit& edit)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&edit, &leave);
    }
    // The picture as the next paint draws it.
    QImage Drawn()
    {
        Picture().repaint();
        return Picture().Image().copy();
    }
};

TEST_F(TStudDialogTest, FirstShowingShowsTheDefaultStudsAndTheCatalogue)
{
    ShowForm();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral(" Гибкие упоры "));
    auto& studs = List("cmb_bx_stud_part_number");
    ASSERT_EQ(studs.count(), 79);
    EXPECT_EQ(studs.itemText(0), QStringLiteral("SDx10x50"));
    EXPECT_EQ(studs.itemText(1), QStringLiteral("SDx10x50"));
    EXPECT_EQ(studs.currentText(), QStringLiteral("SDx22x75"));
    EXPECT_EQ(Edit("edt_stud_diameter").text(), QStringLiteral("22"));
    EXPECT_EQ(Edit("edt_stud_height").text(), QStringLiteral("75"));
    EXPECT_TRUE(Edit("edt_stud_diameter").isReadOnly());
    EXPECT_TRUE(Edit("edt_stud_height").isReadOnly());
    EXPECT_EQ(Edit("edt_stud_yield_strength").text(), QStringLiteral("350"));
    EXPECT_EQ(Edit("edt_stud_safety_factor").text(), Number(1.3));
    EXPECT_EQ(Edit("edt_edge_studs_dist").text(), QStringLiteral("200"));
    EXPECT_EQ(Edit("edt_middle_studs_dist").text(), QStringLiteral("250"));
    EXPECT_EQ(List("cmb_bx_edge_studs_rows_num").currentText(), QStringLiteral("2"));
    EXPECT_EQ(List("cmb_bx_middle_studs_rows_num").currentText(), QStringLiteral("1"));
    EXPECT_FALSE(Box("chck_bx_more_than_one_stud_per_corrugation_middle").isChecked());
    EXPECT_FALSE(Box("chck_bx_more_than_one_stud_per_corrugation_edge").isChecked());
    EXPECT_EQ(Form().GetStudName(), "SDx22x75");
    EXPECT_FALSE(IsWhite(Drawn()));

    // The first two rows of the catalogue are the same stud; choosing one shows its size, the record keeps its own.
    QTest::keyClick(&studs, Qt::Key_Home);
    EXPECT_EQ(studs.currentIndex(), 0);
    EXPECT_EQ(Edit("edt_stud_diameter").text(), QStringLiteral("10"));
    EXPECT_EQ(Edit("edt_stud_height").text(), QStringLiteral("50"));
    QTest::keyClick(&studs, Qt::Key_Down);
    EXPECT_EQ(studs.currentIndex(), 1);
    EXPECT_EQ(Edit("edt_stud_diameter").text(), QStringLiteral("10"));
    EXPECT_EQ(Edit("edt_stud_height").text(), QStringLiteral("50"));
    EXPECT_EQ(Form().State().stud_index, 54);
    Click("btn_ok");
    EXPECT_EQ(Form().State().stud_index, 1);
    EXPECT_EQ(Form().GetStudName(), "SDx10x50");
    EXPECT_TRUE(messages_.Messages().empty());
}

// The picture spans the groups and the buttons, never narrower than 737 and 335 high.
TEST_F(TStudDialogTest, PictureSpansTheGroupsAndTheButtons)
{
    ShowForm();
    // Places in the dialog (the groups and the picture lie in a scroll area, the buttons below it).
    const auto in_form = [this](QWidget& widget) { return QRect(widget.mapTo(&Form(), QPoint(0, 0)), widget.size()); };
    const QRect picture = in_form(Picture());
    EXPECT_GE(picture.width(), 737);
    EXPECT_EQ(picture.height(), 335);
    EXPECT_EQ(Picture().Image().size(), picture.size());
    EXPECT_EQ(picture.left(), in_form(*Child<QGroupBox>(Form(), "grp_bx_stud_properties")).left());
    EXPECT_EQ(picture.right(), in_form(*Child<QGroupBox>(Form(), "grp_bx_stud_layout")).right());
    EXPECT_EQ(picture.right(), in_form(*Child<QPushButton>(Form(), "btn_close")).right());
}

// On a desktop screen the dialog is as large as its contents, with no scroll bar. On a short screen it is cut to the
// screen with its frame, its groups and picture scrolling above the buttons (at 1024 x 600, where only the height is
// cut, with room for the one scroll bar that this needs); a field reached by the keyboard from the buttons (Tab,
// Shift+Tab) or from another field comes into sight with its caption.
TEST_F(TStudDialogTest, FitsAShortScreenItsGroupsAndPictureScrolling)
{
    ShowForm();
    auto* area = Form().findChild<TPageScrollArea*>();
    ASSERT_NE(area, nullptr);
    const QSize natural = Form().size();
    EXPECT_EQ(natural, Form().sizeHint());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    const auto in_sight = [area](const QWidget& control) {
        return area->viewport()->rect().contains(QRect(control.mapTo(area->viewport(), QPoint(0, 0)), control.size()));
    };
    // Scrolls to the top or the bottom, gives the focus to the control with the mouse, then presses the key.
    const auto key_from = [area](bool scrolled_down, QWidget& from, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        area->verticalScrollBar()->setValue(scrolled_down ? area->verticalScrollBar()->maximum() : 0);
        ProcessEvents();
        from.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&from, key, modifiers);
        ProcessEvents();
    };
    QApplication::setActiveWindow(&Form());

    const struct {
        const char* what;
        QRect screen;  // less its task bar
        bool keys;     // the keyboard tried there
    } cases[] = {
        {"1024 x 600", QRect(0, 0, 1024, 560), false},
        {"1366 x 768 at 200 %", QRect(0, 0, 683, 364), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form().FitToArea(c.screen);
        ProcessEvents();
        const QSize frame = Form().frameGeometry().size() - Form().size();
        EXPECT_LE(Form().width() + frame.width(), c.screen.width());
        EXPECT_LE(Form().height() + frame.height(), c.screen.height());
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), Form().width() < natural.width());
        for (const char* name : {"btn_ok", "btn_cancel", "btn_close"}) {
            auto* button = Child<QPushButton>(Form(), name);
            EXPECT_TRUE(Form().rect().contains(QRect(button->mapTo(&Form(), QPoint(0, 0)), button->size()))) << name;
        }
        if (!c.keys) {
            continue;
        }
        // From the buttons: Tab after «Закрыть» to the stud list at the top, Shift+Tab before «Применить» to the last
        // option of the groups.
        key_from(true, *Child<QPushButton>(Form(), "btn_close"), Qt::Key_Tab, Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), &List("cmb_bx_stud_part_number"));
        EXPECT_TRUE(in_sight(List("cmb_bx_stud_part_number")));
        EXPECT_TRUE(in_sight(*Child<QLabel>(Form(), "lbl_stud_part_number")));
        key_from(true, *Child<QPushButton>(Form(), "btn_ok"), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), &Box("chck_bx_more_than_one_stud_per_corrugation_edge"));
        EXPECT_TRUE(in_sight(Box("chck_bx_more_than_one_stud_per_corrugation_edge")));
        // From one field to the next, across to the other group.
        key_from(true, Edit("edt_stud_safety_factor"), Qt::Key_Tab, Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), &Edit("edt_edge_studs_dist"));
        EXPECT_TRUE(in_sight(Edit("edt_edge_studs_dist")));
        EXPECT_TRUE(in_sight(*Child<QLabel>(Form(), "lbl_edge_studs_dist")));
    }

    // On a desktop screen again, as large as its contents.
    Form().FitToArea(Form().screen()->availableGeometry());
    ProcessEvents();
    EXPECT_EQ(Form().size(), natural);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// The checks in their order: the first field refused names itself in the one box, and nothing is stored.
TEST_F(TStudDialogTest, ApplyChecksTheFieldsInOrder)
{
    const std::string positive = ") выходит за рамки допустимого диапазона (+1e-6 : +1e16)";
    struct Case {
        std::vector<std::pair<const char*, QString>> typed;
        std::string caption;  // the field named by the box; empty when everything passes
        std::string text;
    };
    const std::vector<Case> cases = {
        // The stud resistance divides by the yield strength: 0 is refused like a negative one.
        {{{"edt_stud_yield_strength", "0"}}, "Предел текучести, [МПа]", "Заданное значение (0" + positive},
        {{{"edt_stud_yield_strength", "-1"}}, "Предел текучести, [МПа]", "Заданное значение (-1" + positive},
        {{{"edt_stud_yield_strength", "350,5"}}, "", ""},
        {{{"edt_stud_safety_factor", "0"}}, "Коэффициент условий работы", "Заданное значение (0" + positive},
        {{{"edt_edge_studs_dist", "0"}}, "Шаг упоров в крайних третях, мм", "Заданное значение (0" + positive},
        {{{"edt_middle_studs_dist", "0"}}, "Шаг упоров в средней трети, мм", "Заданное значение (0" + positive},
        {{{"edt_middle_studs_dist", "1e-6"}}, "Шаг упоров в средней трети, мм", "Заданное значение (1e-6" + positive},
        {{{"edt_middle_studs_dist", "0,5"}}, "", ""},  // the calculation refuses it with its own message
        {{{"edt_middle_studs_dist", "0"}, {"edt_stud_safety_factor", "1,2,3"}},
         "Коэффициент условий работы",
         "Строка (1.2.3) не может быть преобразована в число"},
        {{{"edt_middle_studs_dist", "0"}, {"edt_edge_studs_dist", "-200"}},
         "Шаг упоров в крайних третях, мм",
         "Заданное значение (-200" + positive},
    };
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front().second.toStdString());
        Click("btn_cancel");
        messages_.Clear();
        const TStudCntrlsState before = Form().State();
        for (const auto& [edit, text] : c.typed) {
            Type(Edit(edit), text);
        }
        Click("btn_ok");
        if (c.caption.empty()) {
            EXPECT_TRUE(messages_.Messages().empty());
            EXPECT_NE(Form().State(), before);
            Form().LoadState(before);
            continue;
        }
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"" + c.caption + "\"");
        EXPECT_EQ(messages_.Messages()[0].text, c.text);
        EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
        EXPECT_EQ(Form().State(), before);
    }

    // "Закрыть" with a refused field keeps the dialog open; with good fields it stores and closes.
    Click("btn_cancel");
    messages_.Clear();
    Type(Edit("edt_middle_studs_dist"), "0");
    Click("btn_close");
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_TRUE(Form().isVisible());
    Type(Edit("edt_middle_studs_dist"), "300");
    Click("btn_close");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().State().middle_studs_dist, 300);
}

// Enter in an edit does nothing; the title bar and Esc hide the dialog unchecked, and the texts left behind are
// checked when the main window stores the dialog before a calculation or save.
TEST_F(TStudDialogTest, TitleBarAndEscHideUncheckedTheMainWindowChecksWhatIsLeft)
{
    ShowForm();
    auto& middle = Edit("edt_middle_studs_dist");
    Type(middle, "0");
    QTest::keyClick(&middle, Qt::Key_Return);
    EXPECT_TRUE(Form().isVisible());
    Form().close();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Form().State(), TStudCntrlsState{});
    EXPECT_THROW(Form().StoreInput(), InputRejected);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption,
              "Недопустимое числовое значение в поле \"Шаг упоров в средней трети, мм\"");
    EXPECT_EQ(Form().State(), TStudCntrlsState{});

    // Showing again starts from the record; a good text left behind by Esc is taken over.
    ShowForm();
    EXPECT_EQ(middle.text(), QStringLiteral("250"));
    Type(middle, "300");
    QTest::keyClick(&Form(), Qt::Key_Escape);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().State().middle_studs_dist, 250);
    Form().StoreInput();
    EXPECT_EQ(Form().State().middle_studs_dist, 300);
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

// What the controls show, the checks read back: every record returns to 15 digits in either locale.
TEST_F(TStudDialogTest, RecordsComeBackThroughTheControls)
{
    TStudCntrlsState odd;
    odd.stud_index = 78;
    odd.yield_strength = 0.000115;
    odd.safety_factor = 2e-6;
    odd.edge_studs_dist = 17885.25;
    odd.edge_studs_per_row_index = 0;
    odd.edge_more_than_one_per_rib = true;
    odd.middle_studs_dist = 0.1 + 0.2;
    odd.middle_studs_per_row_index = 1;
    odd.middle_more_than_one_per_rib = true;
    for (const TStudCntrlsState& record : {TStudCntrlsState{}, odd}) {
        Form().LoadState(record);
        Form().ShowState();
        Form().StoreInput();
        const TStudCntrlsState& stored = Form().State();
        EXPECT_EQ(stored.stud_index, record.stud_index);
        EXPECT_NEAR(stored.yield_strength, record.yield_strength, 1e-14 * record.yield_strength);
        EXPECT_NEAR(stored.safety_factor, record.safety_factor, 1e-14 * record.safety_factor);
        EXPECT_NEAR(stored.edge_studs_dist, record.edge_studs_dist, 1e-14 * record.edge_studs_dist);
        EXPECT_NEAR(stored.middle_studs_dist, record.middle_studs_dist, 1e-14 * record.middle_studs_dist);
        EXPECT_EQ(stored.edge_studs_per_row_index, record.edge_studs_per_row_index);
        EXPECT_EQ(stored.middle_studs_per_row_index, record.middle_studs_per_row_index);
        EXPECT_EQ(stored.edge_more_than_one_per_rib, record.edge_more_than_one_per_rib);
        EXPECT_EQ(stored.middle_more_than_one_per_rib, record.middle_more_than_one_per_rib);
    }
    EXPECT_EQ(Form().GetStudName(), "SDx25x350");
    EXPECT_EQ(Edit("edt_stud_diameter").text(), QStringLiteral("25"));
    EXPECT_EQ(Edit("edt_stud_height").text(), QStringLiteral("350"));
    EXPECT_TRUE(messages_.Messages().empty());

    // A hand-made record's stud outside the catalogue selects the first stud.
    TStudCntrlsState outside;
    outside.stud_index = 79;
    Form().LoadState(outside);
    Form().ShowState();
    Form().StoreInput();
    EXPECT_EQ(Form().State().stud_index, 0);
}

// Under SP 35 the per-rib options are hidden; their states stay and are stored, and the dialog keeps its size.
TEST_F(TStudDialogTest, PerRibOptionsHiddenUnderSp35KeepTheirStates)
{
    ShowForm();
    const QSize size = Form().size();
    auto& middle = Box("chck_bx_more_than_one_stud_per_corrugation_middle");
    auto& edge = Box("chck_bx_more_than_one_stud_per_corrugation_edge");
    QTest::mouseClick(&edge, Qt::LeftButton);
    EXPECT_TRUE(edge.isChecked());
    Form().HideCorrugationOptions();
    ProcessEvents();
    EXPECT_TRUE(middle.isHidden());
    EXPECT_TRUE(edge.isHidden());
    EXPECT_EQ(Form().size(), size);
    Form().StoreInput();
    EXPECT_TRUE(Form().State().edge_more_than_one_per_rib);
    EXPECT_FALSE(Form().State().middle_more_than_one_per_rib);
    Form().hide();
    ShowForm();
    EXPECT_TRUE(edge.isChecked());
    EXPECT_TRUE(edge.isHidden());
    Form().ShowCorrugationOptions();
    ProcessEvents();
    EXPECT_TRUE(middle.isVisible());
    EXPECT_TRUE(edge.isVisible());
    EXPECT_TRUE(edge.isChecked());
}

// The picture only draws: a spacing that fails its check leaves the stored layout in it, with no box, however
// often it is painted; nothing typed is stored by painting, so "Отменить" brings back the record.
TEST_F(TStudDialogTest, PictureOnlyDrawsAndFallsBackOnTheRecord)
{
    ShowForm();
    const QImage stored = Drawn();
    auto& middle = Edit("edt_middle_studs_dist");
    for (const QString& bad : {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("-5"), QString()}) {
        Type(middle, bad);
        LeaveByFocus(middle);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Drawn(), stored) << bad.toStdString();
        }
    }
    EXPECT_TRUE(messages_.Messages().empty());

    // A good spacing typed is drawn at once, yet not stored.
    Type(middle, "500");
    LeaveByFocus(middle);
    EXPECT_NE(Drawn(), stored);
    EXPECT_EQ(Form().State(), TStudCntrlsState{});
    Click("btn_cancel");
    EXPECT_EQ(middle.text(), QStringLiteral("250"));
    EXPECT_EQ(Drawn(), stored);
    EXPECT_EQ(Form().State(), TStudCntrlsState{});

    // A per-row count shown with a bad spacing is not drawn either: the record's layout stays whole.
    Type(middle, "0");
    QTest::keyClick(&List("cmb_bx_middle_studs_rows_num"), Qt::Key_Down);
    EXPECT_EQ(Drawn(), stored);
    EXPECT_TRUE(messages_.Messages().empty());

    // Applied, the bad spacing brings its one box.
    Click("btn_ok");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption,
              "Недопустимое числовое значение в поле \"Шаг упоров в средней трети, мм\"");
    EXPECT_EQ(Drawn(), stored);
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(Form().State(), TStudCntrlsState{});
}

// No rows to draw, or more than the layout makes: the picture is white, with no box.
TEST_F(TStudDialogTest, PictureWhiteWithoutRowsOrWithALayoutRefused)
{
    Form().SetLayoutSpan(150);
    ShowForm();
    EXPECT_TRUE(IsWhite(Drawn()));
    Form().hide();
    Form().SetLayoutSpan(17885);
    ShowForm();
    EXPECT_FALSE(IsWhite(Drawn()));
    auto& edge = Edit("edt_edge_studs_dist");
    Type(edge, "0,001");
    LeaveByFocus(edge);
    EXPECT_TRUE(IsWhite(Drawn()));
    EXPECT_TRUE(messages_.Messages().empty());
}

// The picture follows the spacings when an edit is left after a change and the per-row lists when one is chosen;
// the other controls leave it alone.
TEST_F(TStudDialogTest, PictureRepaintsOnItsTriggersOnly)
{
    ShowForm();
    TPaintCounter paints(Picture());
    paints.Take();
    auto& edge = Edit("edt_edge_studs_dist");
    auto& middle = Edit("edt_middle_studs_dist");

    LeaveByFocus(edge);
    LeaveByMouse(middle);
    EXPECT_EQ(paints.Take(), 0) << "left unchanged";

    Type(edge, "190");
    EXPECT_EQ(paints.Take(), 0) << "while typing";
    LeaveByFocus(edge);
    EXPECT_GE(paints.Take(), 1) << "left by focus after a change";
    EXPECT_FALSE(edge.isModified());
    LeaveByFocus(edge);
    LeaveByMouse(edge);
    EXPECT_EQ(paints.Take(), 0) << "left again";

    Type(middle, "240");
    LeaveByMouse(middle);
    EXPECT_GE(paints.Take(), 1) << "left by the mouse after a change";
    EXPECT_FALSE(middle.isModified());

    QTest::keyClick(&List("cmb_bx_edge_studs_rows_num"), Qt::Key_Home);
    EXPECT_GE(paints.Take(), 1) << "end-third studs per row chosen";
    QTest::keyClick(&List("cmb_bx_middle_studs_rows_num"), Qt::Key_End);
    EXPECT_GE(paints.Take(), 1) << "middle studs per row chosen";

    QTest::keyClick(&List("cmb_bx_stud_part_number"), Qt::Key_Home);
    for (const char* name : {"edt_stud_yield_strength", "edt_stud_safety_factor"}) {
        Type(Edit(name), "2");
        LeaveByFocus(Edit(name));
        LeaveByMouse(Edit(name));
    }
    QTest::mouseClick(&Box("chck_bx_more_than_one_stud_per_corrugation_middle"), Qt::LeftButton);
    QTest::mouseClick(&Box("chck_bx_more_than_one_stud_per_corrugation_edge"), Qt::LeftButton);
    EXPECT_EQ(paints.Take(), 0) << "stud, yield, factor and the per-rib options";

    Click("btn_ok");
    EXPECT_GE(paints.Take(), 1) << "applied";
    Click("btn_cancel");
    EXPECT_GE(paints.Take(), 1) << "cancelled";
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TStudDialogTest, StudDialogScreenshotSp266)
{
    ShowForm();
    SaveScreenshot(Form(), "stud_dialog_sp266");
}

// Spacings that leave the middle third with no row of its own, and short ends: the picture of such rows.
TEST_F(TStudDialogTest, StudDialogScreenshotNearlyEmptyMiddleThird)
{
    ShowForm();
    Type(Edit("edt_middle_studs_dist"), "7000");
    Click("btn_ok");
    SaveScreenshot(Form(), "stud_dialog_no_middle_row");
    Form().SetLayoutSpan(3000);
    Type(Edit("edt_edge_studs_dist"), "1000");
    Type(Edit("edt_middle_studs_dist"), "1000");
    Click("btn_ok");
    SaveScreenshot(Form(), "stud_dialog_short_span");
}

TEST_F(TStudDialogTest, StudDialogScreenshotSp35)
{
    Form().HideCorrugationOptions();
    ShowForm();
    SaveScreenshot(Form(), "stud_dialog_sp35");
}

}  // namespace
}  // namespace dorvant
