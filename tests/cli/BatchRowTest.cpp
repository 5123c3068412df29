/*
 * Tests BatchRow, which is built from a CSV header and reads one row of cells into either
 * CalcOptions or an error text.
 */
#include "cli/BatchRow.h"

#include <gtest/gtest.h>

namespace gaspipe::cli {
namespace {

TEST(BatchRowTest, mapsCellsToOptionsAndLeavesEmptyCellsOut) {
  // The spaces around material do not stop it from naming its column.
  const BatchRow rows({"category", " material ", "flow", "velocity", "diameter", "loss"});
  // Empty cells leave their options unset, flow keeps its decimal comma as text, and every row is
  // read with json set.
  const auto options = std::get<CalcOptions>(rows.read({"3", "1", "1,5", "1", "", ""}));
  EXPECT_EQ(options.category, 3);
  EXPECT_EQ(options.material, 1);
  EXPECT_EQ(options.flow, "1,5");
  EXPECT_TRUE(options.velocity);
  EXPECT_FALSE(options.diameter.has_value());
  EXPECT_FALSE(options.loss.has_value());
  EXPECT_TRUE(options.json);
}

struct BadRow {
  const char* name;
  std::vector<std::string> header;
  std::vector<std::string_view> cells;
  std::string error;
};

class BatchRowErrorTest : public ::testing::TestWithParam<BadRow> {};

TEST_P(BatchRowErrorTest, reportsWhyTheRowCannotBeRead) {
  const BadRow& c = GetParam();
  const auto result = BatchRow(c.header).read(c.cells);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), c.error);
}

// Each bad cell is reported with its column's allowed values; the last case compares counts, two
// cells against a one-column header.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchRowErrorTest,
    ::testing::Values(BadRow{"unknownColumn", {"flow", "colour"}, {"1", "red"}, "unknown column 'colour'"},
                      BadRow{"categoryOutOfRange", {"category"}, {"4"}, "bad category '4' (a number from 0 to 3)"},
                      BadRow{"materialNotANumber", {"material"}, {"steel"}, "bad material 'steel' (a number from 0 to 1)"},
                      BadRow{"velocityFlag", {"velocity"}, {"yes"}, "bad velocity 'yes' (0 or 1)"},
                      BadRow{"tooManyCells", {"flow"}, {"1", "2"}, "the row has 2 cells, the header names 1 columns"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
