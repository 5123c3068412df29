/*
 * Tests the input rule of NumberField. A text that comes from the user through edit or from the
 * program through setText is accepted, kept while unfinished, or put back to an earlier valid text
 * with its caret. A comma becomes the decimal point. onChange hears each accepted number, and only
 * after the widget has been told through onDisplayChanged. A disabled or read-only field ignores
 * user edits. The read-back tests check that value() always equals numberFieldValue of the text
 * shown.
 */
#include "ui/NumberField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace gaspipe {
namespace {

// Records what a number field tells its page and its widget.
struct FieldProbe {
  explicit FieldProbe(NumberField& field) {
    // Replaces any callbacks set before. The lambdas hold this, so the probe must outlive the
    // field's notifications.
    field.onChange = [this](double value) { changes.push_back(value); };
    field.onDisplayChanged = [this] { ++displayUpdates; };
  }
  std::vector<double> changes;
  int displayUpdates = 0;
};

// Types each character at the caret, as keystrokes in the edit would.
void type(NumberField& field, const std::string& keys) {
  // Each key builds the whole new text and puts the caret one past it, so the rule is applied
  // keystroke by keystroke, as the field would see typing.
  for (char key : keys) {
    Text text = field.text();
    const int caret = field.caret();
    text.insert(static_cast<std::size_t>(caret), 1, key);
    field.edit(text, caret + 1);
  }
}

struct TypingCase {
  std::string name;
  Text initial;
  std::string keys;
  Text expectedText;
  std::optional<double> expectedValue;  // none: reads as the null value
  // A number is reported each time a text reads as one, even an equal one. For "0,5" these are "0"
  // giving 0, "0." giving 0 again, and "0.5".
  std::vector<double> expectedChanges;
};

class NumberFieldTyping : public testing::TestWithParam<TypingCase> {};

TEST_P(NumberFieldTyping, shouldAcceptKeepOrPutBackEachKeystroke) {
  const TypingCase& row = GetParam();
  NumberField field(row.initial);
  FieldProbe probe(field);

  type(field, row.keys);

  EXPECT_EQ(field.text(), row.expectedText);
  EXPECT_EQ(probe.changes, row.expectedChanges);
  const Value value = field.value();
  if (row.expectedValue) {
    ASSERT_TRUE(value.isReal());
    EXPECT_DOUBLE_EQ(value.toReal(), *row.expectedValue);
  } else {
    EXPECT_TRUE(value.isNull());
  }
}

// In OpenExponentIsKeptButReadsNull, "1" reports 1.0, while "1e" is kept but reads as null and
// reports nothing. InitialTextExtendedByDigit shows that the caret starts at the end of the
// initial text.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, NumberFieldTyping,
    testing::Values(TypingCase{"CommaIsTheDecimalPoint", "", "0,5", "0.5", 0.5, {0.0, 0.0, 0.5}},
                    TypingCase{"CommaAfterPointIsPutBack", "", "1.2,", "1.2", 1.2, {1.0, 1.0, 1.2}},
                    TypingCase{"PointStartsFraction", "", "1.5", "1.5", 1.5, {1.0, 1.0, 1.5}},
                    TypingCase{"SecondPointIsPutBack", "", "1.2.", "1.2", 1.2, {1.0, 1.0, 1.2}},
                    TypingCase{"OpenExponentIsKeptButReadsNull", "", "1e", "1e", std::nullopt, {1.0}},
                    TypingCase{"UpperCaseExponentIsAccepted", "", "1E5", "1E5", 100000.0, {1.0, 100000.0}},
                    TypingCase{"LetterAfterNumberIsPutBack", "", "12x", "12", 12.0, {1.0, 12.0}},
                    TypingCase{"BlankAfterMinusIsPutBack", "", "- 5", "5", 5.0, {5.0}},
                    TypingCase{"LoneMinusIsKept", "", "-", "-", std::nullopt, {}},
                    TypingCase{"NegativeExponent", "", "2e-3", "2e-3", 0.002, {2.0, 0.002}},
                    TypingCase{"InitialTextSurvivesStrayLetter", "1144", "a", "1144", 1144.0, {}},
                    TypingCase{"InitialTextExtendedByDigit", "1144", "5", "11445", 11445.0, {11445.0}}),
    [](const testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

struct SetTextCase {
  std::string name;
  Text text;
  Text expectedText;
  std::vector<double> expectedChanges;
};

class NumberFieldSetText : public testing::TestWithParam<SetTextCase> {};

// Every setText tells the widget exactly once, whether the text is accepted, kept or put back.
TEST_P(NumberFieldSetText, shouldApplyTheRuleToProgramSetText) {
  const SetTextCase& row = GetParam();
  NumberField field("7");
  FieldProbe probe(field);

  field.setText(row.text);

  EXPECT_EQ(field.text(), row.expectedText);
  EXPECT_EQ(probe.changes, row.expectedChanges);
  EXPECT_EQ(probe.displayUpdates, 1);
}

// In TwoCommasArePutBack, both commas become points and the second point makes the text invalid,
// so the field returns to "7" and reports no change. An empty text is kept without a report.
INSTANTIATE_TEST_SUITE_P(
    ProgramTexts, NumberFieldSetText,
    testing::Values(SetTextCase{"NumberIsAccepted", "0.18", "0.18", {0.18}},
                    SetTextCase{"EqualTextStillNotifies", "7", "7", {7.0}},
                    SetTextCase{"TrailingBlankIsANumber", "5 ", "5 ", {5.0}},
                    SetTextCase{"BlanksInsideExponentAreRead", "1e -5", "1e -5", {1e-5}},
                    SetTextCase{"EmptyTextIsKeptSilently", "", "", {}},
                    SetTextCase{"CommaTextReadsAsPoint", "0,5", "0.5", {0.5}},
                    SetTextCase{"TwoCommasArePutBack", "1,5,3", "7", {}},
                    SetTextCase{"MinusBlankFiveIsPutBack", "- 5", "7", {}},
                    SetTextCase{"LeadingBlankIsPutBack", " 5", "7", {}}),
    [](const testing::TestParamInfo<SetTextCase>& info) { return info.param.name; });

TEST(NumberField, shouldPutTheCaretBackToWhereTheLastValidTextHadIt) {
  NumberField field("");
  type(field, "12");
  ASSERT_EQ(field.caret(), 2);

  // The caret after the letter is 2; the put-back restores "12" together with the caret of 2 that
  // it had.
  field.edit("1x2", 2);  // a letter typed between the digits

  EXPECT_EQ(field.text(), "12");
  EXPECT_EQ(field.caret(), 2);
}

TEST(NumberField, shouldTakeAPastedCommaForThePointAndKeepTheCaret) {
  NumberField field("");
  // Pasting the whole text at once: the comma becomes a point, which keeps the length, so the
  // caret stays at 6.
  field.edit("1144,5", 6);
  EXPECT_EQ(field.text(), "1144.5");
  EXPECT_EQ(field.caret(), 6);
  EXPECT_DOUBLE_EQ(field.value().toReal(), 1144.5);
}

TEST(NumberField, shouldPutBackToTheTextBeforeAnOpenExponent) {
  NumberField field("3");
  type(field, "e");
  ASSERT_EQ(field.text(), "3e");

  // "3ee" is put back past the kept but unfinished "3e" to "3".
  type(field, "e");

  EXPECT_EQ(field.text(), "3");
}

TEST(NumberField, shouldTakeProgramTextWhileDisabledButIgnoreUserEdits) {
  NumberField field("0.325");
  FieldProbe probe(field);
  field.setEnabled(false);

  // Program text is taken and reported while the field is disabled; the user edit after it is
  // ignored.
  field.setText("0.5");
  field.edit("0.55", 4);

  EXPECT_EQ(field.text(), "0.5");
  EXPECT_EQ(probe.changes, std::vector<double>{0.5});
  EXPECT_FALSE(field.isEnabled());
}

TEST(NumberField, shouldIgnoreUserEditsWhileReadOnly) {
  NumberField field("126.6");
  field.setReadOnly(true);

  field.edit("126.66", 6);

  EXPECT_EQ(field.text(), "126.6");
}

TEST(NumberField, shouldTellTheWidgetOnlyAboutRealStateChanges) {
  NumberField field("1");
  FieldProbe probe(field);

  // Setting the state the field already has does not notify the widget; each real change does,
  // once.
  field.setEnabled(true);
  field.setReadOnly(false);
  EXPECT_EQ(probe.displayUpdates, 0);

  field.setEnabled(false);
  field.setReadOnly(true);
  EXPECT_EQ(probe.displayUpdates, 2);
}

TEST(NumberField, shouldUpdateTheWidgetBeforeThePageHearsOfTheChange) {
  NumberField field("1");
  std::vector<std::string> events;
  field.onDisplayChanged = [&] { events.push_back("display"); };
  field.onChange = [&](double) { events.push_back("change"); };

  // The widget is updated before the page's handler runs, so a handler that reads the widget sees
  // the new text.
  field.setText("42");

  EXPECT_EQ(events, (std::vector<std::string>{"display", "change"}));
}

// The number a field reads is what its text reads as, whichever way the text
// came (set, typed, put back, kept unfinished, reset): a field that kept a
// stale number would read one thing and show another.
struct ReadBackStep {
  // The text of a Reset step is not used; it only appears in the failure message.
  enum Kind { Set, Edit, Reset } kind;
  Text text;
};
struct ReadBackCase {
  std::string name;
  Text initial;
  std::vector<ReadBackStep> steps;
};

class NumberFieldReadBack : public testing::TestWithParam<ReadBackCase> {};

TEST_P(NumberFieldReadBack, shouldReadWhatItsTextReadsAfterEveryStep) {
  const ReadBackCase& row = GetParam();
  NumberField field(row.initial);
  for (const ReadBackStep& step : row.steps) {
    if (step.kind == ReadBackStep::Set) field.setText(step.text);
    if (step.kind == ReadBackStep::Edit) field.edit(step.text, static_cast<int>(step.text.size()));
    if (step.kind == ReadBackStep::Reset) field.reset();
    const std::optional<double> expected = numberFieldValue(field.text());
    const Value value = field.value();
    // ASSERT, so that toReal is never called on a value that is not real.
    ASSERT_EQ(value.isReal(), expected.has_value()) << "after '" << step.text << "' the text is '" << field.text() << "'";
    if (expected) {
      // An exact comparison: the field must hold the very double its text reads as, not just one
      // close to it.
      EXPECT_EQ(value.toReal(), *expected) << "text '" << field.text() << "'";
    }
  }
}

// In EmptyInitialTextReadsNothingAfterReset, reset brings back "", which reads as null, and "z" is
// then put back to that empty text.
INSTANTIATE_TEST_SUITE_P(
    Steps, NumberFieldReadBack,
    testing::Values(
        ReadBackCase{"SetNumbersOneAfterAnother", "0", {{ReadBackStep::Set, "0.18"}, {ReadBackStep::Set, "1e -5"}, {ReadBackStep::Set, "2,5"}}},
        ReadBackCase{"PutBackReadsTheLastValidText", "3", {{ReadBackStep::Set, "12"}, {ReadBackStep::Set, "1,5,3"}, {ReadBackStep::Edit, "12x"}}},
        ReadBackCase{"UnfinishedTextReadsNothing", "3", {{ReadBackStep::Edit, "4e"}, {ReadBackStep::Edit, "-"}, {ReadBackStep::Edit, "-."}}},
        ReadBackCase{"PutBackAfterUnfinishedText", "3", {{ReadBackStep::Edit, "5"}, {ReadBackStep::Edit, "5e"}, {ReadBackStep::Edit, "5ee"}}},
        ReadBackCase{"ResetReadsTheInitialText", "0.6", {{ReadBackStep::Set, "7"}, {ReadBackStep::Reset, ""}, {ReadBackStep::Edit, "0.6x"}}},
        ReadBackCase{"EmptyInitialTextReadsNothingAfterReset", "", {{ReadBackStep::Set, "8"}, {ReadBackStep::Reset, ""}, {ReadBackStep::Set, "z"}}},
        ReadBackCase{"UnfinishedInitialTextIsPutBackToItself", "1e", {{ReadBackStep::Edit, "q"}, {ReadBackStep::Set, "9"}, {ReadBackStep::Reset, ""}}}),
    [](const testing::TestParamInfo<ReadBackCase>& info) { return info.param.name; });

// Every kind of double written as the program writes numbers, and random
// digit texts, read back through a field as through the text.
TEST(NumberField, shouldReadSetNumbersExactlyAsTheirTexts) {
  // A fixed seed makes the 20,000 texts the same on every run.
  std::mt19937_64 random(5);
  NumberField field("0");
  int differing = 0;
  for (int i = 0; i < 20'000; ++i) {
    double x = 0.0;
    const std::uint64_t bits = random();
    // Random bits taken as a double cover every exponent, subnormal numbers included; infinities
    // and NaNs are skipped.
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    // Odd rounds use bits % 100000000 divided by 1000, a number with up to three decimals; for
    // example, 12345678 gives 12345.678.
    Text text = formatReal(i % 2 == 0 ? x : static_cast<double>(bits % 100'000'000) / 1000.0);
    // On every third round an exponent from -20 to 20 is appended, since bits % 41 runs from 0 to
    // 40.
    if (i % 3 == 0) text += "e" + std::to_string(static_cast<int>(bits % 41) - 20);
    field.setText(text);
    const std::optional<double> expected = numberFieldValue(field.text());
    const Value value = field.value();
    // Every mismatch is counted, but only the first five are reported, to keep the output short.
    if ((!expected || !value.isReal() || value.toReal() != *expected) && ++differing <= 5) {
      ADD_FAILURE() << "text '" << field.text() << "'";
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace gaspipe
