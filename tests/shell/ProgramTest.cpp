#include "shell/Program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Cp1251.h"
#include "resources/Resources.h"
#include "FixedClock.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe {
namespace {

// A whole program instance over recording services.
class ProgramTest : public ::testing::Test {
protected:
  explicit ProgramTest(std::optional<Text> stored = Text("1")) : splashSwitch(std::move(stored)) {}

  PlatformServices services() {
    PlatformServices s;
    s.messages = &messages;
    s.splashSwitch = &splashSwitch;
    s.shell = &opener;
    s.clock = &clock;
    return s;
  }

  RecordingMessageService messages;
  MemorySettingValue splashSwitch;
  RecordingShellOpener opener;
  FixedClock clock{LocalDate{1, 2, 2024}};
};

struct StartCase {
  const char* name;
  std::optional<Text> stored;
  bool splashRuns;
};

class ProgramStartTest : public ProgramTest, public ::testing::WithParamInterface<StartCase> {
protected:
  ProgramStartTest() : ProgramTest(GetParam().stored) {}
};

TEST_P(ProgramStartTest, switchDecidesBetweenSplashAndOpaqueWindow) {
  const StartCase& c = GetParam();
  Program program(services());
  EXPECT_EQ(program.mainWindow().opacity(), 0);
  EXPECT_TRUE(splashSwitch.writes().empty()) << "nothing is read or written while building";

  program.start();
  EXPECT_EQ(splashSwitch.writes(), std::vector<Text>{c.splashRuns ? "0" : "1"});
  EXPECT_EQ(program.settings().isChecked(), !c.splashRuns);
  EXPECT_EQ(program.splash().timer().isRunning(), c.splashRuns);
  EXPECT_EQ(program.mainWindow().opacity(), c.splashRuns ? 0 : 255);

  int ticks = 0;
  while (program.splash().timer().isRunning() && ticks < 10000) {
    program.splash().timer().tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, c.splashRuns ? 7 * 50 : 0);
  EXPECT_EQ(program.mainWindow().opacity(), 255);
  EXPECT_EQ(program.splash().isHidden(), c.splashRuns);
  EXPECT_FALSE(program.settings().isVisible());
  EXPECT_FALSE(program.help().isVisible());
  EXPECT_FALSE(program.licence().isVisible());
  EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Switch, ProgramStartTest,
    ::testing::Values(StartCase{"missing", std::nullopt, false}, StartCase{"off", Text("1"), false},
                      StartCase{"on", Text("0"), true}, StartCase{"empty", Text(""), false},
                      StartCase{"otherText", Text("abc"), false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, failedSwitchWriteIsReportedAndStartGoesOn) {
  splashSwitch.setFailWrites(true);
  Program program(services());
  program.start();
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text, toCp1251("Не удалось произвести запись в реестр"));
  EXPECT_EQ(program.mainWindow().opacity(), 255);
}

TEST_F(ProgramTest, calculateOnFirstTabCarriesTheStandardDiameterToTheVelocityPage) {
  Program program(services());
  program.start();
  program.hydraulicPage().categoryList().choose(0);
  program.hydraulicPage().materialList().choose(0);
  program.mainWindow().clickCalculate();
  const Value diameter = program.section().standardDiameter;
  ASSERT_FALSE(diameter.isNull());
  EXPECT_EQ(program.velocityPage().diameterField().text(), diameter.toText());
}

// At medium and high pressure both pages compute the pressure drop with the
// atmospheric pressure 0.101325 MPa as factor, so the velocity page confirms
// the figure of the hydraulic page for the imported diameter, its colour
// against the budget 2 * 0.325 * 0.18 MPa2, and the specific loss in MPa/m
// the diameter was sized from.
struct MediumHighDropCase {
  const char* name;
  int material;
  const char* pressureDrop;
  ColourValue colour;
};

class MediumHighDropTest : public ProgramTest, public ::testing::WithParamInterface<MediumHighDropCase> {};

TEST_P(MediumHighDropTest, bothPagesGiveTheSamePressureDrop) {
  const MediumHighDropCase& c = GetParam();
  Program program(services());
  program.start();
  program.hydraulicPage().categoryList().choose(3);
  program.hydraulicPage().materialList().choose(c.material);
  program.mainWindow().clickCalculate();
  program.mainWindow().selectTab(1);
  program.mainWindow().clickCalculate();
  EXPECT_EQ(program.hydraulicPage().pressureDropField().firstLine(), c.pressureDrop);
  EXPECT_EQ(program.velocityPage().pressureDropField().firstLine(), c.pressureDrop);
  EXPECT_EQ(program.hydraulicPage().pressureDropField().firstLineColour(), c.colour);
  EXPECT_EQ(program.velocityPage().pressureDropField().firstLineColour(), c.colour);
  EXPECT_EQ(program.hydraulicPage().specificLossField().text(), "0.003991");
  EXPECT_EQ(program.velocityPage().specificLossField().firstLine(), "0.003991");
  EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Materials, MediumHighDropTest,
                         ::testing::Values(MediumHighDropCase{"steel", 0, "0.064996", kBlack},
                                           MediumHighDropCase{"polyethylene", 1, "0.190797", kRed}),
                         [](const ::testing::TestParamInfo<MediumHighDropCase>& info) {
                           return std::string(info.param.name);
                         });

// A flow field the user emptied is no flow: the click says so and shows no
// results. The velocity page then hands back the last flow, which the field
// shows and the next click uses.
TEST_F(ProgramTest, anEmptiedFlowFieldIsNotCalculatedWith) {
  Program program(services());
  program.start();
  HydraulicPage& hydraulic = program.hydraulicPage();
  hydraulic.categoryList().choose(0);
  hydraulic.materialList().choose(0);
  hydraulic.flowField().edit("", 0);
  messages.clear();
  program.mainWindow().clickCalculate();
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("ОШИБКА!"));
  EXPECT_EQ(hydraulic.designDiameterField().text(), "");
  EXPECT_EQ(hydraulic.velocityField().firstLine(), "");
  EXPECT_EQ(hydraulic.flowField().text(), "1144");

  messages.clear();
  program.mainWindow().clickCalculate();
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(hydraulic.velocityField().firstLine(), "17.98");
}

TEST_F(ProgramTest, menuShowsEachWindowItsText) {
  Program program(services());
  program.start();
  program.mainWindow().chooseMenu(MenuItem::About);
  program.mainWindow().chooseMenu(MenuItem::Licence);
  program.mainWindow().chooseMenu(MenuItem::Settings);
  EXPECT_TRUE(program.help().isVisible());
  EXPECT_TRUE(program.licence().isVisible());
  EXPECT_TRUE(program.settings().isVisible());
  EXPECT_EQ(program.help().caption(), toCp1251("Помощь"));
  EXPECT_EQ(program.help().text(), resources::helpText());
  EXPECT_EQ(program.licence().caption(), toCp1251("Лицензионное соглашение"));
  EXPECT_EQ(program.licence().text(), resources::licenceText());
}

TEST_F(ProgramTest, closingHidesTheChildWindowsAndStopsDelivery) {
  splashSwitch.write("0");
  Program program(services());
  program.start();
  program.mainWindow().chooseMenu(MenuItem::About);
  // A flow set on the velocity page reaches the hydraulic page while running...
  program.velocityPage().flowField().setText("77");
  EXPECT_EQ(program.hydraulicPage().flowField().text(), "77");
  program.close();
  EXPECT_FALSE(program.help().isVisible());
  EXPECT_FALSE(program.splash().timer().isRunning());
  // ...and no longer once the window is closing.
  program.velocityPage().flowField().setText("88");
  EXPECT_EQ(program.hydraulicPage().flowField().text(), "77");
}

// The help text is 20 lines with CR LF; the opening line and the empty 17th
// line are part of its layout.
TEST(HelpTextTest, hasTwentyLinesWithEmptySeventeenth) {
  const std::string_view text = resources::helpText();
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], toCp1251("     Программа предназначена для расчета диаметра газопровода участка газовой сети."));
  EXPECT_EQ(lines[1], toCp1251("                                  ОБЩИЕ ПОНЯТИЯ"));
  EXPECT_TRUE(lines[16].empty());
  EXPECT_EQ(text.find('\0'), std::string_view::npos);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "no bare line feed before the first CR LF";
}

}  // namespace
}  // namespace gaspipe
