/*
 * Tests a timer with a 250 ms interval whose tick is called by hand, as a driver would call it.
 * The timer runs the tick handler only while it is running. It reports changes in its running
 * state through a second callback.
 */
#include "ui/TickTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace gaspipe {
namespace {

class TickTimerTest : public testing::Test {
protected:
  TickTimerTest() : timer(250) {
    timer.onTick = [this] { ++ticks; };
    timer.onRunningChanged = [this](bool running) { runningChanges.push_back(running); };
  }

  TickTimer timer;
  int ticks = 0;
  std::vector<bool> runningChanges;
};

TEST_F(TickTimerTest, shouldTickOnlyWhileRunning) {
  // This tick comes before start and must be ignored.
  timer.tick();
  timer.start();
  timer.tick();
  timer.tick();
  timer.stop();
  timer.tick();

  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.intervalMs(), 250);
}

TEST_F(TickTimerTest, shouldTellTheDriverOfEachStartAndStopOnce) {
  timer.start();
  // A second start while already running, and a second stop while stopped, are not reported again.
  timer.start();
  timer.stop();
  timer.stop();

  EXPECT_EQ(runningChanges, (std::vector<bool>{true, false}));
}

TEST_F(TickTimerTest, shouldAllowStoppingFromItsOwnTick) {
  timer.onTick = [this] {
    // Stopping from inside the handler must take effect at once, so the last two of the five ticks
    // do nothing.
    if (++ticks == 3) timer.stop();
  };
  timer.start();

  for (int i = 0; i < 5; ++i) timer.tick();

  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.isRunning());
}

}  // namespace
}  // namespace gaspipe
