// "Calculate" in the real Win32 Almanor window, under Wine here: from the click until the
// window has painted its rows, for the full 32-day table and for a short one. Google
// Benchmark has no Windows build here, so the clicks are timed with the steady clock:
// medians of many clicks, with the fastest and slowest.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/winforms/application.h"
#include "platform/winforms/text.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/winforms/tform1.h"

namespace {

void SetText(const winforms::Control* control, const char* text)
{
    SetWindowTextW(control->Handle(), winforms::WideFromUtf8(text).c_str());
}

// Times `clicks` presses of Calculate, each until the window has painted.
void TimeClicks(const char* what, TForm1& form, int clicks, int expectedRows)
{
    std::vector<double> times;
    for (int i = 0; i < clicks; ++i) {
        const auto start = std::chrono::steady_clock::now();
        SendMessageW(form.Button2->Handle(), BM_CLICK, 0, 0);
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        winforms::Application::Instance().ProcessMessages();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const bool filled = form.ListBox1->Count() == expectedRows;
    std::printf("%-34s %3d rows  median %8.2f ms  fastest %8.2f ms  slowest %8.2f ms%s\n", what, expectedRows,
                times[times.size() / 2], times.front(), times.back(), filled ? "" : "  (WRONG ROW COUNT)");
}

}  // namespace

int main()
{
    winforms::Application application;
    application.SetTitle(almanor::kApplicationTitle);
    auto& form = application.CreateForm<TForm1>();
    application.ProcessMessages();
    TimeClicks("Almanor Calculate to rows painted", form, 41, 32);
    // A polar stop after six days: a list without a scroll bar.
    SetText(form.Edit2, "67");
    SetText(form.Edit4, "12");
    SetText(form.Edit5, "1");
    TimeClicks("Almanor Calculate to rows painted", form, 41, 6);
    return 0;
}
