/*
 * Tests the main window's model. The model routes what each page tells to the other page, runs the
 * calculation of the selected tab, raises the buttons on tab changes, and follows the settings and
 * splash pages at start to set the window's opacity. Every page is a recording fake that writes
 * into one shared log, and the model's own callbacks write there too, so each test compares the
 * complete order of events. Outputs pass between pages only between start and close. Most tests
 * therefore begin with startQuietly, which drops what start itself logged.
 */
#include "shell/MainWindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/RecordingPage.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe {
namespace {

using Log = std::vector<std::string>;

// The main window over recording pages; buttons and opacity land in the same
// log as the page inputs, so the order of everything is checked at once.
class MainWindowModelTest : public ::testing::Test {
protected:
  // Attaches the six recording pages. The callbacks record button raises, opacity and the network
  // window in the exact words the expected logs use.
  MainWindowModelTest() {
    model.attach({hydraulic, velocity, settings, splash, help, licence});
    model.onBringToFront = [this](ShellButton b) {
      log.push_back(b == ShellButton::Calculate ? "button calculate" : "button site");
    };
    model.onOpacityChanged = [this](int o) { log.push_back("opacity " + std::to_string(o)); };
    model.onOpenNetwork = [this] { log.push_back("network window"); };
  }

  // Starts the model and discards its start entries (the two button raises and the settings
  // query), so a test sees only what follows.
  void startQuietly() {
    model.start();
    log.clear();
  }

  // Maps a node of the routing table to its recording page. Any node not listed, including the two
  // calculation pages, falls through to the licence page.
  RecordingPage& node(Node n) {
    switch (n) {
      case Node::Settings: return settings;
      case Node::Splash: return splash;
      case Node::Help: return help;
      default: return licence;
    }
  }

  // The log is declared before the pages that keep a reference to it, since members are built in
  // declaration order.
  Log log;
  RecordingHydraulicPage hydraulic{log};
  RecordingVelocityPage velocity{log};
  RecordingPage settings{"settings", log};
  RecordingPage splash{"splash", log};
  RecordingPage help{"help", log};
  RecordingPage licence{"licence", log};
  RecordingShellOpener opener;
  // The model gets only the shell opener here; the pages arrive through attach in the constructor.
  MainWindowModel model{&opener};
};

TEST_F(MainWindowModelTest, startBringsButtonsForwardThenAsksSettings) {
  model.start();
  // Start raises both buttons and then sends input 0 to the settings page. With no answer, the
  // window stays fully transparent.
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0"}));
  EXPECT_EQ(model.opacity(), 0);
}

TEST_F(MainWindowModelTest, opaqueAtOnceWhenSettingsSayNoSplash) {
  // The settings page answers its input 0 with output 1, which the model turns into full opacity
  // at once.
  settings.reactTo(0, {1});
  model.start();
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0", "opacity 255"}));
  EXPECT_EQ(model.opacity(), 255);
}

TEST_F(MainWindowModelTest, splashRunsWhenSettingsSaySplashAndItsEndMakesOpaque) {
  // Output 0 from settings makes the model send input 0 to the splash. Opacity reaches 255 only
  // when the splash emits its own output 0.
  settings.reactTo(0, {0});
  model.start();
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0", "splash 0"}));
  EXPECT_EQ(model.opacity(), 0);
  splash.emit(0, Value());
  EXPECT_EQ(model.opacity(), 255);
}

// What each page tells reaches the other page only between start and close.
TEST_F(MainWindowModelTest, outputsReachNoOneBeforeStartAndAfterClose) {
  // Before start and after close, a page's callback may be unset, so each is called only when
  // present.
  const auto tell = [this] {
    if (hydraulic.onPressureModeChosen) hydraulic.onPressureModeChosen(PressureMode::Low);
    if (velocity.onPrintRequest) velocity.onPrintRequest();
  };
  tell();
  EXPECT_TRUE(log.empty());
  startQuietly();
  tell();
  // The print request recalculates the hydraulic page before the velocity report.
  EXPECT_EQ(log, (Log{"velocity low", "hydraulic calculate", "velocity report"}));
  log.clear();
  model.close();
  tell();
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowModelTest, calculateOnFirstTabRunsHydraulicThenImport) {
  startQuietly();
  model.clickCalculate();
  // On the first tab, the hydraulic calculation runs first and the velocity page then imports its
  // results.
  EXPECT_EQ(log, (Log{"hydraulic calculate", "velocity import"}));
}

TEST_F(MainWindowModelTest, calculateFollowsTabReadAtClickTime) {
  startQuietly();
  // The tab switch logs a page raise and two button raises, which are cleared so that only the
  // click's effect remains.
  model.selectTab(1);
  log.clear();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"velocity calculate"}));
  log.clear();
  model.selectTab(0);
  log.clear();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"hydraulic calculate", "velocity import"}));
}

TEST_F(MainWindowModelTest, hydraulicChainFinishesBeforeImport) {
  // The calculation may tell the velocity page a pressure mode on the way;
  // the velocity page receives it before it imports the results.
  hydraulic.onCalculate = [this] { hydraulic.onPressureModeChosen(PressureMode::MediumHigh); };
  startQuietly();
  model.clickCalculate();
  // The mode set during the calculation is forwarded at once, ahead of the import that follows the
  // calculation.
  EXPECT_EQ(log, (Log{"hydraulic calculate", "velocity mediumHigh", "velocity import"}));
}

TEST_F(MainWindowModelTest, tabChangeBringsPageThenBothButtonsForward) {
  startQuietly();
  model.selectTab(1);
  EXPECT_EQ(log, (Log{"velocity front", "button calculate", "button site"}));
  log.clear();
  model.selectTab(1);
  EXPECT_TRUE(log.empty()) << "the tab already selected raises no change";
  model.selectTab(0);
  EXPECT_EQ(log, (Log{"hydraulic front", "button calculate", "button site"}));
  EXPECT_EQ(model.selectedTab(), 0);
}

TEST_F(MainWindowModelTest, tabOtherThanTheTwoPagesDoesNothingButCountsAsNotFirst) {
  startQuietly();
  // Index 2 matches no page, so nothing is raised. The calculation still takes the velocity
  // branch, because only index 0 counts as the first tab.
  model.selectTab(2);
  EXPECT_TRUE(log.empty());
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"velocity calculate"}));
}

TEST_F(MainWindowModelTest, siteButtonOpensDevelopersAddressOnly) {
  startQuietly();
  model.clickSite();
  // Only the site address constant reaches the opener, and no page hears of the click.
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{MainWindowModel::kSiteAddress}));
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowModelTest, printRequestRecalculatesBeforeReportEvenThroughNestedChains) {
  // The recalculation tells the velocity page a pressure mode on its way:
  // that reaches the velocity page before the report starts.
  hydraulic.onCalculate = [this] { hydraulic.onPressureModeChosen(PressureMode::Low); };
  startQuietly();
  velocity.onPrintRequest();
  EXPECT_EQ(log, (Log{"hydraulic calculate", "velocity low", "velocity report"}));
}

// Each value a page tells reaches the other page's field as it was told.
TEST_F(MainWindowModelTest, pagesPassTheirValuesToEachOther) {
  startQuietly();
  hydraulic.onAveragePressure(Value::text("0.6"));
  velocity.onFlowChanged(Value::text("2500.5"));
  hydraulic.onPressureModeChosen(PressureMode::MediumHigh);
  // Each value reaches the other page as the same text, in the order it was told.
  EXPECT_EQ(log, (Log{"velocity pressure=0.6", "hydraulic flow=2500.5", "velocity mediumHigh"}));
}

// One routing row: the sender, its output number (a menu item index when the sender is
// Node::Menu), and the complete log it must produce.
struct RouteCase {
  const char* name;
  Node from;  // Node::Menu stands for a menu choice
  int output;
  Log expected;
};

// A log entry of a routed input that carried the text "v".
template <typename Port>
std::string reached(const char* node, Port input) {
  // A port numbered n of the splash page gives "splash n=v".
  return std::string(node) + " " + std::to_string(portNumber(input)) + "=v";
}

class RoutingTest : public MainWindowModelTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RoutingTest, outputReachesItsTargetsInOrderWithTheValue) {
  const RouteCase& c = GetParam();
  startQuietly();
  // Menu rows pass the number as a MenuItem, including -1 and 4, which lie outside the four items
  // and must log nothing.
  if (c.from == Node::Menu) {
    model.chooseMenu(static_cast<MenuItem>(c.output));
  } else {
    node(c.from).emit(c.output, Value::text("v"));
  }
  EXPECT_EQ(log, c.expected);
}

// Turns the port numbers of the different output and menu enums into plain ints for the table.
constexpr int out(auto port) { return portNumber(port); }

// Settings' splash-on advances the splash with the value. Splash-off and the splash's end make the
// window opaque. The four menu items open help, licence, settings (with input 1, unlike start's 0)
// and the network window.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutingTest,
    ::testing::Values(
        RouteCase{"splashOn", Node::Settings, out(SettingsOutput::SplashOn), {reached("splash", SplashInput::Advance)}},
        RouteCase{"splashOff", Node::Settings, out(SettingsOutput::SplashOff), {"opacity 255"}},
        RouteCase{"splashFinished", Node::Splash, out(SplashOutput::Finished), {"opacity 255"}},
        RouteCase{"menuHelp", Node::Menu, out(MenuItem::About), {"help 0"}},
        RouteCase{"menuLicence", Node::Menu, out(MenuItem::Licence), {"licence 0"}},
        RouteCase{"menuSettings", Node::Menu, out(MenuItem::Settings), {"settings 1"}},
        RouteCase{"menuNetwork", Node::Menu, out(MenuItem::Network), {"network window"}},
        RouteCase{"menuOutOfRange", Node::Menu, 4, {}},
        RouteCase{"menuNegative", Node::Menu, -1, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
