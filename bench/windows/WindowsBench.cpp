// What the calculator window costs: making the window with its 28 keys, painting it whole, and
// one key click through the engine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "FlatKeyButton.h"
#include "Fonts.h"
#include "MainU.h"

namespace {

void BM_MakeWindow(benchmark::State& state) {
    SessionState session;
    for (auto _ : state) {
        TMainF window(session);
        benchmark::DoNotOptimize(window.findChild<FlatKeyButton*>(QStringLiteral("DFW1")));
    }
}
BENCHMARK(BM_MakeWindow);

void BM_PaintWindow(benchmark::State& state) {
    SessionState session;
    TMainF window(session);
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage target(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&target);
        window.render(&painter);
    }
}
BENCHMARK(BM_PaintWindow)->Arg(1)->Arg(2);

void BM_DigitClick(benchmark::State& state) {
    SessionState session;
    TMainF window(session);
    FlatKeyButton* one = window.findChild<FlatKeyButton*>(QStringLiteral("DFW1"));
    FlatKeyButton* clear = window.findChild<FlatKeyButton*>(QStringLiteral("DFWC"));
    int n = 0;
    for (auto _ : state) {
        // Clear now and then, so the entry stays within the display's 12 cells.
        (++n % 10 == 0 ? clear : one)->click();
    }
}
BENCHMARK(BM_DigitClick);

}  // namespace

int main(int argc, char** argv) {
    // Measures painting and the engine, not a display server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
