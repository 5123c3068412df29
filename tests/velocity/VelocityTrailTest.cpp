/*
 * Google Test checks of the calculation trail and report of the velocity page. The fixture gives
 * the page CalculationSettings with the Code friction method and a trail. run() puts material,
 * flow and diameter into the shared state, imports them and calculates. The record for
 * TrailPage::Velocity is then read back as a string of step kinds, or as formula steps by index,
 * and compared with the page's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "MemoryFileWriter.h"
#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/CalculationTrail.h"
#include "ui/RecordingMessageService.h"
#include "velocity/VelocityPage.h"

namespace gaspipe {
namespace {

struct VelocityTrail : ::testing::Test {
  CalculationTrail trail;
  CalculationSettings settings{FrictionMethod::Code, &trail};
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  VelocityPage page{state, services, &settings};

  void run(const char* material, const char* flow, const char* diameter) {
    state.material = Value::text(toCp1251(material));
    state.flow = Value::text(flow);
    state.standardDiameter = Value::text(diameter);
    page.importFromHydraulic();
    page.calculate();
  }
  const TrailCalculation& record() { return *trail.record(TrailPage::Velocity); }
  std::string kinds() {
    std::string out;
    // One letter per step, taken from "frsm" by the step's variant index, so "ffrfff" reads
    // indices 0, 0, 1, 0, 0, 0.
    for (const TrailStep& step : record().steps) out += "frsm"[step.index()];
    return out;
  }
  // at() throws on a missing step and std::get throws on a step that is not a FormulaStep; either
  // fails the test.
  const FormulaStep& formula(std::size_t index) { return std::get<FormulaStep>(record().steps.at(index)); }
};

TEST_F(VelocityTrail, polyethyleneByTheCodeWithItsRoughnessAndUnits) {
  run("Полиэтилен", "100", "20");
  // Velocity, Reynolds, regime, friction, pressure drop, specific loss.
  ASSERT_EQ(kinds(), "ffrfff");
  // Step 2 is the one regime step, the "r" in the kinds string.
  const FrictionChoice& choice = std::get<RegimeStep>(record().steps[2]).choice;
  ASSERT_TRUE(choice.code);
  EXPECT_EQ(choice.code->roughness, 0.0007);
  EXPECT_EQ(choice.code->regime, FrictionRegime::Rough);
  EXPECT_EQ(formula(3).arguments.at(1).value, 0.0007) << "the rough-wall formula read n";
  // The trail's rounded value, formatted, must equal what the field shows.
  EXPECT_EQ(formatReal(formula(4).rounded), page.pressureDropField().firstLine());
  EXPECT_EQ(fromCp1251(formula(5).result.unit), "Па/м") << "the unit of the hydraulic page's specific loss";
  EXPECT_EQ(formatReal(formula(5).rounded), page.specificLossField().firstLine());
}

TEST_F(VelocityTrail, zeroDiameterRecordsOnlyItsBox) {
  // Without run() the diameter is still 0, so calculating records only a message step and shows
  // one message.
  page.calculate();
  // No step runs on a diameter of 0.
  EXPECT_EQ(kinds(), "m");
  EXPECT_EQ(messages.messages().size(), 1u);
}

// The report names the code's method even without the trail, and writes the
// trail's numbers as the fields show them.
TEST_F(VelocityTrail, reportNamesTheMethodAndShowsTheTrailAsTheFieldsDo) {
  test::MemoryFileWriter files;
  services.files = &files;
  // This page is built after services.files is set, so its report has a file writer.
  VelocityPage printing{state, services, &settings};
  // The trail is taken away only after construction; the report must still name the method.
  settings.trail = nullptr;
  printing.startReport();
  printing.reportRun().runToEnd();
  ASSERT_EQ(files.contents.size(), 1u);
  EXPECT_NE(files.contents[0].find(toCp1251("Метод расчета – «по СП 42-101-2003»")), std::string::npos);

  settings.trail = &trail;
  state.flow = Value::text("1144");
  state.standardDiameter = Value::text("150");
  printing.importFromHydraulic();
  printing.calculate();
  printing.startReport();
  printing.reportRun().runToEnd();
  ASSERT_EQ(files.contents.size(), 2u);
  const std::string& report = files.contents[1];
  EXPECT_NE(report.find(toCp1251("= 17.98 м/сек")), std::string::npos);
  // The report prints the rounded figure, never the full-precision one.
  EXPECT_EQ(report.find("17.9825436935435"), std::string::npos) << "no fifteen digits";
}

}  // namespace
}  // namespace gaspipe
