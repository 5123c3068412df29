/*
 * Drives FlowChain, which computes the Reynolds number from the flow and diameter it reads through
 * its sources, picks a friction formula from the rounded number, then computes friction and hands
 * on a pressure drop. The tests check what the chain gives its onReynolds and onPressureDrop
 * callbacks, which number friction reads, and which boxes appear on failure. A separate group
 * checks VelocityLimitCheck's comparison against a typed limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Cp1251.h"
#include "pipeflow/FlowChain.h"
#include "pipeflow/VelocityLimitCheck.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {
namespace {

using Message = RecordingMessageService::Message;

// Every failure box here has this text. Only the caption differs, and it shows which failure
// fired.
Message boxCaptioned(const char* caption) {
  return {toCp1251("Проверьте правильность исходных данных!"), toCp1251(caption), MessageIcon::None};
}

// Chosen when the rounded Reynolds number is above 100000. %1 is the number friction reads.
constexpr const char* kTurbulent = "1/((1.82*lg(%1)-1.64)^2)";
// Chosen up to and including a rounded 100000.
constexpr const char* kLaminar = "0.3164/%1^0.25";

// With a diameter of 35.4 mm the Reynolds number is the flow / 0.00145. The
// log holds "show <rounded> red|black <formula>" for each Reynolds number and
// "drop" for each pressure drop, in the order the chain hands them over.
struct ChainFixture {
  // The chain calls these lambdas at each run, so a flow or diameter changed after construction
  // feeds the next run. Because they capture this, the fixture is used only where it was built.
  explicit ChainFixture(std::string flowText, ReynoldsForFriction forFriction = ReynoldsForFriction::Rounded,
                        ErrorCaption caption = ErrorCaption::CheckStep)
      : flow(std::move(flowText)),
        chain(context,
              {[this] { return Value::text(flow); }, [this] { return diameter; }, [] { return Value(); },
               [] { return Value::text("0.72"); }, [] { return Value::text("41"); }, [] { return Value::text("180"); },
               [] { return Value::text(toCp1251("Сталь")); }},
              forFriction, caption) {
    // Logs the rounded number's text, red when the choice is turbulent, and the formula the chain
    // holds at that moment.
    chain.onReynolds = [this](const Value& reynolds, const FrictionChoice& choice) {
      events.push_back("show " + reynolds.toText() + (choice.turbulent ? " red " : " black ") +
                       std::string(chain.frictionFormula()));
    };
    chain.onPressureDrop = [this](const Value&, const PressureDropBudget&) { events.push_back("drop"); };
  }

  std::string flow;
  Value diameter = Value::text("35.4");
  RecordingMessageService messages;
  // No settings, so nothing is traced, but every box is still recorded.
  CalculationContext context{nullptr, TrailPage::Hydraulic, &messages};
  FlowChain chain;
  std::vector<std::string> events;
};

struct RegimeRow {
  const char* name;
  const char* flow;
  const char* reynolds;
  bool red;
  const char* formula;
  double friction;
};

class ReynoldsRegime : public ::testing::TestWithParam<RegimeRow> {};

TEST_P(ReynoldsRegime, roundedNumberPicksWarningAndFormula) {
  const RegimeRow& row = GetParam();
  // For example, flow 145 on 35.4 mm gives 145 / 0.00145 = 100000, which is laminar. A good run
  // logs one show and then one drop.
  ChainFixture f(row.flow);
  f.chain.runReynolds();

  const std::string shown = std::string("show ") + row.reynolds + (row.red ? " red " : " black ") + row.formula;
  EXPECT_EQ(f.events, (std::vector<std::string>{shown, "drop"}));
  EXPECT_NEAR(f.chain.friction().toReal(), row.friction, 1e-12);
  EXPECT_TRUE(f.messages.messages().empty());
}

// Friction values: 0.3164 / 100000^0.25 and 1 / (1.82 lg Re - 1.64)^2.
INSTANTIATE_TEST_SUITE_P(
    Chain, ReynoldsRegime,
    ::testing::Values(RegimeRow{"AtThresholdIsLaminar", "145", "100000", false, kLaminar, 0.017792479529022645},
                      RegimeRow{"OneHundredthAboveIsTurbulent", "145.0000145", "100000.01", true, kTurbulent,
                                0.01796893492386966},
                      RegimeRow{"WellBelow", "14.5", "10000", false, kLaminar, 0.03164},
                      RegimeRow{"WellAbove", "1450", "1000000", true, kTurbulent, 0.011611920332936981}),
    [](const ::testing::TestParamInfo<RegimeRow>& info) { return std::string(info.param.name); });

struct FrictionNumberRow {
  const char* name;
  ReynoldsForFriction forFriction;
  double reynolds;  // the number friction must have read
};

class FrictionNumber : public ::testing::TestWithParam<FrictionNumberRow> {};

// 145.000007 nm3/h gives Re = 100000.0048..., shown as 100000: the program's
// friction reads the shown number on the hydraulic page, the computed one on
// the velocity page.
TEST_P(FrictionNumber, frictionReadsTheNumberTheChainIsMadeFor) {
  const FrictionNumberRow& row = GetParam();
  ChainFixture f("145.000007", row.forFriction);
  f.chain.runReynolds();
  // Both rows round to 100000 and take the laminar formula. Only the number put into it differs,
  // 100000 against 100000.0048..., about 1.2e-8 apart in friction, far outside the 1e-13 relative
  // tolerance.
  ASSERT_EQ(f.events.front(), std::string("show 100000 black ") + kLaminar);
  const double expected = 0.3164 / std::pow(row.reynolds, 0.25);
  EXPECT_NEAR(f.chain.friction().toReal(), expected, 1e-13 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, FrictionNumber,
    ::testing::Values(FrictionNumberRow{"RoundedOnTheHydraulicPage", ReynoldsForFriction::Rounded, 100000.0},
                      FrictionNumberRow{"UnroundedOnTheVelocityPage", ReynoldsForFriction::Unrounded,
                                        0.0354 * 145.000007 / 3.54 / 0.0000145}),
    [](const ::testing::TestParamInfo<FrictionNumberRow>& info) { return std::string(info.param.name); });

TEST(FlowChain, emptyDiameterFailsWithTheInputCaptionAndKeepsTheFormula) {
  ChainFixture f("1450");
  f.chain.runReynolds();
  // The first run chose the turbulent formula. After the diameter is cleared, the failed run logs
  // nothing, shows a single box and leaves that formula in place.
  f.diameter = Value();
  f.events.clear();
  f.chain.runReynolds();
  EXPECT_TRUE(f.events.empty());
  EXPECT_EQ(f.messages.messages(), std::vector<Message>{boxCaptioned("ОШИБКА!")});
  EXPECT_EQ(f.chain.frictionFormula(), kTurbulent);
}

// On the unrounded number friction still runs on the failed step's error
// value, and fails with it, with the chain's own caption.
TEST(FlowChain, aFailedReynoldsStepStillRunsFrictionOnTheUnroundedNumber) {
  // The failed Reynolds step shows one box, and friction run on its error value shows a second
  // with the same caption. Neither show nor drop is logged.
  ChainFixture f("1450", ReynoldsForFriction::Unrounded, ErrorCaption::InputStep);
  f.diameter = Value();
  f.chain.runReynolds();
  EXPECT_TRUE(f.events.empty());
  EXPECT_EQ(f.messages.messages(), (std::vector<Message>{boxCaptioned("ОШИБКА!"), boxCaptioned("ОШИБКА!")}));
}

TEST(FlowChain, zeroReynoldsFailsTheFrictionWithTheResultCaption) {
  // Re 0 is shown and is laminar, but 0.3164 / 0^0.25 fails, so no drop follows and the box
  // carries a different caption.
  ChainFixture f("0");
  f.chain.runReynolds();
  EXPECT_EQ(f.events, (std::vector<std::string>{std::string("show 0 black ") + kLaminar}));
  EXPECT_EQ(f.messages.messages(), std::vector<Message>{boxCaptioned("ОШИБКА!!!")});
}

TEST(FlowChain, readsTheDiameterAtEveryRun) {
  ChainFixture f("145");
  f.chain.runReynolds();
  // Ten times the diameter makes the same flow give 145 / 0.0145 = 10000. Events 0 and 1 come from
  // the first run, 2 and 3 from the second.
  f.diameter = Value::text("354");
  f.chain.runReynolds();
  ASSERT_EQ(f.events.size(), 4u);
  EXPECT_EQ(f.events[2], std::string("show 10000 black ") + kLaminar);
}

struct LimitRow {
  const char* name;
  const char* limit;
  double velocity;
  bool exceeds;
};

class VelocityLimit : public ::testing::TestWithParam<LimitRow> {};

TEST_P(VelocityLimit, onlyStrictlyAboveExceeds) {
  const LimitRow& row = GetParam();
  VelocityLimitCheck check;
  check.setLimit(row.limit);
  EXPECT_EQ(check.exceeds(Value::real(row.velocity)), row.exceeds);
}

// Rows named Low use the limit 7 and rows named MediumHigh use 15. A velocity equal to the limit
// passes, and 10.54, which is over 7, passes under 15.
INSTANTIATE_TEST_SUITE_P(Chain, VelocityLimit,
                         ::testing::Values(LimitRow{"LowBelow", "7", 6.99, false},
                                           LimitRow{"LowEqual", "7", 7.0, false},
                                           LimitRow{"LowAbove", "7", 7.01, true},
                                           LimitRow{"MediumHighEqual", "15", 15.0, false},
                                           LimitRow{"MediumHighAbove", "15", 15.01, true},
                                           LimitRow{"MediumHighTakesWhatLowRejects", "15", 10.54, false}),
                         [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

// A new check holds the text "7", the limit of the Low rows.
TEST(VelocityLimit, startsAtSeven) { EXPECT_EQ(VelocityLimitCheck().limit(), "7"); }

}  // namespace
}  // namespace gaspipe
