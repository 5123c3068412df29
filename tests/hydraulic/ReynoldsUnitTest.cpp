/*
 * Tests ReynoldsUnit, which reads a flow and a stored diameter through two callbacks, computes the
 * Reynolds number and picks a friction formula by it. It reports through onReynoldsNumber, onShow
 * and onFriction, in that order. The fixture logs each callback as a string, so a test compares
 * the whole sequence, and failures go to a recording message service instead. VelocityLimitCheck
 * is tested separately: it colours a velocity against a limit held as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "HydraulicPageHarness.h"
#include "pipeflow/VelocityLimitCheck.h"
#include "hydraulic/ReynoldsUnit.h"

namespace gaspipe::test {
namespace {

// Formula texts are compared exactly; %1 stands for the Reynolds number.
constexpr const char* kTurbulent = "1/((1.82*lg(%1)-1.64)^2)";
constexpr const char* kLaminar = "0.3164/%1^0.25";

// With a diameter of 35.4 mm the Reynolds number is the flow / 0.00145.
struct ReynoldsFixture {
  explicit ReynoldsFixture(std::string flowText) : flow(std::move(flowText)) {
    // Each callback appends to events; onShow reads frictionFormula at the moment it fires, so the
    // log shows the formula chosen before the friction is computed.
    unit.onReynoldsNumber = [this](const Value& reynolds) { events.push_back("number " + reynolds.toText()); };
    unit.onShow = [this](const Value& reynolds, ColourValue colour) {
      events.push_back("show " + reynolds.toText() + (colour == kRed ? " red " : " black ") +
                       std::string(unit.frictionFormula()));
    };
    unit.onFriction = [this](const Value& value) {
      events.push_back("friction");
      friction = value;
    };
  }

  std::string flow;
  Value stored = Value::text("35.4");
  RecordingMessageService messages;
  // Both sources read the fixture's fields on each call, so a test can change flow or stored
  // between calculations and the next calculate uses the new value.
  ReynoldsUnit unit{[this] { return Value::text(flow); }, [this] { return stored; }, &messages};
  std::vector<std::string> events;
  Value friction;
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

TEST_P(ReynoldsRegime, roundedNumberPicksColourAndFormula) {
  const RegimeRow& row = GetParam();
  ReynoldsFixture f(row.flow);
  f.unit.calculate();

  const std::string shown = std::string("show ") + row.reynolds + (row.red ? " red " : " black ") + row.formula;
  // With a flow of 145, 145 / 0.00145 gives 100000, which is at the threshold and therefore black
  // and laminar; 145.0000145 gives 100000.01, which is red and turbulent.
  EXPECT_EQ(f.events, (std::vector<std::string>{std::string("number ") + row.reynolds, shown, "friction"}));
  // For WellBelow, 0.3164 / 10000^0.25 = 0.3164 / 10 = 0.03164.
  EXPECT_NEAR(f.friction.toReal(), row.friction, 1e-12);
  EXPECT_TRUE(f.messages.messages().empty());
}

// Friction values: 0.3164 / 100000^0.25 and 1 / (1.82 lg Re - 1.64)^2.
INSTANTIATE_TEST_SUITE_P(
    Hydraulic, ReynoldsRegime,
    ::testing::Values(RegimeRow{"AtThresholdIsLaminar", "145", "100000", false, kLaminar, 0.017792479529022645},
                      RegimeRow{"OneHundredthAboveIsTurbulent", "145.0000145", "100000.01", true, kTurbulent,
                                0.01796893492386966},
                      RegimeRow{"WellBelow", "14.5", "10000", false, kLaminar, 0.03164},
                      RegimeRow{"WellAbove", "1450", "1000000", true, kTurbulent, 0.011611920332936981}),
    [](const ::testing::TestParamInfo<RegimeRow>& info) { return std::string(info.param.name); });

TEST(ReynoldsUnit, emptyStoreFailsWithTheInputCaptionAndKeepsTheFormula) {
  ReynoldsFixture f("1450");
  f.unit.calculate();
  // An empty store makes the next calculate fire no callback and show dataError; the formula
  // chosen by the earlier 1450 run stays, and the diameter copy becomes null.
  f.stored = Value();
  f.events.clear();
  f.unit.calculate();
  EXPECT_TRUE(f.events.empty());
  EXPECT_EQ(f.messages.messages(), std::vector<Message>{dataError()});
  EXPECT_EQ(f.unit.frictionFormula(), kTurbulent);
  EXPECT_TRUE(f.unit.diameterCopy().isNull());
}

TEST(ReynoldsUnit, zeroReynoldsFailsTheFrictionWithTheResultCaption) {
  ReynoldsFixture f("0");
  f.unit.calculate();
  // A Reynolds number of 0 is still shown, black and laminar, but 0.3164 / 0^0.25 cannot be
  // computed, so resultError is shown and no friction event follows.
  EXPECT_EQ(f.events, (std::vector<std::string>{"number 0", std::string("show 0 black ") + kLaminar}));
  EXPECT_EQ(f.messages.messages(), std::vector<Message>{resultError()});
}

TEST(ReynoldsUnit, copiesTheStoreAtEveryCalculation) {
  ReynoldsFixture f("145");
  f.unit.calculate();
  f.stored = Value::text("354");
  // Changing the store alone does not change the copy; only the next calculate takes it.
  EXPECT_EQ(f.unit.diameterCopy().toText(), "35.4");
  f.unit.calculate();
  EXPECT_EQ(f.unit.diameterCopy().toText(), "354");
  // events[3] is the first event of the second calculation: the diameter is ten times larger, so
  // 145 gives 10000 instead of 100000.
  EXPECT_EQ(f.events[3], "number 10000");
}

struct LimitRow {
  const char* name;
  const char* limit;
  double velocity;
  ColourValue colour;
};

class VelocityLimit : public ::testing::TestWithParam<LimitRow> {};

TEST_P(VelocityLimit, onlyStrictlyAboveIsRed) {
  const LimitRow& row = GetParam();
  VelocityLimitCheck check;
  check.setLimit(row.limit);
  // Equal to the limit stays black and only a strictly greater velocity is red; 10.54 would be red
  // under 7 but is black under 15.
  EXPECT_EQ(check.colourFor(Value::real(row.velocity)), row.colour);
}

INSTANTIATE_TEST_SUITE_P(Hydraulic, VelocityLimit,
                         ::testing::Values(LimitRow{"LowBelow", "7", 6.99, kBlack},
                                           LimitRow{"LowEqual", "7", 7.0, kBlack},
                                           LimitRow{"LowAbove", "7", 7.01, kRed},
                                           LimitRow{"MediumHighEqual", "15", 15.0, kBlack},
                                           LimitRow{"MediumHighAbove", "15", 15.01, kRed},
                                           LimitRow{"MediumHighTakesWhatLowRejects", "15", 10.54, kBlack}),
                         [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

// A new check starts with the limit text "7".
TEST(VelocityLimit, startsAtSeven) { EXPECT_EQ(VelocityLimitCheck().limit(), "7"); }

}  // namespace
}  // namespace gaspipe::test
