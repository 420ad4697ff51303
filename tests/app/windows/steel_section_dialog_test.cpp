// The steel-section dialog offscreen: the record shown, the series and profile lists with their grid and outline,
// the plate checks on leaving an edit and on storing, the page kept by "Отменить", and records that a model file
// may hold but no section can be drawn from.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "app/core/drawing/rolled_section_drawing.h"
#include "app/core/steel_section_dialog.h"
#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/picture_view.h"
#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

const std::string kRangeText = "выходит за рамки допустимого диапазона (+1e-6 : +1e16)";

// What a drawing routine puts into a fresh picture of the given size.
QImage Drawn(int width, int height, const std::function<void(TCanvas&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TQtCanvas canvas(image);
        draw(canvas);
    }
    return image;
}

QImage WeldedPicture(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w)
{
    return Drawn(190, 210, [=](TCanvas& c) { DrawWeldedSectionPicture(c, b_f1, t_f1, b_f2, t_f2, h_w, t_w); });
}

QImage RolledPicture(const TParamSect& ps)
{
    return Drawn(151, 169, [&](TCanvas& c) { DrawRolledSection(c, ps); });
}

// A number text with the decimal separator the dialog writes.
std::string Local(std::string text)
{
    for (char& c : text) {
        if (c == '.') {
            c = DecimalSeparator();
        }
    }
    return text;
}

class TSteelSectionDialogTest : public TWindowTest {
protected:
    void SetUp() override { MakeWindows(); }

    TSteelSectionForm& Form() { return Windows().SteelSectionForm(); }
    template <class Widget>
    Widget* Control(const char* name)
    {
        return Child<Widget>(Form(), name);
    }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
    const QImage& Picture(const char* name) { return Control<TPictureView>(name)->Image(); }

    // Shown and active, as the user sees it: focus moves with Tab and clicks.
    void ShowDialog()
    {
        Form().show();
        QApplication::setActiveWindow(&Form());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        ProcessEvents();
    }

    void ClickSeries(int series)
    {
        QTest::mouseClick(Control<QGroupBox>("rd_grp_rolled_sect_type")->findChildren<QRadioButton*>()[series],
                          Qt::LeftButton);
        ProcessEvents();
    }
    void PickProfile(int index)
    {
        auto* list = Control<QComboBox>("cmb_bx_rolled_sect_num");
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        ProcessEvents();
    }
    void Click(const char* button)
    {
        QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
        ProcessEvents();
    }

    std::vector<std::string> GridColumn(int column)
    {
        auto* grid = Control<QTableWidget>("StringGrid_B");
        std::vector<std::string> texts;
        for (int r = 0; r < grid->rowCount(); ++r) {
            texts.push_back(ToUtf8(grid->item(r, column)->text()));
        }
        return texts;
    }
};

TEST_F(TSteelSectionDialogTest, DefaultsShowTheRolledProfileSeventyB2)
{
    ShowDialog();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Выбор стального сечения"));
    auto* pages = Control<QTabWidget>("pg_cntrl_sect_type");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Прокатной двутавр ГОСТ Р 57837"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Сварной двутавр"));
    const auto radios = Control<QGroupBox>("rd_grp_rolled_sect_type")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 6);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_EQ(radios[0]->text(), QStringLiteral("Балочный нормальный (Б) "));
    auto* list = Control<QComboBox>("cmb_bx_rolled_sect_num");
    EXPECT_EQ(list->count(), 49);
    EXPECT_EQ(list->currentText(), QStringLiteral("70Б2"));
    EXPECT_EQ(GridColumn(0), (std::vector<std::string>{"h (мм)", "bf (мм)", "tw (мм)", "tf (мм)", "A (cм2)",
                                                       "Ixx (cм4)", "ix (мм)"}));
    EXPECT_EQ(GridColumn(1), (std::vector<std::string>{"697", "260", Local("12.5"), Local("18.5"), "184", "145904",
                                                       Local("281.9")}));
    EXPECT_EQ(Picture("Image_stand"), RolledPicture(GetParamSect(0, 46)));
    EXPECT_EQ(Picture("img_weld_sect"), WeldedPicture(300, 12, 500, 24, 1200, 12));
    EXPECT_EQ(Edit("edt_b_f2")->text(), QStringLiteral("500"));
    EXPECT_EQ(Edit("edt_h_w")->text(), QStringLiteral("1200"));
    EXPECT_EQ(Form().GetSectionName(), "70Б2");
    EXPECT_EQ(Control<QLabel>("lbl_b_f1")->text(), QStringLiteral("Ширина нижней полки, мм: "));
    EXPECT_TRUE(messages_.Messages().empty());

    TSteelSectionCntrlsState welded;
    welded.page = 1;
    Form().LoadState(welded);
    EXPECT_EQ(Form().GetSectionName(), "Св. 500x1236");
}

// A series lists its profiles and shows the first; a profile chosen shows its sizes. Neither touches the record:
// the title bar keeps the stored name, and the main window's next store takes the choice over.
TEST_F(TSteelSectionDialogTest, SeriesAndProfileChoicesShowTheirSizesAndAreTakenOverByTheNextStore)
{
    ShowDialog();
    PickProfile(0);
    EXPECT_EQ(GridColumn(1)[6], Local("40.7"));  // the radius of gyration of 10Б1, not its root radius 7
    EXPECT_EQ(Picture("Image_stand"), RolledPicture(GetParamSect(0, 0)));

    ClickSeries(3);
    auto* list = Control<QComboBox>("cmb_bx_rolled_sect_num");
    EXPECT_EQ(list->count(), 14);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), QStringLiteral("13C1"));
    EXPECT_EQ(GridColumn(1), (std::vector<std::string>{"128", "118", "9", "9", "32", "887", Local("52.4")}));
    EXPECT_EQ(Picture("Image_stand"), RolledPicture(GetParamSect(3, 0)));
    EXPECT_EQ(Form().State(), TSteelSectionCntrlsState{});

    Form().close();
    ProcessEvents();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().GetSectionName(), "70Б2");
    Form().StoreInput();
    EXPECT_EQ(Form().State().profile_type, 3);
    EXPECT_EQ(Form().State().profile_index, 0);
    EXPECT_EQ(Form().GetSectionName(), "13C1");
    EXPECT_TRUE(messages_.Messages().empty());
}

// Listed profiles without catalogue sizes: the user's choice gets the catalogue's message once; a stored one shows
// quietly. Either way the grid's values are empty and the picture is its frame.
TEST_F(TSteelSectionDialogTest, ProfileWithoutSizesEmptiesTheGridWithOneWarning)
{
    ShowDialog();
    ClickSeries(4);
    messages_.Clear();
    PickProfile(36);
    ASSERT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentText(), QStringLiteral("45ДБ4"));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::warning);
    EXPECT_NE(messages_.Messages()[0].text.find("45ДБ4"), std::string::npos) << messages_.Messages()[0].text;
    EXPECT_EQ(GridColumn(1), std::vector<std::string>(7));
    EXPECT_EQ(GridColumn(0)[0], "h (мм)");
    EXPECT_EQ(Picture("Image_stand"), RolledPicture(TParamSect{}));

    messages_.Clear();
    TSteelSectionCntrlsState record;
    record.profile_type = 4;
    record.profile_index = 36;
    Form().LoadState(record);
    Form().ShowState();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(GridColumn(1), std::vector<std::string>(7));
    EXPECT_EQ(Picture("Image_stand"), RolledPicture(TParamSect{}));
    EXPECT_EQ(Form().GetSectionName(), "45ДБ4");
}

// Leaving a plate edit for another control checks all six plates and draws the values the checks read; a refused
// one leaves the picture as it was, with one box.
TEST_F(TSteelSectionDialogTest, LeavingAPlateEditChecksThePlatesAndDrawsTheirValues)
{
    const struct {
        const char* edit;
        const char* text;
        const char* box_field;  // the label naming the refused field, or null
        std::array<double, 6> drawn;  // b_f1, t_f1, b_f2, t_f2, h_w, t_w
    } cases[] = {
        {"edt_t_w", "2+3", nullptr, {300, 12, 500, 24, 1200, 5}},
        {"edt_t_f1", "12.5", nullptr, {300, 12.5, 500, 24, 1200, 12}},
        {"edt_b_f1", "450,5", nullptr, {450.5, 12, 500, 24, 1200, 12}},
        {"edt_b_f2", "1e10", nullptr, {300, 12, 1e10, 24, 1200, 12}},  // beyond the drawing: the frame only
        {"edt_b_f2", "0", "Ширина верхней полки, мм:", {}},
        {"edt_t_f1", "-3", "Толщина нижней полки, мм: ", {}},
        {"edt_h_w", "abc", "Высота стенки, мм:", {}},
    };
    ShowDialog();
    Control<QTabWidget>("pg_cntrl_sect_type")->setCurrentIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        Click("btn_cancel");
        messages_.Clear();
        const QImage before = Picture("img_weld_sect");
        QLineEdit* edit = Edit(c.edit);
        edit->setFocus();
        ProcessEvents();
        ASSERT_TRUE(edit->hasFocus());
        edit->setText(QString::fromUtf8(c.text));
        QTest::keyClick(edit, Qt::Key_Tab);
        ProcessEvents();
        ASSERT_FALSE(edit->hasFocus());
        if (c.box_field == nullptr) {
            EXPECT_TRUE(messages_.Messages().empty());
            const auto& p = c.drawn;
            EXPECT_EQ(Picture("img_weld_sect"), WeldedPicture(p[0], p[1], p[2], p[3], p[4], p[5]));
            continue;
        }
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption,
                  "Недопустимое числовое значение в поле \"" + std::string(c.box_field) + "\"");
        EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
        EXPECT_EQ(Picture("img_weld_sect"), before);

        // "Применить" refuses the same field and stores nothing.
        messages_.Clear();
        Click("btk_ok");
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption,
                  "Недопустимое числовое значение в поле \"" + std::string(c.box_field) + "\"");
        EXPECT_EQ(Form().State(), TSteelSectionCntrlsState{.page = 1});
    }

    // The range box names the bounds; a click into another edit leaves as Tab does.
    Click("btn_cancel");
    messages_.Clear();
    Edit("edt_t_w")->setFocus();
    Edit("edt_t_w")->setText(QStringLiteral("0"));
    QTest::mouseClick(Edit("edt_h_w"), Qt::LeftButton);
    ProcessEvents();
    ASSERT_TRUE(Edit("edt_h_w")->hasFocus());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find("(0) " + kRangeText), std::string::npos)
        << messages_.Messages()[0].text;
    // Leaving between two plate edits, a second time: still one box for each leaving, never one for each box.
    QTest::keyClick(Edit("edt_h_w"), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_EQ(messages_.Messages().size(), 2u);
}

// The checks run only when the user moves on inside the dialog: a button's click keeps the focus where it was, and
// another window taking the focus or the dialog closing shows no box for the text left behind.
TEST_F(TSteelSectionDialogTest, OtherWindowsClosingOrAButtonAreNotLeavingTheEdit)
{
    ShowMainWindow();
    ShowDialog();
    Control<QTabWidget>("pg_cntrl_sect_type")->setCurrentIndex(1);
    Edit("edt_t_w")->setFocus();
    Edit("edt_t_w")->setText(QStringLiteral("0"));
    ProcessEvents();
    ASSERT_TRUE(Edit("edt_t_w")->hasFocus());
    Click("btn_cancel");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Edit("edt_t_w")->text(), QStringLiteral("12"));

    Edit("edt_t_w")->setText(QStringLiteral("0"));
    QApplication::setActiveWindow(&Windows().MainForm());
    ProcessEvents();
    ASSERT_FALSE(Edit("edt_t_w")->hasFocus());
    EXPECT_TRUE(messages_.Messages().empty());

    for (const char* way : {"title bar", "Esc"}) {
        ShowDialog();
        Edit("edt_t_w")->setFocus();
        Edit("edt_t_w")->setText(QStringLiteral("0"));
        ProcessEvents();
        ASSERT_TRUE(Edit("edt_t_w")->hasFocus()) << way;
        if (std::string(way) == "Esc") {
            QTest::keyClick(Edit("edt_t_w"), Qt::Key_Escape);
        } else {
            Form().close();
        }
        ProcessEvents();
        EXPECT_FALSE(Form().isVisible()) << way;
        EXPECT_TRUE(messages_.Messages().empty()) << way;
        EXPECT_EQ(Form().State(), TSteelSectionCntrlsState{.page = 1}) << way;
    }
}

// Switching to the rolled page hides the plates: the focus leaves a plate edit, but nothing is checked, and the
// plates keep their texts for when the welded page is shown again (where "Применить" checks them).
TEST_F(TSteelSectionDialogTest, SwitchingToTheRolledPageChecksNoPlate)
{
    const struct {
        const char* edit;
        const char* text;
        const char* way;
    } cases[] = {
        {"edt_t_w", "0", "tab click"},
        {"edt_b_f2", "abc", "tab click"},
        {"edt_t_w", "0", "Ctrl+Tab"},
        {"edt_h_w", "-5", "Ctrl+Tab"},
    };
    ShowDialog();
    auto* pages = Control<QTabWidget>("pg_cntrl_sect_type");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text + " " + c.way);
        Click("btn_cancel");
        pages->setCurrentIndex(1);
        ProcessEvents();
        messages_.Clear();
        QLineEdit* edit = Edit(c.edit);
        edit->setFocus();
        edit->setText(QString::fromUtf8(c.text));
        ProcessEvents();
        ASSERT_TRUE(edit->hasFocus());
        if (std::string(c.way) == "Ctrl+Tab") {
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
        }
        ProcessEvents();
        ASSERT_EQ(pages->currentIndex(), 0);
        EXPECT_FALSE(edit->hasFocus());
        EXPECT_TRUE(messages_.Messages().empty());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        // Back on the welded page, "Применить" refuses the plate.
        pages->setCurrentIndex(1);
        Click("btk_ok");
        EXPECT_EQ(messages_.Messages().size(), 1u);
    }
}

TEST_F(TSteelSectionDialogTest, ApplyAndCloseStoreTheCheckedValues)
{
    ShowDialog();
    // On the rolled page the plates are not read: a bad one there stops nothing, and the stored plates stay.
    Edit("edt_b_f1")->setText(QStringLiteral("0"));
    PickProfile(12);
    Click("btk_ok");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Form().State().b_f1, 300);
    EXPECT_EQ(Form().State().profile_index, 12);
    EXPECT_EQ(Form().GetSectionName(), "25Б1");
    // On the welded page they are checked and stored.
    auto* pages = Control<QTabWidget>("pg_cntrl_sect_type");
    pages->setCurrentIndex(1);
    Click("btk_ok");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Ширина нижней полки, мм: \"");
    messages_.Clear();
    Edit("edt_b_f1")->setText(QStringLiteral("2+0,3"));
    Edit("edt_t_f2")->setText(QStringLiteral("25.5"));
    Click("btk_ok");
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Form().State().b_f1, 2.3);
    EXPECT_EQ(Form().State().t_f2, 25.5);
    EXPECT_EQ(Form().State().profile_index, 12);
    EXPECT_EQ(Form().GetSectionName(), "Св. 500x1238");  // 1200 + 12 + 25.5 mm high
    pages->setCurrentIndex(0);
    EXPECT_EQ(Form().GetSectionName(), "25Б1");

    ClickSeries(1);
    Click("btn_close");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().State().profile_type, 1);
    EXPECT_EQ(Form().State().profile_index, 0);
    EXPECT_EQ(Form().GetSectionName(), "20Ш0");
    EXPECT_TRUE(messages_.Messages().empty());
}

// "Применить" draws the stored plates: the buttons take no focus, so the edit is not left and its own redraw does
// not run. A second click on the series already shown keeps the chosen profile; another series lists its own.
TEST_F(TSteelSectionDialogTest, ApplyRedrawsAndTheShownSeriesKeepsItsProfile)
{
    ShowDialog();
    auto* pages = Control<QTabWidget>("pg_cntrl_sect_type");
    pages->setCurrentIndex(1);
    ProcessEvents();
    Edit("edt_b_f1")->setFocus();
    Edit("edt_b_f1")->setText(QStringLiteral("900"));
    Click("btk_ok");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Form().State().b_f1, 900);
    EXPECT_EQ(Form().GetSectionName(), "Св. 900x1236");
    EXPECT_TRUE(Edit("edt_b_f1")->hasFocus());
    EXPECT_EQ(Picture("img_weld_sect"), WeldedPicture(900, 12, 500, 24, 1200, 12));

    pages->setCurrentIndex(0);
    ProcessEvents();
    EXPECT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentText(), QStringLiteral("70Б2"));
    ClickSeries(0);  // "Балочный нормальный (Б)", shown already
    EXPECT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentText(), QStringLiteral("70Б2"));
    ClickSeries(1);
    EXPECT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentIndex(), 0);
    ClickSeries(1);
    PickProfile(5);
    ClickSeries(1);
    EXPECT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentIndex(), 5);
}

// The page is stored as soon as it is switched, so "Отменить" keeps the welded page.
TEST_F(TSteelSectionDialogTest, CancelKeepsTheWeldedPage)
{
    ShowDialog();
    auto* pages = Control<QTabWidget>("pg_cntrl_sect_type");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    ProcessEvents();
    ASSERT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(Form().State().page, 1);
    Click("btn_cancel");
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(Form().State().page, 1);
    EXPECT_EQ(Form().GetSectionName(), "Св. 500x1236");
}

// A model file may hold any finite plates: those that make no section, or are too large to draw, show the white
// frame without a box; storing then refuses the bad plate and keeps the record.
TEST_F(TSteelSectionDialogTest, RecordsWithoutADrawableSectionShowTheFrameOnly)
{
    TSteelSectionCntrlsState zero_web;
    zero_web.t_w = 0;
    Form().LoadState(zero_web);
    Form().ShowState();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Picture("img_weld_sect"), WeldedPicture(300, 12, 500, 24, 1200, 0));
    EXPECT_EQ(Edit("edt_t_w")->text(), QStringLiteral("0"));
    // The rolled profile stores without the plates; the welded page refuses the bad one.
    EXPECT_NO_THROW(Form().StoreInput());
    EXPECT_TRUE(messages_.Messages().empty());
    Control<QTabWidget>("pg_cntrl_sect_type")->setCurrentIndex(1);
    zero_web.page = 1;
    EXPECT_THROW(Form().StoreInput(), InputRejected);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Недопустимое числовое значение в поле \"Толщина стенки, мм:\"");
    EXPECT_EQ(Form().State(), zero_web);

    messages_.Clear();
    TSteelSectionCntrlsState huge;
    huge.b_f2 = huge.t_f2 = huge.b_f1 = huge.t_f1 = huge.h_w = huge.t_w = 1e10;
    huge.page = 1;
    Form().LoadState(huge);
    ShowDialog();
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Picture("img_weld_sect"), WeldedPicture(1, 1, 1, 1, 1, 0));  // the same white frame
    EXPECT_EQ(Form().GetSectionName(), "Св. 10000000000x30000000000");

    // A hand-made record with positions outside the lists shows and stores the first items.
    TSteelSectionCntrlsState outside;
    outside.profile_type = 9;
    outside.profile_index = 500;
    Form().LoadState(outside);
    Form().ShowState();
    EXPECT_EQ(Control<QComboBox>("cmb_bx_rolled_sect_num")->currentText(), QStringLiteral("10Б1"));
    Form().StoreInput();
    EXPECT_EQ(Form().State().profile_type, 0);
    EXPECT_EQ(Form().State().profile_index, 0);
}

TEST_F(TSteelSectionDialogTest, SteelSectionDialogScreenshots)
{
    ShowDialog();
    SaveScreenshot(Form(), "steel_section_rolled");
    Control<QTabWidget>("pg_cntrl_sect_type")->setCurrentIndex(1);
    ProcessEvents();
    SaveScreenshot(Form(), "steel_section_welded");

    TSteelSectionCntrlsState wider_lower;
    wider_lower.b_f2 = 300;
    wider_lower.b_f1 = 500;
    wider_lower.t_f1 = 24;
    wider_lower.t_f2 = 12;
    wider_lower.page = 1;
    Form().LoadState(wider_lower);
    Form().ShowState();
    ProcessEvents();
    SaveScreenshot(Form(), "steel_section_welded_wider_lower_flange");
}

}  // namespace
}  // namespace dorvant
