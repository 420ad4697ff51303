// The program's windows on the screens: kept on them when the screens change, fitted to them with their own frame,
// and the keyboard on the radio groups.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/help_form.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/help_test_support.h"
#include "app/windows/support/offscreen_screens.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/page_scroll_area.h"
#include "app/windows/window_frame.h"
#include "platform/program_path.h"

namespace dorvant {
namespace {

class TWindowFrameTest : public TWindowTest {
protected:
    // A window that keeps its place while hidden, and how the user opens it.
    struct TKeptWindow {
        std::string what;
        QWidget* window;
        std::function<void()> open;
    };

    std::vector<TKeptWindow> KeptWindows()
    {
        const auto show = [](QWidget* window) { return [window] { window->show(); }; };
        return {
            {"help", &Windows().HelpForm(),
             [this] { ASSERT_TRUE(Windows().HelpForm().Navigate(services_.folders.program / kManualName)); }},
            {"concrete", &Windows().ConcreteForm(), show(&Windows().ConcreteForm())},
            {"rebar", &Windows().RebarForm(), show(&Windows().RebarForm())},
            {"steel", &Windows().SteelForm(), show(&Windows().SteelForm())},
            {"steel section", &Windows().SteelSectionForm(), show(&Windows().SteelSectionForm())},
            {"studs", &Windows().StudForm(), show(&Windows().StudForm())},
            {"additional impacts", &Windows().AddImpactsForm(), show(&Windows().AddImpactsForm())},
            {"about", &Windows().AboutForm(), show(&Windows().AboutForm())},
        };
    }

    // The screens' areas in the windows' pixels.
    static std::vector<QRect> Areas()
    {
        std::vector<QRect> areas;
        for (const QScreen* screen : QGuiApplication::screens()) {
            areas.push_back(screen->availableGeometry());
        }
        return areas;
    }

    // The window with its frame lies wholly on one screen's area.
    static void ExpectOnAScreen(const QWidget& window)
    {
        const QRect framed = window.frameGeometry();
        bool on_one = false;
        for (const QRect& area : Areas()) {
            on_one = on_one || area.contains(framed);
        }
        EXPECT_TRUE(on_one) << "framed at " << framed.x() << ", " << framed.y() << ", " << framed.width() << " x "
                            << framed.height();
    }

    TOffscreenScreens screens_;
};

// A window or dialog closed where the screens then were, and opened again after a screen was made smaller or one of
// two was unplugged, comes back wholly on a screen (the help window, larger than the smaller screen, cut to it); as
// long as its place still lies on the screens, it comes back exactly there.
TEST_F(TWindowFrameTest, AWindowClosedOnAScreenThatChangedComesBackOnAScreen)
{
    const QRect desktop(0, 0, 1920, 1200);
    const struct {
        const char* what;
        std::vector<QRect> before;
        QPoint at;  // where the window is moved to (its frame's top left)
        std::vector<QRect> after;
    } cases[] = {
        {"the screen made smaller", {desktop}, QPoint(1300, 700), {QRect(0, 0, 1024, 600)}},
        {"the screen at the right unplugged", {desktop, QRect(1920, 0, 1280, 1024)}, QPoint(2300, 300), {desktop}},
        {"the screen at the left unplugged", {desktop, QRect(-1280, 100, 1280, 1024)}, QPoint(-900, 500), {desktop}},
        {"nothing changed", {desktop}, QPoint(150, 90), {desktop}},
    };
    ShowMainWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const TKeptWindow& kept : KeptWindows()) {
            SCOPED_TRACE(kept.what);
            QWidget& window = *kept.window;
            ASSERT_TRUE(screens_.Set(c.before));
            kept.open();
            ProcessEvents();
            window.windowHandle()->setFramePosition(c.at);
            ProcessEvents();
            const QRect left_at = window.geometry();
            window.close();
            ProcessEvents();
            ASSERT_TRUE(screens_.Set(c.after));
            kept.open();
            ProcessEvents();
            ASSERT_TRUE(window.isVisible());
            ExpectOnAScreen(window);
            if (c.before == c.after) {
                EXPECT_EQ(window.geometry(), left_at);
            }
            window.close();
            ProcessEvents();
        }
    }
}

// An input dialog that grows while it is shown (its contents asking for more room) moves as far as it must to stay
// on the screen.
TEST_F(TWindowFrameTest, AnInputDialogGrownWhileShownStaysOnTheScreen)
{
    ShowMainWindow();
    TConcreteDefinitionForm& dialog = Windows().ConcreteForm();
    dialog.show();
    ProcessEvents();
    const QRect area = dialog.screen()->availableGeometry();
    // At the screen's bottom right corner.
    dialog.windowHandle()->setFramePosition(area.bottomRight() - QPoint(dialog.frameGeometry().width() - 1,
                                                                        dialog.frameGeometry().height() - 1));
    ProcessEvents();
    ASSERT_EQ(dialog.frameGeometry().bottomRight(), area.bottomRight());
    const QSize before = dialog.size();
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog.findChildren<QLabel*>()) {
        if (candidate->isVisible() && !candidate->text().isEmpty()) {
            label = candidate;
            break;
        }
    }
    ASSERT_NE(label, nullptr);
    label->setText(label->text() + QString(60, QChar(u'ш')) + QStringLiteral("\nш\nш\nш"));
    ProcessEvents();
    ProcessEvents();
    EXPECT_GT(dialog.width(), before.width());
    EXPECT_GT(dialog.height(), before.height());
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    dialog.hide();
}

// On a screen lower than its contents, the main window first opens as high as the screen's area leaves beside its own
// frame (not beside a frame guessed before the window manager framed it); so do the help window and the file dialog
// opened while the main window is maximized (a maximized window, without borders, lends no frame to them). At
// twice the pixel density the screens are half as large to the windows.
TEST_F(TWindowFrameTest, WindowsFirstOpenAsLargeAsTheScreenLeavesBesideTheirOwnFrame)
{
    for (const QRect screen : {QRect(0, 0, 1024, 600), QRect(0, 0, 1280, 640)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        ASSERT_TRUE(screens_.Set({screen}));
        MakeWindows();
        ShowMainWindow();
        TDorvantMainForm& main = Windows().MainForm();
        const QRect area = main.screen()->availableGeometry();
        ASSERT_GT(main.sizeHint().height(), area.height());
        EXPECT_EQ(main.frameGeometry().height(), area.height());
        ExpectOnAScreen(main);

        main.showMaximized();
        ProcessEvents();
        THelpForm& help = Windows().HelpForm();
        ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
        ProcessEvents();
        ASSERT_GT(help.sizeHint().height(), area.height());
        EXPECT_EQ(help.frameGeometry().height(), area.height());
        EXPECT_LE(help.frameGeometry().width(), area.width());
        ExpectOnAScreen(help);
        help.close();
        main.showNormal();
        ProcessEvents();
    }
}

// The radio groups of the main window and of the steel-section dialog: Tab and Shift+Tab from outside a group reach
// its checked button, even after a command checked another button than the one last focused; an arrow at the first or
// last button of a group leaves the focus there and does not scroll the page.
TEST_F(TWindowFrameTest, TabReachesARadioGroupsCheckedButtonAndArrowsStayInTheGroup)
{
    ShowMainWindow();
    TDorvantMainForm& main = Windows().MainForm();
    main.FitToArea(QRect(0, 0, 1024, 560));
    main.resize(1, 1);
    ProcessEvents();
    auto* pages = Child<QTabWidget>(main, "pg_cntrl_main");
    const struct {
        const char* what;
        QWidget* window;
        const char* group;
        const char* page;         // of the main window, or none
        bool checked_by_command;  // checking another button leaves the controls round the group as they are
    } cases[] = {
        {"impact quantity", &main, "rd_grp_internal_forces_type", "TbShtStaticScheme", true},
        {"slab type", &main, "rdgrp_slab_type", "TbShtSectionMaterials", false},
        {"code", &main, "rd_grp_code", nullptr, true},
        {"rolled series", &Windows().SteelSectionForm(), "rd_grp_rolled_sect_type", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget& window = *c.window;
        if (!window.isVisible()) {
            window.show();
        }
        if (c.page != nullptr) {
            pages->setCurrentWidget(Child<QWidget>(main, c.page));
        }
        QApplication::setActiveWindow(&window);
        ProcessEvents();
        std::vector<QRadioButton*> buttons;
        for (QRadioButton* button : Child<QGroupBox>(window, c.group)->findChildren<QRadioButton*>()) {
            if (button->isVisible()) {
                buttons.push_back(button);
            }
        }
        ASSERT_GE(buttons.size(), 2u);
        QRadioButton* first = buttons.front();
        QRadioButton* last = buttons.back();
        QAbstractButton* checked = Child<QGroupBox>(window, c.group)->findChild<QButtonGroup*>()->checkedButton();
        ASSERT_NE(checked, nullptr);
        QAbstractButton* other = checked == first ? last : first;
        // With the focus on the control after the group, Shift+Tab comes back to `button`, and so does Tab from the
        // control before the group; the focus then goes on to the control after it.
        const auto expect_tab_reaches = [&buttons](QAbstractButton* button, const char* what) {
            ASSERT_EQ(std::find(buttons.begin(), buttons.end(), QApplication::focusWidget()), buttons.end());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            ProcessEvents();
            EXPECT_EQ(QApplication::focusWidget(), button) << what << ", Shift+Tab";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            ProcessEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ProcessEvents();
            EXPECT_EQ(QApplication::focusWidget(), button) << what << ", Tab";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ProcessEvents();
        };
        // The focus last on another button than the checked one, then on the control after the group.
        other->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        QTest::keyClick(other, Qt::Key_Tab);
        ProcessEvents();
        expect_tab_reaches(checked, "the focus on another button before");
        if (c.checked_by_command) {
            // Another button checked by a command (a file opened) while the focus is elsewhere.
            other->setChecked(true);
            ProcessEvents();
            expect_tab_reaches(other, "another button checked by a command");
            checked->setChecked(true);
            ProcessEvents();
        }
        // The arrows past the group's edges.
        auto* area = qobject_cast<TPageScrollArea*>(
            c.page != nullptr ? Child<QWidget>(main, c.page)->findChild<TPageScrollArea*>() : nullptr);
        if (area == nullptr) {
            area = window.findChild<TPageScrollArea*>();
        }
        for (QRadioButton* edge : {first, last}) {
            edge->setFocus(Qt::TabFocusReason);
            ProcessEvents();
            // The page scrolled half way, where an arrow could scroll it either way.
            if (area != nullptr) {
                area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum() / 2);
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
            }
            const int x = area != nullptr ? area->horizontalScrollBar()->value() : 0;
            const int y = area != nullptr ? area->verticalScrollBar()->value() : 0;
            for (const Qt::Key key : edge == first ? std::vector{Qt::Key_Up, Qt::Key_Left}
                                                   : std::vector{Qt::Key_Down, Qt::Key_Right}) {
                QTest::keyClick(edge, key);
                ProcessEvents();
                EXPECT_EQ(QApplication::focusWidget(), edge) << ToUtf8(edge->text()) << " " << key;
                if (area != nullptr) {
                    EXPECT_EQ(area->horizontalScrollBar()->value(), x) << key;
                    EXPECT_EQ(area->verticalScrollBar()->value(), y) << key;
                }
            }
        }
        ASSERT_TRUE(checked->isChecked());
        if (&window != &main) {
            window.hide();
        }
    }
}

}  // namespace
}  // namespace dorvant
