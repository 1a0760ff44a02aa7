// The cores against their floors: a table run against the bare maths it needs, the number
// texts against the standard library's conversions of the same values.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "grid/core/both_ways.h"
#include "grid/core/great_circle_map.h"
#include "grid/core/grid_calculate.h"
#include "grid/core/path.h"
#include "platform/runtime/extended.h"
#if !TIRVANE_NATIVE_EXTENDED
#include "platform/runtime/extended_reference.h"
#endif
#include "platform/runtime/number_text.h"
#include "sunrise/core/sun_table.h"
#include "tests/support/recording_fields.h"
#include "tests/support/stations.h"

namespace {

const sunrise::SunTableInput kDefaults = testsupport::kDefaultTableInput;

// With the software type: how many of a pass's operations MPFR computed, the quick path
// giving none (a counter of the benchmark).
struct Fallbacks {
#if TIRVANE_NATIVE_EXTENDED
    void Report(benchmark::State&) const {}
#else
    std::uint64_t before = runtime::reference::Fallbacks();
    void Report(benchmark::State& state) const
    {
        state.counters["fallbacks"] = static_cast<double>(runtime::reference::Fallbacks() - before) /
                                      static_cast<double>(state.iterations());
    }
#endif
};

void SunTableRun(benchmark::State& state)
{
    std::vector<sunrise::SunRow> rows;
    rows.reserve(32);
    std::int32_t listed = 0;
    const Fallbacks fallbacks;
    for (auto _ : state) {
        rows.clear();
        sunrise::RunSunTable(kDefaults, {[&](const sunrise::SunRow& row) { rows.push_back(row); },
                                         [&](std::int32_t day) { listed = day; }}, '.');
        benchmark::DoNotOptimize(rows.data());
    }
    benchmark::DoNotOptimize(listed);
    fallbacks.Report(state);
}
BENCHMARK(SunTableRun);

// What one operation of the extended type costs: the processor's x87 format on x86, the
// software type on ARM. Each loop is a chain, one operation waiting for the one before.
void ExtendedMultiplyAdd(benchmark::State& state)
{
    runtime::Extended x = 1;
    const runtime::Extended a = 0.9999999;
    const runtime::Extended b = 1e-7;
    for (auto _ : state) {
        x = x * a + b;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(ExtendedMultiplyAdd);

void ExtendedDivide(benchmark::State& state)
{
    runtime::Extended x = 1;
    const runtime::Extended d = 1.0000001;
    for (auto _ : state) {
        x = runtime::Divide(x, d) + 1e-7;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(ExtendedDivide);

void ExtendedSine(benchmark::State& state)
{
    runtime::Extended x = 0.5;
    for (auto _ : state) {
        x = runtime::Sin(x) + 0.5;  // stays between 0.5 and 1.5
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(ExtendedSine);

// The floor of a 32-day run: per day 8 sines, 5 cosines, 4 tangents, 6 square roots and
// 6 arctangents in extended precision, with the arguments of the default run's first day
// (arguments beyond a quarter turn cost a long range reduction in the C library, so the
// values matter), and nothing else.
void SunTableFloor(benchmark::State& state)
{
    static constexpr long double kSin[8] = {5.69L, 1.64L, 0.576L, -0.765L, 0.0146L, 0.0146L, 1.18L, 1.43L};
    static constexpr long double kCos[5] = {0.957L, -0.232L, -0.232L, -0.232L, -0.232L};
    static constexpr long double kTan[4] = {-0.232L, 0.576L, -0.232L, -0.765L};
    static constexpr long double kSqrt[6] = {0.976L, 0.71L, 0.9998L, 0.948L, 0.45L, 0.9997L};
    static constexpr long double kAtan[6] = {-0.155L, 0.77L, 0.0152L, 0.233L, -0.96L, 0.0165L};
    for (auto _ : state) {
        long double sum = 0;
        for (int day = 0; day < 32; ++day) {
            const long double step = day * 1e-3L;
            for (long double x : kSin) sum += std::sin(x + step);
            for (long double x : kCos) sum += std::cos(x + step);
            for (long double x : kTan) sum += std::tan(x + step);
            for (long double x : kSqrt) sum += std::sqrt(x - step);
            for (long double x : kAtan) sum += std::atan(x + step);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SunTableFloor);

void ComputePathDefaults(benchmark::State& state)
{
    const grid::CoordinateQuad quad{33.02, 96.875, 51.06, -1.708};
    const Fallbacks fallbacks;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid::ComputePath(quad));
    fallbacks.Report(state);
}
BENCHMARK(ComputePathDefaults);

// The great-circle map of the defaults: its shapes (the land projected and cut at the rim,
// the night, rings, paths), and the same written as SVG, whose size is a counter.
grid::MapRequest DefaultMap()
{
    const grid::CoordinateQuad quad{33.02, 96.875, 51.06, -1.708};
    return {quad, "EM13NA", "JO01UB", grid::ComputeBothWays(quad), 1798928040, false};
}

void GreatCircleMapShapes(benchmark::State& state)
{
    const grid::MapRequest request = DefaultMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(grid::MakeGreatCircleMap(request));
}
BENCHMARK(GreatCircleMapShapes)->Unit(benchmark::kMillisecond);

void GreatCircleMapSvg(benchmark::State& state)
{
    const grid::GreatCircleMap map = grid::MakeGreatCircleMap(DefaultMap());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = grid::GreatCircleMapSvg(map);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_kb"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(GreatCircleMapSvg)->Unit(benchmark::kMillisecond);

void CoordinateRoundTrip(benchmark::State& state)
{
    testsupport::GridWindowFields fields("EM13NA", "JO01UB");
    fields.recording = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid::RunCoordinateRoundTrip(fields, '.'));
}
BENCHMARK(CoordinateRoundTrip);

const double kValues[] = {1313, 46, 0.30000000000000004, 96.892, 1.5e20, 1234567890123445, -43.83, 2459};
const char* const kTexts[] = {"1313", "46", "0.3", "96.892", "1.5E20", "1234567890123445", "-43.83", "2459"};

void GeneralText(benchmark::State& state)
{
    for (auto _ : state)
        for (double v : kValues)
            benchmark::DoNotOptimize(runtime::GeneralNumberText(v, '.'));
}
BENCHMARK(GeneralText);

void ToChars15(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state)
        for (double v : kValues) {
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
            benchmark::DoNotOptimize(std::string(buffer, r.ptr));
        }
}
BENCHMARK(ToChars15);

void TextToFloat(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* t : kTexts)
            benchmark::DoNotOptimize(runtime::TextToFloat(t, '.'));
}
BENCHMARK(TextToFloat);

void FromCharsDouble(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* t : kTexts) {
            const std::string text(t);  // the same copy the field text costs
            double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            benchmark::DoNotOptimize(v);
        }
}
BENCHMARK(FromCharsDouble);

void TextToInteger(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* t : {"15", "2", "2002", "-5", "2147483647"})
            benchmark::DoNotOptimize(runtime::TextToInteger(t));
}
BENCHMARK(TextToInteger);

void FromCharsInteger(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* t : {"15", "2", "2002", "-5", "2147483647"}) {
            const std::string text(t);
            int v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            benchmark::DoNotOptimize(v);
        }
}
BENCHMARK(FromCharsInteger);

}  // namespace

BENCHMARK_MAIN();
