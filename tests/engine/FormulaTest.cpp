/*
 * Tests the formula element: a text with numbered arguments %k fed by sources, evaluated by
 * calculate into a result, an error kind and a byte position. Each row of the value and error
 * tables is evaluated twice, once by reading the text and once by the compiled program, and the
 * two must agree to the bit. The tables cover precedence, functions, literals, nesting limits and
 * error positions. A thread with a small stack bounds how deep evaluation may go. The element
 * fixture covers sources, events, the message box, previous results and collection forms under
 * each reading mode.
 */
#include "engine/Formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<pthread.h>)
#include <pthread.h>
#endif

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {
namespace {

// Like the eval command: n arguments whose sources give texts, the error event
// connected, one calculate request with the null value.
struct Evaluation {
  // Formula::NoError, SyntaxError or CalculationError, as errorKind() reports it.
  int errorKind;
  // Byte offset in the single-byte formula text; -1 after a successful evaluation.
  int position;
  // The element's result; 0.0 in every row of the error table.
  double result;
};

// A new element for each call, so no earlier result, cache or error state reaches this evaluation.
Evaluation evaluate(const std::string& utf8Formula, const std::vector<std::string>& arguments,
                    Formula::Reading reading) {
  // The formula is converted to single bytes, so positions count one byte per Cyrillic letter.
  Formula element(static_cast<int>(arguments.size()), toCp1251(utf8Formula), reading);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const Text text = toCp1251(arguments[k]);
    // Sources are numbered from 1; %0 is the previous result, not a source.
    element.setSource(static_cast<int>(k) + 1, [text] { return Value::text(text); });
  }
  // With an error handler connected, a failure goes to it and not to a message box (see
  // failureWithoutErrorEventShowsBox).
  element.onError = [](int) {};
  element.calculate();
  return {element.errorKind(), element.position(), element.result()};
}

// The compiled program's evaluation, which must be the text's to the bit.
Evaluation evaluate(const std::string& utf8Formula, const std::vector<std::string>& arguments = {}) {
  // Separate elements for the two readings, so neither sees state left by the other.
  const Evaluation text = evaluate(utf8Formula, arguments, Formula::Reading::Text);
  const Evaluation compiled = evaluate(utf8Formula, arguments, Formula::Reading::Compiled);
  EXPECT_EQ(compiled.errorKind, text.errorKind) << utf8Formula;
  EXPECT_EQ(compiled.position, text.position) << utf8Formula;
  // Comparing bit patterns rather than with == tells -0.0 from 0.0, which
  // negativeZeroAndExtendedRoundingSurvive needs.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(compiled.result), std::bit_cast<std::uint64_t>(text.result)) << utf8Formula;
  // The compiled result is returned; the expectations above have already tied it to the text
  // reading.
  return compiled;
}

// open repeated depth times, then inner, then close repeated depth times.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  // For example nested("(", "1", ")", 2) is "((1))"; at depth 0 only inner is left.
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// The deepest nesting a formula may have.
constexpr int kMaxNesting = 1000;

// One row of the value table: a formula, the texts returned for %1, %2, ... in order, and the
// expected result as formatReal prints it.
struct ValueCase {
  const char* name;
  std::string formula;
  std::vector<std::string> arguments;
  const char* shown;  // the result by the program's real formatting
};

class FormulaValue : public testing::TestWithParam<ValueCase> {};

TEST_P(FormulaValue, evaluatesToExpectedValue) {
  const ValueCase& c = GetParam();
  const Evaluation e = evaluate(c.formula, c.arguments);
  // ASSERT stops the case, so a failed evaluation does not go on to compare a formatted 0.
  ASSERT_EQ(e.errorKind, Formula::NoError) << c.formula << " failed at " << e.position;
  EXPECT_EQ(e.position, -1);
  // Comparing printed text means only the shown digits, at most 15 significant ones in this table,
  // have to match.
  EXPECT_EQ(formatReal(e.result), c.shown) << c.formula << " gave " << e.result;
}

// Worked readings: 2^3^2 is (2^3)^2 = 64; -2^2 is (-2)^2 = 4. In 1+2 and 3 = 1 + (2 and 3) = 1 + 1
// = 2, the and, or and xor give 1 or 0 by whether their operands are non-zero. -1 and 0 is -(1 and
// 0), a negative zero. $FFFFFFFF is -1 as a signed 32-bit value. The text 1,5 reads as 15 because
// the comma is skipped. round(2.675, 0.01) is 2.67 because the extended quotient of the two
// doubles is about 267.5 - 2.3e-14, still below the half.
INSTANTIATE_TEST_SUITE_P(
    Language, FormulaValue,
    testing::Values(
        ValueCase{"FrictionOfTurbulentFlow", "1/((1.82*lg(%1)-1.64)^2)", {"100000"}, "0.0179689353046453"},
        ValueCase{"PowerIsLeftAssociative", "2^3^2", {}, "64"},
        ValueCase{"SignBindsTighterThanPower", "-2^2", {}, "4"},
        ValueCase{"SignInsideBrackets", "2*(-3)", {}, "-6"},
        ValueCase{"SignedOperandOfPower", "2^(-1)", {}, "0.5"},
        ValueCase{"ProductBeforeSum", "1+2*3-4/8", {}, "6.5"},
        ValueCase{"SubtractionIsLeftAssociative", "10-4-3", {}, "3"},
        ValueCase{"DivisionIsLeftAssociative", "64/4/2", {}, "8"},
        ValueCase{"DivTruncates", "7 div 2", {}, "3"},
        ValueCase{"DivOfNegativeTruncatesTowardZero", "-7 div 2", {}, "-3"},
        ValueCase{"ModHasSignOfDividend", "-7 mod 2", {}, "-1"},
        ValueCase{"DivRoundsOperandsTiesToEven", "2.5 div 1", {}, "2"},
        ValueCase{"DivRoundsHalfUpToEven", "3.5 div 1", {}, "4"},
        ValueCase{"OperatorNamesInAnyCase", "7 DIV 2 + 7 Mod 4", {}, "6"},
        ValueCase{"RoundTiesToEvenDown", "round(2.5)", {}, "2"},
        ValueCase{"RoundTiesToEvenUp", "round(3.5)", {}, "4"},
        ValueCase{"RoundNegativeTie", "round(-2.5)", {}, "-2"},
        ValueCase{"RoundToPrecision", "round(1.234, 0.01)", {}, "1.23"},
        ValueCase{"RoundToHundredths", "round(1234.5678, 0.01)", {}, "1234.57"},
        ValueCase{"RoundUsesExtendedQuotient", "round(2.675, 0.01)", {}, "2.67"},
        ValueCase{"TruncTowardZero", "trunc(-2.7)", {}, "-2"},
        ValueCase{"TruncToPrecision", "trunc(2.75, 0.5)", {}, "2.5"},
        ValueCase{"FracKeepsSign", "frac(-2.7)", {}, "-0.7"},
        ValueCase{"FracToPrecision", "frac(2.75, 0.5)", {}, "0.25"},
        ValueCase{"FracOfHugeQuotientWithinDoubleRange", "frac(1e300, 1e-5)", {}, "0"},
        ValueCase{"ZeroPowerOfZeroWithFraction", "0^0.5", {}, "0"},
        ValueCase{"NegativeBaseIntegralExponent", "(-2)^3", {}, "-8"},
        ValueCase{"NegativeExponentFormsReciprocal", "(-2)^(-3)", {}, "-0.125"},
        ValueCase{"ZeroExponent", "5^0", {}, "1"},
        ValueCase{"FractionalExponent", "0.3164/%1^0.25", {"10000"}, "0.03164"},
        ValueCase{"ExponentRoundedWhenIntegral", "2^3.0", {}, "8"},
        ValueCase{"PowerUnderflowIsNoError", "10^(0-400)", {}, "0"},
        ValueCase{"PiInAnyCase", "PI", {}, "3.14159265358979"},
        ValueCase{"ConstantE", "e", {}, "2.71828182845905"},
        ValueCase{"FunctionNameInAnyCase", "Sin(0)", {}, "0"},
        ValueCase{"UpperCaseLogarithm", "LG(100)", {}, "2"},
        ValueCase{"Cos", "cos(1)", {}, "0.54030230586814"},
        ValueCase{"Sin", "sin(1)", {}, "0.841470984807897"},
        ValueCase{"Tg", "tg(1)", {}, "1.5574077246549"},
        ValueCase{"Ctg", "ctg(1)", {}, "0.642092615934331"},
        ValueCase{"Arccos", "arccos(0.5)", {}, "1.0471975511966"},
        ValueCase{"ArccosOfMinusOne", "arccos(-1)", {}, "3.14159265358979"},
        ValueCase{"Arcsin", "arcsin(0.5)", {}, "0.523598775598299"},
        ValueCase{"Arctg", "arctg(1)", {}, "0.785398163397448"},
        ValueCase{"ArcctgOfNegative", "arcctg(-1)", {}, "2.35619449019234"},
        ValueCase{"AtanTakesYFirst", "atan(1, 0)", {}, "1.5707963267949"},
        ValueCase{"AtanThirdQuadrant", "atan(-1, -1)", {}, "-2.35619449019234"},
        ValueCase{"Ch", "ch(1)", {}, "1.54308063481524"},
        ValueCase{"ChWhileExponentialFitsDouble", "ch(709) > 4e307", {}, "1"},
        ValueCase{"ThWhileExponentialFitsDouble", "th(354)", {}, "1"},
        ValueCase{"ArcshOfLargeArgument", "arcsh(1e150)", {}, "346.080911129667"},
        ValueCase{"Sh", "sh(1)", {}, "1.1752011936438"},
        ValueCase{"Th", "th(0.5)", {}, "0.46211715726001"},
        ValueCase{"Cth", "cth(1)", {}, "1.31303528549933"},
        ValueCase{"Arcch", "arcch(2)", {}, "1.31695789692482"},
        ValueCase{"Arcsh", "arcsh(1)", {}, "0.881373587019543"},
        ValueCase{"Arcth", "arcth(0.5)", {}, "0.549306144334055"},
        ValueCase{"Arccth", "arccth(2)", {}, "0.549306144334055"},
        ValueCase{"LogBaseFirst", "log(2, 8)", {}, "3"},
        ValueCase{"LogOfOtherBase", "log(3, 10)", {}, "2.09590327428938"},
        ValueCase{"Lg", "lg(2)", {}, "0.301029995663981"},
        ValueCase{"LgOfPowerOfTenIsExact", "lg(100000) = 5", {}, "1"},
        ValueCase{"Ln", "ln(10)", {}, "2.30258509299405"},
        ValueCase{"LnOfE", "ln(e)", {}, "1"},
        ValueCase{"Exp", "exp(1)", {}, "2.71828182845905"},
        ValueCase{"Sqr", "sqr(-3)", {}, "9"},
        ValueCase{"Sqrt", "sqrt(2)", {}, "1.4142135623731"},
        ValueCase{"Abs", "abs(-2.5)", {}, "2.5"},
        ValueCase{"SignOfNegative", "sign(-3)", {}, "-1"},
        ValueCase{"SignOfPositive", "sign(0.2)", {}, "1"},
        ValueCase{"SignOfZero", "sign(0)", {}, "0"},
        ValueCase{"MinOfThree", "min(3, 1, 2)", {}, "1"},
        ValueCase{"MaxOfOne", "max(4)", {}, "4"},
        ValueCase{"MaxOfThree", "max(1, 7, 3)", {}, "7"},
        ValueCase{"ComparisonsChain", "1 < 2 = 1", {}, "1"},
        ValueCase{"ComparisonLeftToRight", "3 > 2 > 1", {}, "0"},
        ValueCase{"LessOrEqual", "1 <= 1", {}, "1"},
        ValueCase{"GreaterOrEqual", "1 >= 2", {}, "0"},
        ValueCase{"EqualIsExact", "1/3 = 0.333333333333333", {}, "0"},
        ValueCase{"LogicalInsideSign", "-1 and 0", {}, "0"},
        ValueCase{"LogicalBindsTighterThanSum", "1+2 and 3", {}, "2"},
        ValueCase{"Or", "0 or 2", {}, "1"},
        ValueCase{"Xor", "1 xor 2", {}, "0"},
        ValueCase{"HexNumbers", "$1F + 0x10", {}, "47"},
        ValueCase{"HexIsSigned32Bit", "$FFFFFFFF", {}, "-1"},
        ValueCase{"HexHigherDigitsFallOff", "$1FFFFFFFF", {}, "-1"},
        ValueCase{"BlankBeforeExponent", "2 e3", {}, "2000"},
        ValueCase{"BlanksInsideExponent", "1e - 3", {}, "0.001"},
        ValueCase{"PointWithoutFraction", "1.", {}, "1"},
        ValueCase{"PointWithoutWhole", ".5", {}, "0.5"},
        ValueCase{"TabsAreBlanks", "\t1\t+\t2\t", {}, "3"},
        ValueCase{"ArgumentWithBlank", "% 1 * 2", {"3"}, "6"},
        ValueCase{"ArgumentWithLeadingZero", "%01 * 2", {"3"}, "6"},
        ValueCase{"TextArgumentSkipsComma", "%1", {"1,5"}, "15"},
        ValueCase{"TextArgumentWithExponent", "%1 * 2", {"1.5e2"}, "300"},
        ValueCase{"EmptyArgumentReadsZero", "%1 + 1", {""}, "1"},
        ValueCase{"FirstResultArgumentIsZero", "%0 + 1", {}, "1"},
        ValueCase{"UnderflowIsNoError", "1e-300 * 1e-300", {}, "0"},
        ValueCase{"TinyLiteralIsZero", "1e-400", {}, "0"},
        ValueCase{"DiameterFormula", "(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10",
                  {"0.022", "1144", "0.72", "1", "1.75", "1", "4.75"}, "18.4026451964902"},
        ValueCase{"VelocityFormula", "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)", {"100", "150"}, "1.57190067251255"},
        ValueCase{"BracketsNestedToTheLimit", nested("(", "1", ")", kMaxNesting), {}, "1"},
        ValueCase{"CallsNestedToTheLimit", nested("sqrt(", "4", ")", kMaxNesting), {}, "1"},
        ValueCase{"SignedBracketsNestedToTheLimit", nested("-(", "1", ")", kMaxNesting), {}, "1"},
        ValueCase{"ParametrisedArgumentsNestedToTheLimit", nested("%1(", "1", ")", kMaxNesting) + " + 2", {"1"}, "2"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// One row of the error table: the formula, the expected kind and byte position, and the number of
// arguments, each returning the text 1.
struct ErrorCase {
  const char* name;
  std::string formula;
  int errorKind;
  int position;
  // argumentCount bounds the valid %k: with 2 arguments, %3 is a syntax error at position 2.
  int argumentCount = 0;
};

class FormulaError : public testing::TestWithParam<ErrorCase> {};

TEST_P(FormulaError, failsWithKindAtPosition) {
  const ErrorCase& c = GetParam();
  // Every source returns the text 1, so only the formula decides the outcome.
  const Evaluation e = evaluate(c.formula, std::vector<std::string>(static_cast<std::size_t>(c.argumentCount), "1"));
  EXPECT_EQ(e.errorKind, c.errorKind) << c.formula;
  EXPECT_EQ(e.position, c.position) << c.formula;
  // A new element has no earlier success whose result a failure could keep, so the result stays
  // 0.0.
  EXPECT_EQ(e.result, 0.0);
}

// Short names that keep the error table readable.
constexpr int S = Formula::SyntaxError;
constexpr int C = Formula::CalculationError;

// Positions count bytes and stand just past the token where the error shows. 2+*3 fails at 3,
// after the *, and 2+{ fails at 2 because the unknown character is not consumed. 1/0 fails at 3,
// but 1/0 + 5 fails at 6: the division is done only after the + and its blank are read. sqrt(-1) +
// 1 fails at 8, its closing bracket. Nesting past the limit fails just after bracket 1001: at 1001
// for (, and at 4 * 1001 for sin(.
INSTANTIATE_TEST_SUITE_P(
    Language, FormulaError,
    testing::Values(
        ErrorCase{"EmptyText", "", S, 0},
        ErrorCase{"OnlyBlanks", "   ", S, 3},
        ErrorCase{"OperatorInOperandPlace", "2+*3", S, 3},
        ErrorCase{"TwoNumbers", "1 2", S, 3},
        ErrorCase{"SignAfterTimes", "2*-3", S, 2},
        ErrorCase{"SignAfterPowerWithBlank", "2^ -1", S, 3},
        ErrorCase{"DoubleMinus", "5--3", S, 2},
        ErrorCase{"SignAfterSign", "(-+3)", S, 2},
        ErrorCase{"MissingOperand", "1 +", S, 3},
        ErrorCase{"MissingCloseBracket", "(1+2", S, 4},
        ErrorCase{"UnknownCharacterIsNotConsumed", "2+{", S, 2},
        ErrorCase{"UnknownCharacterFirst", "!", S, 0},
        ErrorCase{"NotEqualIsTwoTokens", "1 <> 2", S, 4},
        ErrorCase{"DoubledEquals", "1 = = 1", S, 5},
        ErrorCase{"UpperCaseHexPrefix", "0X10", S, 4},
        ErrorCase{"DollarWithoutDigits", "$", S, 1},
        ErrorCase{"ZeroXWithoutDigits", "0xg", S, 2},
        ErrorCase{"OnlyPoint", ".", S, 1},
        ErrorCase{"SecondPoint", "1.2.3", S, 5},
        ErrorCase{"ExponentWithoutDigits", "2e", S, 2},
        ErrorCase{"NameStartingWithE", "2 exp(1)", S, 3},
        ErrorCase{"NameAfterNumber", "2pi", S, 3},
        ErrorCase{"UnknownName", "foo(1)", S, 3},
        ErrorCase{"CyrillicName", "пи", S, 2},
        ErrorCase{"OperatorNameAsOperand", "div 2", S, 3},
        ErrorCase{"OperatorNameNeedsDelimiting", "7div2", S, 5},
        ErrorCase{"FunctionWithoutBracket", "sin 1", S, 5},
        ErrorCase{"ConstantCalledLikeFunction", "pi(1)", S, 3},
        ErrorCase{"SecondArgumentOfUnary", "sin(1, 2)", S, 6},
        ErrorCase{"MissingSecondArgument", "atan(1)", S, 7},
        ErrorCase{"LogWithOneArgument", "log(8)", S, 6},
        ErrorCase{"ThirdArgumentOfRound", "round(1, 2, 3)", S, 11},
        ErrorCase{"BracketsNestedOnePastTheLimit", nested("(", "1", ")", kMaxNesting + 1), S, kMaxNesting + 1},
        ErrorCase{"CallsNestedOnePastTheLimit", nested("sin(", "0", ")", kMaxNesting + 1), S, 4 * (kMaxNesting + 1)},
        ErrorCase{"SignedBracketsNestedOnePastTheLimit", nested("-(", "1", ")", kMaxNesting + 1), S, 2 * (kMaxNesting + 1)},
        ErrorCase{"ParametrisedArgumentsNestedOnePastTheLimit", nested("%1(", "1", ")", kMaxNesting + 1), S,
                  3 * (kMaxNesting + 1), 1},
        ErrorCase{"CollectionIndicesNestedOnePastTheLimit", nested("%1[", "1", "]", kMaxNesting + 1), S,
                  3 * (kMaxNesting + 1), 1},
        // Three brackets in every group of eight bytes; with 1000 = 3 * 333 + 1
        // the bracket too many is the "[" of the 334th group.
        ErrorCase{"MixedBracketsOnePastTheLimit", nested("(%1[max(", "1", ")])", 334), S, 333 * 8 + 4, 1},
        ErrorCase{"DeepTextFailsAtTheFirstBracketTooMany", std::string(65000, '('), S, kMaxNesting + 1},
        ErrorCase{"EmptyCall", "sin()", S, 5},
        ErrorCase{"UnclosedCall", "sin(1", S, 5},
        ErrorCase{"ArgumentBeyondCount", "%3", S, 2, 2},
        ErrorCase{"RealArgumentNumber", "%1.5", S, 4, 2},
        ErrorCase{"HexArgumentNumber", "%$1", S, 3, 2},
        ErrorCase{"PercentAlone", "%", S, 1, 2},
        ErrorCase{"DivisionByZero", "1/0", C, 3},
        ErrorCase{"DivisionByZeroFollowedByOperator", "1/0 + 5", C, 6},
        ErrorCase{"ZeroByZero", "0/0", C, 3},
        ErrorCase{"DivByZero", "7 div 0", C, 7},
        ErrorCase{"ModByZero", "7 mod 0", C, 7},
        ErrorCase{"DivOperandOutOfRange", "1e19 div 2", C, 10},
        ErrorCase{"SqrtOfNegative", "sqrt(-1)", C, 8},
        ErrorCase{"SqrtErrorBeforeNextToken", "sqrt(-1) + 1", C, 8},
        ErrorCase{"ZeroPowerZero", "0^0", C, 3},
        ErrorCase{"ZeroPowerNegative", "0^(-1)", C, 6},
        ErrorCase{"ZeroPowerNegativeFraction", "0^(-0.5)", C, 8},
        ErrorCase{"NegativeBaseFractionalExponent", "(-8)^(1/3)", C, 10},
        ErrorCase{"ExponentBeyondInt64", "0.5^1e19", C, 8},
        ErrorCase{"PowerOverflow", "10^400", C, 6},
        ErrorCase{"ExpOverflow", "exp(1000)", C, 9},
        ErrorCase{"ProductOverflow", "1e308*10", C, 8},
        ErrorCase{"SumOverflow", "1e308 + 1e308 * 1", C, 17},
        ErrorCase{"LiteralBeyondDoubleRange", "1e400", C, 5},
        ErrorCase{"SqrOverflow", "sqr(1e200)", C, 10},
        ErrorCase{"CtgOfZero", "ctg(0)", C, 6},
        ErrorCase{"CthOfZero", "cth(0)", C, 6},
        ErrorCase{"ArcthOfOne", "arcth(1)", C, 8},
        ErrorCase{"ArcthOutside", "arcth(2)", C, 8},
        ErrorCase{"ArccthInside", "arccth(0.5)", C, 11},
        ErrorCase{"ArccthOfMinusOne", "arccth(-1)", C, 10},
        ErrorCase{"ArcchBelowOne", "arcch(0.5)", C, 10},
        ErrorCase{"ArccosOutside", "arccos(2)", C, 9},
        ErrorCase{"ArcsinOutside", "arcsin(-1.5)", C, 12},
        ErrorCase{"LnOfZero", "ln(0)", C, 5},
        ErrorCase{"LgOfNegative", "lg(-1)", C, 6},
        ErrorCase{"LogBaseOne", "log(1, 5)", C, 9},
        ErrorCase{"LogOfZero", "log(2, 0)", C, 9},
        ErrorCase{"RoundToZeroStep", "round(1, 0)", C, 11},
        ErrorCase{"FracToZeroStep", "frac(1, 0)", C, 10},
        ErrorCase{"TruncToZeroStep", "trunc(1, 0)", C, 11},
        ErrorCase{"RoundBeyondInt64", "round(1e19)", C, 11},
        ErrorCase{"TruncBeyondInt64", "trunc(-1e19)", C, 12},
        ErrorCase{"FracQuotientOverflows", "frac(1e300, 1e-300)", C, 19},
        ErrorCase{"FracNegativeQuotientOverflows", "frac(-1e300, 1e-300)", C, 20},
        ErrorCase{"RoundQuotientOverflows", "round(1e300, 1e-300)", C, 20},
        ErrorCase{"TruncQuotientOverflows", "trunc(1e300, 1e-300)", C, 20},
        ErrorCase{"ChExponentialOverflows", "ch(710)", C, 7},
        ErrorCase{"ChReciprocalOverflows", "ch(-710)", C, 8},
        ErrorCase{"ShExponentialOverflows", "sh(710)", C, 7},
        ErrorCase{"ThExponentialOverflows", "th(400)", C, 7},
        ErrorCase{"CthExponentialOverflows", "cth(400)", C, 8},
        ErrorCase{"ArcshSquareOverflows", "arcsh(1e200)", C, 12},
        ErrorCase{"ArcchSquareOverflows", "arcch(1e200)", C, 12},
        ErrorCase{"CollectionIndicesNestedToTheLimitReachTheSource", nested("%1[", "1", "]", kMaxNesting), C,
                  3 * kMaxNesting + 2, 1}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

#if __has_include(<pthread.h>)
// Evaluates formula on a thread whose stack is only stackBytes large.
Evaluation evaluateOnSmallStack(const std::string& formula, int argumentCount, std::size_t stackBytes) {
  // Carries the inputs and the result between threads. It lives on this frame, which stays valid
  // because the thread is joined before returning.
  struct Job {
    std::string formula;
    int argumentCount;
    Evaluation result;
  } job{formula, argumentCount, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The thread's own stack size, not the test runner's, bounds how deep the evaluation may
  // recurse.
  pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer that pthread_create takes.
  const int created = pthread_create(
      &thread, &attributes,
      [](void* data) -> void* {
        Job& j = *static_cast<Job*>(data);
        // The same double evaluation as evaluate above, with both readings and their comparisons
        // on the small stack.
        j.result = evaluate(j.formula, std::vector<std::string>(static_cast<std::size_t>(j.argumentCount), "1"));
        return nullptr;
      },
      &job);
  // The attributes are read only at creation, so they can be destroyed before the join.
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(created, 0);
  // Joined only if created; otherwise the returned Evaluation is the value-initialised one.
  if (created == 0) pthread_join(thread, nullptr);
  return job.result;
}

// Every bracket form at the limit and one past it in 1 MiB of stack, the
// least a thread is usually given: the evaluation must end, not overflow.
TEST(FormulaNesting, limitFitsInOneMebibyteOfStack) {
  // One nesting form: the repeated opening text and the text that closes it.
  struct Form {
    std::string open;
    int bracket;  // 1-based index of the bracket in open
    const char* close;
  };
  // Bracket offsets differ by form. For "atan(1, " (8 bytes, bracket at 5), 1001 levels fail at 8
  // * 1000 + 5 = 8005.
  for (const Form& form : {Form{"(", 1, ")"}, Form{"-(", 2, ")"}, Form{"atan(1, ", 5, ")"}, Form{"max(1, ", 4, ")"},
                           Form{"round(", 6, ", 1)"}, Form{"%1(", 3, ")"}, Form{"%1[", 3, "]"},
                           Form{"%1[1, ", 3, "]"}}) {
    const Evaluation atLimit = evaluateOnSmallStack(nested(form.open, "1", form.close, kMaxNesting), 1, 1 << 20);
    // At the limit a calculation error is still allowed, since the %1[ forms index the text 1, so
    // only the syntax kind is ruled out.
    EXPECT_NE(atLimit.errorKind, S) << form.open;
    const Evaluation pastLimit = evaluateOnSmallStack(nested(form.open, "1", form.close, kMaxNesting + 1), 1, 1 << 20);
    EXPECT_EQ(pastLimit.errorKind, S) << form.open;
    // The first 1000 openings are whole, and the error stands just past the 1001st bracket.
    EXPECT_EQ(pastLimit.position, static_cast<int>(form.open.size()) * kMaxNesting + form.bracket) << form.open;
  }
}
#endif

TEST(FormulaPosition, countsBytesOfLongTexts) {
  // Beyond the range of a 16-bit counter the position is still exact.
  const std::string formula = std::string(40000, ' ') + "1/0";
  const Evaluation e = evaluate(formula);
  EXPECT_EQ(e.errorKind, C);
  // 40000 blanks and then 1/0: the division fails after byte 40003.
  EXPECT_EQ(e.position, 40003);
}

TEST(FormulaPosition, countsCyrillicAsOneByte) {
  // "1 + " is 4 bytes and each Cyrillic letter is 1, so the unknown name ends at 6. Counted in
  // UTF-8 it would be 8.
  const Evaluation e = evaluate("1 + пи");
  EXPECT_EQ(e.errorKind, S);
  EXPECT_EQ(e.position, 6);
}

TEST(FormulaValueBits, negativeZeroAndExtendedRoundingSurvive) {
  // -1 and 0 is -(1 and 0): only the sign bit shows that the result is negative.
  EXPECT_TRUE(std::signbit(evaluate("-1 and 0").result));
  // Compared as doubles here, where the value table compared only formatted text.
  EXPECT_EQ(evaluate("round(2.675, 0.01)").result, 2.67);
  EXPECT_EQ(evaluate("round(1234.5678, 0.01)").result, 1234.57);
}

// An element of two arguments whose sources count their reads, compiled or
// reading its text.
class FormulaElement : public testing::TestWithParam<Formula::Reading> {
protected:
  // Two arguments and a placeholder text; each test sets its own formula through run.
  Formula element{2, "%1", GetParam()};
  RecordingMessageService messages;
  std::vector<double> results;
  std::vector<int> errors;
  std::vector<int> reads;  // argument numbers in the order their sources were read

  // Without these handlers a failure goes to the message box, as failureWithoutErrorEventShowsBox
  // checks.
  void connectEvents() {
    element.onResult = [this](const Value& value) {
      // ASSERT inside the lambda returns only from the lambda; the failure is still recorded.
      ASSERT_TRUE(value.isReal());
      results.push_back(value.realPayload());
    };
    element.onError = [this](int kind) { errors.push_back(kind); };
  }
  // The source logs its argument number each time it is read, so tests can check how often and in
  // what order sources are pulled.
  void connect(int k, Value value) {
    element.setSource(k, [this, k, value] {
      reads.push_back(k);
      return value;
    });
  }
  // setFormula only stores the text; calculate with the trigger does the evaluation. The default
  // trigger is the null Value.
  void run(const char* formula, const Value& trigger = Value()) {
    element.setFormula(Value::text(formula));
    element.calculate(trigger);
  }
};

TEST_P(FormulaElement, announcesResultAsRealValue) {
  connectEvents();
  connect(1, Value::real(100000));
  run("1/((1.82*lg(%1)-1.64)^2)");
  ASSERT_EQ(results.size(), 1u);
  // 1.82 * lg(100000) - 1.64 = 9.1 - 1.64 = 7.46, and 1 / 7.46^2 = 1 / 55.6516.
  EXPECT_EQ(formatReal(results[0]), "0.0179689353046453");
  EXPECT_TRUE(errors.empty());
  // readResult holds the same number that onResult announced.
  EXPECT_EQ(element.readResult().realPayload(), results[0]);
}

TEST_P(FormulaElement, triggeringValueGoesToFirstArgumentWithoutSource) {
  connectEvents();
  // Neither argument has a source. %1, read first, takes the 5 and %2 reads 0, so the result is 5.
  run("%1 + %2", Value::integer(5));
  // Now %2 is read first and takes the 5, leaving %1 at 0: 5 * 10 + 0 = 50.
  run("%2 * 10 + %1", Value::integer(5));
  EXPECT_EQ(results, (std::vector<double>{5, 50}));
}

TEST_P(FormulaElement, unconnectedAnswerFallsBackToTriggeringValue) {
  connectEvents();
  connect(1, Value::unconnected());
  connect(2, Value::real(2));
  // The source of %1 answers unconnected, so %1 takes the trigger text 1,5, read as 15: 15 * 2 =
  // 30.
  run("%1 * %2", Value::text("1,5"));
  EXPECT_EQ(results, std::vector<double>{30});
}

TEST_P(FormulaElement, readsEachSourceOnceInOrderOfFirstUse) {
  connectEvents();
  connect(1, Value::real(3));
  connect(2, Value::real(4));
  // 4 + 3 * 3 - 3 + 4 = 14. %2 appears first, so it is pulled first, and repeated uses reuse the
  // value already read.
  run("%2 + %1 * %1 - %1 + %2");
  EXPECT_EQ(results, std::vector<double>{14});
  EXPECT_EQ(reads, (std::vector<int>{2, 1}));
  run("%1 + 1");
  EXPECT_EQ(reads, (std::vector<int>{2, 1, 1})) << "the cache lives for one evaluation only";
}

TEST_P(FormulaElement, unusedArgumentsAreNeverRead) {
  connectEvents();
  connect(1, Value::real(3));
  connect(2, Value::real(4));
  run("%2 * 2");
  // %1 has a source but does not appear in the formula, so it is not read.
  EXPECT_EQ(reads, std::vector<int>{2});
}

TEST_P(FormulaElement, previousResultIsArgumentZero) {
  connectEvents();
  run("%0 + 1");
  run("%0 + 1");
  run("1/0");
  run("%0 + 1");
  // %0 is the previous result: 0 + 1 = 1, then 1 + 1 = 2. After 1/0 fails, %0 reads 0, so the next
  // success is 1, not 3.
  EXPECT_EQ(results, (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(errors, std::vector<int>{C});
}

TEST_P(FormulaElement, failureKeepsResultOfStepThree) {
  connectEvents();
  run("7");
  run("%0 + sqrt(-1)");
  EXPECT_EQ(element.result(), 7.0) << "a failure right after a success keeps the result";
  run("%0 + sqrt(-1)");
  EXPECT_EQ(element.result(), 0.0) << "a failure after a failure starts from the default result";
}

TEST_P(FormulaElement, argumentInErrorStateFailsWithSameKind) {
  connectEvents();
  Formula failing(0, "1/0", GetParam());
  failing.onError = [](int) {};
  failing.calculate();
  // The source hands over the failing element's result Value, which carries that element's error
  // kind.
  element.setSource(1, [&failing] { return failing.readResult(); });
  run("1 + %1 + 2");
  EXPECT_EQ(element.errorKind(), C);
  EXPECT_EQ(element.position(), 9);  // the pull comes once the "+" after %1 is read

  // A syntax error in the source now becomes a syntax error here: the kind is passed through.
  failing.setFormula(Value::text("1 2"));
  failing.calculate();
  run("1 + %1 + 2");
  EXPECT_EQ(element.errorKind(), S);
  EXPECT_EQ(errors, (std::vector<int>{C, S}));
}

TEST_P(FormulaElement, errorValueCarriesKindAndText) {
  connectEvents();
  // 2+*3 fails to parse, so readResult gives a null Value marked as a math error with kind S and a
  // fixed text.
  run("2+*3");
  const Value value = element.readResult();
  EXPECT_TRUE(value.isNull());
  EXPECT_TRUE(value.isMathError());
  EXPECT_EQ(value.mathErrorKind(), S);
  EXPECT_EQ(value.textPayload(), "MathParse Exception");
  run("2+3");
  // A later success replaces the error Value with a real one.
  EXPECT_TRUE(element.readResult().isReal());
}

TEST_P(FormulaElement, failureWithoutErrorEventShowsBox) {
  // No onError handler: each failure shows a message through the service, and onResult is not
  // called.
  element.setMessageService(&messages);
  bool announced = false;
  element.onResult = [&announced](const Value&) { announced = true; };
  run("1/0");
  run("2+*3");
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_EQ(messages.messages()[0].caption, "String-Debug");
  // Message texts are single-byte, hence toCp1251. Both 1/0 and 2+*3 fail at byte 3.
  EXPECT_EQ(messages.messages()[0].text, toCp1251("Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 3"));
  EXPECT_EQ(messages.messages()[0].icon, MessageIcon::None);
  EXPECT_EQ(messages.messages()[1].text, toCp1251("Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 3"));
  EXPECT_FALSE(announced);
}

TEST_P(FormulaElement, errorEventReplacesBox) {
  element.setMessageService(&messages);
  connectEvents();
  run("1/0");
  EXPECT_EQ(errors, std::vector<int>{C});
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(results.empty());
}

TEST_P(FormulaElement, observerSeesEachEvaluationWithTheArgumentsItRead) {
  std::vector<std::string> seen;
  element.onResult = [&seen](const Value&) { seen.push_back("result"); };
  element.onError = [&seen](int) { seen.push_back("error"); };
  // onEvaluated runs before onResult or onError, as the order of the lines shows. argumentValue(k)
  // is empty for each argument that evaluation did not read.
  element.onEvaluated = [&seen](const Formula& e) {
    std::string line = std::string(e.formula()) + (e.errorKind() == Formula::NoError ? " ok" : " failed");
    for (int k = 1; k <= e.argumentCount(); ++k) {
      const std::optional<double> value = e.argumentValue(k);
      line += value ? " " + formatReal(*value) : " -";
    }
    seen.push_back(line);
  };
  EXPECT_FALSE(element.argumentValue(1)) << "nothing read before the first evaluation";
  connect(2, Value::text("1,5"));
  run("%2 * %1", Value::real(3));  // %1 takes the triggering value
  run("%2 / 0 + %1");              // fails before %1 is read
  run("7");
  // The second line shows "-" for %1, since the division failed first. The third shows both
  // arguments unread, so the values from earlier evaluations are not kept.
  EXPECT_EQ(seen, (std::vector<std::string>{"%2 * %1 ok 3 15", "result", "%2 / 0 + %1 failed - 15", "error",
                                            "7 ok - -", "result"}));
  // Argument 0 and numbers past argumentCount are never reported.
  EXPECT_FALSE(element.argumentValue(0));
  EXPECT_FALSE(element.argumentValue(3));
}

TEST_P(FormulaElement, setFormulaTakesTextsOnly) {
  connectEvents();
  run("1/0");
  // Values that are not text are ignored by setFormula.
  element.setFormula(Value::integer(5));
  element.setFormula(Value::real(5));
  EXPECT_EQ(element.formula(), "1/0");
  EXPECT_EQ(element.errorKind(), C) << "replacing the text changes no state";
  element.setFormula(Value::text("6"));
  EXPECT_EQ(element.formula(), "6");
  EXPECT_EQ(element.errorKind(), C);
  // calculate without a trigger evaluates the stored text 6.
  element.calculate();
  EXPECT_EQ(results, std::vector<double>{6});
}

TEST_P(FormulaElement, initialState) {
  EXPECT_EQ(element.result(), 0.0);
  EXPECT_EQ(element.errorKind(), Formula::NoError);
  EXPECT_EQ(element.position(), -1);
  EXPECT_EQ(element.argumentCount(), 2);
}

// A single index 0..2 gives the text 10 * (index + 1); other single indices give nothing. Any
// non-negative row and column give row * 100 + column as a real.
class TableCollection : public IndexedCollection {
public:
  std::optional<Value> item(int index) const override {
    if (index < 0 || index >= 3) return std::nullopt;
    return Value::text(std::to_string(10 * (index + 1)));
  }
  std::optional<Value> item(int row, int column) const override {
    if (row < 0 || column < 0) return std::nullopt;
    return Value::real(row * 100 + column);
  }
};

TEST_P(FormulaElement, parametrisedAndCollectionForms) {
  connectEvents();
  // A parametrised source receives the bracketed expression's value: %1(3) is 6 and %1(1+1) is 4.
  element.setParametrisedSource(1, [](const Value& x) { return Value::real(x.realPayload() * 2); });
  connect(2, Value::collection(std::make_shared<TableCollection>()));
  run("%1(3) + %1(1+1)");
  // 2.5 rounds to 2, so the item texts 20 + 30 = 50.
  run("%2[1] + %2[2.5]");  // the index rounds ties to even
  // 1.5 rounds to 2, and 2 * 100 + 3 = 203.
  run("%2[1.5, 3]");
  EXPECT_EQ(results, (std::vector<double>{10, 50, 203}));
  run("%2[5]");
  // Index 5 has no item, so the evaluation fails at 5, past the ].
  EXPECT_EQ(element.errorKind(), C);
  EXPECT_EQ(element.position(), 5);
  run("%1[0]");  // %1 has a parametrised source only
  EXPECT_EQ(element.errorKind(), C);
}

TEST_P(FormulaElement, parametrisedFormWithoutSourceOrWithNullAnswer) {
  connectEvents();
  // %2 has neither kind of source, so %2(7) reads 0, and 0 + 1 = 1.
  run("%2(7) + 1");
  EXPECT_EQ(results, std::vector<double>{1});
  element.setParametrisedSource(1, [](const Value&) { return Value(); });
  // A parametrised source answering the null Value fails, at 5 after the ).
  run("%1(7)");
  EXPECT_EQ(element.errorKind(), C);
  EXPECT_EQ(element.position(), 5);
}

// Each fixture test runs under all three readings, CompiledWhenRepeated among them, which the
// evaluate helper above does not cover.
INSTANTIATE_TEST_SUITE_P(Readings, FormulaElement,
                         testing::Values(Formula::Reading::CompiledWhenRepeated, Formula::Reading::Compiled,
                                         Formula::Reading::Text),
                         [](const testing::TestParamInfo<Formula::Reading>& info) {
                           switch (info.param) {
                             case Formula::Reading::CompiledWhenRepeated: return "CompiledWhenRepeated";
                             case Formula::Reading::Compiled: return "Compiled";
                             default: return "Text";
                           }
                         });

}  // namespace
}  // namespace gaspipe
