/*
 * Checks SettingsModel, which restores a splash switch from a stored setting, writes the result
 * back and raises an output that decides the splash. Each test builds a MemorySettingValue and a
 * RecordingMessageService, hands their addresses to the model and calls restoreFrom first, because
 * that step reads the store and raises the splash output. Later steps (click, Show, hide) are then
 * checked against the store's write log, the recorded message boxes and the collected output
 * indices.
 */
#include "shell/SettingsModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Cp1251.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {
namespace {

class SettingsModelTest : public ::testing::Test {
protected:
  // onOutput is hooked before ReadSplashSwitch is sent, so the splash output raised during the
  // restore lands in outputs.
  void restoreFrom(SettingsModel& model) {
    model.onOutput = [this](int index, const Value&) { outputs.push_back(index); };
    model.input(SettingsInput::ReadSplashSwitch, Value());
  }

  RecordingMessageService messages;
  std::vector<int> outputs;
};

// One restore case: the stored text, nullopt when nothing is stored, and whether the box must end
// up ticked.
struct StoredCase {
  const char* name;
  std::optional<Text> stored;
  bool ticked;
};

class SettingsRestoreTest : public SettingsModelTest,
                            public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsRestoreTest, boxFollowsSwitchIsWrittenBackAndDecidesSplash) {
  const StoredCase& c = GetParam();
  MemorySettingValue value(c.stored);
  SettingsModel model(&value, &messages);
  restoreFrom(model);
  EXPECT_EQ(model.isChecked(), c.ticked);
  EXPECT_EQ(value.writes(), std::vector<Text>{c.ticked ? "1" : "0"});
  EXPECT_EQ(outputs, std::vector<int>{c.ticked ? portNumber(SettingsOutput::SplashOff) : portNumber(SettingsOutput::SplashOn)});
  EXPECT_TRUE(messages.messages().empty());
}

// Only the exact text "0" leaves the box unticked; nothing stored, "", "1", "yes", "00" and "0 "
// all tick it. Each restore writes back only the resulting "1" or "0", and raises SplashOff when
// ticked, SplashOn when not.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, SettingsRestoreTest,
    ::testing::Values(StoredCase{"firstRunNothingStored", std::nullopt, true},
                      StoredCase{"zeroRunsSplash", Text("0"), false},
                      StoredCase{"one", Text("1"), true},
                      StoredCase{"empty", Text(""), true},
                      StoredCase{"otherText", Text("yes"), true},
                      StoredCase{"zeroWithMore", Text("00"), true},
                      StoredCase{"zeroWithBlank", Text("0 "), true}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// A failing write during the restore raises one box with the caption "String-Debug" and no icon,
// yet the box still follows the stored "0" and SplashOn is still raised.
TEST_F(SettingsModelTest, failedWriteAtStartShowsMessageAndStartGoesOn) {
  MemorySettingValue value(Text("0"));
  value.setFailWrites(true);
  SettingsModel model(&value, &messages);
  restoreFrom(model);
  const RecordingMessageService::Message expected{toCp1251("Не удалось произвести запись в реестр"),
                                                  toCp1251("String-Debug"), MessageIcon::None};
  EXPECT_EQ(messages.messages(), std::vector<RecordingMessageService::Message>{expected});
  EXPECT_FALSE(model.isChecked());
  EXPECT_EQ(outputs, std::vector<int>{portNumber(SettingsOutput::SplashOn)});
}

// Nothing is stored, so the restore ticks the box and writes "1"; the two clicks then write "0"
// and "1", three writes in all. outputs is cleared after the restore, so any output a click raised
// would show.
TEST_F(SettingsModelTest, clickTogglesAndStoresAtOnceWithoutTouchingSplash) {
  MemorySettingValue value;
  SettingsModel model(&value, &messages);
  restoreFrom(model);
  outputs.clear();
  model.click();
  EXPECT_FALSE(model.isChecked());
  EXPECT_EQ(value.stored(), Text("0"));
  model.click();
  EXPECT_TRUE(model.isChecked());
  EXPECT_EQ(value.writes(), (std::vector<Text>{"1", "0", "1"}));
  EXPECT_TRUE(outputs.empty());
}

// Writes fail only after the restore, so the click still flips the box while the store keeps "1"
// and exactly one box is raised.
TEST_F(SettingsModelTest, failedClickWriteKeepsTheNewStateAndReports) {
  MemorySettingValue value(Text("1"));
  SettingsModel model(&value, &messages);
  restoreFrom(model);
  value.setFailWrites(true);
  model.click();
  EXPECT_FALSE(model.isChecked());
  EXPECT_EQ(value.stored(), Text("1"));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("String-Debug"));
}

// Show calls onShow on each arrival, also after hide, and leaves the box as restored; the only
// write is the restore's.
TEST_F(SettingsModelTest, showMakesVisibleEachTimeKeepingTheBox) {
  MemorySettingValue value(Text("0"));
  SettingsModel model(&value, &messages);
  restoreFrom(model);
  int shows = 0;
  model.onShow = [&shows] { ++shows; };
  model.input(SettingsInput::Show, Value());
  model.hide();
  model.input(SettingsInput::Show, Value());
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(model.isVisible());
  EXPECT_FALSE(model.isChecked());
  EXPECT_EQ(value.writes().size(), 1u) << "showing writes nothing";
}

}  // namespace
}  // namespace gaspipe
