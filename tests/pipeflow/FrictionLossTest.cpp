#include <gtest/gtest.h>

#include <cmath>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FrictionStep.h"

namespace gaspipe {
namespace {

// A section driven through the core's own steps: the Reynolds formula, the
// friction step of the chosen method and the low-pressure drop formula.
struct Section {
  const char* material;
  double flow;      // nm3/h
  double diameter;  // inner, mm
  double density;   // kg/m3
  double length;    // m
  const char* viscosity = "0.0000145";
};

struct Loss {
  double reynolds;
  FrictionChoice choice;
  double friction;
  double pressureDrop;
};

Formula::Source value(double x) {
  return [x] { return Value::real(x); };
}

// The low-pressure drop formula on the section with the friction factor given.
double dropOf(const Section& s, double friction) {
  Formula drop(6, flow::kLowPressureDrop);
  drop.setSource(1, value(friction));
  drop.setSource(2, value(s.flow));
  drop.setSource(3, value(s.density));
  drop.setSource(4, value(s.length));
  drop.setSource(5, value(s.diameter));
  drop.calculate();
  EXPECT_EQ(drop.errorKind(), Formula::NoError);
  return drop.result();
}

Loss lossOf(const Section& s, FrictionMethod method) {
  Formula reynolds(3, flow::kReynolds);
  reynolds.setSource(1, value(s.flow));
  reynolds.setSource(2, value(s.diameter));
  reynolds.setSource(3, [&s] { return Value::text(s.viscosity); });
  reynolds.calculate();
  EXPECT_EQ(reynolds.errorKind(), Formula::NoError);

  CalculationSettings settings{method, nullptr};
  CalculationContext context(&settings, TrailPage::Velocity, nullptr);
  FrictionStep friction(context, [&s] { return Value::text(toCp1251(s.material)); }, value(s.diameter));
  const Value re = reynolds.readResult();
  const FrictionChoice choice = friction.choose(re, roundToStep(re, 0.01));
  friction.element().calculate(choice.reynolds);
  EXPECT_EQ(friction.element().errorKind(), Formula::NoError);

  return {re.toReal(), choice, friction.element().result(), dropOf(s, friction.element().result())};
}

TEST(FrictionLoss, defaultSteelSectionByBothMethods) {
  // Re = 186195.86, n Re / d = 0.01 * 186195.86 / 15 = 124: rough walls.
  const Section steel{"Сталь", 1144, 150, 0.72, 41};
  const Loss code = lossOf(steel, FrictionMethod::Code);
  ASSERT_TRUE(code.choice.code);
  EXPECT_EQ(code.choice.code->regime, FrictionRegime::Rough);
  EXPECT_NEAR(code.choice.code->roughnessNumber, 124.13, 0.005);
  EXPECT_NEAR(code.friction, 0.019715, 5e-7);
  EXPECT_NEAR(code.pressureDrop, 627.99, 0.005);

  const Loss program = lossOf(steel, FrictionMethod::Program);
  EXPECT_NEAR(program.friction, 0.0158168, 5e-8);
  EXPECT_EQ(roundToStep(Value::real(program.pressureDrop), 0.000001).toText(), "503.819031");
}

// A low-pressure polyethylene section of 110 x 10 mm (inner 90 mm) at
// 800 m3/h, rho 0.73, nu 14.3e-6, against the specific loss of 76.25 Pa/m
// that a published table computed with Altshul's formula gives for it.
//
// Altshul's formula, which the table uses whatever the wall, gives 76.42 Pa/m
// (+0.22 %). The code's rule looks at n Re / d = 0.0007 * 220047 / 9 = 17
// first: below 23 the wall counts as hydraulically smooth, and the smooth
// formula for Re above 100000 gives 75.81 Pa/m (-0.57 %). Both stay within
// 1 % of the table; they differ because Altshul's formula keeps a roughness
// term (n/d = 7.8e-5 beside 68/Re = 3.1e-4) that the smooth rule drops. The
// program writes 1/(9 pi) as 0.0354, which makes Re 0.09 % higher than the
// table's 219846 and both losses about 0.02 % lower (76.43 and 75.83 there).
TEST(FrictionLoss, polyethyleneSectionAgainstAPublishedTable) {
  const Section polyethylene{"Полиэтилен", 800, 90, 0.73, 1, "0.0000143"};
  const double published = 76.25;

  const Loss code = lossOf(polyethylene, FrictionMethod::Code);
  ASSERT_TRUE(code.choice.code);
  EXPECT_EQ(code.choice.code->regime, FrictionRegime::Smooth);
  EXPECT_EQ(code.choice.formula, flow::kTurbulentFriction);
  EXPECT_NEAR(code.choice.code->roughnessNumber, 17.1, 0.05);
  EXPECT_NEAR(code.pressureDrop, published, 0.01 * published);
  EXPECT_NEAR(code.pressureDrop, 75.81, 0.005);

  // Altshul's formula itself: the core's rough-wall text on the same numbers.
  Formula altshul(3, flow::kRoughFriction);
  altshul.setSource(1, value(code.reynolds));
  altshul.setSource(2, [] { return Value::text(Text(flow::kPolyethyleneRoughness)); });
  altshul.setSource(3, value(polyethylene.diameter));
  altshul.calculate();
  ASSERT_EQ(altshul.errorKind(), Formula::NoError);
  const double altshulLoss = dropOf(polyethylene, altshul.result());
  EXPECT_NEAR(altshulLoss, published, 0.01 * published);
  EXPECT_NEAR(altshulLoss, 76.42, 0.005);
  EXPECT_LT(code.pressureDrop, published);
  EXPECT_GT(altshulLoss, published);
}

}  // namespace
}  // namespace gaspipe
