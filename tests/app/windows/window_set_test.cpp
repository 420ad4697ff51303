#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/windows/adapters/qt_canvas.h"
#include "app/windows/adapters/qt_message_service.h"
#include "app/windows/application.h"
#include "app/windows/adapters/qt_settings.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/guarded_command.h"
#include "app/windows/main_window.h"
#include "app/windows/support/window_fixture.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

using TWindowSetTest = TWindowTest;

TEST_F(TWindowSetTest, MainWindowStartsCaptionedDorvant)
{
    MakeWindows();
    EXPECT_EQ(Windows().MainForm().windowTitle(), QStringLiteral("Dorvant"));
}

TEST_F(TWindowSetTest, MainWindowScreenshot)
{
    ShowMainWindow();
    SaveScreenshot(Windows().MainForm(), "main_window_section_materials");
}

// The program's last net: an exception that leaves the program's body is shown in the application's box while the
// application object still lives (the real box, closed here as the user would), and the program ends with 0.
TEST_F(TWindowSetTest, AnExceptionLeavingTheProgramIsShownInItsBox)
{
    struct Case {
        std::function<int()> body;
        QString text;
    };
    const Case cases[] = {
        {[]() -> int { throw std::runtime_error("нет памяти для окна"); }, QStringLiteral("нет памяти для окна")},
        {[]() -> int { throw 42; }, QStringLiteral("Неизвестная ошибка")},
    };
    for (const Case& c : cases) {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        TQtMessageService boxes;
        EXPECT_EQ(RunProgram(boxes, c.body), 0);
        EXPECT_EQ(shown, c.text);
    }
    TRecordingMessageService recorded;
    EXPECT_EQ(RunProgram(recorded, [] { return 3; }), 3);
    EXPECT_TRUE(recorded.Messages().empty());
}

// The program's own boxes: one shown while a dialog is open stands over that dialog (also one shown the moment the
// dialog came up, before it is the active window); otherwise over the active window. A question closed by Esc or
// by its title bar answers Отмена.
TEST_F(TWindowSetTest, BoxesStandOverTheOpenDialogAndEscAnswersCancel)
{
    ShowMainWindow();
    QWidget& main = Windows().MainForm();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(MessageBoxParent(), &main);

    enum class Way { button, esc, title_bar };
    struct Case {
        const char* what;
        bool dialog_open;
        MessageButtons buttons;
        Way way;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {"a plain box over the main window", false, MessageButtons::ok, Way::button, MessageAnswer::ok},
        {"a plain box over a dialog", true, MessageButtons::ok, Way::button, MessageAnswer::ok},
        {"a question with Отмена, Esc", false, MessageButtons::yes_no_cancel, Way::esc, MessageAnswer::cancel},
        {"a question with Отмена, its title bar", false, MessageButtons::yes_no_cancel, Way::title_bar,
         MessageAnswer::cancel},
        {"a question with Отмена over a dialog, Esc", true, MessageButtons::yes_no_cancel, Way::esc,
         MessageAnswer::cancel},
    };
    QDialog& dialog = Windows().SteelForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QApplication::setActiveWindow(&main);
        if (c.dialog_open) {
            // Shown as the take-over shows a dialog again: modal, without waiting, not yet the active window.
            dialog.show();
            EXPECT_EQ(MessageBoxParent(), &dialog);
        }
        QWidget* parent = nullptr;
        bool box_found = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            box_found = true;
            parent = box->parentWidget();
            switch (c.way) {
            case Way::button:
                box->button(QMessageBox::Ok)->click();
                break;
            case Way::esc:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Way::title_bar:
                box->close();
                break;
            }
        });
        TQtMessageService boxes;
        EXPECT_EQ(boxes.Show(" ", "Сохранить текущий проект?", MessageIcon::question, c.buttons), c.answer);
        EXPECT_TRUE(box_found);
        EXPECT_EQ(parent, c.dialog_open ? static_cast<QWidget*>(&dialog) : &main);
        dialog.hide();
        ProcessEvents();
    }
}

// A box is at least as wide as its whole caption in a bold title font, with room for the title bar's icon and
// buttons, so that the window manager shows a refused field's name whole; a caption wider than the screen makes the
// box as wide as the screen allows. The box stays on the screen.
TEST_F(TWindowSetTest, BoxesAreAsWideAsTheirWholeCaption)
{
    ShowMainWindow();
    QWidget& main = Windows().MainForm();
    QApplication::setActiveWindow(&main);
    QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title_font.setBold(true);
    const QRect screen = main.screen()->availableGeometry();
    const std::string field = "Недопустимое числовое значение в поле ";
    const struct {
        std::string caption;
        bool fits_screen;
    } cases[] = {
        {field + "\"Шаг упоров в крайних третях, мм\"", true},
        {field + "\"Максимальное расстояние между расчётными сечениями:\"", true},
        {field + "\"" + std::string(40, 'x') + " " + std::string(250, 'W') + "\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QRect shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // As on a desktop, the box is asked to lay itself out again once it is shown.
                QEvent layout_request(QEvent::LayoutRequest);
                QApplication::sendEvent(box, &layout_request);
                shown = box->geometry();
                box->button(QMessageBox::Ok)->click();
            }
        });
        TQtMessageService boxes;
        boxes.Show(c.caption, "Строка (abc) не может быть преобразована в число", MessageIcon::error);
        ASSERT_FALSE(shown.isEmpty());
        const int caption_width = QFontMetrics(title_font).horizontalAdvance(ToQString(c.caption));
        if (c.fits_screen) {
            EXPECT_GE(shown.width(), caption_width + 100);
        } else {
            EXPECT_GE(shown.width(), screen.width() - 16);
        }
        EXPECT_TRUE(screen.contains(shown)) << shown.x() << " " << shown.width();
    }
}

// The window system may report a size the box had before it sized itself (its first, small one) after the box is
// shown, and the box may be asked to lay itself out while it is that small. Whatever the order, the box ends as it
// comes up undisturbed: as wide as its text, icon and buttons need, and as its whole caption needs, with that width
// fixed (the window manager keeps it) and every button whole.
TEST_F(TWindowSetTest, ABoxNeverEndsNarrowerThanItsContentsWhateverTheOrderOfEvents)
{
    ShowMainWindow();
    QWidget& main = Windows().MainForm();
    QApplication::setActiveWindow(&main);
    const struct {
        const char* what;
        std::string caption;
        std::string text;
        MessageButtons buttons;
    } boxes[] = {
        {"the save question, a blank caption", " ", "Сохранить текущий проект?", MessageButtons::yes_no_cancel},
        {"a short caption", "Dorvant", "Неизвестная ошибка", MessageButtons::ok},
        {"a long text with three buttons", " ",
         "Не удалось открыть файл модели «/home/user/Проекты/Мост через реку/пролёт 18 м, вариант с настилом и "
         "монтажными опорами.zlvQ»: файл не найден.\nСохранить текущий проект?",
         MessageButtons::yes_no_cancel},
        {"a caption wider than the contents",
         "Недопустимое числовое значение в поле \"Шаг упоров в крайних третях, мм\"",
         "Строка (abc) не может быть преобразована в число", MessageButtons::ok},
    };
    enum class Step { small_size, layout_request };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } orders[] = {
        {"undisturbed", {}},
        {"a small size, then a layout request", {Step::small_size, Step::layout_request}},
        {"a layout request, a small size, another layout request",
         {Step::layout_request, Step::small_size, Step::layout_request}},
        {"a small size with a layout request twice",
         {Step::small_size, Step::layout_request, Step::small_size, Step::layout_request}},
    };
    struct TShown {
        std::string size;  // width x height
        std::string least;
        std::string most;
        bool buttons_whole = false;
    };
    const auto text = [](QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        std::optional<TShown> undisturbed;
        for (const auto& order : orders) {
            SCOPED_TRACE(order.what);
            TShown shown;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return;
                }
                ProcessEvents();
                for (const Step step : order.steps) {
                    if (step == Step::small_size) {
                        // As the window system reports it: no size limit of the box applies.
                        box->windowHandle()->resize(100, 30);
                    } else {
                        QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
                    }
                    ProcessEvents();
                }
                shown = {text(box->size()), text(box->minimumSize()), text(box->maximumSize()), true};
                for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                    if (button->isVisible() &&
                        (!box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())) ||
                         button->width() < button->minimumSizeHint().width())) {
                        shown.buttons_whole = false;
                    }
                }
                box->done(0);
            });
            TQtMessageService service;
            service.Show(b.caption, b.text, MessageIcon::question, b.buttons);
            ASSERT_FALSE(shown.size.empty());
            EXPECT_TRUE(shown.buttons_whole);
            EXPECT_EQ(shown.least, shown.size);
            EXPECT_EQ(shown.most, shown.size);
            if (!undisturbed) {
                undisturbed = shown;
            } else {
                EXPECT_EQ(shown.size, undisturbed->size);
            }
        }
    }
}

// The guard turns every kind of failure into its box, and nothing leaves it.
TEST(GuardedCommandTest, EveryFailureEndsInItsBox)
{
    struct Case {
        std::function<void()> command;
        std::string caption;
        std::string text;
        MessageIcon icon;
    };
    const std::vector<Case> cases = {
        {[] { throw FlatSlabConditionFailed(); }, "Предупреждение!",
         "Условие применимости метода плоской плиты:\nEb * Ib <= 0.2 Est * Is не выполняется.\n"
         "Необходимо изменить исходные данные!",
         MessageIcon::warning},
        {[] { throw CalculationError("Для заданной толщины стали свойства в стандарте не определены!"); }, "Dorvant",
         "Для заданной толщины стали свойства в стандарте не определены!", MessageIcon::none},
        {[] { throw std::runtime_error("disk full"); }, "Dorvant", "disk full", MessageIcon::error},
        {[] { throw 7; }, "Dorvant", "Неизвестная ошибка", MessageIcon::error},
    };
    for (const auto& c : cases) {
        TRecordingMessageService messages;
        EXPECT_FALSE(RunGuarded(messages, c.command));
        ASSERT_EQ(messages.Messages().size(), 1u) << c.text;
        EXPECT_EQ(messages.Messages()[0].caption, c.caption);
        EXPECT_EQ(messages.Messages()[0].text, c.text);
        EXPECT_EQ(messages.Messages()[0].icon, c.icon);
    }
    TRecordingMessageService quiet;
    EXPECT_FALSE(RunGuarded(quiet, [] { throw InputRejected(); }));
    EXPECT_TRUE(RunGuarded(quiet, [] {}));
    EXPECT_TRUE(quiet.Messages().empty());
}

// Pixels of the toolkit canvas: rectangles without their right and bottom edge, colours 0x00BBGGRR, text placed by
// its top-left corner on the brush, upward text turned about that corner.
TEST(QtCanvasTest, DrawsPixelsWhereTheDrawingsExpectThem)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TQtCanvas canvas(image);
        canvas.SetPenColor(0x0000FF);  // red
        canvas.SetBrushColor(0xFF0000);  // blue
        canvas.Rectangle(0, 0, 10, 10);
    }
    EXPECT_EQ(image.pixel(0, 0), QColor(255, 0, 0).rgb());
    EXPECT_EQ(image.pixel(9, 9), QColor(255, 0, 0).rgb());
    EXPECT_EQ(image.pixel(10, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(10, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(5, 5), QColor(0, 0, 255).rgb());

    QImage text_image(80, 80, QImage::Format_RGB32);
    text_image.fill(Qt::white);
    {
        TQtCanvas canvas(text_image);
        canvas.SetBrushColor(0x00FF00);
        canvas.TextOut(10, 20, "мм");
        canvas.SetFontOrientation(900);
        canvas.TextOut(50, 70, "ab");
    }
    // The background starts at the corner and lies below and right of it.
    EXPECT_EQ(text_image.pixel(10, 20), QColor(0, 255, 0).rgb());
    EXPECT_EQ(text_image.pixel(9, 19), QColor(Qt::white).rgb());
    // Upward text lies above and right of its corner.
    EXPECT_EQ(text_image.pixel(51, 69), QColor(0, 255, 0).rgb());
    EXPECT_EQ(text_image.pixel(49, 71), QColor(Qt::white).rgb());
}

TEST(QtSettingsTest, KeepsValuesInItsFile)
{
    TScratchFolder scratch;
    const QString file = QString::fromStdString((scratch.Path() / "settings.ini").string());
    {
        TQtSettings settings(file);
        EXPECT_FALSE(settings.Read("MRU1").has_value());
        settings.Write("MRU1", "/home/u/пролёт 12.zlvQ");
    }
    EXPECT_EQ(TQtSettings(file).Read("MRU1"), std::optional<std::string>("/home/u/пролёт 12.zlvQ"));
}

}  // namespace
}  // namespace dorvant
