/*
 * Runs runEval on argument lists and checks its exit status and standard output. It expects 0 with
 * the formatted result, 1 with a syntax or calculation error and its position, and 2 with nothing
 * printed when no formula is given. Standard error is captured but never compared.
 */
#include "cli/EvalCommand.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gaspipe::cli {
namespace {

struct EvalCase {
  const char* name;
  std::vector<std::string> args;
  std::string out;
  int status;
};

class EvalCommandTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvalCommandTest, printsResultOrErrorPosition) {
  const EvalCase& c = GetParam();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runEval(c.args, out, err), c.status);
  EXPECT_EQ(out.str(), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Eval, EvalCommandTest,
    ::testing::Values(
        EvalCase{"frictionAtThreshold", {"1/((1.82*lg(%1)-1.64)^2)", "100000"}, "0.0179689353046453\n", 0},
        EvalCase{"argumentReadAsDecimalText", {"%1*2", "1,5"}, "30\n", 0},
        EvalCase{"cyrillicArgumentIsSkipped", {"%1+1", "12мм"}, "13\n", 0},
        EvalCase{"parametrisedReadGivesTheText", {"%1(5)+%1", "3"}, "6\n", 0},
        EvalCase{"exactDigits", {"--exact", "0.1+0.2"}, "0.30000000000000004\n", 0},
        EvalCase{"formattedToFifteenDigits", {"0.1+0.2"}, "0.3\n", 0},
        EvalCase{"syntaxPosition", {"2+*3"}, "syntax error at 3\n", 1},
        EvalCase{"calculationPosition", {"sqrt(-1)"}, "calculation error at 8\n", 1},
        EvalCase{"missingArgument", {"%1"}, "syntax error at 2\n", 1},
        EvalCase{"cyrillicNameCountsBytes", {"пи+1"}, "syntax error at 2\n", 1},
        EvalCase{"emptyFormula", {""}, "syntax error at 0\n", 1},
        EvalCase{"noFormula", {}, "", 2}),
    [](const ::testing::TestParamInfo<EvalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
