/*
 * Drives a throttling wrapper around a recording shell opener with a hand-advanced steady clock.
 * Each case is a timed list of open requests, and for each request it says whether the underlying
 * opener should be called. The answer from open is checked too: it is true for a throttled
 * request, or for a launch that succeeded.
 */
#include "ui/ThrottledShellOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ManualSteadyClock.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe {
namespace {

using std::chrono::milliseconds;

struct Request {
  int atMs;
  // The name of the file or site to be opened; the throttle window is kept separately for each
  // target.
  const char* target;
  bool launched;
};

struct ThrottleCase {
  const char* name;
  bool launchesSucceed;
  std::vector<Request> requests;
  // Makes gtest print only the case name instead of dumping the struct's bytes.
  friend void PrintTo(const ThrottleCase& c, std::ostream* out) { *out << c.name; }
};

class ThrottledShellOpenerTest : public testing::TestWithParam<ThrottleCase> {};

TEST_P(ThrottledShellOpenerTest, launchesTheHandlerForATargetAtMostOnceASecond) {
  const ThrottleCase& c = GetParam();
  RecordingShellOpener desktop(c.launchesSucceed);
  test::ManualSteadyClock clock;
  ThrottledShellOpener opener(&desktop, clock);
  int nowMs = 0;
  for (const Request& request : c.requests) {
    // The clock moves by the gap since the previous request, so the atMs values in a case must not
    // decrease.
    clock.advance(milliseconds(request.atMs - nowMs));
    nowMs = request.atMs;
    const std::size_t launchesBefore = desktop.opened().size();

    const bool answer = opener.open(request.target);

    EXPECT_EQ(desktop.opened().size() - launchesBefore, request.launched ? 1u : 0u)
        << request.target << " at " << request.atMs << " ms";
    // A request that was held back still answers true; one that was passed on answers with the
    // opener's result.
    EXPECT_EQ(answer, !request.launched || c.launchesSucceed) << request.target << " at " << request.atMs << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ThrottledShellOpenerTest,
    testing::Values(
        ThrottleCase{"stormOnOneFile",
                     true,
                     {{0, "report", true},
                      {300, "report", false},
                      {999, "report", false},
                      {1000, "report", true},
                      {1999, "report", false},
                      {2000, "report", true}}},
        ThrottleCase{"eachTargetHasItsOwnSecond",
                     true,
                     {{0, "report", true}, {100, "site", true}, {200, "report", false}, {1050, "site", false}, {1100, "site", true}}},
        ThrottleCase{"aFailedLaunchHoldsNothingBack", false, {{0, "report", true}, {10, "report", true}}}),
    [](const testing::TestParamInfo<ThrottleCase>& info) { return std::string(info.param.name); });

// Without an underlying opener, every request answers false.
TEST(ThrottledShellOpener, withoutAnOpenerOpensNothing) {
  test::ManualSteadyClock clock;
  EXPECT_FALSE(ThrottledShellOpener(nullptr, clock).open("report"));
}

}  // namespace
}  // namespace gaspipe
