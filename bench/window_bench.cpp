// "Calculate" in the real windows, drawn offscreen: from the click until the window has
// painted the rows (Almanor) or both results (Loxbear).

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/application.h"
#include "platform/qtforms/list_box.h"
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
