/*
 * parsePlainNumber returns a value only for a whole, finite decimal string and nullopt otherwise;
 * formatPlainNumber writes the shortest text that parses back to the same double.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pipeflow/PlainNumber.h"

namespace gaspipe::flow {
namespace {

struct ParseRow {
  const char* text;
  std::optional<double> value;
};

TEST(PlainNumber, readsOnlyAWholeFiniteDecimalNumber) {
  // Spaces, a leading plus, a comma, hex, inf, nan and overflow (1e999, 1.8e308) are refused. "1."
  // and "-.5" are accepted, and the underflowing 1e-400 reads as 0.
  const ParseRow rows[] = {{"1.5", 1.5},        {"-0.25", -0.25},    {"2e3", 2000.0},       {"100", 100.0},
                           {"1,5", std::nullopt}, {"1.5 ", std::nullopt}, {" 1", std::nullopt}, {"", std::nullopt},
                           {"inf", std::nullopt}, {"nan", std::nullopt},  {"1e999", std::nullopt}, {"+1", std::nullopt},
                           {"1.5x", std::nullopt}, {"1.", 1.0},           {"-.5", -0.5},         {"1e-400", 0.0},
                           {"1e", std::nullopt},   {"0x10", std::nullopt}, {"1.8e308", std::nullopt}};
  for (const ParseRow& row : rows) EXPECT_EQ(parsePlainNumber(row.text), row.value) << row.text;
}

TEST(PlainNumber, writesTheShortestTextThatReadsBack) {
  const std::pair<double, const char*> rows[] = {
      {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {3000.0, "3000"}, {1e21, "1e+21"}, {-2.5e-7, "-2.5e-07"},
      {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& [value, text] : rows) {
    EXPECT_EQ(formatPlainNumber(value), text);
    // The round trip must be exact; 0.1 + 0.2 needs all 17 digits for that.
    EXPECT_EQ(parsePlainNumber(formatPlainNumber(value)), value);
  }
}

}  // namespace
}  // namespace gaspipe::flow
