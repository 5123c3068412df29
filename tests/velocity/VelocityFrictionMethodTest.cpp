#include <gtest/gtest.h>

#include <string>

#include "FlowClosedForm.h"
#include "engine/Cp1251.h"
#include "pipeflow/SectionState.h"
#include "pipeflow/FlowFormulas.h"
#include "ui/RecordingMessageService.h"
#include "velocity/VelocityPage.h"

namespace gaspipe {
namespace {

// A velocity page whose friction method the settings decide, on a pipe of
// the given material, flow and diameter taken over from the hydraulic page.
struct MethodPage {
  explicit MethodPage(FrictionMethod method) : settings{method, nullptr} {}

  CalculationSettings settings;
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  VelocityPage page{state, services, &settings};

  void run(bool mediumHigh, const char* material, const char* flow, const char* diameter) {
    if (mediumHigh) {
      page.applyMode(PressureMode::MediumHigh);
    }
    state.material = Value::text(toCp1251(material));
    state.flow = Value::text(flow);
    state.standardDiameter = Value::text(diameter);
    page.importFromHydraulic();
    page.calculate();
  }
};

struct MethodRow {
  const char* name;
  bool mediumHigh;
  const char* material;
  const char* flow;
  const char* diameter;
  std::string_view formula;
};

class VelocityCodeMethod : public ::testing::TestWithParam<MethodRow> {};

TEST_P(VelocityCodeMethod, onlyFrictionAndPressureDropFollowTheCode) {
  const MethodRow& row = GetParam();
  MethodPage program(FrictionMethod::Program);
  MethodPage code(FrictionMethod::Code);
  program.run(row.mediumHigh, row.material, row.flow, row.diameter);
  code.run(row.mediumHigh, row.material, row.flow, row.diameter);

  VelocityPage& p = program.page;
  VelocityPage& c = code.page;
  EXPECT_TRUE(code.messages.messages().empty());
  EXPECT_EQ(c.frictionFormula(), row.formula);
  EXPECT_EQ(c.velocityField().plainText(), p.velocityField().plainText());
  EXPECT_EQ(c.velocityField().firstLineColour(), p.velocityField().firstLineColour());
  EXPECT_EQ(c.reynoldsField().plainText(), p.reynoldsField().plainText());
  EXPECT_EQ(c.reynoldsField().firstLineColour(), p.reynoldsField().firstLineColour());
  EXPECT_EQ(c.specificLossField().plainText(), p.specificLossField().plainText());

  const double q = std::stod(row.flow);
  const double d = std::stod(row.diameter);
  const double n = std::string(row.material) == "Полиэтилен" ? 0.0007 : 0.01;
  const double friction = test::closed::codeFriction(test::closed::reynolds(q, d), n, d);
  const double drop = row.mediumHigh ? test::closed::mediumHighPressureDrop(friction, q, 0.72, 41, d)
                                     : test::closed::lowPressureDrop(friction, q, 0.72, 41, d);
  const double shown = Value::text(c.pressureDropField().firstLine()).toReal();
  EXPECT_NEAR(shown, drop, 5.1e-7 + 1e-12 * drop);
  // On smooth walls the code takes the program's formulas, which this page
  // also evaluates on the unrounded Re.
  const bool smooth = row.formula == flow::kBlasiusFriction || row.formula == flow::kTurbulentFriction;
  EXPECT_EQ(c.pressureDropField().firstLine() == p.pressureDropField().firstLine(), smooth);
  EXPECT_EQ(code.state.pressureDrop.toText(), c.pressureDropField().firstLine());
  // Only the code's drop names its method (a line on the excess over the
  // permissible loss may stand in either).
  const Text method = frictionMethodHint(FrictionMethod::Code);
  EXPECT_EQ(c.pressureDropField().hint().substr(0, method.size()), method);
  EXPECT_EQ(p.pressureDropField().hint().find(method), Text::npos);
}

// Re = flow / d * 24413.79 with d in mm.
INSTANTIATE_TEST_SUITE_P(
    Velocity, VelocityCodeMethod,
    ::testing::Values(MethodRow{"SteelLaminar", false, "Сталь", "1", "16", flow::kLaminarFriction},
                      MethodRow{"PolyethyleneLaminar", false, "Полиэтилен", "1", "20", flow::kLaminarFriction},
                      MethodRow{"SteelCritical", false, "Сталь", "2", "16", flow::kCriticalFriction},
                      MethodRow{"PolyethyleneCritical", false, "Полиэтилен", "2", "20", flow::kCriticalFriction},
                      MethodRow{"SteelSmooth", false, "Сталь", "30", "65", flow::kBlasiusFriction},
                      MethodRow{"PolyethyleneSmooth", false, "Полиэтилен", "100", "40", flow::kBlasiusFriction},
                      MethodRow{"PolyethyleneSmoothAbove100000", false, "Полиэтилен", "400", "63",
                                flow::kTurbulentFriction},
                      MethodRow{"SteelRough", false, "Сталь", "3", "16", flow::kRoughFriction},
                      MethodRow{"PolyethyleneRough", false, "Полиэтилен", "100", "20", flow::kRoughFriction},
                      MethodRow{"SteelRoughMediumHigh", true, "Сталь", "1144", "32", flow::kRoughFriction}),
    [](const ::testing::TestParamInfo<MethodRow>& info) { return std::string(info.param.name); });

TEST(VelocityFrictionMethod, defaultSteelSectionByBothMethods) {
  MethodPage program(FrictionMethod::Program);
  MethodPage code(FrictionMethod::Code);
  program.run(false, "Сталь", "1144", "150");
  code.run(false, "Сталь", "1144", "150");
  // The page reads the unrounded Re under both methods, so the program's own
  // figure differs from the hydraulic page's 503.819031 in the last digit.
  EXPECT_EQ(program.page.pressureDropField().firstLine(), "503.81903");
  EXPECT_EQ(code.page.pressureDropField().firstLine(), "627.993444");
}

}  // namespace
}  // namespace gaspipe
