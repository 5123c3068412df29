/*
 * Runs whole Program instances over the fake platform, whose splash switch and recording message
 * service the tests set up and read. Start reads the switch, writes a value back and either runs
 * the splash or makes the main window opaque at once. Further tests cover a failed switch write,
 * how a calculation's results pass between the two pages, an emptied flow field and the menu.
 * Others check that closing stops delivery between pages and that reset returns a used program to
 * the state of a freshly built one, compared through windowState. A last test checks the line
 * layout of the help text.
 */
#include "shell/Program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Cp1251.h"
#include "resources/Resources.h"
#include "FakePlatform.h"

namespace gaspipe {
namespace {

// A whole program instance over the fake platform; stored is what the splash
// switch holds at start.
class ProgramTest : public ::testing::Test, public test::FakePlatform {
protected:
  // The switch is replaced before any Program is built, so every program in the test reads this
  // stored value; by default it is "1".
  explicit ProgramTest(std::optional<Text> stored = Text("1")) { splashSwitch = MemorySettingValue(std::move(stored)); }
};

struct StartCase {
  const char* name;
  std::optional<Text> stored;
  bool splashRuns;
};

class ProgramStartTest : public ProgramTest, public ::testing::WithParamInterface<StartCase> {
protected:
  // GetParam is already usable in the constructor, so each case's stored value reaches the switch
  // before the test body runs.
  ProgramStartTest() : ProgramTest(GetParam().stored) {}
};

TEST_P(ProgramStartTest, switchDecidesBetweenSplashAndOpaqueWindow) {
  const StartCase& c = GetParam();
  Program program(services);
  // Building alone leaves the main window fully transparent and does not touch the switch.
  EXPECT_EQ(program.mainWindow().opacity(), 0);
  EXPECT_TRUE(splashSwitch.writes().empty()) << "nothing is read or written while building";

  program.start();
  // Start writes exactly one value: "0" when the splash runs, which happens only for a stored "0",
  // and "1" for a missing, empty or other value.
  EXPECT_EQ(splashSwitch.writes(), std::vector<Text>{c.splashRuns ? "0" : "1"});
  EXPECT_EQ(program.settings().isChecked(), !c.splashRuns);
  EXPECT_EQ(program.splash().timer().isRunning(), c.splashRuns);
  EXPECT_EQ(program.mainWindow().opacity(), c.splashRuns ? 0 : 255);

  int ticks = 0;
  // The timer is stepped by hand; the cap of 10000 ticks ends the loop if the timer never stops.
  while (program.splash().timer().isRunning() && ticks < 10000) {
    program.splash().timer().tick();
    ++ticks;
  }
  // A running splash stops after 350 ticks; when the splash does not run, its timer never starts.
  EXPECT_EQ(ticks, c.splashRuns ? 7 * 50 : 0);
  // Either way the main window ends opaque, and the splash is hidden only if it ran.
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
  // The start must still finish: exactly one message is reported and the window becomes opaque.
  splashSwitch.setFailWrites(true);
  Program program(services);
  program.start();
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text, toCp1251("Не удалось произвести запись в реестр"));
  EXPECT_EQ(program.mainWindow().opacity(), 255);
}

TEST_F(ProgramTest, calculateOnFirstTabCarriesTheStandardDiameterToTheVelocityPage) {
  Program program(services);
  program.start();
  program.hydraulicPage().categoryList().choose(0);
  program.hydraulicPage().materialList().choose(0);
  program.mainWindow().clickCalculate();
  // The program's section keeps the standard diameter from the first tab, and the velocity page's
  // diameter field shows that value as text.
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
  Program program(services);
  program.start();
  program.hydraulicPage().categoryList().choose(3);
  program.hydraulicPage().materialList().choose(c.material);
  program.mainWindow().clickCalculate();
  // The second click, on tab 1, calculates the velocity page with the diameter imported by the
  // first click.
  program.mainWindow().selectTab(1);
  program.mainWindow().clickCalculate();
  EXPECT_EQ(program.hydraulicPage().pressureDropField().firstLine(), c.pressureDrop);
  EXPECT_EQ(program.velocityPage().pressureDropField().firstLine(), c.pressureDrop);
  // The colour depends only on the material: black for steel and red for polyethylene, the same on
  // both pages.
  EXPECT_EQ(program.hydraulicPage().pressureDropField().firstLineColour(), c.colour);
  EXPECT_EQ(program.velocityPage().pressureDropField().firstLineColour(), c.colour);
  // The hydraulic page shows the specific loss as plain text, while the velocity page shows it as
  // the first line of a multi-line field.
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
  Program program(services);
  program.start();
  HydraulicPage& hydraulic = program.hydraulicPage();
  hydraulic.categoryList().choose(0);
  hydraulic.materialList().choose(0);
  // Messages are cleared just before the click so that only what the click itself reports is
  // counted.
  hydraulic.flowField().edit("", 0);
  messages.clear();
  program.mainWindow().clickCalculate();
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("ОШИБКА!"));
  EXPECT_EQ(hydraulic.designDiameterField().text(), "");
  EXPECT_EQ(hydraulic.velocityField().firstLine(), "");
  // After the failed click the field shows 1144 again, the last flow handed back by the velocity
  // page.
  EXPECT_EQ(hydraulic.flowField().text(), "1144");

  messages.clear();
  // The next click uses that restored flow and succeeds without a message.
  program.mainWindow().clickCalculate();
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(hydraulic.velocityField().firstLine(), "17.98");
}

TEST_F(ProgramTest, menuShowsEachWindowItsText) {
  Program program(services);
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
  // Writing "0" before the program is built makes the splash run, so the check after close finds a
  // timer that was started.
  splashSwitch.write("0");
  Program program(services);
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
// What the windows of a program show outside the two pages' results.
std::string windowState(Program& p) {
  std::string s;
  // Each entry becomes "name=value "; booleans print as 0 or 1, so a single string comparison
  // covers the whole state and a failure shows every value.
  const auto put = [&s](const char* name, int value) { s += std::string(name) + '=' + std::to_string(value) + ' '; };
  put("tab", p.mainWindow().selectedTab());
  put("opacity", p.mainWindow().opacity());
  put("running", p.mainWindow().isRunning());
  put("help", p.help().isVisible());
  put("licence", p.licence().isVisible());
  put("settings", p.settings().isVisible());
  put("splashBox", p.settings().isChecked());
  put("codeBox", p.settings().isCodeMethodChecked());
  put("trailBox", p.settings().isReportTrailChecked());
  put("catalogueBox", p.settings().isCatalogueSizesChecked());
  put("method", static_cast<int>(p.frictionMethod()));
  put("trail", p.isTrailOn());
  put("catalogue", p.calculationSettings().catalogueSizes);
  put("splashIndex", p.splash().index());
  put("splashTimer", p.splash().timer().isRunning());
  put("splashHidden", p.splash().isHidden());
  put("letterSize", p.splash().letterSize());
  put("category", p.hydraulicPage().categoryList().index());
  put("pressureOn", p.hydraulicPage().pressureField().isEnabled());
  put("velocityPressureOn", p.velocityPage().pressureField().isEnabled());
  put("blink", p.hydraulicPage().blinkTimer().isRunning());
  put("progress", p.velocityPage().progressBar().position());
  put("reportRunning", p.velocityPage().reportRun().isRunning());
  // Captions are stored in CP1251 and are converted back before they are appended.
  s += fromCp1251(p.hydraulicPage().lossLabel().caption()) + ' ';
  s += fromCp1251(p.velocityPage().pressureDropCaption().caption()) + ' ';
  for (std::string_view formula : {p.hydraulicPage().velocityFormula(), p.hydraulicPage().frictionFormula(),
                                   p.velocityPage().velocityFormula(), p.velocityPage().frictionFormula()})
    s += std::string(formula) + ' ';
  return s;
}

class ProgramResetTest : public ProgramTest {
protected:
  // Stored "0" makes the splash run. The used program's start writes "0" back, so both programs
  // and the second start read the same value.
  ProgramResetTest() : ProgramTest(Text("0")) {}
};

TEST_F(ProgramResetTest, resetProgramStartsAsAFreshOne) {
  // The used program changes every value that windowState reads before it is reset.
  Program used(services);
  used.start();
  used.splash().timer().tick();
  for (MenuItem item : {MenuItem::About, MenuItem::Licence, MenuItem::Settings}) used.mainWindow().chooseMenu(item);
  used.settings().clickCodeMethod();
  used.settings().clickReportTrail();
  used.settings().clickCatalogueSizes();
  used.hydraulicPage().categoryList().choose(3);
  used.hydraulicPage().materialList().choose(0);
  used.mainWindow().clickCalculate();
  used.mainWindow().selectTab(1);
  used.mainWindow().clickCalculate();
  used.velocityPage().print();
  used.velocityPage().reportRun().timer().tick();
  used.mainWindow().setOpacity(MainWindowModel::kOpaque);

  used.reset();
  Program fresh(services);
  // The states are compared both before and after start, so reset must also undo what start itself
  // sets.
  EXPECT_EQ(windowState(used), windowState(fresh)) << "before start";
  used.start();
  fresh.start();
  EXPECT_EQ(windowState(used), windowState(fresh)) << "after start";
}

TEST(HelpTextTest, hasTwentyLinesWithEmptySeventeenth) {
  const std::string_view text = resources::helpText();
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Splits on CR LF. The piece after the last separator is added afterwards, so a text that ends
  // in CR LF would get an empty 21st line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], toCp1251("     Программа предназначена для расчета диаметра газопровода участка газовой сети."));
  EXPECT_EQ(lines[1], toCp1251("                                  ОБЩИЕ ПОНЯТИЯ"));
  // Index 16 is the seventeenth line.
  EXPECT_TRUE(lines[16].empty());
  EXPECT_EQ(text.find('\0'), std::string_view::npos);
  // The first line feed must be the one inside the first CR LF, so no bare line feed comes before
  // it.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "no bare line feed before the first CR LF";
}

}  // namespace
}  // namespace gaspipe
