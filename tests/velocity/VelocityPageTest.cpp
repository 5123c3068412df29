/*
 * Drives a VelocityPage over a SectionState it shares with the hydraulic page, with message boxes,
 * shell opens, the clock and file writes recorded, and checks what calculate() shows in its fields
 * and writes back to the state. Tests follow the page's use: importFromHydraulic copies flow and
 * standard diameter into the fields, and applyMode switches formulas and limits between low and
 * medium-high pressure. calculate() then fills the result fields or empties them with one error
 * box. startReport begins a timer-driven report run, which runToEnd completes, writing one file
 * and opening it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MemoryFileWriter.h"
#include "engine/Cp1251.h"
#include "pipeflow/SectionState.h"
#include "FixedClock.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"
#include "velocity/VelocityCalculation.h"
#include "velocity/VelocityPage.h"

namespace gaspipe {
namespace {

// The medium-high drop formula as the page shows it, with %n placeholders for the inputs.
const std::string kMediumHighDropFormula =
    "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";

// What the page told: "print" or "flow" with the value.
struct Output {
  std::string port;
  Value value;
};

// A velocity page on a fresh table of shared values, with every message box,
// output, file and open request recorded.
class VelocityPageTest : public ::testing::Test {
protected:
  // Both handlers append to outputs, so tests can check what was raised and in what order.
  VelocityPageTest() {
    page.onPrintRequest = [this] { outputs.push_back({"print", Value()}); };
    page.onFlowChanged = [this](const Value& flow) { outputs.push_back({"flow", flow}); };
  }

  // The hydraulic page's results, taken over as its "Рассчитать" does.
  void importFlowAndDiameter(const char* flow, const char* diameter) {
    state.flow = Value::text(flow);
    state.standardDiameter = Value::text(diameter);
    page.importFromHydraulic();
  }
  void typeDiameter(const std::string& text) {
    // The cursor ends after the typed text, as real typing would leave it.
    page.diameterField().edit(text, static_cast<int>(text.size()));
  }
  void switchToMediumHigh() {
    page.applyMode(PressureMode::MediumHigh);
  }
  void calculate() { page.calculate(); }
  std::string first(ColouredTextField& field) { return field.firstLine(); }

  SectionState state;
  RecordingMessageService messages;
  RecordingShellOpener shell;
  // The fixed clock gives the report a known date.
  FixedClock clock{{5, 6, 2024}};
  test::MemoryFileWriter files;
  PlatformServices services{
      .messages = &messages, .shell = &shell, .clock = &clock, .files = &files};
  VelocityPage page{state, services};
  std::vector<Output> outputs;
};

// The single box that every impossible input produces.
const RecordingMessageService::Message kInputError{
    toCp1251("Проверьте правильность исходных данных!"), toCp1251("ОШИБКА!"), MessageIcon::None};

TEST_F(VelocityPageTest, startsWithItsDefaultTextsInLowPressureMode) {
  EXPECT_EQ(page.pressureField().text(), "0.325");
  EXPECT_FALSE(page.pressureField().isEnabled());
  EXPECT_EQ(page.diameterField().text(), "0");
  EXPECT_EQ(page.flowField().text(), "1144");
  EXPECT_TRUE(page.flowField().isReadOnly());
  EXPECT_EQ(page.velocityLimit(), "7");
  EXPECT_EQ(page.velocityFormula(), flow::kLowPressureVelocity);
  // Building the page already writes its default checked values into the shared state.
  EXPECT_EQ(state.checkedFlow.toText(), "1144");
  EXPECT_EQ(state.checkedDiameter.toText(), "0");
  EXPECT_EQ(state.checkedPressure.toText(), "0.325");
  EXPECT_TRUE(state.standardDiameter.isNull());
  EXPECT_TRUE(state.shownVelocity.isNull());
  EXPECT_EQ(page.pressureDropCaption().caption(),
            toCp1251("Падение давления на расч. длине газ-да (Па)"));
  // The help text is checked by its length in bytes.
  EXPECT_EQ(page.helpText().size(), 490u);
}

struct ImpossibleCase {
  const char* name;
  // PrintTo lets gtest name the row in failure messages.
  friend void PrintTo(const ImpossibleCase& row, std::ostream* out) { *out << row.name; }
  Value SectionState::*input;  // none: the diameter is typed
  Value value;
};

class ImpossibleSectionTest : public VelocityPageTest, public ::testing::WithParamInterface<ImpossibleCase> {};

// A section that cannot exist gives one box and empties every result, the
// values the report takes from them included.
TEST_P(ImpossibleSectionTest, givesTheDataErrorBoxAndNoResults) {
  const ImpossibleCase& row = GetParam();
  importFlowAndDiameter("1144", "150");
  calculate();
  // A valid first result ensures that the emptied fields below come from the bad input.
  ASSERT_EQ(first(page.velocityField()), "17.98");
  if (row.input) {
    // The member pointer picks which shared value is spoiled; rows without one type the diameter
    // instead.
    state.*row.input = row.value;
  } else {
    typeDiameter(row.value.toText());
  }
  calculate();

  // Exactly one box, not one per failed result.
  EXPECT_EQ(messages.messages(), std::vector<RecordingMessageService::Message>{kInputError});
  for (ColouredTextField* field :
       {&page.velocityField(), &page.reynoldsField(), &page.pressureDropField(), &page.specificLossField()}) {
    EXPECT_EQ(field->plainText(), "");
  }
  EXPECT_TRUE(state.shownVelocity.isNull());
  EXPECT_TRUE(state.pressureDrop.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ImpossibleSectionTest,
    ::testing::Values(ImpossibleCase{"zeroDiameter", nullptr, Value::text("0")},
                      ImpossibleCase{"emptyDiameter", nullptr, Value::text("")},
                      ImpossibleCase{"negativeFlow", &SectionState::checkedFlow, Value::real(-1144)},
                      ImpossibleCase{"zeroDensity", &SectionState::density, Value::real(0)},
                      ImpossibleCase{"zeroLength", &SectionState::length, Value::real(0)},
                      ImpossibleCase{"negativeLoss", &SectionState::permissibleLoss, Value::real(-180)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  friend void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }
  bool mediumHigh;
  const char* velocity;
  ColourValue velocityColour;
  const char* pressureDrop;
  const char* specificLoss;
  const char* specificLossCaption;
};

class VelocityModeTest : public VelocityPageTest,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VelocityModeTest, diameter150GivesTheResultsOfItsMode) {
  const ModeCase& row = GetParam();
  if (row.mediumHigh) switchToMediumHigh();
  importFlowAndDiameter("1144", "150");
  calculate();

  EXPECT_TRUE(messages.messages().empty());
  // The velocity field holds two lines with the same text: the first coloured by the limit, the
  // second black.
  ASSERT_EQ(page.velocityField().lines().size(), 2u);
  EXPECT_EQ(page.velocityField().lines()[0].text, row.velocity);
  EXPECT_EQ(page.velocityField().lines()[1].text, row.velocity);
  EXPECT_EQ(page.velocityField().firstLineColour(), row.velocityColour);
  EXPECT_EQ(page.velocityField().lines()[1].colour, kBlack);
  EXPECT_EQ(state.shownVelocity.kind(), DataKind::Text);
  EXPECT_EQ(state.shownVelocity.toText(), row.velocity);

  // Re = 1144 / 150 * 24413.79 ≈ 186195.86, above 100000, hence red and the turbulent friction
  // formula.
  EXPECT_EQ(first(page.reynoldsField()), "186195.86");
  EXPECT_EQ(page.reynoldsField().firstLineColour(), kRed);
  EXPECT_EQ(page.frictionFormula(), flow::kTurbulentFriction);

  EXPECT_EQ(first(page.pressureDropField()), row.pressureDrop);
  // The drop is kept in the state as a real, although the field shows it as text.
  EXPECT_EQ(state.pressureDrop.kind(), DataKind::Real);
  EXPECT_EQ(state.pressureDrop.toText(), row.pressureDrop);
  EXPECT_EQ(page.pressureDropField().firstLineColour(), kBlack);
  // The same specific loss and unit as the hydraulic page's.
  EXPECT_EQ(first(page.specificLossField()), row.specificLoss);
  // Only the unit in the caption follows the mode.
  EXPECT_EQ(fromCp1251(page.specificLossLabel().caption()), row.specificLossCaption);
}

// The friction factor comes from the unrounded Reynolds number: from the
// rounded 186195.86 the low-pressure drop would be 503.819031.
INSTANTIATE_TEST_SUITE_P(
    Modes, VelocityModeTest,
    ::testing::Values(ModeCase{"lowPressure", false, "17.98", kRed, "503.81903", "39.911308", "Удельные потери (Па/м)"},
                      // The loss read as MPa: 180 / (1.1 * 41).
                      ModeCase{"mediumHighPressure", true, "5.53", kBlack, "0.000112", "3.991131",
                               "Удельные потери (МПа/м)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RegimeCase {
  const char* name;
  friend void PrintTo(const RegimeCase& row, std::ostream* out) { *out << row.name; }
  const char* flow;
  const char* reynolds;
  ColourValue colour;
  std::string_view friction;
};

class ReynoldsRegimeTest : public VelocityPageTest,
                           public ::testing::WithParamInterface<RegimeCase> {};

// The Reynolds number rounded to two decimals is compared with 100000: only strictly above turns
// red and switches to the turbulent formula.
TEST_P(ReynoldsRegimeTest, roundedReynoldsNumberChoosesColourAndFriction) {
  const RegimeCase& row = GetParam();
  importFlowAndDiameter(row.flow, "100");
  calculate();
  EXPECT_EQ(first(page.reynoldsField()), row.reynolds);
  EXPECT_EQ(page.reynoldsField().firstLineColour(), row.colour);
  EXPECT_EQ(page.frictionFormula(), row.friction);
  EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Threshold, ReynoldsRegimeTest,
    ::testing::Values(
        // 99999.99998 rounds to exactly 100000, which is not above the threshold.
        RegimeCase{"roundsToThreshold", "409.6045197", "100000", kBlack,
                   flow::kBlasiusFriction},
        RegimeCase{"nextHundredthAbove", "409.60456", "100000.01", kRed,
                   flow::kTurbulentFriction},
        RegimeCase{"wellBelow", "200", "48827.59", kBlack,
                   flow::kBlasiusFriction}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  friend void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.name; }
  bool mediumHigh;
  const char* flow;
  const char* diameter;
  const char* shown;
  ColourValue colour;
};

class VelocityLimitTest : public VelocityPageTest,
                          public ::testing::WithParamInterface<LimitCase> {};

// The velocity rounded to two decimals is compared with the mode's limit, 7 at low and 15 at
// medium-high pressure; only strictly above turns red.
TEST_P(VelocityLimitTest, roundedVelocityAboveTheLimitIsRed) {
  const LimitCase& row = GetParam();
  if (row.mediumHigh) switchToMediumHigh();
  importFlowAndDiameter(row.flow, row.diameter);
  calculate();
  EXPECT_EQ(first(page.velocityField()), row.shown);
  EXPECT_EQ(page.velocityField().firstLineColour(), row.colour);
  EXPECT_EQ(state.shownVelocity.toText(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, VelocityLimitTest,
    ::testing::Values(
        LimitCase{"v7004IsBlack", false, "198.04", "100", "7", kBlack},    // 7.00423
        LimitCase{"v7006IsRed", false, "198.09", "100", "7.01", kRed},     // 7.00600
        LimitCase{"v10RedAtLowPressure", false, "282.7433388", "100", "10", kRed},
        // 15 / (10 * 0.325) times the low-pressure velocity: exactly 15 is not above.
        LimitCase{"v15BlackAtMediumHigh", true, "1378.374", "100", "15", kBlack},
        LimitCase{"v1501RedAtMediumHigh", true, "1379.29", "100", "15.01", kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelocityPageTest, frictionFormulaStaysWhenTheReynoldsStepFails) {
  importFlowAndDiameter("200", "100");
  calculate();
  ASSERT_EQ(page.frictionFormula(), flow::kBlasiusFriction);

  // A section that can be, but whose Reynolds number overflows.
  importFlowAndDiameter("1e300", "1e-300");
  calculate();
  EXPECT_EQ(page.frictionFormula(), flow::kBlasiusFriction);
  // A failed step empties the Reynolds field rather than leaving the earlier number.
  EXPECT_EQ(first(page.reynoldsField()), "") << "no number from an earlier calculation";
}

TEST_F(VelocityPageTest, pushedFieldsKeepEveryResultNewestOnTop) {
  importFlowAndDiameter("1144", "150");
  calculate();
  typeDiameter("200");
  calculate();

  // The drop and specific loss fields push each result on top, so the page's starting "0" ends up
  // at the bottom.
  const auto& drops = page.pressureDropField().lines();
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_EQ(drops[0].text, "126.701699");
  EXPECT_EQ(drops[1].text, "503.81903");
  EXPECT_EQ(drops[2].text, "0");
  // plainText joins the lines with CR LF, newest first.
  EXPECT_EQ(page.pressureDropField().plainText(), "126.701699\r\n503.81903\r\n0");
  EXPECT_EQ(page.specificLossField().lines().size(), 3u);
  // The highlighted fields are replaced, not stacked.
  EXPECT_EQ(page.velocityField().lines().size(), 2u);
  EXPECT_EQ(first(page.velocityField()), "10.12");
  EXPECT_EQ(state.pressureDrop.toText(), "126.701699");
}

// 100 mm loses 3826 Pa over 41 m, more than the 1800 Pa of 180 daPa.
TEST_F(VelocityPageTest, pressureDropOverThePermissibleLossIsRed) {
  importFlowAndDiameter("1144", "100");
  calculate();
  EXPECT_EQ(page.pressureDropField().firstLineColour(), kRed);
  // The hint names the permissible loss in pascals: 180 daPa is 1800 Pa.
  EXPECT_NE(fromCp1251(page.pressureDropField().hint()).find("(1800 Па)"), std::string::npos);
  // 400 daPa is 4000 Pa, above the 3826 Pa lost, so the colour goes back to black and the hint
  // empties.
  state.permissibleLoss = Value::real(400);
  calculate();
  EXPECT_EQ(page.pressureDropField().firstLineColour(), kBlack);
  EXPECT_TRUE(page.pressureDropField().hint().empty());
}

TEST_F(VelocityPageTest, importOfANullDiameterEmptiesTheFieldAndKeepsTheSharedValue) {
  typeDiameter("150");
  ASSERT_EQ(state.checkedDiameter.toReal(), 150.0);

  // No standard diameter was set, so the import reads a null value.
  page.importFromHydraulic();
  EXPECT_EQ(page.diameterField().text(), "");
  // A null import empties the field but leaves the typed 150 in the shared state.
  EXPECT_EQ(state.checkedDiameter.toReal(), 150.0);
  // The flow is taken over all the same.
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].port, "flow");
  EXPECT_EQ(outputs[0].value.toReal(), 1144.0);
}

TEST_F(VelocityPageTest, importRaisesTheFlowBeforeWritingIt) {
  state.flow = Value::real(2500.5);
  state.standardDiameter = Value::text("300");
  std::string flowSeenByOutput;
  page.onFlowChanged = [&](const Value& value) {
    outputs.push_back({"flow", value});
    // The handler records the shared flow at the moment the output fires.
    flowSeenByOutput = state.checkedFlow.toText();
  };
  page.importFromHydraulic();

  EXPECT_EQ(page.diameterField().text(), "300");
  EXPECT_EQ(state.checkedDiameter.toReal(), 300.0);
  EXPECT_EQ(page.flowField().text(), "2500.5");
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].value.toReal(), 2500.5);
  // The output fired while the state still held the old 1144, and only then was 2500.5 written.
  EXPECT_EQ(flowSeenByOutput, "1144");
  EXPECT_EQ(state.checkedFlow.toReal(), 2500.5);
}

TEST_F(VelocityPageTest, modeSwitchesTogglePressureFieldFormulaAndLimit) {
  page.applyMode(PressureMode::MediumHigh);
  EXPECT_TRUE(page.pressureField().isEnabled());
  EXPECT_EQ(page.velocityFormula(), flow::kMediumHighVelocity);
  EXPECT_EQ(page.velocityLimit(), "15");
  // Switching modes keeps the pressure text in both directions.
  EXPECT_EQ(page.pressureField().text(), "0.325");

  page.applyMode(PressureMode::Low);
  EXPECT_FALSE(page.pressureField().isEnabled());
  EXPECT_EQ(page.velocityFormula(), flow::kLowPressureVelocity);
  EXPECT_EQ(page.velocityLimit(), "7");
  EXPECT_EQ(page.pressureField().text(), "0.325");
}

TEST_F(VelocityPageTest, hydraulicPressureReachesTheDisabledFieldAndTheSharedValue) {
  page.showPressure(Value::real(0.6));
  EXPECT_FALSE(page.pressureField().isEnabled());
  EXPECT_EQ(page.pressureField().text(), "0.6");
  EXPECT_EQ(state.checkedPressure.toText(), "0.6");

  // A null pressure empties the field but keeps the last shared value.
  page.showPressure(Value());
  EXPECT_EQ(page.pressureField().text(), "");
  EXPECT_EQ(state.checkedPressure.toText(), "0.6");
}

TEST_F(VelocityPageTest, zeroPressureStopsOnlyTheMediumHighCalculation) {
  importFlowAndDiameter("1144", "150");
  // Zero pressure is accepted in low-pressure mode and rejected only in medium-high mode.
  page.showPressure(Value::real(0));
  calculate();
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(first(page.velocityField()), "17.98");

  switchToMediumHigh();
  calculate();
  EXPECT_EQ(messages.messages(), std::vector<RecordingMessageService::Message>{kInputError});
  // The failed medium-high run empties the results the low-pressure run had shown.
  EXPECT_EQ(first(page.velocityField()), "");
  EXPECT_EQ(first(page.reynoldsField()), "");
}

TEST_F(VelocityPageTest, pressureDropFormulaAndCaptionFollowTheMode) {
  EXPECT_EQ(page.pressureDropFormula(), flow::kLowPressureDrop);
  page.applyMode(PressureMode::MediumHigh);
  EXPECT_EQ(page.pressureDropFormula(), kMediumHighDropFormula);
  EXPECT_EQ(page.pressureDropCaption().caption(),
            toCp1251("Падение давления на расч. длине газ-да (МПа2)"));
}

TEST_F(VelocityPageTest, bringToFrontAsksTheViewAndNothingElse) {
  int brought = 0;
  page.onBringToFront = [&] { ++brought; };
  // The request goes only to onBringToFront; fields, outputs and boxes stay as they were.
  page.bringToFront();
  EXPECT_EQ(brought, 1);
  EXPECT_TRUE(outputs.empty());
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(page.diameterField().text(), "0");
}

TEST_F(VelocityPageTest, printRaisesThePrintRequest) {
  page.print();
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].port, "print");
  // Printing raises the request but does not start the report run.
  EXPECT_FALSE(page.reportRun().isRunning());
}

// The report's title line holds the texts of sources 0 to 12.
std::string titleOf(const std::string& document) {
  const auto open = document.find("<title>");
  const auto close = document.find("</title>");
  // Returns empty when either tag is missing; 7 is the length of "<title>".
  if (open == std::string::npos || close == std::string::npos) return {};
  return document.substr(open + 7, close - open - 7);
}

TEST_F(VelocityPageTest, reportRightAfterStartSaysWhatIsNotCalculated) {
  state.category = Value::text(toCp1251("Сеть низкого давления"));
  page.startReport();
  // runToEnd ticks the run through every phase at once, so the file and the open request exist
  // afterwards.
  page.reportRun().runToEnd();

  ASSERT_EQ(files.contents.size(), 1u);
  const std::string& report = files.contents[0];
  EXPECT_EQ(titleOf(report), toCp1251("1144 1 2 Сеть низкого давления 180 не рассчитано 41 0 Сталь Vornex "
                                      "не рассчитано 05.06.2024 12"));
  EXPECT_NE(report.find(toCp1251("Допустимые потери – <b style='mso-bidi-font-weight:normal'>180</b>\r\nдаПа")),
            std::string::npos);
  // Results not yet calculated show in bold as "не рассчитано".
  EXPECT_NE(report.find(toCp1251("normal'>не рассчитано</b> <o:p>")), std::string::npos);
  // No unit is written without its value.
  EXPECT_EQ(report.find(toCp1251("Па/м")), std::string::npos) << "no unit without its value";
  // A finished run leaves the progress bar at its maximum of 28.
  EXPECT_EQ(page.progressBar().position(), 28);
  ASSERT_EQ(shell.opened().size(), 1u);
}

struct ReportUnitsCase {
  const char* name;
  friend void PrintTo(const ReportUnitsCase& row, std::ostream* out) { *out << row.name; }
  bool mediumHigh;
  std::vector<const char*> lines;  // UTF-8, as the report's body has them
};

class ReportUnitsTest : public VelocityPageTest, public ::testing::WithParamInterface<ReportUnitsCase> {};

// Each value of the report's body carries the one unit it is in.
TEST_P(ReportUnitsTest, reportCarriesTheShownValuesWithTheirUnits) {
  if (GetParam().mediumHigh) {
    switchToMediumHigh();
    // Medium-high mode reads the permissible loss in MPa, so 180 daPa becomes 0.18.
    state.permissibleLoss = Value::real(0.18);
  }
  importFlowAndDiameter("1144", "150");
  calculate();
  page.startReport();
  page.reportRun().runToEnd();
  ASSERT_EQ(files.contents.size(), 1u);
  // Each expected line is converted to Cp1251 and searched for in the report's bytes.
  for (const char* line : GetParam().lines) EXPECT_NE(files.contents[0].find(toCp1251(line)), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReportUnitsTest,
    ::testing::Values(
        ReportUnitsCase{"lowPressure",
                        false,
                        {"1144 1 2  180 503.81903 41 150 Сталь Vornex 17.98 05.06.2024 12",
                         "normal'>180</b>\r\nдаПа<o:p>", "normal'>39.911308</b> Па/м<o:p>",
                         "Падение давления на расчетной длине – <b style='mso-bidi-font-weight:\r\nnormal'>503.81903</b> Па<o:p>",
                         "normal'>17.98</b>\r\nм/сек<o:p>"}},
        ReportUnitsCase{"mediumHighPressure",
                        true,
                        {"normal'>0.18</b>\r\nМПа<o:p>", "normal'>0.003991</b> МПа/м<o:p>",
                         "normal'>0.000112</b> МПа&sup2;<o:p>", "normal'>5.53</b>\r\nм/сек<o:p>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelocityPageTest, aSecondPrintDuringARunIsIgnored) {
  page.startReport();
  // 45 ticks carry the run into phase 1, past the point where the diameter is read.
  for (int tick = 0; tick < 45; ++tick) page.reportRun().timer().tick();
  typeDiameter("200");
  page.startReport();  // ignored: the run goes on in phase 1
  EXPECT_EQ(page.reportRun().phase(), 1);
  page.reportRun().runToEnd();

  ASSERT_EQ(files.contents.size(), 1u);
  EXPECT_EQ(shell.opened().size(), 1u);
  // The diameter was read in phase 0, before the change.
  EXPECT_NE(titleOf(files.contents[0]).find(" 0 "), std::string::npos);
  EXPECT_EQ(titleOf(files.contents[0]).find("200"), std::string::npos);
}

}  // namespace
}  // namespace gaspipe
