/*
 * Tests the coloured result field. It starts as one black "0". pushValue stacks formatted values
 * with the newest on top. highlightedDisplay replaces every line with two copies of one value: the
 * upper one in the given colour and the lower one in black. Each case checks lines(), the first
 * line and its colour, and plainText, which joins the lines with "\r\n". The last test counts the
 * widget notifications that come through onDisplayChanged.
 */
#include "ui/ColouredTextField.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe {

// Found by argument-dependent lookup, so it stands outside the unnamed namespace.
inline void PrintTo(const ColouredTextField::Line& line, std::ostream* out) {
  *out << '{' << line.text << ", " << line.colour << '}';
}

namespace {

using Line = ColouredTextField::Line;

TEST(ColouredTextField, shouldStartWithZeroInBlack) {
  ColouredTextField field;

  EXPECT_EQ(field.lines(), (std::vector<Line>{{"0", kBlack}}));
  EXPECT_EQ(field.plainText(), "0");
}

// One row per kind of value: the name becomes the test's name, and the value is shown with the top
// line in colour, expecting expectedText on both lines.
struct HighlightCase {
  std::string name;
  Value value;
  ColourValue colour;
  Text expectedText;
};

class ColouredTextHighlight : public testing::TestWithParam<HighlightCase> {};

TEST_P(ColouredTextHighlight, shouldShowTheValueTextInColourOverAPlainCopy) {
  const HighlightCase& row = GetParam();
  ColouredTextField field;
  field.pushValue(Value::real(503.819031));  // earlier content is removed

  const Text shown = field.highlightedDisplay(row.value, row.colour);

  EXPECT_EQ(shown, row.expectedText);
  // The highlight leaves exactly two lines, the coloured one first and its black copy under it,
  // whatever was stacked before.
  EXPECT_EQ(field.lines(), (std::vector<Line>{{row.expectedText, row.colour}, {row.expectedText, kBlack}}));
  EXPECT_EQ(field.firstLine(), row.expectedText);
  EXPECT_EQ(field.firstLineColour(), row.colour);
  EXPECT_EQ(field.plainText(), row.expectedText + "\r\n" + row.expectedText);
}

// 0.1 + 0.2 is not exactly 0.3 as a double, but written to fifteen significant digits it prints as
// "0.3". A null value gives two empty lines, so plainText is just "\r\n".
INSTANTIATE_TEST_SUITE_P(
    Values, ColouredTextHighlight,
    testing::Values(HighlightCase{"RealInRed", Value::real(17.98), kRed, "17.98"},
                    HighlightCase{"RealInBlack", Value::real(186195.86), kBlack, "186195.86"},
                    HighlightCase{"RealIsFormattedToFifteenDigits", Value::real(0.1 + 0.2), kRed, "0.3"},
                    HighlightCase{"IntegerByItsDigits", Value::integer(-12), kRed, "-12"},
                    HighlightCase{"TextAsItIs", Value::text("abc"), kBlack, "abc"},
                    HighlightCase{"NullAsEmptyLines", Value(), kRed, ""}),
    [](const testing::TestParamInfo<HighlightCase>& info) { return info.param.name; });

// A second highlight does not stack on the first: both old lines are dropped and both new ones
// carry the new value and colour.
TEST(ColouredTextField, shouldReplaceBothLinesOnASecondHighlight) {
  ColouredTextField field;
  field.highlightedDisplay(Value::real(17.98), kRed);

  field.highlightedDisplay(Value::real(4.5), kBlack);

  EXPECT_EQ(field.lines(), (std::vector<Line>{{"4.5", kBlack}, {"4.5", kBlack}}));
}

// Each push adds one black line on top and keeps everything below, so two pushes over the initial
// zero give three lines.
TEST(ColouredTextField, shouldStackPushedValuesNewestOnTopDownToTheInitialZero) {
  ColouredTextField field;

  field.pushValue(Value::real(503.819031));
  field.pushValue(Value::real(12.5));

  EXPECT_EQ(field.lines(), (std::vector<Line>{{"12.5", kBlack}, {"503.819031", kBlack}, {"0", kBlack}}));
  EXPECT_EQ(field.plainText(), "12.5\r\n503.819031\r\n0");
}

// A push keeps the colour of the lines already there; only the new top line is black.
TEST(ColouredTextField, shouldPushInBlackAboveAColouredLine) {
  ColouredTextField field;
  field.highlightedDisplay(Value::real(17.98), kRed);

  field.pushValue(Value::real(3));

  EXPECT_EQ(field.lines(), (std::vector<Line>{{"3", kBlack}, {"17.98", kRed}, {"17.98", kBlack}}));
}

// Four calls but three expected updates, so the repeated setEnabled(false), which changes nothing,
// must not notify the widget.
TEST(ColouredTextField, shouldTellTheWidgetOfEveryOperation) {
  ColouredTextField field;
  int updates = 0;
  field.onDisplayChanged = [&] { ++updates; };

  field.highlightedDisplay(Value::real(1), kRed);
  field.pushValue(Value::real(2));
  field.setEnabled(false);
  field.setEnabled(false);

  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(field.isEnabled());
}

}  // namespace
}  // namespace gaspipe
