/*
 * Checks how the friction step picks and evaluates its formula from the Reynolds number under each
 * friction method. A fixture builds a context whose settings carry the method and hands the step
 * the material and the diameter through lambdas that read the fixture's own fields. It then asks
 * the step to choose from both the unrounded Re and Re rounded to 0.01, and evaluates the chosen
 * formula on the number the choice returns. Table rows pin each regime boundary of the code
 * method, and further tests cover the program method, the turbulence flag, material roughness and
 * the error at Re = 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlowClosedForm.h"
#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FrictionStep.h"

namespace gaspipe {
namespace {

const char* kSteel = "Сталь";
const char* kPolyethylene = "Полиэтилен";

// A friction step on a pipe of the given material and inner diameter (mm).
struct FrictionFixture {
  // The material is stored as Cp1251 text, the same form the roughness test below passes to
  // roughnessOf.
  FrictionFixture(FrictionMethod method, const char* materialName, double diameterMm)
      : settings{method, nullptr},
        material(Value::text(toCp1251(materialName))),
        diameter(Value::real(diameterMm)) {}

  CalculationSettings settings;
  Value material;
  Value diameter;
  // Members initialise in declaration order, so settings, material and diameter exist before the
  // context takes a pointer to settings and the step captures this.
  CalculationContext context{&settings, TrailPage::Velocity, nullptr};
  // The lambdas capture this and read the fields at each call, so a copied or moved fixture would
  // still read the original object's fields.
  FrictionStep step{context, [this] { return material; }, [this] { return diameter; }};

  // Chooses by Re and evaluates the chosen formula on the number it was chosen by.
  FrictionChoice run(double re) {
    // The step gets both the exact number and its 0.01 rounding; the code method keeps the exact
    // one in choice.reynolds, and the program method keeps the rounded one.
    const FrictionChoice choice = step.choose(Value::real(re), roundToStep(Value::real(re), 0.01));
    // Evaluating on choice.reynolds keeps the formula on the same number that selected it.
    step.element().calculate(choice.reynolds);
    return choice;
  }
};

struct RuleRow {
  const char* name;
  double re;
  const char* material;
  double diameter;
  FrictionRegime regime;
  std::string_view formula;
};

class CodeFrictionRule : public ::testing::TestWithParam<RuleRow> {};

// Regime and formula from the unrounded Re, d and the material's roughness,
// and the formula text evaluates to the rule's closed form.
TEST_P(CodeFrictionRule, picksTheRegimeFormulaOfTheCode) {
  const RuleRow& row = GetParam();
  FrictionFixture f(FrictionMethod::Code, row.material, row.diameter);
  const FrictionChoice choice = f.run(row.re);

  ASSERT_TRUE(choice.code);
  EXPECT_EQ(choice.code->regime, row.regime);
  EXPECT_EQ(choice.formula, row.formula);
  EXPECT_EQ(f.step.formula(), row.formula);
  EXPECT_EQ(choice.reynolds.toReal(), row.re) << "the unrounded number";
  // Roughness in cm, the same two values roughnessOf returns below.
  const double n = std::string(row.material) == kPolyethylene ? 0.0007 : 0.01;
  EXPECT_DOUBLE_EQ(choice.code->roughness, n);
  EXPECT_EQ(choice.code->diameter, row.diameter);
  // d is taken in cm: steel at d = 100 mm and Re = 23000 gives 0.01 * 23000 / 10 = 23, the first
  // rough value.
  EXPECT_DOUBLE_EQ(choice.code->roughnessNumber, n * row.re / (row.diameter / 10));

  ASSERT_EQ(f.step.element().errorKind(), Formula::NoError);
  EXPECT_NEAR(f.step.element().result(), test::closed::codeFriction(row.re, n, row.diameter),
              1e-12 * f.step.element().result());
}

// Rows sit on both sides of each boundary. Laminar is below 2000, critical runs from 2000 through
// 4000, and smooth is above 4000 while n Re / d stays under 23; among smooth rows the Blasius text
// holds up to 100000. For example, polyethylene at d = 110 mm and Re = 200000 gives 0.0007 *
// 200000 / 11 = 12.7, still smooth.
INSTANTIATE_TEST_SUITE_P(
    Pipeflow, CodeFrictionRule,
    ::testing::Values(
        RuleRow{"LaminarBelow2000", 1999.99, kSteel, 150, FrictionRegime::Laminar, flow::kLaminarFriction},
        RuleRow{"CriticalFrom2000", 2000, kSteel, 150, FrictionRegime::Critical, flow::kCriticalFriction},
        RuleRow{"CriticalUpTo4000", 4000, kPolyethylene, 20, FrictionRegime::Critical, flow::kCriticalFriction},
        RuleRow{"SmoothAbove4000", 4000.01, kSteel, 150, FrictionRegime::Smooth, flow::kBlasiusFriction},
        // d = 100 mm: n Re / d = Re / 1000 for steel.
        RuleRow{"SmoothJustBelow23", 22999.99, kSteel, 100, FrictionRegime::Smooth, flow::kBlasiusFriction},
        RuleRow{"RoughAt23", 23000, kSteel, 100, FrictionRegime::Rough, flow::kRoughFriction},
        RuleRow{"SteelDefaultIsRough", 186195.86206896552, kSteel, 150, FrictionRegime::Rough, flow::kRoughFriction},
        RuleRow{"SmoothUpTo100000", 100000, kPolyethylene, 90, FrictionRegime::Smooth, flow::kBlasiusFriction},
        RuleRow{"SmoothAbove100000", 200000, kPolyethylene, 110, FrictionRegime::Smooth, flow::kTurbulentFriction},
        RuleRow{"PolyethyleneRough", 1000000, kPolyethylene, 20, FrictionRegime::Rough, flow::kRoughFriction}),
    [](const ::testing::TestParamInfo<RuleRow>& info) { return std::string(info.param.name); });

TEST(FrictionMethodRule, programMethodKeepsItsTwoFormulasOnTheRoundedNumber) {
  // 100000.004 shows as 100000, which the program takes for the Blasius range;
  // a laminar number gets the Blasius formula all the same.
  struct Row {
    double re;
    std::string_view formula;
    bool turbulent;
  };
  // Here the choice follows the 0.01 rounding: 100000.004 rounds to 100000 and takes Blasius, and
  // 100000.01 takes the turbulent text.
  for (const Row& row : {Row{100000.004, flow::kBlasiusFriction, false},
                         Row{100000.01, flow::kTurbulentFriction, true}, Row{1500, flow::kBlasiusFriction, false}}) {
    FrictionFixture f(FrictionMethod::Program, kSteel, 16);
    const FrictionChoice choice = f.run(row.re);
    EXPECT_EQ(choice.formula, row.formula) << row.re;
    EXPECT_EQ(choice.turbulent, row.turbulent) << row.re;
    // Only the code method fills the regime record; under the program method it stays empty.
    EXPECT_FALSE(choice.code);
    EXPECT_EQ(choice.reynolds.toReal(), roundToStep(Value::real(row.re), 0.01).toReal());
  }
}

// The turbulent flag follows the rounded Re even under the code method: 100000.004 rounds to
// 100000 and is not turbulent.
TEST(FrictionMethodRule, reynoldsWarningKeepsItsMeaningUnderTheCodeMethod) {
  FrictionFixture f(FrictionMethod::Code, kPolyethylene, 110);
  EXPECT_FALSE(f.run(100000.004).turbulent);
  EXPECT_TRUE(f.run(100000.01).turbulent);
  EXPECT_FALSE(f.run(1500).turbulent);
}

TEST(FrictionMethodRule, roughnessOfTheMaterial) {
  EXPECT_EQ(roughnessOf(Value::text(toCp1251(kPolyethylene))), "0.0007");
  EXPECT_EQ(roughnessOf(Value::text(toCp1251(kSteel))), "0.01");
  // An empty material value gets steel's roughness.
  EXPECT_EQ(roughnessOf(Value()), "0.01") << "no material named: steel";
}

TEST(FrictionMethodRule, failingFormulaReportsThroughTheElement) {
  // Re = 0: 64/0 is a calculation error of the friction step, as 0.3164/0 is
  // under the program method.
  for (FrictionMethod method : {FrictionMethod::Program, FrictionMethod::Code}) {
    FrictionFixture f(method, kSteel, 150);
    int errors = 0;
    // Only calculation errors are counted, and exactly one is expected per method, because Re = 0
    // puts a zero under a division in either method's formula.
    f.step.element().onError = [&errors](int kind) { errors += kind == Formula::CalculationError; };
    f.run(0);
    EXPECT_EQ(errors, 1);
  }
}

}  // namespace
}  // namespace gaspipe
