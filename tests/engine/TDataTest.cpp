/*
 * Pins how TData reads a value as integer, real, text and truth, and how compareData relates two
 * values. Each reading row holds one value and its four expected readings. Each comparison row
 * holds two values, a Relation and whether it holds. The rows run through parameterised suites
 * named by their name field. The comparisons show the first operand's kind deciding how the second
 * is read: a real first reads the text "7" as 7.0.
 */
#include "engine/TData.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe {
namespace {

struct ReadingCase {
  const char* name;
  TData value;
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

// toInt rounds reals half to even (2.5 to 2, 3.5 to 4, -2.5 to -2) and keeps the low 32 bits, so
// 4294967298 = 2^32 + 2 gives 2. As an integer, text yields its leading digits, so " 5" gives 0
// while the real reading skips the blank, and "1,5" gives 1 as an integer but 15.0 as a real. Of
// these rows only integer zero reads false.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueReading,
    testing::Values(ReadingCase{"Null", TData(), 0, 0.0, "", true},
                    ReadingCase{"IntegerZero", TData::integer(0), 0, 0.0, "0", false},
                    ReadingCase{"Integer", TData::integer(-12), -12, -12.0, "-12", true},
                    ReadingCase{"RealTieDown", TData::real(2.5), 2, 2.5, "2.5", true},
                    ReadingCase{"RealTieUp", TData::real(3.5), 4, 3.5, "3.5", true},
                    ReadingCase{"NegativeRealTie", TData::real(-2.5), -2, -2.5, "-2.5", true},
                    ReadingCase{"RealZero", TData::real(0.0), 0, 0.0, "0", true},
                    ReadingCase{"RealLowBits", TData::real(4294967298.0), 2, 4294967298.0, "4294967298", true},
                    ReadingCase{"TextWithLetters", TData::text("12abc"), 12, 12.0, "12abc", true},
                    ReadingCase{"TextWithBlank", TData::text(" 5"), 0, 5.0, " 5", true},
                    ReadingCase{"TextWithComma", TData::text("1,5"), 1, 15.0, "1,5", true},
                    ReadingCase{"TextZero", TData::text("0"), 0, 0.0, "0", true},
                    ReadingCase{"TextFraction", TData::text("0.125"), 0, 0.125, "0.125", true},
                    ReadingCase{"ErrorValue", TData::mathError(1), 0, 0.0, "", true},
                    ReadingCase{"Unconnected", TData::unconnected(), 0, 0.0, "", true}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// A math error counts as null but keeps its kind and a fixed message as its text; neither a plain
// null nor text holding that message is a math error.
TEST(ErrorValue, isNullCarryingKindAndText) {
  const TData error = TData::mathError(0);
  EXPECT_TRUE(error.isNull());
  EXPECT_TRUE(error.isMathError());
  EXPECT_EQ(error.mathErrorKind(), 0);
  EXPECT_EQ(error.textPayload(), "MathParse Exception");
  EXPECT_FALSE(TData().isMathError());
  EXPECT_FALSE(TData::text("MathParse Exception").isMathError());
}

struct CompareCase {
  const char* name;
  TData a;
  TData b;
  Relation relation;
  bool holds;
};

class ValueComparison : public testing::TestWithParam<CompareCase> {};

TEST_P(ValueComparison, kindOfFirstDecides) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(compareData(c.a, c.b, c.relation), c.holds);
}

// Text orders by unsigned bytes with Latin case folded, yet Equal and NotEqual compare exactly. An
// integer first reads 2.5 as 2 and "12abc" as 12. A null first makes Equal and Less hold but not
// NotEqual against 5; unconnected never equals itself.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueComparison,
    testing::Values(
        CompareCase{"RealGreaterThanText", TData::real(7.5), TData::text("7"), Relation::Greater, true},
        CompareCase{"RealEqualsTextNumber", TData::real(15), TData::text("15"), Relation::Equal, true},
        CompareCase{"TextLessIgnoresLatinCase", TData::text("abc"), TData::text("ABD"), Relation::Less, true},
        CompareCase{"TextEqualIsExact", TData::text("a"), TData::text("A"), Relation::Equal, false},
        CompareCase{"TextNotEqualIsExact", TData::text("a"), TData::text("A"), Relation::NotEqual, true},
        CompareCase{"TextLessOrEqualIgnoresCase", TData::text("a"), TData::text("A"), Relation::LessEqual, true},
        CompareCase{"TextAgainstReal", TData::text("15"), TData::real(15), Relation::Equal, true},
        CompareCase{"PrefixComesFirst", TData::text("ab"), TData::text("abc"), Relation::Less, true},
        CompareCase{"BytesAreUnsigned", TData::text("\xC0"), TData::text("z"), Relation::Greater, true},
        CompareCase{"CyrillicCaseMatters", TData::text("\xE0"), TData::text("\xC0"), Relation::GreaterEqual, true},
        CompareCase{"NullEqualsNull", TData(), TData(), Relation::Equal, true},
        CompareCase{"NullWithAnyRelation", TData(), TData::mathError(1), Relation::Less, true},
        CompareCase{"NullNotEqualToNumber", TData(), TData::integer(5), Relation::NotEqual, false},
        CompareCase{"IntegerReadsRealRounded", TData::integer(2), TData::real(2.5), Relation::Equal, true},
        CompareCase{"IntegerReadsText", TData::integer(12), TData::text("12abc"), Relation::GreaterEqual, true},
        CompareCase{"IntegersSigned", TData::integer(-1), TData::integer(1), Relation::Less, true},
        CompareCase{"UnconnectedNeverHolds", TData::unconnected(), TData::unconnected(), Relation::Equal, false}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
