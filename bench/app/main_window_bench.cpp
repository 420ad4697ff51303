// The main window on the default beam: how long the window takes from a command to the diagram painted anew, and
// how much of the window the command paints. Calculate redraws the diagram and writes every grid; a choice in the
// impact list or the quantity group redraws the diagram only, and should cost about as much as the diagram's own
// painting, far less than a repaint of the whole window (measured beside them). Run on the offscreen platform unless
// a display is named (DISPLAY=:22 on an X server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/main_window.h"
#include "app/windows/window_set.h"
#include "bench_services.h"

namespace {

// Counts the widgets painted, the pixels they paint and the layouts done anywhere in the application, and notes when
// one widget is painted.
class TActivity : public QObject {
public:
    TActivity() { QCoreApplication::instance()->installEventFilter(this); }
    ~TActivity() override { QCoreApplication::instance()->removeEventFilter(this); }
    TActivity(const TActivity&) = delete;
    TActivity& operator=(const TActivity&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++painted_;
            for (const QRect& rect : static_cast<const QPaintEvent*>(event)->region()) {
                pixels_ += static_cast<double>(rect.width()) * rect.height();
            }
            watched_painted_ = watched_painted_ || object == watched_;
        } else if (event->type() == QEvent::LayoutRequest) {
            ++laid_out_;
        }
        return false;
    }
    // Counts from zero, the widget not painted yet.
    void Watch(const QWidget* widget)
    {
        watched_ = widget;
        watched_painted_ = false;
        painted_ = 0;
        pixels_ = 0.0;
        laid_out_ = 0;
    }
    int Painted() const { return painted_; }
    double Pixels() const { return pixels_; }
    int LaidOut() const { return laid_out_; }
    bool WatchedPainted() const { return watched_painted_; }

private:
    const QWidget* watched_ = nullptr;
    int painted_ = 0;
    double pixels_ = 0.0;  // in the widgets' own coordinates: a pixel painted by a widget and one behind it count twice
    int laid_out_ = 0;
    bool watched_painted_ = false;
};

// Handles events until twenty turns of the event loop in a row have painted nothing and laid nothing out.
void Settle(TActivity& activity)
{
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (quiet < 20 && clock.elapsed() < 5000) {
        const int before = activity.Painted() + activity.LaidOut();
        QCoreApplication::processEvents();
        quiet = activity.Painted() + activity.LaidOut() == before ? quiet + 1 : 0;
    }
}

// The program's windows with the program's services, the settings in a folder of their own, the main window shown.
struct TProgram {
    dorvant::TBenchServices program;
    dorvant::TWindowSet windows{program.services, std::string()};
    TActivity activity;

    TProgram() { Main().show(); }
    dorvant::TDorvantMainForm& Main() { return windows.MainForm(); }
    template <class Widget>
    Widget& Child(const char* name)
    {
        return *Main().findChild<Widget*>(QString::fromLatin1(name));
    }
    // The window fitted to a screen's available area, its first calculation shown, its drawing and layout over.
    void FitTo(const QRect& area)
    {
        Main().FitToArea(area);
        Settle(activity);
    }
};

// Runs the command, then the event loop until the widget has been painted: the time to the end of that turn, and the
// widgets painted and their pixels until the window has settled again.
struct TMeasure {
    double ms = 0.0;
    int widgets = 0;
    double pixels = 0.0;
};
TMeasure CommandToPainted(TActivity& activity, const QWidget& painted, const std::function<void()>& command)
{
    activity.Watch(&painted);
    QElapsedTimer clock;
    clock.start();
    command();
    while (!activity.WatchedPainted() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
    }
    TMeasure measure;
    measure.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    Settle(activity);
    measure.widgets = activity.Painted();
    measure.pixels = activity.Pixels();
    return measure;
}

// Runs the measure once per iteration, its time taken as the iteration's; the median time, and the mean counts of
// widgets painted and of thousands of pixels painted, as counters.
void Report(benchmark::State& state, const std::function<TMeasure(int)>& measure)
{
    std::vector<double> times;
    double widgets = 0.0;
    double pixels = 0.0;
    for (auto _ : state) {
        const TMeasure one = measure(static_cast<int>(times.size()));
        state.SetIterationTime(one.ms / 1000.0);
        times.push_back(one.ms);
        widgets += one.widgets;
        pixels += one.pixels;
    }
    if (times.empty()) {
        return;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    state.counters["median_ms"] = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
    state.counters["widgets_painted"] = widgets / static_cast<double>(times.size());
    state.counters["kpixels_painted"] = pixels / 1000.0 / static_cast<double>(times.size());
}

std::unique_ptr<TProgram> program;

// The program, its main window fitted to the area of a desktop screen (state.range(0) = 0: the window at its natural
// size, 1 352 x 664) or of a 1 024 x 600 screen less a task bar (1: 1 016 x 520, its pages scrolling).
TProgram& Program(const benchmark::State& state)
{
    if (!program) {
        program = std::make_unique<TProgram>();
    }
    program->FitTo(state.range(0) == 0 ? QRect(0, 0, 1920, 1160) : QRect(0, 0, 1024, 560));
    return *program;
}

// «Расчёт» pressed: the inputs read, the default beam calculated, every grid written and the diagram drawn.
void BM_CalculateToPainted(benchmark::State& state)
{
    TProgram& p = Program(state);
    auto& picture = p.Child<QWidget>("img_static_scheme");
    auto& calculate = p.Child<QPushButton>("BtnCalculate");
    Report(state, [&](int) { return CommandToPainted(p.activity, picture, [&] { calculate.click(); }); });
}
BENCHMARK(BM_CalculateToPainted)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Another impact chosen in the list «Воздействие» from the keyboard (the list has the focus; Down and Up in turn,
// between the first two impacts).
void BM_ImpactChoiceToPainted(benchmark::State& state)
{
    TProgram& p = Program(state);
    auto& picture = p.Child<QWidget>("img_static_scheme");
    auto& impacts = p.Child<QComboBox>("cmb_bx_impact");
    impacts.setCurrentIndex(0);
    impacts.setFocus();
    Settle(p.activity);
    Report(state, [&](int run) {
        return CommandToPainted(p.activity, picture, [&] {
            QKeyEvent press(QEvent::KeyPress, run % 2 == 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
            QCoreApplication::sendEvent(&impacts, &press);
        });
    });
}
BENCHMARK(BM_ImpactChoiceToPainted)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Another quantity chosen in the group «Фактор» (the moment and the shear force in turn).
void BM_QuantityChoiceToPainted(benchmark::State& state)
{
    TProgram& p = Program(state);
    auto& picture = p.Child<QWidget>("img_static_scheme");
    const auto buttons = p.Child<QGroupBox>("rd_grp_internal_forces_type").findChildren<QRadioButton*>();
    Report(state, [&](int run) {
        return CommandToPainted(p.activity, picture, [&] { buttons[(run + 1) % 2]->click(); });
    });
}
BENCHMARK(BM_QuantityChoiceToPainted)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The whole main window painted anew, to compare with.
void BM_WholeWindowRepainted(benchmark::State& state)
{
    TProgram& p = Program(state);
    Report(state, [&](int) { return CommandToPainted(p.activity, p.Main(), [&] { p.Main().update(); }); });
}
BENCHMARK(BM_WholeWindowRepainted)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    // Without a display, the offscreen platform with one desktop screen of 1 920 x 1 200 (its own is 800 x 600).
    QTemporaryDir config_folder;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        QFile config(config_folder.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
