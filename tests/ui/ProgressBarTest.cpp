/*
 * Checks how a progress bar with a maximum of 28 turns a loosely typed value into its position.
 * Each parameter row gives an input value and the position it should produce. Together the rows
 * cover clamping, rounding of reals and conversion of text and null.
 */
#include "ui/ProgressBar.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe {
namespace {

struct ProgressCase {
  std::string name;
  Value value;
  int expectedPosition;
};

class ProgressBarClamping : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressBarClamping, shouldTakeTheValueAsAnIntegerWithinZeroToMaximum) {
  ProgressBar bar(28);
  // The bar is set to 5 before the handler is attached. Every case moves it away from 5, so
  // exactly one display change is expected.
  bar.setProgress(Value::integer(5));
  int updates = 0;
  bar.onDisplayChanged = [&] { ++updates; };

  bar.setProgress(GetParam().value);

  EXPECT_EQ(bar.position(), GetParam().expectedPosition);
  EXPECT_EQ(updates, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProgressBarClamping,
    testing::Values(ProgressCase{"Inside", Value::integer(14), 14}, ProgressCase{"Maximum", Value::integer(28), 28},
                    ProgressCase{"PastMaximumIsFull", Value::integer(29), 28},
                    ProgressCase{"NegativeIsEmpty", Value::integer(-1), 0},
                    ProgressCase{"RealTieRoundsToEven", Value::real(13.5), 14},
                    ProgressCase{"RealTieRoundsDownToEven", Value::real(14.5), 14},
                    ProgressCase{"TextIsReadAsInteger", Value::text("7"), 7},
                    ProgressCase{"NullIsZero", Value(), 0}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gaspipe
