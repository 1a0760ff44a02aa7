#include "sun_table.h"

#include <optional>

#include "platform/runtime/extended.h"
#include "platform/runtime/number_text.h"

namespace sunrise {

namespace {

// The last day of a month, or none for a month outside 1..12 (which never rolls over).
std::optional<std::int32_t> LastDayOfMonth(std::int32_t month, std::int32_t leapFlag)
{
    static constexpr std::array<std::int32_t, 12> kLastDay = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return std::nullopt;
    if (month == 2)
        return leapFlag == 1 ? 29 : 28;
    return kLastDay[static_cast<std::size_t>(month - 1)];
}

}  // namespace

SunTableInput ReadSunTableInput(const SunTableTexts& texts, char decimalSeparator)
{
    SunTableInput input;
    // Both longitudes come before the latitudes: with several bad texts this order decides which
    // error is raised, so regrouping by station would change it.
    input.stationA.longitude = runtime::TextToFloat(texts.stationALongitude, decimalSeparator);
    input.stationB.longitude = runtime::TextToFloat(texts.stationBLongitude, decimalSeparator);
    input.stationA.latitude = runtime::TextToFloat(texts.stationALatitude, decimalSeparator);
    input.stationB.latitude = runtime::TextToFloat(texts.stationBLatitude, decimalSeparator);
    input.day = runtime::TextToInteger(texts.day);
    input.month = runtime::TextToInteger(texts.month);
    input.year = runtime::TextToInteger(texts.year);
    return input;
}

std::int32_t LeapFlag(std::int32_t year)
{
    // The quotient keeps its fraction: 2002 / 4 is 500.5 against 500 and gives 0, while 2004 / 4
    // is 501 and gives 1.
    const runtime::Extended quarter = runtime::Extended(year) / 4;
    return quarter == runtime::Int(quarter) ? 1 : 0;
}

std::int32_t FirstDayNumber(std::int32_t month, std::int32_t day, std::int32_t leapFlag)
{
    // The range check also guards the array index. March 1 in a leap year gives 59 + 1 + 1 = 61.
    const std::int32_t offset = (month >= 1 && month <= 12) ? MonthStartOffsets[static_cast<std::size_t>(month - 1)] : 0;
    std::int32_t dayNumber = runtime::WrappingAdd(offset, day);
    if (month > 2)
        dayNumber = runtime::WrappingAdd(dayNumber, leapFlag);
    return dayNumber;
}

RunEnd RunSunTable(const SunTableInput& input, const SunTableOutput& output, char decimalSeparator)
{
    const std::int32_t leapFlag = LeapFlag(input.year);
    std::int32_t dayNumber = FirstDayNumber(input.month, input.day, leapFlag);
    std::int32_t month = input.month;
    std::int32_t day = input.day;

    for (std::int32_t rowsLeft = MaxRowsPerRun; rowsLeft > 0; --rowsLeft) {
        // The solar model sees the counters before the rollover: the row dated 2/1 after
        // 1/31 is computed from month 1, day 32.
        const std::optional<DayEvents> events =
            ComputeDayEvents(dayNumber, month, day, input.stationA, input.stationB);
        if (!events)
            return RunEnd::SunStaysUpOrDown;

        const std::int32_t modelMonth = month, modelDay = day;
        const std::optional<std::int32_t> lastDay = LastDayOfMonth(month, leapFlag);
        if (lastDay && day > *lastDay) {
            month = month == 12 ? 1 : month + 1;
            day = 1;
        }

        SunRow row = MakeSunRow(*events, month, day, dayNumber, decimalSeparator);
        row.modelMonth = modelMonth;
        row.modelDay = modelDay;
        output.appendRow(row);

        dayNumber = runtime::WrappingAdd(dayNumber, 1);
        day = runtime::WrappingAdd(day, 1);
        if (dayNumber > DayNumberLimit)
            return RunEnd::YearEnd;
        output.recordListedDay(runtime::WrappingAdd(dayNumber, -1));
    }
    return RunEnd::AllRows;
}

}  // namespace sunrise
