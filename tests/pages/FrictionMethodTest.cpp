#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FlowClosedForm.h"
#include "HandedOverPipe.h"
#include "MethodPage.h"
#include "engine/Cp1251.h"
#include "hydraulic/HydraulicPage.h"
#include "pipeflow/FlowFormulas.h"
#include "velocity/VelocityPage.h"

namespace gaspipe::test {
namespace {

enum class OnPage { Hydraulic, Velocity };

struct MethodRow {
  const char* name;
  OnPage page;
  bool mediumHigh;
  int material;  // 0 steel, 1 polyethylene
  const char* loss;  // typed on the hydraulic page; null: as the page starts
  const char* flow;  // null: as the page starts
  const char* diameter;  // the pipe the velocity page takes over
  std::string_view formula;  // the code's friction formula
  friend void PrintTo(const MethodRow& row, std::ostream* out) { *out << row.name; }
};

// The hydraulic page: category and material chosen, loss and flow typed.
struct HydraulicMethodPage : MethodPage<HydraulicPage> {
  using MethodPage::MethodPage;
  // The program's friction reads the rounded Re here, the code's the unrounded.
  static constexpr bool kBothMethodsReadUnroundedReynolds = false;

  void run(const MethodRow& row) {
    page.categoryList().choose(row.mediumHigh ? 3 : 0);
    page.materialList().choose(row.material);
    if (row.loss) page.lossField().setText(row.loss);
    if (row.flow) page.flowField().setText(row.flow);
    page.calculate();
  }
  // What the friction method must leave as it is, besides velocity and Re.
  std::vector<Text> otherResults() {
    return {page.specificLossField().text(), page.designDiameterField().text(), page.standardDiameterField().text()};
  }
  double flow() { return page.flowField().value().toReal(); }
  double diameter() { return Value::text(page.standardDiameterField().text()).toReal(); }
  std::optional<Text> sharedPressureDrop() { return std::nullopt; }
};

// The velocity page on a pipe of the row's material, flow and diameter taken
// over from the hydraulic page.
struct VelocityMethodPage : MethodPage<VelocityPage> {
  using MethodPage::MethodPage;
  static constexpr bool kBothMethodsReadUnroundedReynolds = true;

  void run(const MethodRow& row) {
    if (row.mediumHigh) page.applyMode(PressureMode::MediumHigh);
    calculateHandedOverPipe(state, page, row.material == 1 ? "Полиэтилен" : "Сталь", row.flow, row.diameter);
    m_flow = std::stod(row.flow);
    m_diameter = std::stod(row.diameter);
  }
  std::vector<Text> otherResults() { return {page.specificLossField().plainText()}; }
  double flow() const { return m_flow; }
  double diameter() const { return m_diameter; }
  // The drop the report prints.
  std::optional<Text> sharedPressureDrop() { return state.pressureDrop.toText(); }

private:
  double m_flow = 0;
  double m_diameter = 0;
};

// The code method changes the friction factor and the pressure drop and
// nothing else: the regime's formula on the unrounded Re gives the closed form.
template <typename Fixture>
void checkOnlyFrictionAndPressureDropFollowTheCode(const MethodRow& row) {
  Fixture program(FrictionMethod::Program);
  Fixture code(FrictionMethod::Code);
  program.run(row);
  code.run(row);

  auto& p = program.page;
  auto& c = code.page;
  EXPECT_TRUE(code.messages.messages().empty());
  EXPECT_EQ(c.frictionFormula(), row.formula);
  EXPECT_EQ(code.otherResults(), program.otherResults());
  EXPECT_EQ(c.velocityField().plainText(), p.velocityField().plainText());
  EXPECT_EQ(c.velocityField().firstLineColour(), p.velocityField().firstLineColour());
  EXPECT_EQ(c.reynoldsField().plainText(), p.reynoldsField().plainText());
  EXPECT_EQ(c.reynoldsField().firstLineColour(), p.reynoldsField().firstLineColour());

  const double q = code.flow();
  const double d = code.diameter();
  const double n = row.material == 1 ? 0.0007 : 0.01;
  const double friction = closed::codeFriction(closed::reynolds(q, d), n, d);
  const double drop = row.mediumHigh ? closed::mediumHighPressureDrop(friction, q, 0.72, 41, d)
                                     : closed::lowPressureDrop(friction, q, 0.72, 41, d);
  const double shown = Value::text(c.pressureDropField().firstLine()).toReal();
  EXPECT_NEAR(shown, drop, 5.1e-7 + 1e-12 * drop);
  // On smooth walls the code takes the program's formulas, only on the
  // unrounded Re: where the program reads it unrounded too the drops agree,
  // elsewhere they may agree to the last shown digit.
  const bool smooth = row.formula == flow::kBlasiusFriction || row.formula == flow::kTurbulentFriction;
  if (!smooth) {
    EXPECT_NE(c.pressureDropField().firstLine(), p.pressureDropField().firstLine());
  } else if (Fixture::kBothMethodsReadUnroundedReynolds) {
    EXPECT_EQ(c.pressureDropField().firstLine(), p.pressureDropField().firstLine());
  }
  if (const std::optional<Text> shared = code.sharedPressureDrop()) {
    EXPECT_EQ(*shared, c.pressureDropField().firstLine());
  }

  // The method is named in the hint of the code's drop only (a line on the
  // excess over the permissible loss may follow).
  const std::string method = "Рассчитано по СП 42-101-2003: коэффициент трения по режиму течения и шероховатости труб";
  EXPECT_EQ(fromCp1251(c.pressureDropField().hint()).substr(0, method.size()), method);
  EXPECT_EQ(fromCp1251(p.pressureDropField().hint()).find(method), std::string::npos);
}

class CodeMethod : public ::testing::TestWithParam<MethodRow> {};

TEST_P(CodeMethod, onlyFrictionAndPressureDropFollowTheCode) {
  if (GetParam().page == OnPage::Hydraulic) {
    checkOnlyFrictionAndPressureDropFollowTheCode<HydraulicMethodPage>(GetParam());
  } else {
    checkOnlyFrictionAndPressureDropFollowTheCode<VelocityMethodPage>(GetParam());
  }
}

constexpr OnPage H = OnPage::Hydraulic;
constexpr OnPage V = OnPage::Velocity;

// On the velocity page Re = flow / d * 24413.79 with d in mm.
INSTANTIATE_TEST_SUITE_P(
    BothPages, CodeMethod,
    ::testing::Values(
        MethodRow{"HydraulicSteelLaminar", H, false, 0, nullptr, "1", nullptr, flow::kLaminarFriction},
        MethodRow{"HydraulicPolyethyleneLaminar", H, false, 1, nullptr, "1", nullptr, flow::kLaminarFriction},
        MethodRow{"HydraulicSteelCritical", H, false, 0, nullptr, "2", nullptr, flow::kCriticalFriction},
        MethodRow{"HydraulicPolyethyleneCritical", H, false, 1, nullptr, "2", nullptr, flow::kCriticalFriction},
        MethodRow{"HydraulicSteelSmooth", H, false, 0, "10", "30", nullptr, flow::kBlasiusFriction},
        MethodRow{"HydraulicPolyethyleneSmooth", H, false, 1, nullptr, "100", nullptr, flow::kBlasiusFriction},
        MethodRow{"HydraulicPolyethyleneSmoothAbove100000", H, false, 1, nullptr, "400", nullptr,
                  flow::kTurbulentFriction},
        MethodRow{"HydraulicSteelRough", H, false, 0, nullptr, "3", nullptr, flow::kRoughFriction},
        MethodRow{"HydraulicSteelRoughMediumHigh", H, true, 0, nullptr, nullptr, nullptr, flow::kRoughFriction},
        MethodRow{"HydraulicPolyethyleneRoughMediumHigh", H, true, 1, nullptr, nullptr, nullptr,
                  flow::kRoughFriction},
        MethodRow{"VelocitySteelLaminar", V, false, 0, nullptr, "1", "16", flow::kLaminarFriction},
        MethodRow{"VelocityPolyethyleneLaminar", V, false, 1, nullptr, "1", "20", flow::kLaminarFriction},
        MethodRow{"VelocitySteelCritical", V, false, 0, nullptr, "2", "16", flow::kCriticalFriction},
        MethodRow{"VelocityPolyethyleneCritical", V, false, 1, nullptr, "2", "20", flow::kCriticalFriction},
        MethodRow{"VelocitySteelSmooth", V, false, 0, nullptr, "30", "65", flow::kBlasiusFriction},
        MethodRow{"VelocityPolyethyleneSmooth", V, false, 1, nullptr, "100", "40", flow::kBlasiusFriction},
        MethodRow{"VelocityPolyethyleneSmoothAbove100000", V, false, 1, nullptr, "400", "63",
                  flow::kTurbulentFriction},
        MethodRow{"VelocitySteelRough", V, false, 0, nullptr, "3", "16", flow::kRoughFriction},
        MethodRow{"VelocityPolyethyleneRough", V, false, 1, nullptr, "100", "20", flow::kRoughFriction},
        MethodRow{"VelocitySteelRoughMediumHigh", V, true, 0, nullptr, "1144", "32", flow::kRoughFriction}),
    [](const ::testing::TestParamInfo<MethodRow>& info) { return std::string(info.param.name); });

struct DefaultSectionRow {
  MethodRow section;
  const char* programDrop;
  const char* codeDrop;
  friend void PrintTo(const DefaultSectionRow& row, std::ostream* out) { *out << row.section.name; }
};

template <typename Fixture>
void checkDefaultSteelSection(const DefaultSectionRow& row) {
  Fixture program(FrictionMethod::Program);
  Fixture code(FrictionMethod::Code);
  program.run(row.section);
  code.run(row.section);
  EXPECT_EQ(program.page.pressureDropField().firstLine(), row.programDrop);
  EXPECT_EQ(code.page.pressureDropField().firstLine(), row.codeDrop);
  EXPECT_EQ(code.page.frictionFormula(), row.section.formula);
}

class DefaultSteelSection : public ::testing::TestWithParam<DefaultSectionRow> {};

TEST_P(DefaultSteelSection, byBothMethods) {
  if (GetParam().section.page == OnPage::Hydraulic) {
    checkDefaultSteelSection<HydraulicMethodPage>(GetParam());
  } else {
    checkDefaultSteelSection<VelocityMethodPage>(GetParam());
  }
}

// The default steel section, 1144 nm3/h on the 150 mm pipe the hydraulic page
// picks. The velocity page reads the unrounded Re under both methods, so the
// program's own figure differs from the hydraulic page's in the last digit.
const MethodRow kHydraulicDefault{"Hydraulic", H, false, 0, nullptr, nullptr, nullptr, flow::kRoughFriction};
const MethodRow kVelocityDefault{"Velocity", V, false, 0, nullptr, "1144", "150", flow::kRoughFriction};

INSTANTIATE_TEST_SUITE_P(BothPages, DefaultSteelSection,
                         ::testing::Values(DefaultSectionRow{kHydraulicDefault, "503.819031", "627.993444"},
                                           DefaultSectionRow{kVelocityDefault, "503.81903", "627.993444"}),
                         [](const ::testing::TestParamInfo<DefaultSectionRow>& info) {
                           return std::string(info.param.section.name);
                         });

TEST(HydraulicFrictionMethod, aChangedMethodTakesEffectAtTheNextCalculation) {
  HydraulicMethodPage page(FrictionMethod::Program);
  page.run(kHydraulicDefault);
  page.settings.method = FrictionMethod::Code;
  EXPECT_EQ(page.page.pressureDropField().firstLine(), "503.819031");
  page.page.calculate();
  EXPECT_EQ(page.page.pressureDropField().firstLine(), "627.993444");
  EXPECT_FALSE(page.page.pressureDropField().hint().empty());
  page.settings.method = FrictionMethod::Program;
  page.page.calculate();
  EXPECT_EQ(page.page.pressureDropField().plainText(), "503.819031\r\n627.993444\r\n503.819031\r\n0");
  EXPECT_TRUE(page.page.pressureDropField().hint().empty());
}

}  // namespace
}  // namespace gaspipe::test
