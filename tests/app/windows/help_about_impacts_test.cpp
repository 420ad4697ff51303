// The help, log, about and additional-impacts windows, offscreen, and the viewer control.
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/core/float_to_str.h"
#include "app/core/version_line.h"
#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/form_logger.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/help_form.h"
#include "app/windows/main_window.h"
#include "app/windows/support/help_test_support.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/pdf_reader_view.h"
#include "app/windows/views/viewer.h"
#include "platform/program_path.h"

namespace dorvant {
namespace {

using THelpAboutImpactsTest = TWindowTest;

// The help windows on the screen.
int VisibleHelpWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<THelpForm*>(widget) != nullptr && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// Whether the widget's picture holds a pixel that is neither white nor the view's grey background: a rendered page
// with text on it.
bool ShowsText(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 80 && colour.green() < 80 && colour.blue() < 80) {
                return true;
            }
        }
    }
    return false;
}

// Waits until the view has drawn a page (pages are rendered apart from the event that shows them).
bool WaitUntilRendered(QWidget& view)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (ShowsText(view)) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

TEST_F(THelpAboutImpactsTest, HelpShowsTheBuiltManualInOneWindowAgainAndAgain)
{
    MakeWindows();
    const auto manual = services_.folders.program / kManualName;
    ASSERT_TRUE(std::filesystem::is_regular_file(manual)) << manual;
    THelpForm& help = Windows().HelpForm();
    EXPECT_EQ(help.windowTitle(), QStringLiteral(" Справка"));
    EXPECT_FALSE(help.isVisible());

    EXPECT_TRUE(help.Navigate(manual));
    EXPECT_TRUE(help.isVisible());
    auto* view = Child<TPdfReaderView>(help, "pdf_view");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->document(), nullptr);
    EXPECT_EQ(view->document()->status(), QPdfDocument::Status::Ready);
    EXPECT_GT(view->document()->pageCount(), 5);
    EXPECT_EQ(view->zoomMode(), TPdfReaderView::ZoomMode::FitToWidth);
    // 858 × 679 where the screen has room for it (the test platform's screen is a desktop monitor's); on a smaller
    // screen, cut down so that the window with its frame fits the screen less its task bar, never below its least
    // width.
    EXPECT_EQ(help.size(), QSize(858, 679));
    // The frame is the one the window manager puts round the program's windows: here round the main window.
    ShowMainWindow();
    const QMargins frame = Windows().MainForm().windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull());
    constexpr int kLeast = -1;  // the window's least width
    const struct {
        QRect area;
        QSize size;
    } areas[] = {
        {QRect(0, 0, 1280, 680), QSize(858, 680 - frame.top() - frame.bottom())},
        {QRect(0, 0, 800, 560), QSize(800 - frame.left() - frame.right(), 560 - frame.top() - frame.bottom())},
        {QRect(0, 0, 640, 340), QSize(640 - frame.left() - frame.right(), 340 - frame.top() - frame.bottom())},
        {QRect(0, 0, 200, 560), QSize(kLeast, 560 - frame.top() - frame.bottom())},
    };
    for (const auto& a : areas) {
        help.FitToArea(a.area);
        ProcessEvents();
        const QSize size(a.size.width() == kLeast ? help.minimumWidth() : a.size.width(), a.size.height());
        EXPECT_EQ(help.size(), size) << a.area.width() << " x " << a.area.height();
    }
    help.FitToArea(help.screen()->availableGeometry());

    // The command again: the same window, still the only one.
    EXPECT_TRUE(help.Navigate(manual));
    ProcessEvents();
    EXPECT_EQ(VisibleHelpWindows(), 1);
    EXPECT_GT(view->document()->pageCount(), 5);

    // Closing only hides it; the next command shows it again.
    help.close();
    ProcessEvents();
    EXPECT_EQ(VisibleHelpWindows(), 0);
    EXPECT_TRUE(help.Navigate(manual));
    EXPECT_EQ(VisibleHelpWindows(), 1);

    // It can be made larger or smaller.
    EXPECT_LT(help.minimumWidth(), 858);
    EXPECT_GT(help.maximumWidth(), 858);
    EXPECT_TRUE(messages_.Messages().empty());
}

// Closed by its title bar and opened again, the help window comes back where it was and at its size; closed while
// maximized, it comes back maximized, and keeps the size it had before for its restoring.
TEST_F(THelpAboutImpactsTest, HelpClosedAndOpenedAgainKeepsItsPlaceAndSize)
{
    MakeWindows();
    const auto manual = services_.folders.program / kManualName;
    THelpForm& help = Windows().HelpForm();
    ASSERT_TRUE(help.Navigate(manual));
    ProcessEvents();
    const QRect normal(QPoint(60, 40), QSize(700, 560));
    help.setGeometry(normal);
    ProcessEvents();
    ASSERT_EQ(help.geometry(), normal);

    help.close();
    ProcessEvents();
    ASSERT_TRUE(help.Navigate(manual));
    ProcessEvents();
    EXPECT_EQ(help.geometry(), normal);

    help.showMaximized();
    ProcessEvents();
    ASSERT_NE(help.size(), normal.size());
    help.close();
    ProcessEvents();
    ASSERT_TRUE(help.Navigate(manual));
    ProcessEvents();
    EXPECT_TRUE(help.isMaximized());
    // The size its restoring gives back (the test platform itself does not restore a window shown maximized).
    EXPECT_EQ(help.normalGeometry(), normal);
}

// On a narrower help window the outline gives way first: the page keeps the room it has beside the outline at the
// window's usual size while the outline narrows, down to its least width; at the window's least width the page is
// read at a usable zoom. Made wide again, the window has the outline at its width again.
TEST_F(THelpAboutImpactsTest, TheOutlineGivesWayFirstOnANarrowHelpWindow)
{
    MakeWindows();
    THelpForm& help = Windows().HelpForm();
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    ProcessEvents();
    auto* outline = Child<QWidget>(help, "outline_view");
    auto* view = Child<TPdfReaderView>(help, "pdf_view");
    const QSize usual = help.size();
    const int outline_width = outline->width();
    const int page_width = view->width();
    EXPECT_GE(outline_width, 250);
    help.resize(usual.width() - 100, usual.height());
    ProcessEvents();
    EXPECT_EQ(outline->width(), outline_width - 100);
    EXPECT_EQ(view->width(), page_width);
    help.resize(help.minimumWidth(), usual.height());
    ProcessEvents();
    EXPECT_EQ(outline->width(), outline->minimumWidth());
    EXPECT_GT(view->width(), 2 * outline->width());
    EXPECT_GE(view->Zoom(), 0.25);
    help.resize(usual);
    ProcessEvents();
    EXPECT_EQ(outline->width(), outline_width);
    EXPECT_EQ(view->width(), page_width);
}

TEST_F(THelpAboutImpactsTest, HelpWithoutAReadableManualShowsOneBoxAndNoWindow)
{
    MakeWindows();
    const auto not_a_pdf = scratch_.Path() / kManualName;
    std::ofstream(not_a_pdf) << "Это не PDF\n";
    const std::vector<std::filesystem::path> paths = {scratch_.Path() / "нет" / kManualName, not_a_pdf,
                                                      scratch_.Path()};
    THelpForm& help = Windows().HelpForm();
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        messages_.Clear();
        EXPECT_FALSE(help.Navigate(path));
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption, " Справка");
        EXPECT_EQ(messages_.Messages()[0].text, "Не удалось открыть руководство пользователя: " + path.string());
        EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
        EXPECT_EQ(VisibleHelpWindows(), 0);
    }

    // A manual gone while the window shows it: the box, and the window with its stale pages goes.
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    messages_.Clear();
    EXPECT_FALSE(help.Navigate(paths[0]));
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(VisibleHelpWindows(), 0);
}

TEST_F(THelpAboutImpactsTest, HelpScreenshot)
{
    MakeWindows();
    THelpForm& help = Windows().HelpForm();
    // The picture keeps the window's first size, larger than what fitting a window to the small test screen allows.
    help.setMinimumSize(help.size());
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    auto* view = Child<TPdfReaderView>(help, "pdf_view");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(WaitUntilRendered(*view));
    SaveScreenshot(help, "help_manual");
    EXPECT_EQ(help.size(), QSize(858, 679));
}

TEST_F(THelpAboutImpactsTest, LogCleanEmptiesTheMemoAndTheWindowStaysHidden)
{
    ShowMainWindow();
    TFormLogger& log = Windows().LoggerForm();
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(log.windowTitle(), QStringLiteral("Лог"));
    auto* memo = Child<QPlainTextEdit>(log, "mm_logger");
    auto* clean = Child<QPushButton>(log, "btn_clean");
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(clean, nullptr);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(clean->text(), QStringLiteral("Очистить"));
    // Fixed width: narrow and wide letters take the same room.
    const QFontMetrics metrics(memo->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
    EXPECT_EQ(memo->font().pixelSize(), 16);

    memo->setPlainText(QStringLiteral("Пролёт 12000\nБ1"));
    QTest::mouseClick(clean, Qt::LeftButton);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_FALSE(log.isVisible());

    // Both follow the window's size; the button keeps to the bottom right corner.
    log.show();
    log.resize(700, 400);
    ProcessEvents();
    EXPECT_EQ(memo->width(), 700);
    EXPECT_GT(memo->height(), 300);
    EXPECT_GT(clean->geometry().left(), 600);
    EXPECT_GT(clean->geometry().top(), memo->geometry().bottom());
    EXPECT_LE(clean->geometry().bottom(), 400);
}

TEST_F(THelpAboutImpactsTest, LogScreenshot)
{
    MakeWindows();
    TFormLogger& log = Windows().LoggerForm();
    SaveScreenshot(log, "log");
    EXPECT_EQ(log.size(), QSize(505, 265));
}

// Changes the working directory for the life of the object.
class TWorkingDirectory {
public:
    explicit TWorkingDirectory(const std::filesystem::path& path) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~TWorkingDirectory() { std::filesystem::current_path(previous_); }
    TWorkingDirectory(const TWorkingDirectory&) = delete;
    TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

TEST_F(THelpAboutImpactsTest, AboutShowsTheRunningProgramsLineFromAnyWorkingDirectory)
{
    MakeWindows();
    TAboutProgForm& about = Windows().AboutForm();
    const std::string expected = VersionLine(ProgramPath());
    ASSERT_EQ(expected.rfind("Версия 2.2 от ", 0), 0u) << expected;
    {
        // Started elsewhere, with no file of the program's name there.
        const TWorkingDirectory elsewhere(scratch_.Path());
        about.show();
        ProcessEvents();
        auto* line = Child<QLabel>(about, "Label_Prog");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(ToUtf8(line->text()), expected);

        // Worked out anew on every showing.
        line->setText(QStringLiteral("Версия "));
        about.hide();
        about.show();
        ProcessEvents();
        EXPECT_EQ(ToUtf8(line->text()), expected);
    }
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.findChildren<QPushButton*>().isEmpty());

    // Esc closes it, also with the description focused.
    auto* memo = Child<QPlainTextEdit>(about, "Memo1");
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(THelpAboutImpactsTest, AboutTextsAsWritten)
{
    MakeWindows();
    TAboutProgForm& about = Windows().AboutForm();
    EXPECT_EQ(about.windowTitle(), QStringLiteral(" О программе"));
    auto* name = Child<QLabel>(about, "Label4");
    auto* memo = Child<QPlainTextEdit>(about, "Memo1");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Программа «Dorvant»"));
    EXPECT_TRUE(name->wordWrap());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    const std::vector<std::string> lines = {
        "Программа предназначена для выполнения расчёта ",
        "Dorvant на действие положительного ",
        "изгибающего момента в соответствии с документами:",
        " -   СП 266.1325800.2016  с Изменениями №1 и №2  ",
        " -   СП 35.13330.2011 с  Изменениями №1, №2 и №3 ",
        "",
    };
    ASSERT_EQ(memo->document()->blockCount(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(ToUtf8(memo->document()->findBlockByNumber(static_cast<int>(i)).text()), lines[i]) << i;
    }
    // Every line shows whole, without a scroll bar.
    about.show();
    ProcessEvents();
    for (const auto& line : lines) {
        EXPECT_LE(memo->fontMetrics().horizontalAdvance(ToQString(line)), memo->viewport()->width()) << line;
    }
    EXPECT_GE(memo->viewport()->height(), static_cast<int>(lines.size() - 1) * memo->fontMetrics().lineSpacing());
    about.hide();
}

TEST_F(THelpAboutImpactsTest, AboutScreenshot)
{
    MakeWindows();
    SaveScreenshot(Windows().AboutForm(), "about");
    Windows().AboutForm().hide();
}

// One step of a user at the additional-impacts window.
struct TImpactsStep {
    const char* what;
    std::optional<std::string> concrete_text;       // typed into "Бетон, МПа" first, when given
    std::optional<std::string> reinforcement_text;  // typed into "Арматура, МПа", when given
    const char* button;                              // then pressed: btn_ok, btn_cancel, btn_close, or "" for none
    double sigma_bi;                                 // the stored values after the step, MPa
    double sigma_si;
    bool visible;
    std::string box_caption;  // the one box of the step, or empty when none
    std::string box_text;
};

TEST_F(THelpAboutImpactsTest, AdditionalImpactsKeepTheirValuesAllOrNothing)
{
    MakeWindows();
    TFrmAddImpacts& impacts = Windows().AddImpactsForm();
    EXPECT_EQ(impacts.windowTitle(), QStringLiteral(" Дополнительные воздействия"));
    EXPECT_FALSE(impacts.isModal());
    auto* concrete = Child<QLineEdit>(impacts, "edt_sigma_bi");
    auto* reinforcement = Child<QLineEdit>(impacts, "edt_sigma_si");
    ASSERT_NE(concrete, nullptr);
    ASSERT_NE(reinforcement, nullptr);
    EXPECT_EQ(Child<QGroupBox>(impacts, "GroupBox1")->title(), QStringLiteral("Максимальные уравновешенные напряжения"));
    EXPECT_EQ(Child<QLabel>(impacts, "lbl_sigma_bi")->text(), QStringLiteral("Бетон, МПа"));
    EXPECT_EQ(Child<QLabel>(impacts, "lbl_sigma_si")->text(), QStringLiteral("Арматура, МПа"));
    EXPECT_EQ(Child<QPushButton>(impacts, "btn_ok")->text(), QStringLiteral("Применить"));
    EXPECT_EQ(Child<QPushButton>(impacts, "btn_cancel")->text(), QStringLiteral("Отменить"));
    EXPECT_EQ(Child<QPushButton>(impacts, "btn_close")->text(), QStringLiteral("Закрыть"));

    impacts.show();
    ProcessEvents();
    EXPECT_EQ(concrete->text(), QStringLiteral("0"));
    EXPECT_EQ(reinforcement->text(), QStringLiteral("0"));

    const std::string bad_reinforcement = "Недопустимое числовое значение в поле \"Арматура, МПа\"";
    const std::string bad_concrete = "Недопустимое числовое значение в поле \"Бетон, МПа\"";
    const std::vector<TImpactsStep> steps = {
        {"a comma is a decimal point; applying hides", "1,5", std::nullopt, "btn_ok", 1.5, 0.0, false, "", ""},
        {"a bad second field stores neither", "7", "abc", "btn_ok", 1.5, 0.0, true, bad_reinforcement,
         "Строка (abc) не может быть преобразована в число"},
        {"a bad first field: its box only", "1..2", "3", "btn_ok", 1.5, 0.0, true, bad_concrete,
         "Строка (1..2) не может быть преобразована в число"},
        {"negative values and expressions", "-5", "2*0,5", "btn_ok", -5.0, 1.0, false, "", ""},
        {"cancel shows the stored values", "8", "9", "btn_cancel", -5.0, 1.0, true, "", ""},
        {"close discards the typing", "8", "9", "btn_close", -5.0, 1.0, false, "", ""},
        {"title bar discards the typing", "8", "9", "", -5.0, 1.0, false, "", ""},
        {"zero again", "0", "1e-7", "btn_ok", 0.0, 1e-7, false, "", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        messages_.Clear();
        if (!impacts.isVisible()) {
            impacts.show();
            ProcessEvents();
            // Each showing starts from the stored values.
            EXPECT_EQ(ToUtf8(concrete->text()), FloatToStr(impacts.sigma_bi()));
            EXPECT_EQ(ToUtf8(reinforcement->text()), FloatToStr(impacts.sigma_si()));
        }
        if (step.concrete_text) {
            concrete->setText(ToQString(*step.concrete_text));
        }
        if (step.reinforcement_text) {
            reinforcement->setText(ToQString(*step.reinforcement_text));
        }
        // Enter in an edit presses no button.
        QTest::keyClick(concrete, Qt::Key_Return);
        EXPECT_TRUE(impacts.isVisible());
        if (*step.button != '\0') {
            QTest::mouseClick(Child<QPushButton>(impacts, step.button), Qt::LeftButton);
        } else {
            impacts.close();
        }
        ProcessEvents();
        EXPECT_EQ(impacts.sigma_bi(), step.sigma_bi);
        EXPECT_EQ(impacts.sigma_si(), step.sigma_si);
        EXPECT_EQ(impacts.isVisible(), step.visible);
        if (step.box_caption.empty()) {
            EXPECT_TRUE(messages_.Messages().empty());
        } else {
            ASSERT_EQ(messages_.Messages().size(), 1u);
            EXPECT_EQ(messages_.Messages()[0].caption, step.box_caption);
            EXPECT_EQ(messages_.Messages()[0].text, step.box_text);
            EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
        }
        if (std::string(step.button) == "btn_cancel") {
            EXPECT_EQ(ToUtf8(concrete->text()), FloatToStr(step.sigma_bi));
            EXPECT_EQ(ToUtf8(reinforcement->text()), FloatToStr(step.sigma_si));
        }
    }
    impacts.hide();
}

TEST_F(THelpAboutImpactsTest, AdditionalImpactsTabOrderStartsWithClose)
{
    MakeWindows();
    TFrmAddImpacts& impacts = Windows().AddImpactsForm();
    const std::vector<const char*> order = {"btn_close", "btn_cancel", "btn_ok", "edt_sigma_bi", "edt_sigma_si"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = Child<QWidget>(impacts, order[i])->nextInFocusChain();
        while (next != nullptr && next->focusPolicy() == Qt::NoFocus) {
            next = next->nextInFocusChain();
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName().toStdString(), order[i + 1]);
    }
    impacts.show();
    ProcessEvents();
    EXPECT_EQ(impacts.minimumSize(), impacts.maximumSize());
    impacts.hide();
}

TEST_F(THelpAboutImpactsTest, AdditionalImpactsScreenshot)
{
    MakeWindows();
    TFrmAddImpacts& impacts = Windows().AddImpactsForm();
    impacts.show();
    ProcessEvents();
    Child<QLineEdit>(impacts, "edt_sigma_bi")->setText(QStringLiteral("-12,75"));
    SaveScreenshot(impacts, "additional_impacts");
    impacts.hide();
}

// The help and additional-impacts windows stay open beside the main window; closing the main window still ends the
// program.
TEST_F(THelpAboutImpactsTest, SecondaryWindowsLeftOpenDoNotKeepTheProgramRunning)
{
    MakeWindows();
    QWidget main_window;
    main_window.show();
    ASSERT_TRUE(Windows().HelpForm().Navigate(services_.folders.program / kManualName));
    Windows().AddImpactsForm().show();
    Windows().LoggerForm().show();
    ProcessEvents();
    QSignalSpy last_closed(qApp, &QGuiApplication::lastWindowClosed);
    bool held_open = false;
    QTimer::singleShot(0, &main_window, [&main_window] { main_window.close(); });
    // Should the program stay, the test ends the loop itself.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&held_open] {
        held_open = true;
        QCoreApplication::quit();
    });
    guard.start(5000);
    QCoreApplication::exec();
    EXPECT_FALSE(held_open);
    EXPECT_EQ(last_closed.count(), 1);
    Windows().HelpForm().hide();
    Windows().AddImpactsForm().hide();
    Windows().LoggerForm().hide();
}

TEST_F(THelpAboutImpactsTest, NoWindowHoldsAViewer)
{
    ShowMainWindow();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(widget->findChildren<TViewer*>().isEmpty()) << widget->objectName().toStdString();
        EXPECT_EQ(qobject_cast<TViewer*>(widget), nullptr);
    }
}

// The viewer control: pan by dragging, zoom by the wheel.
class TViewerTest : public ::testing::Test {
protected:
    TViewerTest()
    {
        viewer_.resize(200, 150);
        viewer_.show();
        QCoreApplication::processEvents();
    }

    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer_, &event);
    }

    // Scale and shift as stored.
    void ExpectTransform(float scale, float dx, float dy) const
    {
        const QTransform& t = viewer_.WorldTransform();
        EXPECT_EQ(t.m11(), static_cast<double>(scale));
        EXPECT_EQ(t.m22(), static_cast<double>(scale));
        EXPECT_EQ(t.m12(), 0.0);
        EXPECT_EQ(t.m21(), 0.0);
        EXPECT_EQ(t.dx(), static_cast<double>(dx));
        EXPECT_EQ(t.dy(), static_cast<double>(dy));
    }

    TViewer viewer_;
};

TEST_F(TViewerTest, DragShiftsByTheWayFromTheAnchorAndKeepsTheScale)
{
    EXPECT_FALSE(viewer_.Dragging());
    EXPECT_EQ(viewer_.Anchor(), QPoint(0, 0));
    ExpectTransform(1.0f, 0.0f, 0.0f);

    QTest::mousePress(&viewer_, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(viewer_.Dragging());
    EXPECT_EQ(viewer_.Anchor(), QPoint(10, 10));
    QTest::mouseMove(&viewer_, QPoint(40, 25));
    ExpectTransform(1.0f, 30.0f, 15.0f);
    QTest::mouseRelease(&viewer_, Qt::LeftButton, {}, QPoint(40, 25));
    EXPECT_FALSE(viewer_.Dragging());
    EXPECT_EQ(viewer_.Anchor(), QPoint(40, 25));

    // Moving without the button changes nothing.
    QTest::mouseMove(&viewer_, QPoint(100, 100));
    ExpectTransform(1.0f, 30.0f, 15.0f);

    // A zoomed picture keeps its scale through a drag; the shift counts from the new anchor, not added to the old.
    Wheel(120);
    QTest::mousePress(&viewer_, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&viewer_, QPoint(45, 62));
    ExpectTransform(1.1f, -5.0f, 12.0f);
    QTest::mouseRelease(&viewer_, Qt::LeftButton, {}, QPoint(45, 62));

    // Another button neither starts nor ends a drag.
    QTest::mousePress(&viewer_, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(viewer_.Dragging());
    EXPECT_EQ(viewer_.Anchor(), QPoint(45, 62));
    QTest::mouseRelease(&viewer_, Qt::RightButton, {}, QPoint(5, 5));
}

TEST_F(TViewerTest, WheelStepsScaleBothWaysAndResetTheShift)
{
    struct Case {
        std::vector<int> deltas;  // eighths of a degree, positive away from the user
        float scale;
    };
    const std::vector<Case> cases = {
        {{120}, 1.1f},
        {{-120}, 0.9f},
        {{240}, 1.1f * 1.1f},
        {{120, -120}, 1.1f * 0.9f},
        {{60, 60}, 1.1f},  // a finer wheel: two half steps make one
        {{60}, 1.0f},
        {{-360}, 0.9f * 0.9f * 0.9f},
    };
    for (const auto& c : cases) {
        TViewer viewer;
        viewer.resize(100, 100);
        QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&viewer, QPoint(30, 40));
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(30, 40));
        for (const int delta : c.deltas) {
            QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&viewer, &event);
        }
        const QTransform& t = viewer.WorldTransform();
        EXPECT_EQ(t.m11(), static_cast<double>(c.scale)) << c.deltas.size();
        EXPECT_EQ(t.m22(), static_cast<double>(c.scale));
        const bool zoomed = c.scale != 1.0f;
        EXPECT_EQ(t.dx(), zoomed ? 0.0 : 20.0);
        EXPECT_EQ(t.dy(), zoomed ? 0.0 : 30.0);
    }
}

TEST_F(TViewerTest, PaintsWhiteAloneAndTheHandlersPictureUnderTheTransform)
{
    const auto is_white = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(is_white(viewer_.grab().toImage()));
    QTest::mousePress(&viewer_, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&viewer_, QPoint(20, 20));
    EXPECT_TRUE(is_white(viewer_.grab().toImage()));

    int calls = 0;
    viewer_.SetOnPaint([&calls](TQtCanvas& canvas) {
        ++calls;
        canvas.SetPenColor(0x000000);
        canvas.SetBrushColor(0x000000);
        canvas.Rectangle(0, 0, 10, 10);
    });
    QTest::mouseMove(&viewer_, QPoint(40, 25));  // shifted by (30, 15)
    QTest::mouseRelease(&viewer_, Qt::LeftButton, {}, QPoint(40, 25));
    const QImage shifted = viewer_.grab().toImage();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(shifted.pixel(5, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(shifted.pixel(30, 15), QColor(Qt::black).rgb());
    EXPECT_EQ(shifted.pixel(39, 24), QColor(Qt::black).rgb());
    EXPECT_EQ(shifted.pixel(41, 26), QColor(Qt::white).rgb());

    // Zoomed in twice: back at the corner, 10 × 1.21 pixels wide.
    Wheel(240);
    const QImage zoomed = viewer_.grab().toImage();
    EXPECT_EQ(zoomed.pixel(0, 0), QColor(Qt::black).rgb());
    EXPECT_EQ(zoomed.pixel(11, 11), QColor(Qt::black).rgb());
    EXPECT_EQ(zoomed.pixel(14, 14), QColor(Qt::white).rgb());
    EXPECT_EQ(zoomed.pixel(35, 20), QColor(Qt::white).rgb());

    viewer_.SetOnPaint({});
    EXPECT_TRUE(is_white(viewer_.grab().toImage()));
}

}  // namespace
}  // namespace dorvant
