// "Calculate" in the real windows, drawn offscreen: from the click until the window has
// painted the rows (Almanor) or both results (Loxbear); and Almanor's day-and-night window,
// opened and drawn, and made again as each new minute does while it is open.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/application.h"
#include "platform/qtforms/list_box.h"
#include "platform/runtime/utc_clock.h"
#include "platform/qtforms/picture_window.h"
#include "sunrise/app/qtforms/tform1.h"

namespace {

void AlmanorCalculateToRowsShown(benchmark::State& state)
{
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.Button2->click();
        form.repaint();  // paints the list with its new rows before returning
    }
    if (form.ListBox1->count() != 32)
        state.SkipWithError("the table did not fill");
}
BENCHMARK(AlmanorCalculateToRowsShown)->Unit(benchmark::kMicrosecond);

void LoxbearCalculateToResultsShown(benchmark::State& state)
{
    TDGrid1 form;
    form.show();
    for (auto _ : state) {
        form.Edit3->clear();
        form.Button1->click();
        form.repaint();
    }
    if (form.Edit8->text() != QStringLiteral("7744"))
        state.SkipWithError("no distance shown");
}
BENCHMARK(LoxbearCalculateToResultsShown)->Unit(benchmark::kMicrosecond);

// The clock inside the default table (2002-02-15 12:00 UTC), so the picture marks the time
// now and its words begin with the sky now; or the machine's, outside it.
void SetClock(bool insideTheRun)
{
    runtime::SetUtcClock(insideTheRun ? runtime::UtcClock([] { return std::int64_t{1013774400}; })
                                      : runtime::UtcClock());
}

void DayAndNightOpened(benchmark::State& state)
{
    SetClock(state.range(0) != 0);
    TForm1 form;
    form.show();
    form.Button2->click();
    for (auto _ : state) {
        form.ShowDayAndNight();
        form.DayAndNightWindow()->repaint();
        state.PauseTiming();
        form.DayAndNightWindow()->hide();
        state.ResumeTiming();
    }
    SetClock(false);
}
BENCHMARK(DayAndNightOpened)->ArgName("now")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DayAndNightEachMinute(benchmark::State& state)
{
    // Each pass a minute later (within the run's first days), so the words change as they do.
    std::int64_t minutes = 0;
    runtime::SetUtcClock([&minutes] { return std::int64_t{1013774400} + minutes % 600 * 60; });
    TForm1 form;
    form.show();
    form.Button2->click();
    form.ShowDayAndNight();
    qtforms::PictureWindow* window = form.DayAndNightWindow();
    for (auto _ : state) {
        ++minutes;
        window->Refresh();
        window->repaint();
    }
    if (!window->Words().startsWith(QStringLiteral("Now ")))
        state.SkipWithError("no line for now");
    SetClock(false);
}
BENCHMARK(DayAndNightEachMinute)->Unit(benchmark::kMicrosecond);

// Loxbear's map of the defaults, drawn by Qt's painter in its picture window: the land's
// polygons, the night, the rings and paths, each pass a full repaint.
void LoxbearMapDrawn(benchmark::State& state)
{
    runtime::SetUtcClock([] { return std::int64_t{1798928040}; });
    TDGrid1 form;
    form.show();
    form.Button1->click();
    form.ShowMap();
    qtforms::PictureWindow* window = form.MapWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->View()->grab());
    if (!window->Words().startsWith(QStringLiteral("Map centred on EM13NA")))
        state.SkipWithError("no map");
    runtime::SetUtcClock({});
}
BENCHMARK(LoxbearMapDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qtforms::Application application("window-bench");
    application.SetTitle("bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
