/*
 * Runs the hydraulic page's calculation with a calculation trail attached to its settings, then
 * checks that the recorded steps agree with what the page shows. TrailPage wires a trail,
 * settings, section state, a recording message service and the page together, and chooses the
 * first category and material before any test calculates. Each test calls calculate and reads the
 * hydraulic record back through record and formula. It compares the rounded values of formula
 * steps with the field texts, and argument values with the unrounded values of earlier steps.
 * Message steps are compared, in order, with the boxes the message service recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "HydraulicPageHarness.h"
#include "engine/NumberText.h"
#include "pipeflow/CalculationTrail.h"

namespace gaspipe::test {
namespace {

// A hydraulic page with the trail switched on.
struct TrailPage {
  // Members are built in declaration order, so the page comes last because it takes state,
  // services and settings; settings keeps only the trail's address.
  explicit TrailPage(FrictionMethod method) : settings{method, &trail} {
    page.categoryList().choose(0);
    page.materialList().choose(0);
  }

  CalculationTrail trail;
  CalculationSettings settings;
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  HydraulicPage page{state, services, &settings};

  const TrailCalculation& record() {
    // Looks up the record kept for the hydraulic page; each calculation replaces it, as the last
    // test checks.
    const TrailCalculation* calculation = trail.record(gaspipe::TrailPage::Hydraulic);
    EXPECT_NE(calculation, nullptr);
    return *calculation;
  }
  // std::get throws if the step at index is not a formula, and at throws past the end, so a
  // different step layout fails the test rather than misreading a step.
  const FormulaStep& formula(std::size_t index) { return std::get<FormulaStep>(record().steps.at(index)); }
};

// The kinds of the recorded steps: f formula, r regime, s selection, m message.
std::string kinds(const TrailCalculation& calculation) {
  std::string out;
  // index() is the alternative's position in the TrailStep variant, so the letters are right only
  // while its alternatives are declared as formula, regime, selection, message; for example
  // formula, formula, selection gives "ffs".
  for (const TrailStep& step : calculation.steps) out += "frsm"[step.index()];
  return out;
}

TEST(HydraulicTrail, recordsEveryStepAsItRanAndAsTheFieldsShowIt) {
  TrailPage t(FrictionMethod::Code);
  t.page.calculate();

  const TrailCalculation& record = t.record();
  EXPECT_EQ(record.method, FrictionMethod::Code);
  // Specific loss, design diameter, selection, velocity, Reynolds, regime,
  // friction, pressure drop; A is the table's at low pressure, no step.
  ASSERT_EQ(kinds(record), "ffsffrff");
  // Formulas keep their %1 and %2 argument placeholders, and the test compares the text as stored.
  EXPECT_EQ(t.formula(0).formula, "%1 *10 / (1.1 * %2)");
  EXPECT_EQ(formatReal(t.formula(0).rounded), t.page.specificLossField().text());
  EXPECT_EQ(formatReal(t.formula(1).rounded), t.page.designDiameterField().text());
  const SelectionStep& selection = std::get<SelectionStep>(record.steps[2]);
  // Selection runs on the value before rounding, so it must equal the diameter step's value, not
  // its rounded figure.
  EXPECT_EQ(selection.designDiameter, t.formula(1).value) << "the unrounded design diameter is selected on";
  EXPECT_EQ(selection.standardDiameter, t.page.standardDiameterField().text());

  const FormulaStep& velocity = t.formula(3);
  EXPECT_EQ(velocity.formula, t.page.velocityFormula());
  ASSERT_EQ(velocity.arguments.size(), 2u) << "the low-pressure formula does not read P";
  // Symbol and unit are held in CP1251 and are converted before being compared with the UTF-8
  // literal.
  EXPECT_EQ(fromCp1251(velocity.arguments[0].quantity.symbol + " " + velocity.arguments[0].quantity.unit), "Q нм3/ч");
  // These are the values the page held when the step ran; no field has been edited since the page
  // was built.
  EXPECT_EQ(velocity.arguments[0].value, 1144.0);
  EXPECT_EQ(velocity.arguments[1].value, 150.0);
  EXPECT_EQ(formatReal(velocity.rounded), t.page.velocityField().firstLine());

  const FormulaStep& reynolds = t.formula(4);
  EXPECT_EQ(formatReal(reynolds.rounded), t.page.reynoldsField().firstLine());
  const FrictionChoice& choice = std::get<RegimeStep>(record.steps[5]).choice;
  ASSERT_TRUE(choice.code);
  EXPECT_EQ(choice.code->regime, FrictionRegime::Rough);
  // Under the code method the regime step also keeps the roughness it used, here with the first
  // material chosen.
  EXPECT_EQ(choice.code->roughness, 0.01);
  // The regime is decided on the unrounded Reynolds number here; the program-method test below
  // shows the rounded one instead.
  EXPECT_EQ(choice.reynolds.toReal(), reynolds.value);

  const FormulaStep& friction = t.formula(6);
  EXPECT_EQ(friction.formula, t.page.frictionFormula());
  ASSERT_EQ(friction.arguments.size(), 3u);
  EXPECT_EQ(friction.arguments[0].value, reynolds.value) << "the friction step read the unrounded Re";
  EXPECT_FALSE(friction.roundingStep) << "the friction factor is not rounded";
  EXPECT_NEAR(friction.value, 0.019715, 5e-7);

  const FormulaStep& drop = t.formula(7);
  EXPECT_EQ(drop.formula, t.page.pressureDropFormula());
  // The pressure drop reads the friction factor exactly as computed, because that factor is never
  // rounded.
  EXPECT_EQ(drop.arguments[0].value, friction.value);
  EXPECT_EQ(fromCp1251(drop.result.unit), "Па");
  EXPECT_EQ(formatReal(drop.rounded), t.page.pressureDropField().firstLine());
}

// Under the program method no code choice is kept, and the Reynolds number is held rounded to two
// decimals, 186195.86, which the friction step then reads as its first argument.
TEST(HydraulicTrail, programMethodRecordsTheRoundedNumberItRanOn) {
  TrailPage t(FrictionMethod::Program);
  t.page.calculate();
  const FrictionChoice& choice = std::get<RegimeStep>(t.record().steps[5]).choice;
  EXPECT_FALSE(choice.code);
  EXPECT_EQ(formatReal(choice.reynolds.toReal()), "186195.86");
  EXPECT_EQ(t.formula(6).arguments[0].value, choice.reynolds.toReal());
  EXPECT_EQ(formatReal(t.formula(7).rounded), "503.819031");
}

TEST(HydraulicTrail, failedStepsAndTheirBoxesInTheOrderShown) {
  TrailPage t(FrictionMethod::Code);
  t.page.flowField().setText("400000");
  // Drops any boxes shown while the page was built, so only this calculation's boxes are compared.
  t.messages.clear();
  t.page.calculate();

  // Steel has no pipe for 1317.86 mm, so the Reynolds step has no diameter.
  const TrailCalculation& record = t.record();
  // There is no selection step; the message steps stand where the boxes were shown, and formula(3)
  // is the step that failed.
  EXPECT_EQ(kinds(record), "ffmfm");
  EXPECT_FALSE(t.formula(3).succeeded);
  EXPECT_EQ(t.formula(3).errorKind, Formula::CalculationError);
  std::vector<Text> recorded;
  for (const TrailStep& step : record.steps) {
    if (const auto* message = std::get_if<MessageStep>(&step)) recorded.push_back(message->caption + message->text);
  }
  std::vector<Text> shown;
  for (const Message& message : t.messages.messages()) shown.push_back(message.caption + message.text);
  // Caption and text are joined, so both the order and the wording must match the boxes shown.
  EXPECT_EQ(recorded, shown);
}

TEST(HydraulicTrail, eachCalculationReplacesTheRecordAndNothingIsKeptWhileOff) {
  TrailPage t(FrictionMethod::Code);
  t.page.calculate();
  const std::size_t steps = t.record().steps.size();
  t.page.flowField().setText("100");
  t.page.calculate();
  // A second calculation replaces the record instead of adding to it, so the count stays the same
  // and the flow argument is the new 100.
  EXPECT_EQ(t.record().steps.size(), steps);
  EXPECT_EQ(t.formula(3).arguments[0].value, 100.0);

  t.trail.clear();
  // With the settings' trail pointer cleared, nothing is recorded, not even when a category change
  // runs A outside a calculation.
  t.settings.trail = nullptr;
  t.page.calculate();
  t.page.categoryList().choose(3);  // A runs outside a calculation
  EXPECT_TRUE(t.trail.empty());
}

}  // namespace
}  // namespace gaspipe::test
