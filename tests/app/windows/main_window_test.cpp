#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"

namespace dorvant {
namespace {

class TMainWindowTest : public TWindowTest {
protected:
    TDorvantMainForm& Main() { return Windows().MainForm(); }

    template <class Widget>
    Widget* Ctl(const char* name)
    {
        return Child<Widget>(Main(), name);
    }

    // Clicks the radio item of a group box, as the user does.
    void ClickItem(const char* group, int item)
    {
        auto buttons = Ctl<QGroupBox>(group)->findChildren<QRadioButton*>();
        ASSERT_LT(item, buttons.size());
        QTest::mouseClick(buttons[item], Qt::LeftButton);
        ProcessEvents();
    }

    void ShowPage(const char* page)
    {
        auto* pages = Ctl<QTabWidget>("pg_cntrl_main");
        pages->setCurrentWidget(Ctl<QWidget>(page));
        ProcessEvents();
    }
};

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
    QTest::mouseClick(Ctl<QCheckBox>("chck_bx_end_beam"), Qt::LeftButton);
    SaveScreenshot(Main(), "main_window_static_scheme_end_beam");
    ClickItem("rd_grp_code", 1);
    pages->setTabVisible(pages->indexOf(Ctl<QWidget>("tb_results")), true);
    shoot_pages("sp35");
}

}  // namespace
}  // namespace dorvant
