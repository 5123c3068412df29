/*
 * Pins how Value reads itself as integer, real, text and truth, and when compareData finds a
 * Relation between two values. Reading rows pair one value with its four expected readings.
 * Comparison rows give two values, a relation and the expected outcome. Both tables run as
 * parameterised suites named by each row's name field. The kind of the first operand chooses how
 * the second is read: a real first reads the text "15" as 15.0 and so equals it.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe {
namespace {

struct ReadingCase {
  const char* name;
  Value value;
  std::int32_t integer;
  double real;
  const char* text;
  bool truth;
};

class ValueReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(ValueReading, readsByKind) {
  const ReadingCase& c = GetParam();
  EXPECT_EQ(c.value.toInt(), c.integer);
  EXPECT_EQ(c.value.toReal(), c.real);
  EXPECT_EQ(c.value.toText(), c.text);
  EXPECT_EQ(c.value.toBool(), c.truth);
}

// Reals round to integers half to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Only the
// low 32 bits survive, so 4294967298 = 2^32 + 2 gives 2. Integer reading of text takes leading
// digits, so " 5" gives 0 while the real reading skips the blank to 5.0, and "1,5" gives 1 but
// 15.0 as a real. Null, error and unconnected values read 0 and empty text. Of these rows only
// integer zero reads false.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueReading,
    testing::Values(ReadingCase{"Null", Value(), 0, 0.0, "", true},
                    ReadingCase{"IntegerZero", Value::integer(0), 0, 0.0, "0", false},
                    ReadingCase{"Integer", Value::integer(-12), -12, -12.0, "-12", true},
                    ReadingCase{"RealTieDown", Value::real(2.5), 2, 2.5, "2.5", true},
                    ReadingCase{"RealTieUp", Value::real(3.5), 4, 3.5, "3.5", true},
                    ReadingCase{"NegativeRealTie", Value::real(-2.5), -2, -2.5, "-2.5", true},
                    ReadingCase{"RealZero", Value::real(0.0), 0, 0.0, "0", true},
                    ReadingCase{"RealLowBits", Value::real(4294967298.0), 2, 4294967298.0, "4294967298", true},
                    ReadingCase{"TextWithLetters", Value::text("12abc"), 12, 12.0, "12abc", true},
                    ReadingCase{"TextWithBlank", Value::text(" 5"), 0, 5.0, " 5", true},
                    ReadingCase{"TextWithComma", Value::text("1,5"), 1, 15.0, "1,5", true},
                    ReadingCase{"TextZero", Value::text("0"), 0, 0.0, "0", true},
                    ReadingCase{"TextFraction", Value::text("0.125"), 0, 0.125, "0.125", true},
                    ReadingCase{"ErrorValue", Value::mathError(1), 0, 0.0, "", true},
                    ReadingCase{"Unconnected", Value::unconnected(), 0, 0.0, "", true}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// A math error is null yet carries its kind and a fixed message as text; text that merely holds
// the message is no error.
TEST(ErrorValue, isNullCarryingKindAndText) {
  const Value error = Value::mathError(0);
  EXPECT_TRUE(error.isNull());
  EXPECT_TRUE(error.isMathError());
  EXPECT_EQ(error.mathErrorKind(), 0);
  EXPECT_EQ(error.textPayload(), "MathParse Exception");
  EXPECT_FALSE(Value().isMathError());
  EXPECT_FALSE(Value::text("MathParse Exception").isMathError());
}

struct CompareCase {
  const char* name;
  Value a;
  Value b;
  Relation relation;
  bool holds;
};

class ValueComparison : public testing::TestWithParam<CompareCase> {};

TEST_P(ValueComparison, kindOfFirstDecides) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(compareData(c.a, c.b, c.relation), c.holds);
}

// Text relations order unsigned bytes with Latin case folded, but Equal and NotEqual are exact, so
// "a" is LessEqual to "A" yet not Equal to it. An integer first reads 2.5 as 2 and "12abc" as 12.
// Two unconnected values are never Equal.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueComparison,
    testing::Values(
        CompareCase{"RealGreaterThanText", Value::real(7.5), Value::text("7"), Relation::Greater, true},
        CompareCase{"RealEqualsTextNumber", Value::real(15), Value::text("15"), Relation::Equal, true},
        CompareCase{"TextLessIgnoresLatinCase", Value::text("abc"), Value::text("ABD"), Relation::Less, true},
        CompareCase{"TextEqualIsExact", Value::text("a"), Value::text("A"), Relation::Equal, false},
        CompareCase{"TextNotEqualIsExact", Value::text("a"), Value::text("A"), Relation::NotEqual, true},
        CompareCase{"TextLessOrEqualIgnoresCase", Value::text("a"), Value::text("A"), Relation::LessEqual, true},
        CompareCase{"TextAgainstReal", Value::text("15"), Value::real(15), Relation::Equal, true},
        CompareCase{"PrefixComesFirst", Value::text("ab"), Value::text("abc"), Relation::Less, true},
        CompareCase{"BytesAreUnsigned", Value::text("\xC0"), Value::text("z"), Relation::Greater, true},
        CompareCase{"CyrillicCaseMatters", Value::text("\xE0"), Value::text("\xC0"), Relation::GreaterEqual, true},
        CompareCase{"NullEqualsNull", Value(), Value(), Relation::Equal, true},
        CompareCase{"NullWithAnyRelation", Value(), Value::mathError(1), Relation::Less, true},
        CompareCase{"NullNotEqualToNumber", Value(), Value::integer(5), Relation::NotEqual, false},
        CompareCase{"IntegerReadsRealRounded", Value::integer(2), Value::real(2.5), Relation::Equal, true},
        CompareCase{"IntegerReadsText", Value::integer(12), Value::text("12abc"), Relation::GreaterEqual, true},
        CompareCase{"IntegersSigned", Value::integer(-1), Value::integer(1), Relation::Less, true},
        CompareCase{"UnconnectedNeverHolds", Value::unconnected(), Value::unconnected(), Relation::Equal, false}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
