// How long the display takes to build its picture for a full row of cells, and to repaint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "DisplayPainter.h"
#include "SegmentDisplay.h"

namespace {

// Two different full texts, so every setting of the text is a real change.
const QString kTexts[] = {QStringLiteral("-0,3333333333"), QStringLiteral("-8,8888888888")};

void BM_RebuildFullText(benchmark::State& state) {
    SegmentDisplay display;
    std::size_t i = 0;
    for (auto _ : state) {
        display.setIndicatorstring(kTexts[i++ % 2]);
    }
    benchmark::DoNotOptimize(display.rebuildCount());
}
BENCHMARK(BM_RebuildFullText);

void BM_RenderPicture(benchmark::State& state) {
    const lcd::Settings settings;
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderDisplay(settings, kTexts[0], ratio));
    }
}
BENCHMARK(BM_RenderPicture)->Arg(1)->Arg(2);

void BM_SameText(benchmark::State& state) {
    SegmentDisplay display;
    display.setIndicatorstring(kTexts[0]);
    for (auto _ : state) {
        display.setIndicatorstring(kTexts[0]);
    }
}
BENCHMARK(BM_SameText);

void BM_Repaint(benchmark::State& state) {
    SegmentDisplay display;
    display.setIndicatorstring(kTexts[0]);
    display.show();
    if (!QTest::qWaitForWindowExposed(&display)) {
        state.SkipWithError("display not exposed");
        return;
    }
    for (auto _ : state) {
        display.repaint();
    }
}
BENCHMARK(BM_Repaint);

}  // namespace

int main(int argc, char** argv) {
    // Measures painting, not a display server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
