/*
 * Checks that choose reports through onChange only when the chosen index really changes. An index
 * past the end or below zero leaves the current choice as it is, and selectedText gives the chosen
 * item's text. Each row feeds its choices in order into a list of three items.
 */
#include "ui/DropDownList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaspipe {
namespace {

// expectedIndex -1 means nothing is chosen; expectedReports lists every index onChange heard, in
// order.
struct ChoiceCase {
  std::string name;
  std::vector<int> choices;
  int expectedIndex;
  std::vector<int> expectedReports;
};

class DropDownChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(DropDownChoices, shouldReportOnlyRealChangesOfTheChosenItem) {
  const ChoiceCase& row = GetParam();
  DropDownList list({"A", "B", "C"});
  std::vector<int> reports;
  list.onChange = [&](int index) { reports.push_back(index); };

  for (int choice : row.choices) list.choose(choice);

  EXPECT_EQ(list.index(), row.expectedIndex);
  EXPECT_EQ(reports, row.expectedReports);
}

// In PastTheEndKeepsTheChoice, 7 lies past the three items, so the index stays 2 and only the
// first choice is reported.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DropDownChoices,
    testing::Values(ChoiceCase{"NothingChosen", {}, -1, {}}, ChoiceCase{"FirstItem", {0}, 0, {0}},
                    ChoiceCase{"SameItemTwice", {1, 1}, 1, {1}}, ChoiceCase{"ChangeAndBack", {2, 0, 2}, 2, {2, 0, 2}},
                    ChoiceCase{"PastTheEndChoosesNothing", {3}, -1, {}},
                    ChoiceCase{"NegativeCannotClearAChoice", {1, -1}, 1, {1}},
                    ChoiceCase{"PastTheEndKeepsTheChoice", {2, 7}, 2, {2}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// Before any choice there is no selected item, and the text is empty.
TEST(DropDownList, shouldGiveTheSelectedItemTextOrEmpty) {
  DropDownList list({"Steel", "Polyethylene"});
  EXPECT_EQ(list.selectedText(), "");

  list.choose(1);

  EXPECT_EQ(list.selectedText(), "Polyethylene");
}

}  // namespace
}  // namespace gaspipe
