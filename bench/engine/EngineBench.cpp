#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "CalcEngine.h"
#include "NumberText.h"

namespace {

// Outputs go nowhere, so the figures are the engine's own.
class NullOutput : public EngineOutput {
public:
    void ShowText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void FocusDisplay() override {}
    void AppendTapeLine(const std::string& line) override { benchmark::DoNotOptimize(line.data()); }
    void ClearTape() override {}
    void SetMemoryLabel(const std::string&) override {}
    void SetClipboardText(const std::string& text) override {
        benchmark::DoNotOptimize(text.data());
    }
};

// One digit key that starts a new number and one "=" that adds it to the last result: the
// busiest keys, with a tape line, a display text and a clipboard copy. Counted per key.
void BM_DigitThenEquals(benchmark::State& bench) {
    CalcState state;
    state.CopyToClipboard = true;
    NullOutput output;
    CalcEngine engine(state, output);
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7"}) engine.HarfCevir(key);
    engine.OperatorKey('+');
    for (auto _ : bench) {
        engine.HarfCevir("7");
        engine.Equals();
        if (engine.EntryCell().PlainText().size() > 11) engine.ClearAll();
    }
    bench.SetItemsProcessed(2 * bench.iterations());
}
BENCHMARK(BM_DigitThenEquals);

const Number kNumbers[] = {1234567.5L, 1.0L / 3, 123456789012345678.0L, 1.5e300L,
                           std::numeric_limits<Number>::denorm_min()};

void BM_FormatNumber(benchmark::State& bench) {
    const Number x = kNumbers[bench.range(0)];
    for (auto _ : bench) benchmark::DoNotOptimize(FormatNumber(DisplayPattern, x));
}
BENCHMARK(BM_FormatNumber)->DenseRange(0, 4)->ArgName("number");

void BM_DisplayText(benchmark::State& bench) {
    const Number x = kNumbers[bench.range(0)];
    for (auto _ : bench) benchmark::DoNotOptimize(DisplayText(x));
}
BENCHMARK(BM_DisplayText)->DenseRange(0, 4)->ArgName("number");

const char* const kTexts[] = {"1234567,5", "0,3333333333", "1,23456789012346E17", "1,5E300",
                              "1,5,2"};

void BM_ParseNumber(benchmark::State& bench) {
    const std::string text = kTexts[bench.range(0)];
    for (auto _ : bench) benchmark::DoNotOptimize(ParseNumber(text));
}
BENCHMARK(BM_ParseNumber)->DenseRange(0, 4)->ArgName("text");

}  // namespace

BENCHMARK_MAIN();
