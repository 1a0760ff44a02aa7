#pragma once
// The day-and-night picture in the browser: the page's picture box, beside the window (over
// the page on a phone), with the run's common hours in words, read first, the picture as
// the core writes it in SVG, and the run's openings as a calendar file, made on the device.

#include <functional>

#include "platform/webforms/application.h"
#include "platform/webforms/glue.h"
#include "platform/webforms/kit.h"
#include "sunrise/app/day_and_night.h"

namespace almanor {

template <>
class PictureWindow<webforms::Kit> {
public:
    void Show(const webforms::Form&, const sunrise::DayNightChart& chart)
    {
        webforms_picture_show(kDayAndNightCaption, kCommonHoursName, chart.description.c_str(),
                              sunrise::DayNightChartSvg(chart).c_str());
    }
    void SetChart(const sunrise::DayNightChart& chart)
    {
        webforms_picture_update(chart.description.c_str(), sunrise::DayNightChartSvg(chart).c_str());
    }
    bool Visible() const { return webforms_picture_open() != 0; }
    // What the box is made again from at each new minute while it is open.
    void SetSource(std::function<sunrise::DayNightChart()> source)
    {
        webforms::SetPictureMinute([source] {
            const sunrise::DayNightChart chart = source();
            webforms_picture_update(chart.description.c_str(), sunrise::DayNightChartSvg(chart).c_str());
        });
    }
    // The run's calendar behind "Add to calendar"; none before a run.
    void SetCalendar(const sunrise::SunRun& run)
    {
        webforms_picture_offer(kAddToCalendar, CalendarFileName(run).c_str(), "text/calendar",
                               CalendarOf(run).c_str());
    }
};

}  // namespace almanor
