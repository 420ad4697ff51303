// The help window on the built user manual: how long its thread stops answering (the longest time between two turns
// of the event loop, which a timer ticking every millisecond shows) while the window is first opened, while a word
// is searched and its places stepped through at the largest zoom, while a one-letter word (thousands of places) is
// searched and the reader pages down meanwhile, and while the manual, changed, is loaded anew at the largest zoom
// with its pages being drawn; the pages are drawn as the view shows them. And the time from a drag, a double-click or
// Ctrl+A right after the manual is opened to the selection shown. Run on the offscreen platform unless a display is
// named (DISPLAY=:19 on an X server).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/views/pdf_reader_view.h"
#include "bench_services.h"
#include "platform/program_path.h"

// The toolkit's PDF module leaves a few allocations at exit; they are the toolkit's, and a sanitizer build's leak
// check passes over them (as in the window tests).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Pdf.so\n";
}

namespace {

// The manual that the build writes beside the programs.
std::filesystem::path ManualPath()
{
    return dorvant::ProgramPath().parent_path() / "Руководство Пользователя Dorvant v.2.2.pdf";
}

// The longest stop of the event loop while it runs: a timer ticks every millisecond, the longest gap between two
// ticks is kept.
class TStallProbe {
public:
    TStallProbe()
    {
        ticks_.setTimerType(Qt::PreciseTimer);
        ticks_.setInterval(1);
        QObject::connect(&ticks_, &QTimer::timeout, [this] { Tick(); });
        since_tick_.start();
        ticks_.start();
    }
    void Tick()
    {
        longest_ms_ = std::max(longest_ms_, static_cast<double>(since_tick_.nsecsElapsed()) / 1e6);
        since_tick_.restart();
    }
    double LongestMs() const { return longest_ms_; }

private:
    QTimer ticks_;
    QElapsedTimer since_tick_;
    double longest_ms_ = 0.0;
};

// Calls back when the widget is drawn.
class TPaintWatch : public QObject {
public:
    TPaintWatch(QWidget& widget, std::function<void()> painted) : painted_(std::move(painted))
    {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> painted_;
};

// Handles the events for the time given.
void RunFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The help window with the services of the program, its settings in a folder of its own.
struct THelp {
    dorvant::TBenchServices program;
    dorvant::THelpForm form{program.services};
};

// Turns to the page (from 1) as the page field does.
void TurnTo(dorvant::THelpForm& help, int page)
{
    help.page_field->setText(QString::number(page));
    Q_EMIT help.page_field->returnPressed();
}

// The window opened on the manual (at `path`), zoomed to its largest, its view on page 20.
void OpenAtTheLargestZoom(dorvant::THelpForm& help, const std::filesystem::path& path)
{
    help.Navigate(path);
    RunFor(500);
    while (help.zoom_in->isEnabled()) {
        help.zoom_in->trigger();
    }
    TurnTo(help, 20);
}

// The help command's first opening of the window: the manual is loaded and its first pages drawn.
void BM_HelpFirstOpening(benchmark::State& state)
{
    double longest_ms = 0.0;
    for (auto _ : state) {
        THelp help;
        QCoreApplication::processEvents();
        TStallProbe probe;
        QElapsedTimer clock;
        clock.start();
        if (!help.form.Navigate(ManualPath())) {
            state.SkipWithError("the user manual was not built beside the benchmark program");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        probe.Tick();
        RunFor(1500);
        longest_ms = std::max(longest_ms, probe.LongestMs());
    }
    state.counters["longest_stall_ms"] = longest_ms;
}
BENCHMARK(BM_HelpFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Zoomed to 400 % on page 20, a word typed while the pages are still being drawn, then its next place six times, one
// every 0.3 s (each on a page not drawn yet at that zoom).
void BM_HelpSearchAtTheLargestZoom(benchmark::State& state)
{
    double longest_ms = 0.0;
    for (auto _ : state) {
        THelp help;
        OpenAtTheLargestZoom(help.form, ManualPath());
        RunFor(150);
        TStallProbe probe;
        QElapsedTimer clock;
        clock.start();
        help.form.search_field->setText(QStringLiteral("расчет"));
        help.form.pdf_view->Find(QStringLiteral("расчет"));
        probe.Tick();
        for (int step = 0; step < 6; ++step) {
            RunFor(300);
            help.form.search_next->trigger();
            probe.Tick();
        }
        RunFor(1000);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        longest_ms = std::max(longest_ms, probe.LongestMs());
    }
    state.counters["longest_stall_ms"] = longest_ms;
}
BENCHMARK(BM_HelpSearchAtTheLargestZoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Fitted to the width, a one-letter word typed at once on page 20, then Page Down ten times, one every 0.25 s:
// the longest stop, and the longest answer to a key: from its press to the event loop's first turn after the view
// has scrolled and drawn itself anew.
void BM_HelpOneLetterSearchWhilePagingDown(benchmark::State& state)
{
    double longest_ms = 0.0;
    double longest_key_ms = 0.0;
    for (auto _ : state) {
        THelp help;
        help.form.Navigate(ManualPath());
        TurnTo(help.form, 20);
        RunFor(1500);
        dorvant::TPdfReaderView& view = *help.form.pdf_view;
        QElapsedTimer key_clock;
        enum class TKey { none, pressed, scrolled, drawn } key = TKey::none;
        const QMetaObject::Connection scrolled =
            QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged, [&] {
                if (key == TKey::pressed) {
                    key = TKey::scrolled;
                }
            });
        TPaintWatch painted(*view.viewport(), [&] {
            if (key == TKey::scrolled) {
                key = TKey::drawn;
            }
        });
        QTimer answered;
        answered.setTimerType(Qt::PreciseTimer);
        answered.setInterval(0);
        QObject::connect(&answered, &QTimer::timeout, [&] {
            if (key == TKey::drawn) {
                longest_key_ms = std::max(longest_key_ms, static_cast<double>(key_clock.nsecsElapsed()) / 1e6);
                key = TKey::none;
            }
        });
        answered.start();
        TStallProbe probe;
        QElapsedTimer clock;
        clock.start();
        help.form.search_field->setText(QStringLiteral("е"));
        view.Find(QStringLiteral("е"));
        probe.Tick();
        for (int press = 0; press < 10; ++press) {
            RunFor(250);
            key_clock.start();
            key = TKey::pressed;
            QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
            QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier));
        }
        RunFor(1000);
        QObject::disconnect(scrolled);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        longest_ms = std::max(longest_ms, probe.LongestMs());
    }
    state.counters["longest_stall_ms"] = longest_ms;
    state.counters["longest_page_down_ms"] = longest_key_ms;
}
BENCHMARK(BM_HelpOneLetterSearchWhilePagingDown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// At 400 %, the manual changed on disk and loaded anew by the help command three times, each time 60 ms after a page
// not drawn yet was turned to (its small first picture drawn by then, the page at 400 % being drawn): the longest
// stop of the window, and the longest reload.
void BM_HelpReloadAtTheLargestZoom(benchmark::State& state)
{
    double longest_ms = 0.0;
    double longest_reload_ms = 0.0;
    for (auto _ : state) {
        THelp help;
        const std::filesystem::path copy = help.program.folder.filePath(QStringLiteral("manual.pdf")).toStdString();
        std::filesystem::copy_file(ManualPath(), copy);
        OpenAtTheLargestZoom(help.form, copy);
        RunFor(500);
        TStallProbe probe;
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < 3; ++step) {
            TurnTo(help.form, 22 + 3 * step);
            RunFor(60);
            std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
            QElapsedTimer reload;
            reload.start();
            help.form.Navigate(copy);
            longest_reload_ms = std::max(longest_reload_ms, static_cast<double>(reload.nsecsElapsed()) / 1e6);
            probe.Tick();
            RunFor(500);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        longest_ms = std::max(longest_ms, probe.LongestMs());
    }
    state.counters["longest_stall_ms"] = longest_ms;
    state.counters["longest_reload_ms"] = longest_reload_ms;
}
BENCHMARK(BM_HelpReloadAtTheLargestZoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The left button pressed, moved with it held or released at the point of the widget.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint point)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The time from a gesture to its selection shown, right after the manual is opened: the window opened, the zoom set
// (state.range(0): 100 or 400 %) and a page turned to (three pages, one a run), and at once (the pages' pictures not
// drawn yet) a drag from a line's second word over two words (over one at 400 %, where a word is some 250 pixels
// wide), a double-click on the second word, or Ctrl+A (state.range(1): 0, 1 or 2); shown: the view drawn with the
// selection's marks on the page.
void BM_HelpSelectionShownRightAfterOpening(benchmark::State& state)
{
    const bool largest = state.range(0) == 400;
    const int gesture = static_cast<int>(state.range(1));
    const std::vector<int> pages = largest ? std::vector<int>{20, 28, 33} : std::vector<int>{9, 11, 13};
    double longest_ms = 0.0;
    double sum_ms = 0.0;
    std::size_t run = 0;
    for (auto _ : state) {
        THelp help;
        help.form.Navigate(ManualPath());
        dorvant::TPdfReaderView& view = *help.form.pdf_view;
        if (largest) {
            while (help.form.zoom_in->isEnabled()) {
                help.form.zoom_in->trigger();
            }
        } else {
            view.ZoomToActualSize();
        }
        const int page = pages[run++ % pages.size()];
        TurnTo(help.form, page);
        // A line of words: from its second word's first letter to its third word's last one (its second word's at
        // 400 %).
        const QString text = help.form.pdf_document->getAllText(page).text();
        const QRegularExpression line(largest ? QStringLiteral(R"((?m)^\p{L}+ (\p{L}{3,}) \p{L}{3,} \p{L}+)")
                                              : QStringLiteral(R"((?m)^\p{L}+ (\p{L}{3,} \p{L}{3,}) \p{L}+)"));
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            state.SkipWithError("no line of words on the page");
            return;
        }
        const auto box = [&](qsizetype index) {
            return help.form.pdf_document->getSelectionAtIndex(page, static_cast<int>(index), 1).boundingRectangle();
        };
        const QRectF first = box(match.capturedStart(1));
        const QRectF last = box(match.capturedEnd(1) - 1);
        const auto to_view = [&](QPointF place) {
            const QRect rect = view.PageRect(page);
            const double scale = rect.width() / help.form.pdf_document->pagePointSize(page).width();
            return rect.topLeft() + (place * scale).toPoint();
        };
        QScrollBar& down = *view.verticalScrollBar();
        down.setValue(down.value() + to_view(first.center()).y() - view.viewport()->height() / 2);
        QScrollBar& across = *view.horizontalScrollBar();
        across.setValue(across.value() + to_view(first.center()).x() - view.viewport()->width() / 4);
        const QPoint from = to_view(QPointF(first.left() + first.width() / 4.0, first.center().y()));
        const QPoint to = to_view(QPointF(last.right() - last.width() / 4.0, last.center().y()));
        bool shown = false;
        TPaintWatch painted(*view.viewport(), [&] { shown = shown || !view.SelectionMarks(page).isEmpty(); });
        QWidget& viewport = *view.viewport();
        QElapsedTimer clock;
        clock.start();
        if (gesture == 0) {
            SendMouse(viewport, QEvent::MouseButtonPress, from);
            SendMouse(viewport, QEvent::MouseMove, (from + to) / 2);
            SendMouse(viewport, QEvent::MouseMove, to);
        } else if (gesture == 1) {
            SendMouse(viewport, QEvent::MouseButtonPress, from);
            SendMouse(viewport, QEvent::MouseButtonRelease, from);
            SendMouse(viewport, QEvent::MouseButtonDblClick, from);
        } else {
            view.select_all_action->trigger();
        }
        while (!shown && clock.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (gesture < 2) {
            SendMouse(viewport, QEvent::MouseButtonRelease, gesture == 0 ? to : from);
        }
        state.SetIterationTime(ms / 1000.0);
        longest_ms = std::max(longest_ms, ms);
        sum_ms += ms;
    }
    state.counters["longest_ms"] = longest_ms;
    state.counters["mean_ms"] = run > 0 ? sum_ms / static_cast<double>(run) : 0.0;
}
BENCHMARK(BM_HelpSelectionShownRightAfterOpening)
    ->ArgsProduct({{100, 400}, {0, 1, 2}})
    ->ArgNames({"zoom", "gesture"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
