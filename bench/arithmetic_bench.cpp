// The extended arithmetic as the cores use it, timed by hand so that the same program runs
// natively (the x87 type, the software type with its quick path or without it) and in
// WebAssembly under node: one default 32-day table run, one Loxbear path of the defaults,
// and each operation in a chain (one call waiting for the one before). Each figure is the
// median of nine timed batches; with the software type, how many operations per call MPFR
// computed (the quick path giving none, or left out) is told beside it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "grid/core/path.h"
#include "platform/runtime/extended.h"
#if !TIRVANE_NATIVE_EXTENDED
#include "platform/runtime/extended_integer.h"
#include "platform/runtime/extended_reference.h"
#endif
#include "sunrise/core/sun_table.h"
#include "tests/support/stations.h"

namespace {

std::uint64_t FallbacksSoFar()
{
#if TIRVANE_NATIVE_EXTENDED
    return 0;
#else
    return runtime::reference::Fallbacks();
#endif
}

const char* Arithmetic()
{
#if TIRVANE_NATIVE_EXTENDED
    return "x87 long double";
#elif TIRVANE_QUICK_PATH
    return "software type, integer quick path";
#else
    return "software type, GNU MPFR only";
#endif
}

// Calls `once` in batches of about 20 ms and tells the median time per call, after half a
// second of calls first (WebAssembly engines compile a function optimised only once it has
// run a while).
void Time(const char* name, const std::function<void()>& once)
{
    using Clock = std::chrono::steady_clock;
    for (const auto warm = Clock::now(); Clock::now() - warm < std::chrono::milliseconds(500);)
        once();
    long calls = 1;
    for (;;) {  // a batch size that takes about 20 ms
        const auto start = Clock::now();
        for (long i = 0; i < calls; ++i)
            once();
        if (Clock::now() - start > std::chrono::milliseconds(20) || calls > (1L << 28))
            break;
        calls *= 2;
    }
    std::vector<double> perCall;
    const std::uint64_t before = FallbacksSoFar();
    for (int batch = 0; batch < 9; ++batch) {
        const auto start = Clock::now();
        for (long i = 0; i < calls; ++i)
            once();
        perCall.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls);
    }
    const double fallbacks = static_cast<double>(FallbacksSoFar() - before) / (9.0 * calls);
    std::nth_element(perCall.begin(), perCall.begin() + 4, perCall.end());
    const double median = perCall[4];
    if (median >= 1e5)
        std::printf("%-28s %10.3f ms", name, median / 1e6);
    else if (median >= 1e3)
        std::printf("%-28s %10.2f us", name, median / 1e3);
    else
        std::printf("%-28s %10.1f ns", name, median);
    std::printf("   computed by MPFR: %.4g per call\n", fallbacks);
}

// Keeps a result from being optimised away.
volatile double sink;

template <class Step>
std::function<void()> Chain(Step step)
{
    return [step] {
        static runtime::Extended x = 0.5;
        x = step(x);
        sink = static_cast<double>(x);
    };
}

}  // namespace

int main()
{
    using runtime::Extended;
    std::printf("arithmetic: %s\n", Arithmetic());
    std::vector<sunrise::SunRow> rows;
    rows.reserve(32);
    Time("default 32-day run", [&] {
        rows.clear();
        sunrise::RunSunTable(testsupport::kDefaultTableInput,
                             {[&](const sunrise::SunRow& row) { rows.push_back(row); }, [](std::int32_t) {}}, '.');
        sink = static_cast<double>(rows.size());
    });
    const grid::CoordinateQuad quad{33.02, 96.875, 51.06, -1.708};
    Time("Loxbear path, defaults", [&] { sink = grid::ComputePath(quad).distance; });
    // Each chain keeps its argument in the same range from call to call.
    Time("sin", Chain([](Extended x) { return runtime::Sin(x) + 0.25; }));
    Time("cos", Chain([](Extended x) { return runtime::Cos(x) * 0.9; }));
    Time("tan", Chain([](Extended x) { return runtime::Tan(x) * 0.5 + 0.4; }));
    Time("atan", Chain([](Extended x) { return runtime::ArcTan(x) + 0.125; }));
    Time("sqrt", Chain([](Extended x) { return runtime::Sqrt(x) + 0.0625; }));
    const Extended a = 0.9999999, b = 1e-7, d = 1.0000001;
    Time("multiply and add", Chain([a, b](Extended x) { return x * a + b; }));
    Time("divide", Chain([d](Extended x) { return runtime::Divide(x, d) + 1e-7; }));
    Time("from and to double", Chain([](Extended x) { return Extended(static_cast<double>(x) + 1e-9); }));
    return 0;
}
