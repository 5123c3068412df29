/*
 * Checks the text helpers that report building relies on: splitting text at line breaks, joining
 * lines with CR LF, replacing a placeholder key, and filling a date pattern. Each parameterized
 * suite takes its rows from a case struct. The struct's name field becomes the test name, and
 * PrintTo shows only that name for a failing row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/DocumentText.h"
#include "report/ReportDate.h"

namespace gaspipe::report {
namespace {

struct SplitCase {
  const char* name;
  friend void PrintTo(const SplitCase& row, std::ostream* out) { *out << row.name; }
  std::string text;
  std::vector<std::string> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

// A CR ends a line whether it stands alone or is followed by one LF, and only that one LF is
// skipped. A trailing break adds no empty line, so "\r\n" alone gives one empty line while ""
// gives none.
TEST_P(SplitLinesTest, splitsAtCarriageReturns) {
  EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLinesTest,
    ::testing::Values(SplitCase{"emptyTextHasNoLines", "", {}},
                      SplitCase{"noFinalBreak", "a\r\nb", {"a", "b"}},
                      SplitCase{"finalBreakAddsNoLine", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"blankLineKept", "a\r\n\r\nb", {"a", "", "b"}},
                      SplitCase{"loneCarriageReturnSplits", "a\rb", {"a", "b"}},
                      SplitCase{"loneLineFeedStaysInTheLine", "a\nb", {"a\nb"}},
                      SplitCase{"onlyOneLineFeedIsSkipped", "a\r\n\nb", {"a", "\nb"}},
                      SplitCase{"onlyABreak", "\r\n", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line is followed by CR LF, the last included. So a text without a final break comes back
// one CR LF longer than it was.
TEST(JoinLinesTest, everyLineEndsWithCrLf) {
  EXPECT_EQ(joinLines({}), "");
  EXPECT_EQ(joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  const std::string text = "<html>\r\n\r\n<p>[1]</p>\r\n</html>";
  EXPECT_EQ(joinLines(splitLines(text)), text + "\r\n");
}

struct ReplaceCase {
  const char* name;
  friend void PrintTo(const ReplaceCase& row, std::ostream* out) { *out << row.name; }
  std::string text;
  std::string key;
  std::string value;
  std::string expected;
};

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

// Matching is plain and case-sensitive, and the search continues after each inserted value. Keys
// carry their brackets, so "[1]" cannot match inside "[10]", and a key split by a line break is
// not found.
TEST_P(ReplaceAllTest, replacesKeysLeftToRight) {
  const ReplaceCase& row = GetParam();
  EXPECT_EQ(replaceAll(row.text, row.key, row.value), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReplaceAllTest,
    ::testing::Values(
        ReplaceCase{"everyOccurrence", "[1] x [1]", "[1]", "7", "7 x 7"},
        ReplaceCase{"shortKeyLeavesLongerKeys", "[10] [1] [11] [12] [13]", "[1]", "A",
                    "[10] A [11] [12] [13]"},
        ReplaceCase{"insertedValueIsNotSearchedAgain", "<[1]>", "[1]", "[1][1]", "<[1][1]>"},
        ReplaceCase{"caseSensitive", "Ab ab AB", "ab", "X", "Ab X AB"},
        ReplaceCase{"emptyValueRemovesTheKey", "a[6]b", "[6]", "", "ab"},
        ReplaceCase{"missingKeyChangesNothing", "abc", "[2]", "x", "abc"},
        ReplaceCase{"acrossLines", "[5\r\n] [5]", "[5]", "v", "[5\r\n] v"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
  const char* name;
  friend void PrintTo(const DateCase& row, std::ostream* out) { *out << row.name; }
  const char* format;
  LocalDate date;
  const char* expected;
};

class FormatDateTest : public ::testing::TestWithParam<DateCase> {};

// Only the capitals D, M and Y are pattern letters, and every occurrence is replaced. Day and
// month are padded to two digits, so "Y/Y D" for 1 February 2007 gives "2007/2007 01".
TEST_P(FormatDateTest, replacesYearMonthAndDay) {
  EXPECT_EQ(formatDate(GetParam().format, GetParam().date), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, FormatDateTest,
    ::testing::Values(DateCase{"leadingZeros", "D.M.Y", {7, 3, 2024}, "07.03.2024"},
                      DateCase{"twoDigitParts", "D.M.Y", {31, 12, 1999}, "31.12.1999"},
                      DateCase{"everyOccurrence", "Y/Y D", {1, 2, 2007}, "2007/2007 01"},
                      DateCase{"lowerCaseLettersStay", "d.m.y", {1, 2, 2007}, "d.m.y"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::report
