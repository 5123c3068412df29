/*
 * Checks that a CalculationContext records each watched Formula's evaluation into the
 * CalculationTrail, as a step with names, units, arguments and rounding, but only while a
 * Calculation it hands out is alive and the settings point at a trail. Boxes shown through the
 * context are recorded too, and they still reach the message service. The fixture wires a
 * two-argument formula to the context. The tests vary the mode, the formula and the trail pointer,
 * then read the record back.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/CalculationContext.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {
namespace {

// The title, then the result quantity with one unit for the default mode and another for
// MediumHigh, then one entry per argument in the order of %1 and %2. The length has a single unit,
// so no mode changes it.
constexpr StepDescription kLossStep{
    "Удельные потери давления",
    {"q", "удельные потери давления", "Па/м", "МПа/м"},
    {{{"dPдоп", "допустимые потери давления", "даПа", "МПа"}, {"l", "расчетная длина газопровода", "м"}}}};

// One page's context on a trail that is switched on, with a two-argument
// step "%1 / (1.1 * %2)" watched by it.
class CalculationContextTest : public ::testing::Test {
protected:
  CalculationContextTest() {
    step.setSource(1, [this] { return loss; });
    step.setSource(2, [this] { return Value::text("41"); });
    // A result is passed to the context rounded to 0.000001, and the record keeps it as
    // roundingStep and rounded. A failed evaluation never reaches this, so its record has no
    // rounding step.
    step.onResult = [this](const Value& q) { context.rounded(0.000001, roundToStep(q, 0.000001)); };
    // The box goes through the context's message service, so inside a calculation it is recorded
    // as a MessageStep after the failed formula step.
    step.onError = [this](int) { context.messages()->show(toCp1251("Проверьте"), toCp1251("ОШИБКА!"), MessageIcon::None); };
    context.watch(step, kLossStep);
  }

  // Returns the trail's one record, failing the test when the count is not exactly one.
  const TrailCalculation& only() {
    const std::vector<const TrailCalculation*> calculations = trail.calculations();
    EXPECT_EQ(calculations.size(), 1u);
    return *calculations.front();
  }

  CalculationTrail trail;
  CalculationSettings settings{FrictionMethod::Code, &trail};
  RecordingMessageService shown;
  // Declared after settings and shown, so the pointers it takes refer to members already
  // constructed.
  CalculationContext context{&settings, TrailPage::Velocity, &shown};
  Value loss = Value::text("180");
  Formula step{2, "%1 / (1.1 * %2)"};
};

TEST_F(CalculationContextTest, recordsWhatTheElementEvaluatedWithNamesUnitsAndRounding) {
  {
    // The record is open only while this object lives, and the inner scope closes it before the
    // trail is read.
    const CalculationContext::Calculation calculation = context.calculation();
    step.calculate();
  }
  const TrailCalculation& record = only();
  EXPECT_EQ(record.page, TrailPage::Velocity);
  EXPECT_EQ(record.method, FrictionMethod::Code);
  ASSERT_EQ(record.steps.size(), 1u);
  const FormulaStep& formula = std::get<FormulaStep>(record.steps[0]);
  EXPECT_EQ(fromCp1251(formula.step), "Удельные потери давления");
  EXPECT_EQ(formula.formula, "%1 / (1.1 * %2)");
  EXPECT_EQ(fromCp1251(formula.result.unit), "Па/м");
  ASSERT_EQ(formula.arguments.size(), 2u);
  EXPECT_EQ(formula.arguments[0].index, 1);
  EXPECT_EQ(fromCp1251(formula.arguments[0].quantity.symbol), "dPдоп");
  EXPECT_EQ(fromCp1251(formula.arguments[0].quantity.unit), "даПа");
  EXPECT_EQ(formula.arguments[0].value, 180.0);
  EXPECT_EQ(fromCp1251(formula.arguments[1].quantity.name), "расчетная длина газопровода");
  EXPECT_EQ(formula.arguments[1].value, 41.0);
  ASSERT_TRUE(formula.succeeded);
  EXPECT_EQ(formula.value, step.result());
  ASSERT_TRUE(formula.roundingStep);
  EXPECT_EQ(*formula.roundingStep, 0.000001);
  // 180 / (1.1 * 41) = 180 / 45.1 = 3.9911308..., kept to six places.
  EXPECT_EQ(formatReal(formula.rounded), "3.991131");
}

TEST_F(CalculationContextTest, failureAndItsMessageInTheOrderTheyCame) {
  context.setMode(PressureMode::MediumHigh);
  loss = Value::text("1");
  // A zero denominator makes the evaluation fail with CalculationError, so onError runs instead of
  // onResult.
  step.setFormula(Value::text("%1 / (0 * %2)"));
  {
    const CalculationContext::Calculation calculation = context.calculation();
    step.calculate();
  }
  const TrailCalculation& record = only();
  EXPECT_EQ(record.mode, PressureMode::MediumHigh);
  ASSERT_EQ(record.steps.size(), 2u);
  const FormulaStep& formula = std::get<FormulaStep>(record.steps[0]);
  EXPECT_FALSE(formula.succeeded);
  EXPECT_EQ(formula.errorKind, Formula::CalculationError);
  EXPECT_EQ(formula.position, step.position());
  EXPECT_FALSE(formula.roundingStep);
  EXPECT_EQ(fromCp1251(formula.result.unit), "МПа/м") << "units of the mode the calculation ran in";
  EXPECT_EQ(fromCp1251(formula.arguments[0].quantity.unit), "МПа");
  const MessageStep& message = std::get<MessageStep>(record.steps[1]);
  EXPECT_EQ(fromCp1251(message.caption), "ОШИБКА!");
  EXPECT_EQ(shown.messages().size(), 1u) << "the box is still shown";
}

TEST_F(CalculationContextTest, recordsOnlyInsideACalculationAndOnlyWhileSwitchedOn) {
  step.calculate();
  context.messages()->show("a", "b", MessageIcon::None);
  EXPECT_TRUE(trail.empty());
  EXPECT_EQ(shown.messages().size(), 1u);

  // With no trail in the settings a calculation still opens, but nothing is recorded.
  settings.trail = nullptr;
  {
    const CalculationContext::Calculation calculation = context.calculation();
    step.calculate();
  }
  EXPECT_TRUE(trail.empty());
}

TEST_F(CalculationContextTest, aNewCalculationReplacesThePagesRecordOnly) {
  CalculationContext hydraulic(&settings, TrailPage::Hydraulic, nullptr);
  Formula other(0, "2+2");
  hydraulic.watch(other, kLossStep);
  for (int run = 0; run < 2; ++run) {
    const CalculationContext::Calculation outer = context.calculation();
    // Nesting a second Calculation on the same context opens no second record.
    const CalculationContext::Calculation inner = context.calculation();  // one record for both
    step.calculate();
  }
  {
    const CalculationContext::Calculation calculation = hydraulic.calculation();
    other.calculate();
  }
  const std::vector<const TrailCalculation*> calculations = trail.calculations();
  ASSERT_EQ(calculations.size(), 2u);
  EXPECT_EQ(calculations[0]->page, TrailPage::Hydraulic) << "the hydraulic page's record comes first";
  EXPECT_EQ(calculations[1]->steps.size(), 1u) << "the second run replaced the first";
  EXPECT_EQ(hydraulic.messages(), nullptr) << "no service, no box";
}

}  // namespace
}  // namespace gaspipe
