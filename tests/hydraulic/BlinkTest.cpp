/*
 * Checks the blink that StandardDiameterBlink runs on a text field through its own timer, which
 * these tests tick by hand. Each 250 ms tick toggles whether the field is enabled, and after
 * eleven ticks the field is left enabled and the timer stops. Restarting mid-blink and a page
 * calculation both start the same full sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "HydraulicPageHarness.h"
#include "hydraulic/StandardDiameterBlink.h"

namespace gaspipe::test {
namespace {

// The enabled state after each tick of a blink from rest: enabled, disabled,
// ... ending enabled on the eleventh.
const std::vector<bool> kBlinkStates = {true, false, true, false, true, false, true, false, true, false, true};

struct BlinkFixture {
  TextField field{"150"};
  StandardDiameterBlink blink{field};

  // Ticks until the timer stops and records the field's state after each tick; the limit ends the
  // loop at 30 ticks if the blink never stops.
  std::vector<bool> tickUntilStopped(int limit = 30) {
    std::vector<bool> states;
    while (blink.timer().isRunning() && limit-- > 0) {
      blink.timer().tick();
      states.push_back(field.isEnabled());
    }
    return states;
  }
};

TEST(Blink, elevenTicksOfQuarterSecondEndingEnabled) {
  BlinkFixture f;
  EXPECT_EQ(f.blink.timer().intervalMs(), 250);
  f.blink.startBlink();
  ASSERT_TRUE(f.blink.timer().isRunning());
  EXPECT_EQ(f.tickUntilStopped(), kBlinkStates);
  // A finished blink has reset its counter, and a stray tick afterwards leaves the field enabled.
  EXPECT_EQ(f.blink.counter(), 0);
  f.blink.timer().tick();
  EXPECT_TRUE(f.field.isEnabled());
}

class BlinkRestart : public ::testing::TestWithParam<int> {};

TEST_P(BlinkRestart, restartRunsAFullBlinkThatEndsEnabled) {
  BlinkFixture f;
  f.blink.startBlink();
  for (int i = 0; i < GetParam(); ++i) f.blink.timer().tick();
  // Restarting re-enables the field at once, whatever tick the blink had reached.
  f.blink.startBlink();
  EXPECT_TRUE(f.field.isEnabled());
  EXPECT_EQ(f.tickUntilStopped(), kBlinkStates);
}

INSTANTIATE_TEST_SUITE_P(Hydraulic, BlinkRestart, ::testing::Values(1, 2, 5, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "AfterTick" + std::to_string(info.param);
                         });

TEST(Blink, everyCalculationBlinksTheStandardDiameterField) {
  HydraulicPageHarness h;
  h.choose(0, 0);
  h.page.calculate();
  std::vector<bool> states;
  while (h.page.blinkTimer().isRunning() && states.size() < 30) {
    h.page.blinkTimer().tick();
    states.push_back(h.page.standardDiameterField().isEnabled());
  }
  EXPECT_EQ(states, kBlinkStates);
}

}  // namespace
}  // namespace gaspipe::test
