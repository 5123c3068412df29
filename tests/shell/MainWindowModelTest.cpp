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
  MainWindowModelTest() {
    model.attach({hydraulic, velocity, settings, splash, help, licence});
    model.onBringToFront = [this](ShellButton b) {
      log.push_back(b == ShellButton::Calculate ? "button calculate" : "button site");
    };
    model.onOpacityChanged = [this](int o) { log.push_back("opacity " + std::to_string(o)); };
    model.onOpenNetwork = [this] { log.push_back("network window"); };
  }

  void startQuietly() {
    model.start();
    log.clear();
  }

  RecordingPage& node(Node n) {
    switch (n) {
      case Node::Hydraulic: return hydraulic;
      case Node::Velocity: return velocity;
      case Node::Settings: return settings;
      case Node::Splash: return splash;
      case Node::Help: return help;
      default: return licence;
    }
  }

  Log log;
  RecordingPage hydraulic{"hydraulic", log};
  RecordingPage velocity{"velocity", log};
  RecordingPage settings{"settings", log};
  RecordingPage splash{"splash", log};
  RecordingPage help{"help", log};
  RecordingPage licence{"licence", log};
  RecordingShellOpener opener;
  MainWindowModel model{&opener};
};

TEST_F(MainWindowModelTest, startBringsButtonsForwardThenAsksSettings) {
  model.start();
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0"}));
  EXPECT_EQ(model.opacity(), 0);
}

TEST_F(MainWindowModelTest, opaqueAtOnceWhenSettingsSayNoSplash) {
  settings.reactTo(0, {1});
  model.start();
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0", "opacity 255"}));
  EXPECT_EQ(model.opacity(), 255);
}

TEST_F(MainWindowModelTest, splashRunsWhenSettingsSaySplashAndItsEndMakesOpaque) {
  settings.reactTo(0, {0});
  model.start();
  EXPECT_EQ(log, (Log{"button calculate", "button site", "settings 0", "splash 0"}));
  EXPECT_EQ(model.opacity(), 0);
  splash.emit(0, Value());
  EXPECT_EQ(model.opacity(), 255);
}

TEST_F(MainWindowModelTest, outputsReachNoOneBeforeStartAndAfterClose) {
  hydraulic.emit(2, Value());
  velocity.emit(0, Value());
  EXPECT_TRUE(log.empty());
  startQuietly();
  hydraulic.emit(2, Value());
  EXPECT_EQ(log, (Log{"velocity 4"}));
  log.clear();
  model.close();
  hydraulic.emit(2, Value());
  velocity.emit(0, Value());
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowModelTest, calculateOnFirstTabRunsHydraulicThenImport) {
  startQuietly();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"hydraulic 3", "velocity 1"}));
}

TEST_F(MainWindowModelTest, calculateFollowsTabReadAtClickTime) {
  startQuietly();
  model.selectTab(1);
  log.clear();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"velocity 9"}));
  log.clear();
  model.selectTab(0);
  log.clear();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"hydraulic 3", "velocity 1"}));
}

TEST_F(MainWindowModelTest, hydraulicChainFinishesBeforeImport) {
  // The calculation publishes its pressure-drop formula on the way; the
  // velocity page must receive it before it imports the results.
  hydraulic.reactTo(3, {6, 9});
  startQuietly();
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"hydraulic 3", "velocity 8", "velocity 10", "velocity 1"}));
}

TEST_F(MainWindowModelTest, tabChangeBringsPageThenBothButtonsForward) {
  startQuietly();
  model.selectTab(1);
  EXPECT_EQ(log, (Log{"velocity 0", "button calculate", "button site"}));
  log.clear();
  model.selectTab(1);
  EXPECT_TRUE(log.empty()) << "the tab already selected raises no change";
  model.selectTab(0);
  EXPECT_EQ(log, (Log{"hydraulic 0", "button calculate", "button site"}));
  EXPECT_EQ(model.selectedTab(), 0);
}

TEST_F(MainWindowModelTest, tabOtherThanTheTwoPagesDoesNothingButCountsAsNotFirst) {
  startQuietly();
  model.selectTab(2);
  EXPECT_TRUE(log.empty());
  model.clickCalculate();
  EXPECT_EQ(log, (Log{"velocity 9"}));
}

TEST_F(MainWindowModelTest, siteButtonOpensDevelopersAddressOnly) {
  startQuietly();
  model.clickSite();
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{MainWindowModel::kSiteAddress}));
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowModelTest, printRequestRecalculatesBeforeReportEvenThroughNestedChains) {
  // Hydraulic input 1 recalculates and on its way raises output 2 (category
  // low pressure): that reaches the velocity page before the report starts.
  hydraulic.reactTo(1, {2});
  startQuietly();
  velocity.emit(0, Value());
  EXPECT_EQ(log, (Log{"hydraulic 1", "velocity 4", "velocity 2"}));
}

struct RouteCase {
  const char* name;
  Node from;  // Node::Menu stands for a menu choice
  int output;
  Log expected;
};

// A log entry of a routed input that carried the text "v".
template <typename Port>
std::string reached(const char* node, Port input) {
  return std::string(node) + " " + std::to_string(portNumber(input)) + "=v";
}

class RoutingTest : public MainWindowModelTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RoutingTest, outputReachesItsTargetsInOrderWithTheValue) {
  const RouteCase& c = GetParam();
  startQuietly();
  if (c.from == Node::Menu) {
    model.chooseMenu(static_cast<MenuItem>(c.output));
  } else {
    node(c.from).emit(c.output, Value::text("v"));
  }
  EXPECT_EQ(log, c.expected);
}

using HO = HydraulicOutput;
using VI = VelocityInput;
constexpr int out(auto port) { return portNumber(port); }

INSTANTIATE_TEST_SUITE_P(
    Table, RoutingTest,
    ::testing::Values(
        RouteCase{"printRequest", Node::Velocity, out(VelocityOutput::PrintRequest),
                  {reached("hydraulic", HydraulicInput::CalculateForReport), reached("velocity", VI::StartReport)}},
        RouteCase{"velocityFlow", Node::Velocity, out(VelocityOutput::FlowChanged),
                  {reached("hydraulic", HydraulicInput::SetFlow)}},
        RouteCase{"velocityUnrouted", Node::Velocity, 2, {}},
        RouteCase{"hydraulic0Unrouted", Node::Hydraulic, 0, {}},
        RouteCase{"reynolds", Node::Hydraulic, out(HO::ReynoldsNumber), {reached("velocity", VI::ReynoldsNumber)}},
        RouteCase{"lowPressure", Node::Hydraulic, out(HO::LowPressureChosen), {reached("velocity", VI::LowPressureMode)}},
        RouteCase{"mediumHighPressure", Node::Hydraulic, out(HO::MediumHighChosen),
                  {reached("velocity", VI::MediumHighMode)}},
        RouteCase{"averagePressure", Node::Hydraulic, out(HO::AveragePressure), {reached("velocity", VI::Pressure)}},
        RouteCase{"hydraulicReserved", Node::Hydraulic, out(HO::Reserved), {reached("velocity", VI::Reserved)}},
        RouteCase{"pressureDropFormula", Node::Hydraulic, out(HO::PressureDropFormula),
                  {reached("velocity", VI::PressureDropFormula)}},
        RouteCase{"coefficientsRefreshedUnrouted", Node::Hydraulic, out(HO::CoefficientsRefreshed), {}},
        RouteCase{"calculationEndedUnrouted", Node::Hydraulic, out(HO::CalculationEnded), {}},
        RouteCase{"pressureDropCaption", Node::Hydraulic, out(HO::PressureDropCaption),
                  {reached("velocity", VI::PressureDropCaption)}},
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
