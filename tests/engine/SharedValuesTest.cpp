#include "engine/SharedValues.h"

#include <gtest/gtest.h>

#include "engine/Cp1251.h"

namespace gaspipe {
namespace {

class SharedValuesTest : public testing::Test {
protected:
  SharedValues table;
  const Text density = toCp1251("Плотность газа");
};

TEST_F(SharedValuesTest, initialValueThenWritesSeenByAllElements) {
  SharedValue writer(table, density, Value::text("0.72"));
  SharedValue reader(table, density);
  EXPECT_EQ(reader.read().textPayload(), "0.72");
  writer.write(Value::real(0.73));
  EXPECT_TRUE(reader.read().isReal());
  EXPECT_EQ(reader.read().realPayload(), 0.73);
  EXPECT_EQ(table.size(), 1u);
}

TEST_F(SharedValuesTest, unwrittenEntryReadsNull) {
  SharedValue diameter(table, toCp1251("стандартный диаметр 1"));
  EXPECT_TRUE(diameter.read().isNull());
  EXPECT_EQ(diameter.read().toReal(), 0.0);
  EXPECT_EQ(diameter.read().toText(), "");
}

TEST_F(SharedValuesTest, sameInitialValueTwiceLeavesIt) {
  const Text length = toCp1251("Длина газопровода");
  SharedValue first(table, length, Value::text("41"));
  SharedValue second(table, length, Value::text("41"));
  EXPECT_EQ(first.read().textPayload(), "41");
}

TEST_F(SharedValuesTest, cyrillicCaseMattersLatinDoesNot) {
  SharedValue upper(table, toCp1251("Стандартный расход"), Value::text("1144"));
  SharedValue lower(table, toCp1251("стандартный расход"));
  EXPECT_TRUE(lower.read().isNull());
  SharedValue latin(table, "Flow X", Value::text("1"));
  SharedValue latinLower(table, "flow x");
  EXPECT_EQ(latinLower.read().textPayload(), "1");
  EXPECT_EQ(table.size(), 3u);
  ASSERT_NE(table.find("FLOW X"), nullptr);
  EXPECT_EQ(table.find("FLOW X")->key, "flow x");
}

TEST_F(SharedValuesTest, writingNullStoresNull) {
  SharedValue pressure(table, toCp1251("Давление газа"), Value::text("0.325"));
  pressure.write(Value());
  EXPECT_TRUE(pressure.read().isNull());
}

TEST_F(SharedValuesTest, emptyNameHasNoBinding) {
  SharedValue unnamed(table, "");
  unnamed.write(Value::integer(1));
  EXPECT_FALSE(unnamed.isBound());
  EXPECT_TRUE(unnamed.read().isNull());
  EXPECT_EQ(table.size(), 0u);
}

TEST_F(SharedValuesTest, entriesKeepAddressesAsTableGrows) {
  SharedValue first(table, "a", Value::integer(1));
  for (int i = 0; i < 100; ++i) SharedValue other(table, "name" + std::to_string(i));
  EXPECT_EQ(first.read().intPayload(), 1);
}

}  // namespace
}  // namespace gaspipe
