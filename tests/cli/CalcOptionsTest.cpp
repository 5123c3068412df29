/*
 * Tests parseCalcOptions: a valid argument list in any order gives CalcOptions, and each usage
 * error gives one message text in place of options.
 */
#include "cli/CalcOptions.h"

#include <gtest/gtest.h>

namespace gaspipe::cli {
namespace {

TEST(CalcOptionsTest, takesOptionsInAnyOrderAndValuesThatLookLikeOptions) {
  // "-5" follows --flow, so it is taken as that option's value and not as an option; the options
  // come in no fixed order.
  const auto parsed = parseCalcOptions({"--json", "--flow", "-5", "--material", "1", "--category", "3", "--diameter", "150"});
  const auto& options = std::get<CalcOptions>(parsed);
  EXPECT_EQ(options.flow, "-5");
  EXPECT_EQ(options.material, 1);
  EXPECT_EQ(options.category, 3);
  EXPECT_TRUE(options.json);
  EXPECT_TRUE(options.velocityPageCalculates());
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string message;
};

class CalcUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CalcUsageTest, rejectsWithAClearMessage) {
  const auto parsed = parseCalcOptions(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().message);
}

// A number outside its range and one that is not whole are rejected with the allowed range in the
// message; a word that is not an option is an unexpected argument.
INSTANTIATE_TEST_SUITE_P(
    Usage, CalcUsageTest,
    ::testing::Values(UsageCase{"unknownOption", {"--colour"}, "unknown option '--colour'"},
                      UsageCase{"missingValue", {"--flow"}, "option --flow needs a value"},
                      UsageCase{"categoryOutOfRange", {"--category", "4"}, "option --category takes a number from 0 to 3, not '4'"},
                      UsageCase{"materialNotInteger", {"--material", "0.5"}, "option --material takes a number from 0 to 1, not '0.5'"},
                      UsageCase{"strayArgument", {"150"}, "unexpected argument '150'"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
