/*
 * Runs the shared-value cases against a GlobalVarTable through THIGlobalVar handles. A handle
 * binds to an entry by name, may store an initial value, and reads and writes the entry, so all
 * handles of one name see the same value. Latin names are case-folded and Cyrillic names are kept
 * as typed.
 */
#include "engine/THIGlobalVar.h"

#include <gtest/gtest.h>

#include "engine/Cp1251.h"

namespace gaspipe {
namespace {

class SharedValues : public testing::Test {
protected:
  GlobalVarTable table;
  const Text density = toCp1251("Плотность газа");
};

TEST_F(SharedValues, initialValueThenWritesSeenByAllElements) {
  THIGlobalVar writer(table, density, TData::text("0.72"));
  THIGlobalVar reader(table, density);
  EXPECT_EQ(reader.read().textPayload(), "0.72");
  writer.write(TData::real(0.73));
  EXPECT_TRUE(reader.read().isReal());
  EXPECT_EQ(reader.read().realPayload(), 0.73);
  EXPECT_EQ(table.size(), 1u);
}

TEST_F(SharedValues, unwrittenEntryReadsNull) {
  THIGlobalVar diameter(table, toCp1251("стандартный диаметр 1"));
  EXPECT_TRUE(diameter.read().isNull());
  EXPECT_EQ(diameter.read().toReal(), 0.0);
  EXPECT_EQ(diameter.read().toText(), "");
}

TEST_F(SharedValues, sameInitialValueTwiceLeavesIt) {
  const Text length = toCp1251("Длина газопровода");
  THIGlobalVar first(table, length, TData::text("41"));
  THIGlobalVar second(table, length, TData::text("41"));
  EXPECT_EQ(first.read().textPayload(), "41");
}

// The Cyrillic pair differs only in case and makes two entries, while the Latin pair folds to one
// key stored in lower case, giving three entries.
TEST_F(SharedValues, cyrillicCaseMattersLatinDoesNot) {
  THIGlobalVar upper(table, toCp1251("Стандартный расход"), TData::text("1144"));
  THIGlobalVar lower(table, toCp1251("стандартный расход"));
  EXPECT_TRUE(lower.read().isNull());
  THIGlobalVar latin(table, "Flow X", TData::text("1"));
  THIGlobalVar latinLower(table, "flow x");
  EXPECT_EQ(latinLower.read().textPayload(), "1");
  EXPECT_EQ(table.size(), 3u);
  ASSERT_NE(table.find("FLOW X"), nullptr);
  EXPECT_EQ(table.find("FLOW X")->key, "flow x");
}

TEST_F(SharedValues, writingNullStoresNull) {
  THIGlobalVar pressure(table, toCp1251("Давление газа"), TData::text("0.325"));
  pressure.write(TData());
  EXPECT_TRUE(pressure.read().isNull());
}

// With an empty name nothing binds: the write is dropped, the read stays null and the table gets
// no entry.
TEST_F(SharedValues, emptyNameHasNoBinding) {
  THIGlobalVar unnamed(table, "");
  unnamed.write(TData::integer(1));
  EXPECT_FALSE(unnamed.isBound());
  EXPECT_TRUE(unnamed.read().isNull());
  EXPECT_EQ(table.size(), 0u);
}

// A hundred more bindings grow the table, and the entry that first holds must not move.
TEST_F(SharedValues, entriesKeepAddressesAsTableGrows) {
  THIGlobalVar first(table, "a", TData::integer(1));
  for (int i = 0; i < 100; ++i) THIGlobalVar other(table, "name" + std::to_string(i));
  EXPECT_EQ(first.read().intPayload(), 1);
}

}  // namespace
}  // namespace gaspipe
