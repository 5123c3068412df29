/*
 * Checks that a formula text gives the same outcomes whether it is read afresh each time, compiled
 * inside an element, or evaluated through the numeric interface of a compiled program. A seeded
 * generator produces formula texts and arguments. RecordedElement wires each element's sources so
 * that every read is logged, and sameEvaluation compares one evaluation across all three paths:
 * value bits, error kind, position, reads and reported errors. Smaller tests pin down argument
 * spans, the previous result, error positions, when an element compiles its text, and that
 * evaluation allocates nothing. A replaced global operator new counts heap allocations for that
 * last check.
 */
#include "engine/CompiledFormula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Formula.h"

// Counts the heap allocations of the process, for the test that evaluation
// makes none.
namespace {
// Only differences between two readings are compared, so relaxed ordering is enough.
std::atomic<long long> g_allocations{0};
}

// Replaces the global allocator, so every heap allocation in the test process passes through this
// counter. A size of zero becomes one so that malloc returns a distinct pointer, and a failed
// malloc throws as operator new must.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both deletes must release with free, because the memory came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace gaspipe {
namespace {

constexpr int S = formula::SyntaxError;
constexpr int C = formula::CalculationError;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Bit patterns let two equal NaNs count as the same value and keep 0.0 and -0.0 apart, which ==
// would not do.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The formula texts of the program.
const std::vector<std::pair<const char*, int>> kProgramFormulas = {
    {"(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10", 7},
    {"%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)", 2},
    {"(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3", 3},
    {"(0.0354 * %1) / (%2/10) / %3", 3},
    {"1/((1.82*lg(%1)-1.64)^2)", 1},
    {"0.3164/%1^0.25", 1},
    {"64/%1", 1},
    {"0.0025*%1^0.333", 1},
    {"0.11*(%2/(%3/10)+68/%1)^0.25", 3},
    {"626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)", 5},
    {"%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)", 6},
    {"%1 / (1.1 * %2)", 2},
    {"%1 *10 / (1.1 * %2)", 2},
};

// Random formula texts: mostly well formed, over every operator, function,
// number form and argument form, some with a byte changed, dropped or added.
class FormulaGenerator {
public:
  explicit FormulaGenerator(std::uint64_t seed) : m_random(seed) {}

  std::string formula(int argumentCount) {
    m_argumentCount = argumentCount;
    std::string text = expression(0);
    // One text in four is mutated, with one or two edits.
    const int mutations = pick(4) == 0 ? 1 + pick(2) : 0;
    // The emptiness check is needed because erasing can empty the text, and pick(0) would take a
    // remainder by zero.
    for (int i = 0; i < mutations && !text.empty(); ++i) {
      const auto at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
      static const std::string kBytes = "()+-*/^,.%$e [];<=>01x\x01\t\xEF";
      const char c = kBytes[static_cast<std::size_t>(pick(static_cast<int>(kBytes.size())))];
      switch (pick(3)) {
        case 0: text[at] = c; break;
        case 1: text.erase(at, 1); break;
        default: text.insert(at, 1, c); break;
      }
    }
    return text;
  }

  // Of the six branches, cases 4 and 5 fall to the default, so the scaled uniform value is drawn
  // two times in six.
  double argument() {
    static const double kValues[] = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 2.5, -2.5, 3.5, 10.0, 100000.0, 1e-300,
                                     1e300, 1e19, -1e19, 4e9, 1e-5, 186195.86, 1144.0, 0.72, 150.0, 1.75};
    switch (pick(6)) {
      case 0: return kValues[pick(static_cast<int>(std::size(kValues)))];
      case 1: return static_cast<double>(pick(21) - 10);
      // The exponent lies in [-1050, 1049], so values run from zero and subnormals up to about
      // 2^1048.
      case 2: return std::ldexp(uniform() - 0.5, pick(2100) - 1050);
      // One draw in fifty of this branch gives infinity or a quiet NaN.
      case 3: return pick(50) == 0 ? (pick(2) ? kInfinity : std::numeric_limits<double>::quiet_NaN()) : uniform();
      default: return uniform() * std::pow(10.0, pick(13) - 6) * (pick(4) == 0 ? -1 : 1);
    }
  }

private:
  std::mt19937_64 m_random;
  int m_argumentCount = 0;

  // n must be positive. The modulo bias is negligible for the small n used here.
  int pick(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits times 2^-53 give a multiple of 2^-53 in [0, 1).
  double uniform() { return static_cast<double>(m_random() >> 11) * 0x1p-53; }
  // Five draws in eight give no blank.
  std::string blank() {
    const int b = pick(8);
    return b == 0 ? " " : b == 1 ? "\t" : b == 2 ? "  " : "";
  }

  std::string number() {
    std::ostringstream out;
    switch (pick(8)) {
      case 0: out << pick(10); break;
      case 1: out << pick(100000); break;
      case 2: out << pick(1000) << '.' << pick(1000); break;
      case 3: out << '.' << pick(100); break;
      // Blanks may fall between the mantissa, the exponent letter, the sign and the digits.
      case 4: out << pick(10) << '.' << pick(10) << blank() << (pick(2) ? 'e' : 'E') << blank()
                  << (pick(3) == 0 ? "-" : pick(2) ? "+" : "") << blank() << pick(400); break;
      case 5: out << (pick(2) ? "$" : "0x") << std::hex << pick(1 << 20); break;
      case 6: out << (pick(2) ? "pi" : "E"); break;
      // A literal of twenty digits.
      default: out << "1234567890123456789" << pick(10); break;
    }
    return out.str();
  }

  std::string primary(int depth) {
    static const char* const kOne[] = {"cos", "sin", "tg", "ctg", "arccos", "arcsin", "arctg", "arcctg",
                                       "ch", "sh", "th", "cth", "arcch", "arcsh", "arcth", "arccth",
                                       "lg", "ln", "exp", "sqr", "sqrt", "abs", "sign", "LG", "Sqrt"};
    static const char* const kMore[] = {"atan", "log", "round", "frac", "trunc", "min", "max"};
    // Beyond depth 4, only a number or a plain argument can be chosen, which ends the recursion.
    // Kind 6 also gives a number.
    const int kind = depth > 4 ? pick(2) : pick(7);
    switch (kind) {
      case 0: return number();
      // Indices run from 0 to argumentCount + 1, so the previous result (%0) and an index past the
      // last argument both appear.
      case 1: return "%" + blank() + std::to_string(pick(m_argumentCount + 2));
      case 2: return "(" + expression(depth + 1) + ")";
      case 3: return std::string(kOne[pick(static_cast<int>(std::size(kOne)))]) + "(" + expression(depth + 1) + ")";
      case 4: {
        std::string call = std::string(kMore[pick(static_cast<int>(std::size(kMore)))]) + "(" + expression(depth + 1);
        // Zero to two extra arguments are added whatever the function, so wrong arities are
        // exercised too.
        for (int n = pick(3); n > 0; --n) call += "," + blank() + expression(depth + 1);
        return call + ")";
      }
      // The opening and closing brackets are chosen independently, so mismatched pairs also occur.
      case 5: return "%" + std::to_string(1 + pick(m_argumentCount + 1)) + (pick(2) ? "(" : "[") + expression(depth + 1) +
                     (pick(2) ? ")" : "]");
      default: return number();
    }
  }

  std::string expression(int depth) {
    // Repeated entries make *, + and / more frequent.
    static const char* const kOperators[] = {"+", "-", "*", "/", "^", " div ", " mod ", " and ", " or ", " xor ",
                                             "<", ">", "=", "<=", ">=", "*", "+", "/"};
    // One primary in six gets a unary sign.
    std::string text = (pick(6) == 0 ? (pick(2) ? "-" : "+") : "") + primary(depth);
    for (int n = depth > 4 ? 0 : pick(4); n > 0; --n)
      text += blank() + kOperators[pick(static_cast<int>(std::size(kOperators)))] + blank() + primary(depth);
    return text;
  }
};

// An element whose sources give fixed reals and record their reads, so that
// two elements can be compared read for read.
struct RecordedElement {
  Formula element;
  std::vector<double> values;
  // k for a plain source read, -k for a parametrised one, in the order read.
  std::vector<int> reads;
  std::vector<int> errors;

  // The sources and onError capture this, so the object must stay where it was built and must not
  // be copied or moved.
  RecordedElement(const std::string& text, int argumentCount, Formula::Reading reading)
      : element(argumentCount, text, reading), values(static_cast<std::size_t>(argumentCount)) {
    for (int k = 1; k <= argumentCount; ++k) {
      element.setSource(k, [this, k] {
        reads.push_back(k);
        return Value::real(values[static_cast<std::size_t>(k) - 1]);
      });
      element.setParametrisedSource(k, [this, k](const Value& x) {
        reads.push_back(-k);
        // Returns the parameter times the stored value of argument k.
        return Value::real(x.realPayload() * values[static_cast<std::size_t>(k) - 1]);
      });
    }
    element.onError = [this](int kind) { errors.push_back(kind); };
  }
};

// Compares one evaluation of the two elements and of the numeric interface;
// returns false and says what differs.
testing::AssertionResult sameEvaluation(RecordedElement& text, RecordedElement& compiled, const CompiledFormula& program,
                                        const std::vector<double>& arguments) {
  // The numeric interface gets 0 as %0 after a failed calculation and the element's last result
  // otherwise.
  const double previous = text.element.position() >= 0 ? 0.0 : text.element.result();
  text.values = arguments;
  compiled.values = arguments;
  text.element.calculate();
  compiled.element.calculate();
  const Formula& t = text.element;
  const Formula& c = compiled.element;
  if (t.errorKind() != c.errorKind() || t.position() != c.position() || bits(t.result()) != bits(c.result()))
    return testing::AssertionFailure() << "element: text " << t.errorKind() << " at " << t.position() << " = "
                                       << t.result() << ", compiled " << c.errorKind() << " at " << c.position()
                                       << " = " << c.result();
  if (text.reads != compiled.reads || text.errors != compiled.errors)
    return testing::AssertionFailure() << "the elements read or reported differently";
  // Each argument must be read by both elements or by neither.
  for (int k = 1; k <= t.argumentCount(); ++k)
    if (t.argumentValue(k).has_value() != c.argumentValue(k).has_value())
      return testing::AssertionFailure() << "argument " << k << " read by one element only";

  // The numeric interface has no parametrised sources: it agrees with the
  // element whenever the text uses none.
  const bool parametrised = std::find_if(text.reads.begin(), text.reads.end(), [](int r) { return r < 0; }) !=
                            text.reads.end();
  // Cleared so the next call compares only its own reads and detects parametrised reads afresh.
  text.reads.clear();
  compiled.reads.clear();
  if (parametrised) return testing::AssertionSuccess();
  const FormulaOutcome o = program.evaluate(arguments, previous);
  // On an error only the kind and position are compared: both values are set to 0.
  const double value = o.errorKind == formula::NoError ? o.value : 0.0;
  const double elementValue = t.errorKind() == formula::NoError ? t.result() : 0.0;
  if (o.errorKind != t.errorKind() || o.position != t.position() || bits(value) != bits(elementValue))
    return testing::AssertionFailure() << "numeric: " << o.errorKind << " at " << o.position << " = " << o.value
                                       << ", element " << t.errorKind() << " at " << t.position() << " = "
                                       << t.result();
  return testing::AssertionSuccess();
}

// A million and more (formula, arguments) pairs, errors included: the text
// read afresh, the compiled element and the numeric interface agree on every
// one, in value bits, error kind, position and argument reads. The %0 of each
// evaluation is the previous one's result, so failures and successes follow
// one another in every order.
TEST(CompiledFormulaSameness, generatedCorpusEvaluatesAsTheText) {
  // A fixed seed makes any failing text reproducible.
  FormulaGenerator generator(20261213);
  constexpr int kFormulas = 20000;
  constexpr int kArgumentSets = 52;
  long long pairs = 0;
  long long failures = 0;
  int mismatches = 0;
  // The first 13 iterations use the program's own formulas. The loop stops once five formulas have
  // mismatched.
  for (int f = 0; f < kFormulas + static_cast<int>(kProgramFormulas.size()) && mismatches < 5; ++f) {
    const bool held = f < static_cast<int>(kProgramFormulas.size());
    // Generated texts take 0 to 7 arguments, cycling with f.
    const int argumentCount = held ? kProgramFormulas[static_cast<std::size_t>(f)].second : f % 8;
    const std::string text = held ? kProgramFormulas[static_cast<std::size_t>(f)].first : generator.formula(argumentCount);
    RecordedElement reading(text, argumentCount, Formula::Reading::Text);
    RecordedElement compiled(text, argumentCount, Formula::Reading::Compiled);
    // With no mismatch there are 20013 × 52 = 1,040,676 pairs, enough for the bound below.
    const CompiledFormula program = CompiledFormula::compile(text, argumentCount);
    std::vector<double> arguments(static_cast<std::size_t>(argumentCount));
    for (int set = 0; set < kArgumentSets; ++set) {
      for (double& a : arguments) a = generator.argument();
      const testing::AssertionResult same = sameEvaluation(reading, compiled, program, arguments);
      ++pairs;
      failures += reading.element.errorKind() != formula::NoError;
      if (!same) {
        ADD_FAILURE() << "\"" << text << "\" with " << testing::PrintToString(arguments) << ": " << same.message();
        ++mismatches;
        // Only the first mismatching argument set of a formula is reported.
        break;
      }
    }
  }
  EXPECT_GE(pairs, 1000000);
  // Both outcomes are well represented.
  EXPECT_GT(failures, pairs / 10);
  EXPECT_LT(failures, pairs * 9 / 10);
}

TEST(CompiledFormula, numericInterfaceReadsSpanAndPreviousResult) {
  const CompiledFormula program = CompiledFormula::compile("%0 + %1 * 10 + %2", 2);
  const std::array<double, 2> both = {1.5, 2.0};
  // 100 + 1.5 × 10 + 2 = 117.
  const FormulaOutcome o = program.evaluate(both, 100.0);
  EXPECT_EQ(o.errorKind, formula::NoError);
  EXPECT_EQ(o.position, -1);
  EXPECT_EQ(o.value, 117.0);
  const std::array<double, 1> one = {1.5};
  // %0 and %2 both read 0 here: 0 + 15 + 0 = 15.
  EXPECT_EQ(program.evaluate(one).value, 15.0) << "%2 beyond the span reads 0";
  EXPECT_EQ(program.argumentCount(), 2);
}

TEST(CompiledFormula, numericInterfaceHasNoSources) {
  const std::array<double, 1> x = {3.0};
  // Without a source, the term %1(5) adds 0, leaving 1.
  EXPECT_EQ(CompiledFormula::compile("%1(5) + 1", 1).evaluate(x).value, 1.0);
  const FormulaOutcome item = CompiledFormula::compile("1 + %1[0]", 1).evaluate(x);
  EXPECT_EQ(item.errorKind, C);
  // The error is reported at 9, the end of the text.
  EXPECT_EQ(item.position, 9);
}

struct OutcomeCase {
  const char* formula;
  double argument;
  int errorKind;
  int position;
};

// Errors that depend on the argument come when it is evaluated, at the
// text's position; errors that do not are kept for the place where the text
// meets them, after the arguments before them.
TEST(CompiledFormula, errorsComeAtTheirPositions) {
  // "1 / %1" with 0 fails at 6, the end of the text. "%1 + 1/0" fails at 8 with 1 but at 5 with
  // infinity, because an error from the argument comes before the constant error the text meets
  // later. The kept syntax error of "%1 + 2 3" behaves the same way. An empty text is a syntax
  // error at 0.
  const OutcomeCase cases[] = {
      {"1 / %1", 0.0, C, 6},       {"1 / %1", 2.0, formula::NoError, -1},
      {"sqrt(%1) + 1", -1.0, C, 8}, {"%1 ^ 1000", 10.0, C, 9},
      {"%1 + 1/0", 1.0, C, 8},     {"%1 + 1/0", kInfinity, C, 5},
      {"%1 + 2 3", 1.0, S, 8},     {"%1 + 2 3", kInfinity, C, 5},
      {"%1 * 1e400", 1.0, C, 10},  {"", 1.0, S, 0},
  };
  for (const OutcomeCase& c : cases) {
    const std::array<double, 1> x = {c.argument};
    const FormulaOutcome o = CompiledFormula::compile(c.formula, 1).evaluate(x);
    EXPECT_EQ(o.errorKind, c.errorKind) << c.formula << " with " << c.argument;
    EXPECT_EQ(o.position, c.position) << c.formula << " with " << c.argument;
  }
}

// An element compiles its text the second time the text is calculated on
// the thread, in it or in another element; an element whose text is compiled
// already takes the program when the text is set.
TEST(CompiledFormula, elementCompilesTextWhenItComesAgain) {
  // The compiled programs are kept across elements on the thread, so a shared text would already
  // be compiled.
  const std::string text = "%1 * 3 + 0.25";  // a text no other test uses
  Formula first(1, text);
  first.setSource(1, [] { return Value::real(2); });
  first.calculate();
  EXPECT_FALSE(CompiledFormula::kept(text, 1)) << "read, not compiled, the first time";
  Formula second(1, text);
  second.setSource(1, [] { return Value::real(4); });
  second.calculate();
  EXPECT_TRUE(CompiledFormula::kept(text, 1));
  EXPECT_FALSE(CompiledFormula::kept(text, 2)) << "kept per argument count";
  // Recalculating with a source that gives 2 reproduces 2 × 3 + 0.25 = 6.25 after compilation.
  first.calculate();
  EXPECT_EQ(first.result(), 6.25);
  EXPECT_EQ(second.result(), 12.25);
  // A compiled element still reports its text unchanged.
  EXPECT_EQ(Formula(1, text).formula(), text);
}

TEST(CompiledFormula, evaluationAllocatesNothing) {
  const CompiledFormula program = CompiledFormula::compile("(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10", 7);
  const std::array<double, 7> x = {0.022, 1144, 0.72, 1.13, 1.75, 4.39, 4.75};
  double sum = 0.0;
  const long long before = g_allocations.load();
  // Any allocation inside evaluate would move the counter between the two loads.
  for (int i = 0; i < 100; ++i) sum += program.evaluate(x).value;
  EXPECT_EQ(g_allocations.load(), before);
  // Also checks that the evaluations succeeded and gave positive values.
  EXPECT_GT(sum, 0.0);
}

}  // namespace
}  // namespace gaspipe
