/*
 * Lets a grid calculation run without a window and be judged by the texts it read and left. Reads
 * and writes are kept in separate lists, so their order relative to each other is not recorded.
 */
#pragma once
// The grid window's fields as a map, recording every read and write in order.

#include <map>
#include <string>
#include <vector>

#include "grid/core/grid_calculate.h"

namespace gridtest {

struct FakeFields : grid::GridFields {
    std::map<grid::GridField, std::string> texts;
    mutable std::vector<grid::GridField> reads;
    std::vector<std::pair<grid::GridField, std::string>> writes;

    FakeFields(std::string first, std::string second)
    {
        using grid::GridField;
        // Edit5 and Edit6 start with their own names, which shows whether they were written.
        texts = {{GridField::Edit1, "33.01"}, {GridField::Edit2, "96.892"}, {GridField::Edit3, ""},
                 {GridField::Edit4, std::move(first)}, {GridField::Edit5, "Edit5"}, {GridField::Edit6, "Edit6"},
                 {GridField::Edit7, std::move(second)}, {GridField::Edit8, ""}};
    }
    std::string Text(grid::GridField field) const override
    {
        // The list is mutable because reading is const yet has to be recorded.
        reads.push_back(field);
        return texts.at(field);
    }
    void SetText(grid::GridField field, const std::string& text) override
    {
        writes.emplace_back(field, text);
        texts[field] = text;
    }
};

}  // namespace gridtest
