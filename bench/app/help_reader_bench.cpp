// The help window's reader on the built user manual: how long the window stops answering while the manual's pages
// are read and a search typed at once runs through them, against reading all the pages in one go (what a first
// search would cost if it read them at once). Run on the offscreen platform unless a display is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "app/windows/views/pdf_page_texts.h"
#include "app/windows/views/pdf_reader_view.h"
#include "platform/program_path.h"

// The PDF view leaves a few allocations of the toolkit's PDF module and of its gesture scroller at exit; they are
// the toolkit's, and a sanitizer build's leak check passes over them (as in the window tests).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Pdf.so\nleak:libQt6PdfWidgets.so\nleak:QScroller::grabGesture\n";
}

namespace {

// The manual that the build writes beside the programs.
QString ManualPath()
{
    const std::filesystem::path path =
        dorvant::ProgramPath().parent_path() / "Руководство Пользователя Dorvant v.2.2.pdf";
    return QString::fromStdString(path.string());
}

// The manual loaded into a shown reader fitted to the width, as the help window shows it, and a search typed at once;
// then the events are handled until every page has been searched. The time is that of the whole reading and
// search; "longest_stall_ms" is the longest time between two turns of the event loop over all runs (a timer
// ticking every millisecond shows when the loop answers), the search's own call included.
void BM_ReaderLongestStallWhileReadingAndSearching(benchmark::State& state)
{
    const QString manual = ManualPath();
    double longest_ms = 0.0;
    double load_ms = 0.0;
    int pages = 0;
    for (auto _ : state) {
        QPdfDocument document;
        dorvant::TPdfReaderView view;
        view.setZoomMode(QPdfView::ZoomMode::FitToWidth);
        view.resize(573, 640);
        view.setDocument(&document);
        view.show();
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        if (document.load(manual) != QPdfDocument::Error::None) {
            state.SkipWithError("the user manual was not built beside the benchmark program");
            return;
        }
        load_ms = std::max(load_ms, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        pages = document.pageCount();

        clock.restart();
        QElapsedTimer since_tick;
        since_tick.start();
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest_ms = std::max(longest_ms, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
            since_tick.restart();
        });
        ticks.start();
        view.Find(QStringLiteral("расчет"));
        while (!view.SearchComplete()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        // The last stretch, from the last tick to the end of the search.
        longest_ms = std::max(longest_ms, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(view.HitCount());
    }
    state.counters["longest_stall_ms"] = longest_ms;
    state.counters["load_ms"] = load_ms;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReaderLongestStallWhileReadingAndSearching)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every page's text read in one go, as one event handler would.
void BM_ReadAllPagesAtOnce(benchmark::State& state)
{
    QPdfDocument document;
    if (document.load(ManualPath()) != QPdfDocument::Error::None) {
        state.SkipWithError("the user manual was not built beside the benchmark program");
        return;
    }
    for (auto _ : state) {
        dorvant::TPdfPageTexts texts(document);
        for (int page = 0; page < document.pageCount(); ++page) {
            texts.Read(page);
        }
        benchmark::DoNotOptimize(texts.IsRead(0));
    }
}
BENCHMARK(BM_ReadAllPagesAtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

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
