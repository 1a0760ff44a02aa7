#pragma once
// The two windows' fields as the cores see them, kept in memory and recording every read
// and write in order: what the tests, the fuzz targets and the benchmarks drive the cores'
// "Calculate" with.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/grid_calculate.h"
#include "platform/runtime/errors.h"
#include "sunrise/core/sun_table_calculate.h"

namespace testsupport {

// One step of a click, as the window would see it.
template <class Field>
struct FieldEvent {
    enum Kind { Read, Write, ClearList, AppendRow } kind;
    Field field{};
    std::string text{};

    bool operator==(const FieldEvent&) const = default;
};

template <class Field, class View>
class RecordingFields : public View {
public:
    using Event = FieldEvent<Field>;

    std::string Text(Field field) const override
    {
        if (recording)
            events.push_back({Event::Read, field, {}});
        const auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
    void SetText(Field field, const std::string& text) override
    {
        if (recording)
            events.push_back({Event::Write, field, text});
        texts[field] = text;
    }
    // Only the reads, in order.
    std::vector<Field> Reads() const
    {
        std::vector<Field> reads;
        for (const Event& e : events)
            if (e.kind == Event::Read)
                reads.push_back(e.field);
        return reads;
    }
    // Only the writes, in order.
    std::vector<std::pair<Field, std::string>> Writes() const
    {
        std::vector<std::pair<Field, std::string>> writes;
        for (const Event& e : events)
            if (e.kind == Event::Write)
                writes.emplace_back(e.field, e.text);
        return writes;
    }

    std::map<Field, std::string> texts;
    mutable std::vector<Event> events;
    bool recording = true;  // off where only the outcome counts (benchmarks, fuzzing)
};

// The grid window's fields with its default texts and the two locators given.
class GridWindowFields : public RecordingFields<grid::GridField, grid::GridFields> {
public:
    GridWindowFields(std::string first = "EM13NA", std::string second = "JO01UB")
    {
        using grid::GridField;
        texts = {{GridField::Edit1, "33.01"}, {GridField::Edit2, "96.892"}, {GridField::Edit3, ""},
                 {GridField::Edit4, std::move(first)}, {GridField::Edit5, "Edit5"}, {GridField::Edit6, "Edit6"},
                 {GridField::Edit7, std::move(second)}, {GridField::Edit8, ""}};
    }
};

// The sunrise/sunset window's fields with its default texts, and its list.
class SunWindowFields : public RecordingFields<sunrise::SunField, sunrise::SunTableFields> {
public:
    SunWindowFields()
    {
        using sunrise::SunField;
        texts = {{SunField::Edit1, "96.892"}, {SunField::Edit2, "33.01"}, {SunField::Edit3, "1"},
                 {SunField::Edit4, "2"},      {SunField::Edit5, "15"},    {SunField::Edit9, "2002"},
                 {SunField::Edit10, "176.5"}, {SunField::Edit11, "-43.83"}};
    }
    void ClearList() override
    {
        if (recording)
            events.push_back({Event::ClearList});
        rows.clear();
    }
    void AppendRow(const sunrise::SunRow& row) override
    {
        if (rowLimit >= 0 && static_cast<int>(rows.size()) >= rowLimit)
            throw runtime::EOutOfResources(std::string(runtime::kListInsertFailed));
        const std::string line = sunrise::RowLine(row.cells).text;
        if (recording)
            events.push_back({Event::AppendRow, {}, line});
        rows.push_back(line);
    }

    std::vector<std::string> rows;
    int rowLimit = -1;  // a list that refuses rows beyond this many; -1: no limit
};

}  // namespace testsupport
