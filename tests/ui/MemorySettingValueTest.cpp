/*
 * Checks the in-memory setting: a refused write is still recorded in writes() while read() keeps
 * the old text, and a write over a missing value is read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/MemorySettingValue.h"

namespace gaspipe {
namespace {

TEST(MemorySettingValue, shouldKeepTheStoredTextWhenAWriteIsRefused) {
  MemorySettingValue value(Text("0"));
  value.setFailWrites(true);

  // setFailWrites(true) makes write return false without changing the stored text.
  EXPECT_FALSE(value.write("1"));

  EXPECT_EQ(value.read(), Text("0"));
  EXPECT_EQ(value.writes(), std::vector<Text>{"1"});
}

TEST(MemorySettingValue, shouldReadBackWhatWasWrittenOverAMissingValue) {
  MemorySettingValue value;
  ASSERT_FALSE(value.read().has_value());

  EXPECT_TRUE(value.write("1"));

  EXPECT_EQ(value.read(), Text("1"));
}

}  // namespace
}  // namespace gaspipe
