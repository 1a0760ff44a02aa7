#pragma once
// "Day and night" of the sunrise/sunset window on any toolkit: the command in the list's
// context menu and its key, the second window's caption, and what it shows: the picture of
// the latest "Calculate" with its words, or why there is none yet.

#include "platform/layout/list_command.h"
#include "platform/layout/application.h"
#include "platform/layout/picture.h"
#include "sunrise/app/chart_picture.h"
#include "sunrise/core/chart_subject.h"
#include "sunrise/core/day_night_chart.h"
#include "sunrise/core/run_calendar.h"
#include "sunrise/core/sky_now.h"
#include "sunrise/core/sun_table.h"
#include "platform/runtime/utc_clock.h"

#include <cstdio>
#include <string>

namespace almanor {

inline const layout::ListCommand kDayAndNight{"Day and &night", 'D'};
inline constexpr const char* kDayAndNightCaption = "Day and night at both stations";
inline constexpr const char* kCommonHoursName = "Common hours";  // the words' name
inline constexpr const char* kPictureName = "Picture";            // the picture's, in a window
inline constexpr layout::PictureNames kDayAndNightNames{kDayAndNightCaption, kCommonHoursName, kPictureName};
inline constexpr const char* kNoTableYet = "There is no table yet: press Calculate first.";

// The picture and words of a run, naming its stations and dates; while the run holds today,
// the time now marked and its line first. Made again each minute while the picture is open.
inline sunrise::DayNightChart DayAndNightOf(const sunrise::SunRun& run)
{
    const std::vector<sunrise::RowTwilight> twilight = sunrise::RunTwilight(run);
    sunrise::DayNightChart chart = sunrise::MakeDayNightChart(run.rows, twilight, run.end);
    if (!run.started) {
        chart.description = kNoTableYet;
        chart.texts.front().text = kNoTableYet;
    } else if (run.input) {
        sunrise::NameChartSubject(
            chart, sunrise::RunSubject(*run.input, run.rows, layout::Application::Instance().DecimalSeparator()));
        if (const auto now = sunrise::SkyAt(*run.input, run.rows, twilight, runtime::UtcSecondsNow()))
            sunrise::MarkNow(chart, now->minute, run.rows.size(), sunrise::NowLine(*now));
    }
    return chart;
}

// The run's openings as a calendar file to take away, where a kit offers one (the page's
// box: "Add to calendar"); empty before a run.
inline constexpr const char* kAddToCalendar = "Add to calendar";
inline std::string CalendarOf(const sunrise::SunRun& run)
{
    if (!run.input)
        return {};
    return sunrise::RunCalendar({*run.input, run.rows, sunrise::RunTwilight(run), {}, runtime::UtcSecondsNow()});
}
// "almanor-2002-02-15.ics": the run's start.
inline std::string CalendarFileName(const sunrise::SunRun& run)
{
    if (!run.input)
        return "almanor.ics";
    char name[48];
    std::snprintf(name, sizeof name, "almanor-%04d-%02d-%02d.ics", static_cast<int>(run.input->year),
                  static_cast<int>(run.input->month), static_cast<int>(run.input->day));
    return name;
}

// The picture of a run as the kit's picture window takes it.
template <class Kit>
typename Kit::Picture DayAndNightFor(const sunrise::SunRun& run)
{
    return layout::PictureFor<Kit>(DayAndNightOf(run), &ChartPicture, &sunrise::DayNightChartSvg);
}

}  // namespace almanor
