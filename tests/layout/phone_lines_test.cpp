// Each window's lines for a phone's screen against its controls: every control a user reaches
// by Tab on the desktop is on exactly one line, and a line names only controls of the window.
// A control left off the lines would keep its desktop place among them, out of reading order.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "grid/app/dgrid1_description.h"
#include "platform/memoryforms/kit.h"
#include "sunrise/app/form1_description.h"

namespace {


template <class Description>
std::vector<std::string> PhoneLineProblems(const Description& description)
{
    std::map<std::string, const layout::ControlLayout*> controls;
    for (const auto& row : description.controls)
        controls[row.layout.name] = &row.layout;
    std::vector<std::string> problems;
    std::set<std::string> placed;
    for (const auto& line : description.window.phoneLines) {
        if (line.empty())
            problems.push_back("an empty line");
        for (const std::string& name : line) {
            if (!controls.count(name))
                problems.push_back(name + " is no control of the window");
            else if (!controls[name]->visible)
                problems.push_back(name + " is hidden");
            if (!placed.insert(name).second)
                problems.push_back(name + " is on two lines");
        }
    }
    for (const auto& [name, control] : controls)
        if (control->visible && control->tabOrder >= 0 && !placed.count(name))
            problems.push_back(name + " is on no line");
    return problems;
}

TEST(PhoneLines, EveryReachableControlIsOnOneLine)
{
    EXPECT_EQ(PhoneLineProblems(almanor::DescribeForm1<memoryforms::Kit>()), std::vector<std::string>{});
    EXPECT_EQ(PhoneLineProblems(loxbear::DescribeDGrid1<memoryforms::Kit>()), std::vector<std::string>{});
}

TEST(PhoneLines, AFaultyDescriptionIsTold)
{
    auto description = almanor::DescribeForm1<memoryforms::Kit>();
    description.window.phoneLines = {{"Edit2", "Edit1", "Edit2"}, {"Edit3", "Nothing"}, {}};
    const std::vector<std::string> expected = {
        "Edit2 is on two lines", "Edit3 is hidden", "Nothing is no control of the window", "an empty line",
        "Button2 is on no line", "Button3 is on no line", "Button4 is on no line", "Edit10 is on no line", "Edit11 is on no line", "Edit4 is on no line",
        "Edit5 is on no line", "Edit9 is on no line", "ListBox1 is on no line"};
    EXPECT_EQ(PhoneLineProblems(description), expected);
}

}  // namespace
