/*
 * Checks calcOptionTable against the two ways its options are given. For each option with a batch
 * column, the flag parsed by parseCalcOptions and the cell read by BatchRow must give equal
 * CalcOptions. The help of calc and of batch must also name every flag and every column.
 */
#include "cli/CalcOptionTable.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/BatchRow.h"
#include "cli/CalcOptions.h"
#include "cli/Usage.h"

namespace gaspipe::cli {
namespace {

// A value each kind of option takes, as a flag's argument and as a cell.
std::string valueOf(CalcOption::Kind kind) {
  switch (kind) {
    case CalcOption::Kind::Choice: return "1";
    // The surrounding spaces and the decimal comma must be handled alike by a flag value and a
    // cell.
    case CalcOption::Kind::Text: return " 0,5 ";
    case CalcOption::Kind::Switch: return "1";
    case CalcOption::Kind::Method: return "code";
  }
  return {};
}

TEST(CalcOptionTableTest, everyColumnSetsWhatItsFlagSets) {
  for (const CalcOption& option : calcOptionTable()) {
    // Options without a column exist only as flags and have no cell to compare.
    if (option.column.empty()) continue;
    const std::string value = valueOf(option.kind);
    std::vector<std::string> args = {std::string(option.flag)};
    // A switch is set by the flag alone, yet its cell still carries the value 1.
    if (option.kind != CalcOption::Kind::Switch) args.push_back(value);
    auto fromFlag = std::get<CalcOptions>(parseCalcOptions(args));
    fromFlag.json = true;  // every batch row prints JSON
    const auto fromColumn = BatchRow({std::string(option.column)}).read({value});
    ASSERT_TRUE(std::holds_alternative<CalcOptions>(fromColumn)) << option.column;
    EXPECT_TRUE(fromFlag == std::get<CalcOptions>(fromColumn)) << option.flag;
    CalcOptions unset;
    unset.json = true;
    // Guards against a value equal to the default, which would let a column that reads nothing
    // pass.
    EXPECT_FALSE(fromFlag == unset) << option.flag << " sets nothing";
  }
}

TEST(CalcOptionTableTest, theHelpNamesEveryFlagAndEveryColumn) {
  const std::string_view calc = commandHelp("calc");
  const std::string_view batch = commandHelp("batch");
  for (const CalcOption& option : calcOptionTable()) {
    // The flag must appear with two spaces before it and a space after it, not merely inside
    // longer text.
    EXPECT_NE(calc.find(std::string("  ") + std::string(option.flag) + " "), std::string_view::npos) << option.flag;
    if (!option.column.empty()) {
      EXPECT_NE(batch.find(option.column), std::string_view::npos) << option.column;
    }
  }
}

}  // namespace
}  // namespace gaspipe::cli
