/*
 * Runs the same hydraulic section through a page set to the program's friction method and through
 * one set to the code method, then compares their outputs field by field. MethodPage bundles the
 * settings, section state, recording message service and page, and run() drives the page as a user
 * would before it calculates. The parameterised test checks that only the friction formula and the
 * pressure drop differ, and it recomputes the code's drop from the closed-form helpers. Two plain
 * tests pin the default steel numbers and show that a changed setting applies only at the next
 * calculate().
 */
#include <gtest/gtest.h>

#include <string>

#include "FlowClosedForm.h"
#include "HydraulicPageHarness.h"
#include "engine/NumberText.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe::test {
namespace {

// A hydraulic page whose friction method the settings decide.
struct MethodPage {
  // Members are built in declaration order, so settings, messages and services all exist before
  // page takes them. The page keeps a pointer to settings, which is why a later change to
  // settings.method reaches the next calculation.
  explicit MethodPage(FrictionMethod method) : settings{method, nullptr} {}

  CalculationSettings settings;
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  HydraulicPage page{state, services, &settings};

  // A null loss or flow leaves that field's current text, so rows given nullptr use the defaults
  // that startup and the category choice put there.
  void run(int category, int material, const char* loss, const char* flow) {
    page.categoryList().choose(category);
    page.materialList().choose(material);
    if (loss) page.lossField().setText(loss);
    if (flow) page.flowField().setText(flow);
    page.calculate();
  }
};

struct MethodRow {
  const char* name;
  int category;
  int material;
  const char* loss;
  const char* flow;
  // The friction formula the code method is expected to pick for this row's flow regime.
  std::string_view formula;
};

class HydraulicCodeMethod : public ::testing::TestWithParam<MethodRow> {};

// The code method changes the friction factor and the pressure drop and
// nothing else: the regime's formula on the unrounded Re gives the closed form.
TEST_P(HydraulicCodeMethod, onlyFrictionAndPressureDropFollowTheCode) {
  const MethodRow& row = GetParam();
  MethodPage program(FrictionMethod::Program);
  MethodPage code(FrictionMethod::Code);
  program.run(row.category, row.material, row.loss, row.flow);
  code.run(row.category, row.material, row.loss, row.flow);

  HydraulicPage& p = program.page;
  HydraulicPage& c = code.page;
  EXPECT_TRUE(code.messages.messages().empty());
  EXPECT_EQ(c.frictionFormula(), row.formula);
  EXPECT_EQ(c.specificLossField().text(), p.specificLossField().text());
  EXPECT_EQ(c.designDiameterField().text(), p.designDiameterField().text());
  EXPECT_EQ(c.standardDiameterField().text(), p.standardDiameterField().text());
  EXPECT_EQ(c.velocityField().plainText(), p.velocityField().plainText());
  EXPECT_EQ(c.velocityField().firstLineColour(), p.velocityField().firstLineColour());
  EXPECT_EQ(c.reynoldsField().plainText(), p.reynoldsField().plainText());
  EXPECT_EQ(c.reynoldsField().firstLineColour(), p.reynoldsField().firstLineColour());

  const double q = c.flowField().value().toReal();
  const double d = Value::text(c.standardDiameterField().text()).toReal();
  // Material 1 takes 0.0007 and every other material takes 0.01 as the n passed to codeFriction.
  const double n = row.material == 1 ? 0.0007 : 0.01;
  const double re = closed::reynolds(q, d);
  const double friction = closed::codeFriction(re, n, d);
  // Category 3 selects the medium/high-pressure drop. 0.72 and 41 are the density and length texts
  // the page starts with.
  const double drop = row.category == 3 ? closed::mediumHighPressureDrop(friction, q, 0.72, 41, d)
                                        : closed::lowPressureDrop(friction, q, 0.72, 41, d);
  const double shown = Value::text(c.pressureDropField().firstLine()).toReal();
  // The drop is shown with six decimals, as in 503.819031, so rounding alone can be off by up to
  // 5e-7. The small relative term allows for floating-point error on large drops.
  EXPECT_NEAR(shown, drop, 5.1e-7 + 1e-12 * drop);
  // On smooth walls the code takes the program's formulas, only on the
  // unrounded Re, so the drops may agree to the last shown digit.
  if (row.formula != flow::kBlasiusFriction && row.formula != flow::kTurbulentFriction) {
    EXPECT_NE(c.pressureDropField().firstLine(), p.pressureDropField().firstLine());
  }

  // The method is named in the hint of the code's drop only (a line on the
  // excess over the permissible loss may follow).
  const std::string method = "Рассчитано по СП 42-101-2003: коэффициент трения по режиму течения и шероховатости труб";
  // The hint is CP1251 text. Only its start is compared, because a line on the excess may be
  // appended.
  EXPECT_EQ(fromCp1251(c.pressureDropField().hint()).substr(0, method.size()), method);
  EXPECT_EQ(fromCp1251(p.pressureDropField().hint()).find(method), std::string::npos);
}

// Row names become test names, so each must stay letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hydraulic, HydraulicCodeMethod,
    ::testing::Values(MethodRow{"SteelLaminar", 0, 0, nullptr, "1", flow::kLaminarFriction},
                      MethodRow{"PolyethyleneLaminar", 0, 1, nullptr, "1", flow::kLaminarFriction},
                      MethodRow{"SteelCritical", 0, 0, nullptr, "2", flow::kCriticalFriction},
                      MethodRow{"PolyethyleneCritical", 0, 1, nullptr, "2", flow::kCriticalFriction},
                      MethodRow{"SteelSmooth", 0, 0, "10", "30", flow::kBlasiusFriction},
                      MethodRow{"PolyethyleneSmooth", 0, 1, nullptr, "100", flow::kBlasiusFriction},
                      MethodRow{"PolyethyleneSmoothAbove100000", 0, 1, nullptr, "400", flow::kTurbulentFriction},
                      MethodRow{"SteelRough", 0, 0, nullptr, "3", flow::kRoughFriction},
                      MethodRow{"SteelRoughMediumHigh", 3, 0, nullptr, nullptr, flow::kRoughFriction},
                      MethodRow{"PolyethyleneRoughMediumHigh", 3, 1, nullptr, nullptr, flow::kRoughFriction}),
    [](const ::testing::TestParamInfo<MethodRow>& info) { return std::string(info.param.name); });

TEST(HydraulicFrictionMethod, defaultSteelSectionByBothMethods) {
  MethodPage program(FrictionMethod::Program);
  MethodPage code(FrictionMethod::Code);
  program.run(0, 0, nullptr, nullptr);
  code.run(0, 0, nullptr, nullptr);
  // The default section is category 0, material 0 and untouched fields, where the two methods give
  // different drops.
  EXPECT_EQ(program.page.pressureDropField().firstLine(), "503.819031");
  EXPECT_EQ(code.page.pressureDropField().firstLine(), "627.993444");
  EXPECT_EQ(code.page.frictionFormula(), flow::kRoughFriction);
}

TEST(HydraulicFrictionMethod, aChangedMethodTakesEffectAtTheNextCalculation) {
  MethodPage page(FrictionMethod::Program);
  page.run(0, 0, nullptr, nullptr);
  page.settings.method = FrictionMethod::Code;
  // Changing the setting recalculates nothing by itself; the old drop stays until calculate().
  EXPECT_EQ(page.page.pressureDropField().firstLine(), "503.819031");
  page.page.calculate();
  EXPECT_EQ(page.page.pressureDropField().firstLine(), "627.993444");
  EXPECT_FALSE(page.page.pressureDropField().hint().empty());
  page.settings.method = FrictionMethod::Program;
  page.page.calculate();
  // Each calculation adds its drop as a new first line, so the text reads newest first: this
  // program run, the code run, the first program run, then the initial 0.
  EXPECT_EQ(page.page.pressureDropField().plainText(), "503.819031\r\n627.993444\r\n503.819031\r\n0");
  EXPECT_TRUE(page.page.pressureDropField().hint().empty());
}

}  // namespace
}  // namespace gaspipe::test
