/*
 * Checks the three calculation switches of the settings model: the method, the report trail and
 * the catalogue sizes. It covers how they are restored from stored setting values when the splash
 * switch is read at start, how each is written back, how clicks are stored, and how a failing
 * store is reported. The settings are in-memory values that record their writes and can be made to
 * fail, and messages are recorded instead of shown. The last test follows the switches through the
 * whole Program into the friction method and the calculation trail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Cp1251.h"
#include "shell/Program.h"
#include "shell/SettingsModel.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {
namespace {

// The one message a failed store shows, with no icon. The tests below expect it exactly once,
// however many writes fail.
const RecordingMessageService::Message kWriteFailed{toCp1251("Не удалось произвести запись в реестр"),
                                                    toCp1251("String-Debug"), MessageIcon::None};

// One restore case: the name shown in test output, the text stored before start (nullopt when
// nothing was ever stored), and whether the three boxes should come up ticked.
struct StoredCase {
  const char* name;
  std::optional<Text> stored;
  bool ticked;
};

class CalculationSwitchRestore : public ::testing::TestWithParam<StoredCase> {};

// Unlike the splash switch, all three start unticked and only a stored "1" ticks
// them; each is written back at start.
TEST_P(CalculationSwitchRestore, onlyAStoredOneTicksAndTheStateIsWrittenBack) {
  const StoredCase& c = GetParam();
  // The splash store holds "1" in every case, so only the three calculation switches vary between
  // cases.
  MemorySettingValue splash(Text("1"));
  MemorySettingValue method(c.stored);
  MemorySettingValue trail(c.stored);
  MemorySettingValue catalogue(c.stored);
  RecordingMessageService messages;
  // The other tests build the model without the catalogue store, so that argument may be left out.
  SettingsModel model(&splash, &messages, &method, &trail, &catalogue);
  int switched = 0;
  model.onCalculationSwitched = [&switched] { ++switched; };
  // Reading the splash switch is what restores the calculation switches as well.
  model.input(SettingsInput::ReadSplashSwitch, Value());

  EXPECT_EQ(model.isCodeMethodChecked(), c.ticked);
  EXPECT_EQ(model.isReportTrailChecked(), c.ticked);
  EXPECT_EQ(model.isCatalogueSizesChecked(), c.ticked);
  EXPECT_TRUE(model.isChecked()) << "the splash switch keeps its own rule";
  // Each store gets exactly one write, the plain "1" or "0". So a stored "yes" or "1 " is
  // overwritten with "0".
  EXPECT_EQ(method.writes(), std::vector<Text>{c.ticked ? "1" : "0"});
  EXPECT_EQ(trail.writes(), std::vector<Text>{c.ticked ? "1" : "0"});
  EXPECT_EQ(catalogue.writes(), std::vector<Text>{c.ticked ? "1" : "0"});
  // The switched callback fires once per switch at start, whether the switch is ticked or not.
  EXPECT_EQ(switched, 3);
  EXPECT_TRUE(messages.messages().empty());
}

// Only the exact text "1" ticks the boxes. A trailing blank, other text, empty text and nothing
// stored all leave them unticked.
INSTANTIATE_TEST_SUITE_P(StoredTexts, CalculationSwitchRestore,
                         ::testing::Values(StoredCase{"firstRunNothingStored", std::nullopt, false},
                                           StoredCase{"zero", Text("0"), false},
                                           StoredCase{"one", Text("1"), true},
                                           StoredCase{"empty", Text(""), false},
                                           StoredCase{"otherText", Text("yes"), false},
                                           StoredCase{"oneWithBlank", Text("1 "), false}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(CalculationSwitches, clicksStoreAtOnceAndAFailedWriteSaysSoOnce) {
  MemorySettingValue splash(Text("1"));
  // Default-built stores hold nothing, so both boxes start unticked and the first click ticks each
  // one.
  MemorySettingValue method;
  MemorySettingValue trail;
  RecordingMessageService messages;
  SettingsModel model(&splash, &messages, &method, &trail);
  model.input(SettingsInput::ReadSplashSwitch, Value());

  model.clickCodeMethod();
  model.clickReportTrail();
  EXPECT_EQ(method.stored(), Text("1"));
  EXPECT_EQ(trail.stored(), Text("1"));
  EXPECT_TRUE(messages.messages().empty());

  // From here every write to the method store fails. The click still unticks the box, and a single
  // message reports the failure.
  method.setFailWrites(true);
  model.clickCodeMethod();
  EXPECT_FALSE(model.isCodeMethodChecked()) << "the box keeps its new state";
  EXPECT_EQ(messages.messages(), std::vector<RecordingMessageService::Message>{kWriteFailed});
  // The one splash write is the one made at start, when the switch was read.
  EXPECT_EQ(splash.writes().size(), 1u) << "the splash switch is not touched";
}

TEST(CalculationSwitches, aStoreThatTakesNothingGivesOneBoxAtStart) {
  // Every store has a stored value but fails its writes. Start therefore tries three writes, all
  // fail, and only one message appears.
  MemorySettingValue splash(Text("0"));
  MemorySettingValue method(Text("1"));
  MemorySettingValue trail(Text("1"));
  for (MemorySettingValue* value : {&splash, &method, &trail}) value->setFailWrites(true);
  RecordingMessageService messages;
  SettingsModel model(&splash, &messages, &method, &trail);
  std::vector<int> outputs;
  model.onOutput = [&outputs](int index, const Value&) { outputs.push_back(index); };
  model.input(SettingsInput::ReadSplashSwitch, Value());
  EXPECT_EQ(messages.messages(), std::vector<RecordingMessageService::Message>{kWriteFailed});
  // The stored "0" on the splash switch means the splash runs, so SplashOn is the only output.
  // Reading still worked, so the method box comes up ticked from its stored "1".
  EXPECT_EQ(outputs, std::vector<int>{portNumber(SettingsOutput::SplashOn)});
  EXPECT_TRUE(model.isCodeMethodChecked());
}

// The program follows its settings window: at start and at every click, from
// the next calculation on.
TEST(CalculationSwitches, programCalculatesByTheMethodTheSwitchSays) {
  MemorySettingValue splash(Text("1"));
  // A stored "1" picks FrictionMethod::Code. The trail store holds nothing, so the trail starts
  // off.
  MemorySettingValue method(Text("1"));
  MemorySettingValue trail;
  RecordingMessageService messages;
  PlatformServices services;
  services.messages = &messages;
  services.splashSwitch = &splash;
  services.methodSwitch = &method;
  services.trailSwitch = &trail;
  Program program(services);
  program.start();
  EXPECT_EQ(program.frictionMethod(), FrictionMethod::Code);
  EXPECT_FALSE(program.isTrailOn());

  HydraulicPage& page = program.hydraulicPage();
  // Choosing the first entry of both lists, with the rest of the page as it starts, gives the
  // pressure drop compared below.
  page.categoryList().choose(0);
  page.materialList().choose(0);
  program.mainWindow().clickCalculate();
  EXPECT_EQ(page.pressureDropField().firstLine(), "627.993444");
  EXPECT_TRUE(program.trail().empty());

  // Unticking the method and ticking the trail take effect at the next calculation. That
  // calculation gives another pressure drop and records one calculation in the trail.
  program.settings().clickCodeMethod();
  program.settings().clickReportTrail();
  EXPECT_EQ(method.stored(), Text("0"));
  program.mainWindow().clickCalculate();
  EXPECT_EQ(page.pressureDropField().firstLine(), "503.819031");
  EXPECT_EQ(program.trail().calculations().size(), 1u);

  // Unticking the trail empties what it held.
  program.settings().clickReportTrail();
  EXPECT_TRUE(program.trail().empty()) << "switched off, the trail is let go";
}

}  // namespace
}  // namespace gaspipe
