// The sunrise/sunset window's "Calculate" as the core runs it over the window's fields: what
// is read, cleared, appended and written, and in which order.

#include "sunrise/core/sun_table_calculate.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
#include "tests/support/expect_error.h"
#include "tests/support/recording_fields.h"
#include "tests/support/stations.h"

namespace {

using sunrise::SunField;
using testsupport::SunWindowFields;
using Event = SunWindowFields::Event;

// The order is both longitudes, both latitudes, then day, month and year, with station A before
// station B in each pair. Several tests compare the whole event list with this one, so a changed
// reading order shows up in them.
const std::vector<Event> kReadsInOrder = {
    {Event::Read, SunField::Edit1},  {Event::Read, SunField::Edit10}, {Event::Read, SunField::Edit2},
    {Event::Read, SunField::Edit11}, {Event::Read, SunField::Edit5},  {Event::Read, SunField::Edit4},
    {Event::Read, SunField::Edit9},
};

TEST(RunSunTableCalculate, ReadsSevenFieldsClearsThenAppendsEachRowFollowedByTheDayField)
{
    SunWindowFields fields;
    fields.rows = {"an earlier table"};
    sunrise::RunSunTableCalculate(fields, '.');

    // The full sequence is compared, not just the final state: seven reads, one clear, then an
    // append and a write for each row. A day number written before its row, or a second clear,
    // would fail here.
    std::vector<Event> expected = kReadsInOrder;
    expected.push_back({Event::ClearList});
    const auto rows = testsupport::CoreRows(testsupport::kDefaultTableInput);
    ASSERT_EQ(rows.size(), 32u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        expected.push_back({Event::AppendRow, {}, rows[i]});
        // 15 February is day 31 + 15 = 46, so the 32nd row leaves 46 + 31 = 77 in the field.
        expected.push_back({Event::Write, SunField::Edit3, std::to_string(46 + i)});
    }
    EXPECT_EQ(fields.events, expected);
    EXPECT_EQ(fields.rows, rows);
    EXPECT_EQ(fields.texts[SunField::Edit3], "77");
}

TEST(RunSunTableCalculate, AFieldThatDoesNotConvertEndsTheClickBeforeAnythingIsWritten)
{
    // 1E400 is a well-formed number too large for a double, so it reports an overflow instead of a
    // bad format. The integer fields reject even a trailing space, and the messages quote the text
    // exactly as typed, markup included.
    const struct {
        SunField field;
        const char* text;
        const char* message;
    } cases[] = {
        {SunField::Edit1, "abc", "'abc' is not a valid floating point value"},
        {SunField::Edit10, "", "'' is not a valid floating point value"},
        {SunField::Edit2, "1E400", "Floating point overflow"},
        {SunField::Edit11, "<b>x</b>", "'<b>x</b>' is not a valid floating point value"},
        {SunField::Edit5, "15 ", "'15 ' is not a valid integer value"},
        {SunField::Edit4, "Feb", "'Feb' is not a valid integer value"},
        {SunField::Edit9, "", "'' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SunWindowFields fields;
        fields.rows = {"an earlier table"};
        fields.texts[c.field] = c.text;
        EXPECT_EQ(testsupport::ErrorMessageOf([&] { sunrise::RunSunTableCalculate(fields, '.'); }), c.message);
        // All seven reads appear even when Edit1, the first field, is the bad one: conversion
        // starts only after the last read, and the list is cleared only after every conversion has
        // succeeded.
        EXPECT_EQ(fields.events, kReadsInOrder) << c.text;  // read, then nothing touched
        EXPECT_EQ(fields.rows, std::vector<std::string>{"an earlier table"});
        EXPECT_EQ(fields.texts[SunField::Edit3], "1");
    }
}

TEST(RunSunTableCalculate, OnlyTheFirstFieldThatFailsInReadingOrderIsReported)
{
    SunWindowFields fields;
    // Three fields are bad at once and are set here in another order than they are read, so the
    // message has to follow the reading order.
    fields.texts[SunField::Edit2] = "abc";   // read third
    fields.texts[SunField::Edit10] = "xyz";  // read second
    fields.texts[SunField::Edit9] = "year";
    EXPECT_EQ(testsupport::ErrorMessageOf([&] { sunrise::RunSunTableCalculate(fields, '.'); }),
              "'xyz' is not a valid floating point value");
}

TEST(RunSunTableCalculate, AFaultDuringTheRunKeepsTheRowsAlreadyAppended)
{
    SunWindowFields fields;
    fields.texts[SunField::Edit2] = "66.98";
    fields.texts[SunField::Edit4] = "12";
    fields.texts[SunField::Edit5] = "1";
    testsupport::ExpectError<runtime::EInvalidOp>([&] { sunrise::RunSunTableCalculate(fields, '.'); },
                                                  "Invalid floating point operation");
    // The run starts at day 335 and faults on day 341, leaving the rows for 335 to 340. Nothing is
    // rolled back: the earlier table is gone, the new rows stay, and the day field holds the last
    // row's number.
    EXPECT_EQ(fields.rows.size(), 6u);  // 12/1 to 12/6; polar night breaks the model on 12/7
    EXPECT_EQ(fields.texts[SunField::Edit3], "340");
}

TEST(RunSunTableCalculate, AListThatRefusesARowEndsTheClickWithItsMessage)
{
    SunWindowFields fields;
    // The fourth append fails, and its day number is not written, so the field stays at 46 + 2 =
    // 48.
    fields.rowLimit = 3;
    testsupport::ExpectError<runtime::EOutOfResources>([&] { sunrise::RunSunTableCalculate(fields, '.'); },
                                                       "Unable to insert a line");
    EXPECT_EQ(fields.rows.size(), 3u);
    EXPECT_EQ(fields.texts[SunField::Edit3], "48");  // written after each row that was taken
}

TEST(RunSunTableCalculate, TheDayFieldKeepsItsTextWhenNoRowIsFollowedByAnother)
{
    SunWindowFields fields;
    fields.texts[SunField::Edit4] = "12";
    fields.texts[SunField::Edit5] = "31";
    // 2004 is a leap year, so 31 December is day 366. The run stops after that row without writing
    // the day field, which keeps the text it started with.
    fields.texts[SunField::Edit9] = "2004";  // one row, day number 366: the run ends there
    sunrise::RunSunTableCalculate(fields, '.');
    EXPECT_EQ(fields.rows.size(), 1u);
    EXPECT_EQ(fields.texts[SunField::Edit3], "1");
}

TEST(RunSunTableCalculate, TheSeparatorIsThePassedOne)
{
    SunWindowFields fields;
    // The default texts use a point, so with a comma as separator the first field read already
    // fails. That click changes no field, which lets the same object be used again below.
    EXPECT_EQ(testsupport::ErrorMessageOf([&] { sunrise::RunSunTableCalculate(fields, ','); }),
              "'96.892' is not a valid floating point value");
    fields.texts[SunField::Edit1] = "96,892";
    fields.texts[SunField::Edit2] = "33,01";
    fields.texts[SunField::Edit10] = "176,5";
    fields.texts[SunField::Edit11] = "-43,83";
    sunrise::RunSunTableCalculate(fields, ',');
    // The separator matters for reading the four coordinates; the rows come out the same, as their
    // times are whole numbers.
    EXPECT_EQ(fields.rows, testsupport::CoreRows(testsupport::kDefaultTableInput));
}

}  // namespace
