// The calendar file's own rules: lines folded at 75 octets between characters and ended with
// CRLF, texts escaped, one event per opening with a UID that stays the same for the same
// stations and day, and no event for a date the calendar does not have. (Its reading by
// python3-icalendar and khal is the command line's test.)

#include "sunrise/core/run_calendar.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "tests/support/stations.h"

namespace {

using namespace sunrise;

std::string CalendarOf(const SunTableInput& input, const std::array<std::string, 2>& locators = {})
{
    const auto rows = testsupport::CoreSunRows(input);
    const auto twilight = RunTwilight(rows, input.stationA, input.stationB);
    return RunCalendar({input, rows, twilight, locators, 0});
}

// The file's lines, unfolded.
std::vector<std::string> Unfolded(const std::string& file)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        if (!line.empty() && line[0] == ' ')
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

// Each event's UID by its start.
std::map<std::string, std::string> UidsByStart(const std::string& file)
{
    std::map<std::string, std::string> uids;
    std::string uid;
    for (const std::string& line : Unfolded(file)) {
        if (line.rfind("UID:", 0) == 0)
            uid = line.substr(4);
        if (line.rfind("DTSTART:", 0) == 0)
            uids[line.substr(8)] = uid;
    }
    return uids;
}

TEST(RunCalendar, LinesAreFoldedBetweenCharactersAndEndInCrlf)
{
    const std::string file = CalendarOf(testsupport::kDefaultTableInput);
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    std::size_t folded = 0;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = file.substr(at, end - at);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // A line never begins inside a character: no continuation byte after the fold.
        if (!line.empty() && line[0] == ' ') {
            ++folded;
            EXPECT_FALSE(line.size() > 1 && (static_cast<unsigned char>(line[1]) & 0xC0) == 0x80) << line;
        }
        at = end + 2;
    }
    EXPECT_GT(folded, 0u);  // the descriptions are long
    // Commas and semicolons in texts are escaped; the degree sign stays whole.
    const auto lines = Unfolded(file);
    bool described = false;
    for (const std::string& line : lines)
        if (line.rfind("DESCRIPTION:Both stations dark from 0658 to 1313 UTC on February 15\\, 2002. Station A at "
                       "33.01\xC2\xB0 N\\, 96.892\xC2\xB0 W\\; station B at 43.83\xC2\xB0 S\\, 176.5\xC2\xB0 W.",
                       0) == 0)
            described = true;
    EXPECT_TRUE(described);
}

TEST(RunCalendar, EachDaysEventKeepsItsUidAcrossRuns)
{
    SunTableInput later = testsupport::kDefaultTableInput;
    later.day = 20;
    const auto first = UidsByStart(CalendarOf(testsupport::kDefaultTableInput));
    const auto second = UidsByStart(CalendarOf(later));
    EXPECT_EQ(first.size(), 32u);  // both dark once a day, no grey line
    std::size_t shared = 0;
    for (const auto& [start, uid] : second) {
        const auto found = first.find(start);
        if (found == first.end())
            continue;
        EXPECT_EQ(found->second, uid);
        ++shared;
    }
    EXPECT_EQ(shared, 27u);  // February 20 to March 18
    // Another pair of stations has other UIDs.
    SunTableInput other = testsupport::kDefaultTableInput;
    other.stationB.longitude = 176.4;
    for (const auto& [start, uid] : UidsByStart(CalendarOf(other)))
        for (const auto& [_, firstUid] : first)
            EXPECT_NE(uid, firstUid);
}

TEST(RunCalendar, ADateTheCalendarDoesNotHaveHasNoEvent)
{
    // The model counts 1900 a leap year and lists February 29; the calendar has no such day.
    const std::string file = CalendarOf({testsupport::kDefaultStationA, testsupport::kDefaultStationB, 27, 2, 1900});
    EXPECT_NE(file.find("DTSTART:19000228T"), std::string::npos);
    EXPECT_EQ(file.find("DTSTART:19000229T"), std::string::npos);
    EXPECT_NE(file.find("DTSTART:19000301T"), std::string::npos);
}

TEST(RunCalendar, TheSameStationTwiceSharesEveryDawnAndDusk)
{
    const std::string file = CalendarOf({{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002}, {"IO91WM", "IO91WM"});
    EXPECT_NE(file.find("SUMMARY:Grey line at IO91WM (dawn) and IO91WM (dawn)\r\n"), std::string::npos);
    EXPECT_NE(file.find("SUMMARY:Grey line at IO91WM (dusk) and IO91WM (dusk)\r\n"), std::string::npos);
    EXPECT_NE(file.find("UID:20021110-grey-line-a-dawn-b-dawn-1-"), std::string::npos);
    std::size_t events = 0;
    for (std::size_t at = file.find("BEGIN:VEVENT"); at != std::string::npos; at = file.find("BEGIN:VEVENT", at + 1))
        ++events;
    EXPECT_EQ(events, 32u * 3);  // each day: both dark, dawn, dusk
}

}  // namespace
