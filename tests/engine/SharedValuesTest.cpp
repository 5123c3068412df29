/*
 * Exercises SharedValues, a table of named entries, through SharedValue handles that bind to an
 * entry by name when they are constructed and then read or write it. Names are keyed with Latin
 * letters folded to lower case and Cyrillic letters kept as typed. A binding may store an initial
 * value, and entries stay in the table after the handles that created them are gone. The tests
 * also pin two rules: an empty name binds nothing, and growing the table never moves an entry that
 * a live handle still uses.
 */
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

// Writer and reader bind the same name and so share one entry: the write through one is seen by
// the other, and the kind changes from text to real with it.
TEST_F(SharedValuesTest, initialValueThenWritesSeenByAllElements) {
  SharedValue writer(table, density, Value::text("0.72"));
  SharedValue reader(table, density);
  EXPECT_EQ(reader.read().textPayload(), "0.72");
  writer.write(Value::real(0.73));
  EXPECT_TRUE(reader.read().isReal());
  EXPECT_EQ(reader.read().realPayload(), 0.73);
  EXPECT_EQ(table.size(), 1u);
}

// Binding with no initial value still creates the entry, holding null, which reads as 0.0 and as
// empty text.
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

// The Cyrillic pair differs only in the case of its first letter and makes two entries, while the
// Latin pair folds to one, so three in all; find accepts any case and the stored key is the
// lower-case form.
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

// Names of equal length with the same beginning must not collide, and the hundred extra names make
// the table grow before the early entries are looked up again.
TEST_F(SharedValuesTest, namesAlikeInLengthAndBeginningStayApart) {
  SharedValue first(table, toCp1251("стандартный диаметр 1"), Value::text("1"));
  SharedValue second(table, toCp1251("стандартный диаметр 2"), Value::text("2"));
  SharedValue mixedCase(table, "Diameter A", Value::text("3"));
  SharedValue otherEnd(table, "diameter b");
  EXPECT_EQ(first.read().textPayload(), "1");
  EXPECT_EQ(second.read().textPayload(), "2");
  EXPECT_TRUE(otherEnd.read().isNull());
  EXPECT_EQ(table.size(), 4u);
  ASSERT_NE(table.find("DIAMETER A"), nullptr);
  EXPECT_EQ(table.find("DIAMETER A")->key, "diameter a");
  EXPECT_EQ(table.find(toCp1251("стандартный диаметр 3")), nullptr);
  // Each handle is a temporary destroyed at once, yet its entry and value stay in the table.
  for (int i = 0; i < 100; ++i) SharedValue(table, "Name " + std::to_string(i), Value::integer(i));
  for (int i = 0; i < 100; ++i) {
    const SharedValues::Entry* entry = table.find("NAME " + std::to_string(i));
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(entry->value.intPayload(), i);
  }
  EXPECT_EQ(second.read().textPayload(), "2") << "found again after the table grew";
}

TEST_F(SharedValuesTest, writingNullStoresNull) {
  SharedValue pressure(table, toCp1251("Давление газа"), Value::text("0.325"));
  pressure.write(Value());
  EXPECT_TRUE(pressure.read().isNull());
}

// With an empty name nothing binds: the write is dropped, the read is null and no entry is added.
TEST_F(SharedValuesTest, emptyNameHasNoBinding) {
  SharedValue unnamed(table, "");
  unnamed.write(Value::integer(1));
  EXPECT_FALSE(unnamed.isBound());
  EXPECT_TRUE(unnamed.read().isNull());
  EXPECT_EQ(table.size(), 0u);
}

// The hundred bindings grow the table while first still holds its entry; reading 1 afterwards
// shows the entry did not move.
TEST_F(SharedValuesTest, entriesKeepAddressesAsTableGrows) {
  SharedValue first(table, "a", Value::integer(1));
  for (int i = 0; i < 100; ++i) SharedValue other(table, "name" + std::to_string(i));
  EXPECT_EQ(first.read().intPayload(), 1);
}

}  // namespace
}  // namespace gaspipe
