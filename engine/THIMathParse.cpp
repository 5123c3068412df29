#include "engine/THIMathParse.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Cp1251.h"
#include "engine/DecimalAccumulator.h"
#include "engine/Extended.h"
#include "engine/NumberText.h"

namespace gaspipe {

namespace {

constexpr char kEndMarker = '\x01';
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
constexpr double kTwoPow63 = 9223372036854775808.0;

// One token kind per delimiter, operator and meaningful name, so that the
// grammar levels test the current token with one byte comparison.
enum class Token : std::uint8_t {
  End, Number, Hex, Name, Invalid,
  // Set in place of the current token when the evaluation fails: it matches
  // no grammar rule, so every level stops and nothing more is scanned.
  Failed,
  Percent, Open, Close, Comma, OpenBracket, CloseBracket,
  Less, Greater, Equal, LessEqual, GreaterEqual,
  Plus, Minus, Times, Divide, Power,
  Div, Mod, And, Or, Xor, Pi, E, Function
};

bool isRelation(Token t) { return t >= Token::Less && t <= Token::GreaterEqual; }

// The token a first character starts: Number for digits and ".", Hex for "$",
// Name for letters, the token itself for a one-character delimiter or operator
// ("<" and ">" may still join with "="), Invalid for anything else.
constexpr std::array<Token, 256> makeFirstCharTokens() {
  std::array<Token, 256> tokens{};
  for (Token& t : tokens) t = Token::Invalid;
  tokens[static_cast<unsigned char>(kEndMarker)] = Token::End;
  for (int c = '0'; c <= '9'; ++c) tokens[static_cast<std::size_t>(c)] = Token::Number;
  tokens['.'] = Token::Number;
  tokens['$'] = Token::Hex;
  tokens['%'] = Token::Percent;
  tokens['('] = Token::Open;
  tokens[')'] = Token::Close;
  tokens[','] = Token::Comma;
  tokens['['] = Token::OpenBracket;
  tokens[']'] = Token::CloseBracket;
  tokens['<'] = Token::Less;
  tokens['>'] = Token::Greater;
  tokens['='] = Token::Equal;
  tokens['+'] = Token::Plus;
  tokens['-'] = Token::Minus;
  tokens['*'] = Token::Times;
  tokens['/'] = Token::Divide;
  tokens['^'] = Token::Power;
  for (int c = 'a'; c <= 'z'; ++c) tokens[static_cast<std::size_t>(c)] = Token::Name;
  for (int c = 'A'; c <= 'Z'; ++c) tokens[static_cast<std::size_t>(c)] = Token::Name;
  tokens['_'] = Token::Name;
  for (int c = 192; c <= 255; ++c) tokens[static_cast<std::size_t>(c)] = Token::Name;
  return tokens;
}
constexpr std::array<Token, 256> kFirstCharTokens = makeFirstCharTokens();

Token firstCharToken(char c) { return kFirstCharTokens[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Both blanks are at most the space and most characters of a formula lie above
// it, so most tests take one comparison.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }
bool isNameChar(char c) { return firstCharToken(c) == Token::Name || isDigit(c); }
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names of up to eight bytes packed into one word, so that recognising a name
// is one integer comparison and needs no lowered copy of the text.
constexpr std::uint64_t packName(const char* name) {
  std::uint64_t word = 0;
  for (int i = 0; name[i] != '\0'; ++i) word |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  return word;
}

enum class Function : std::uint8_t {
  None, Cos, Sin, Tg, Ctg, Arccos, Arcsin, Arctg, Arcctg, Atan, Ch, Sh, Th, Cth, Arcch, Arcsh, Arcth, Arccth,
  Log, Lg, Ln, Exp, Sqr, Sqrt, Abs, Sign, Round, Frac, Trunc, Min, Max
};

enum class Arity : std::uint8_t { None, One, Two, OneOrTwo, OneOrMore };

struct KnownName {
  std::uint64_t word;
  Token token;
  Function function = Function::None;
  Arity arity = Arity::None;
};

// Every name with a meaning, grouped by length.
constexpr KnownName kKnownNames[] = {
    {packName("e"), Token::E},
    {packName("pi"), Token::Pi},
    {packName("or"), Token::Or},
    {packName("lg"), Token::Function, Function::Lg, Arity::One},
    {packName("ln"), Token::Function, Function::Ln, Arity::One},
    {packName("tg"), Token::Function, Function::Tg, Arity::One},
    {packName("ch"), Token::Function, Function::Ch, Arity::One},
    {packName("sh"), Token::Function, Function::Sh, Arity::One},
    {packName("th"), Token::Function, Function::Th, Arity::One},
    {packName("div"), Token::Div},
    {packName("mod"), Token::Mod},
    {packName("and"), Token::And},
    {packName("xor"), Token::Xor},
    {packName("sin"), Token::Function, Function::Sin, Arity::One},
    {packName("cos"), Token::Function, Function::Cos, Arity::One},
    {packName("ctg"), Token::Function, Function::Ctg, Arity::One},
    {packName("cth"), Token::Function, Function::Cth, Arity::One},
    {packName("log"), Token::Function, Function::Log, Arity::Two},
    {packName("exp"), Token::Function, Function::Exp, Arity::One},
    {packName("sqr"), Token::Function, Function::Sqr, Arity::One},
    {packName("abs"), Token::Function, Function::Abs, Arity::One},
    {packName("min"), Token::Function, Function::Min, Arity::OneOrMore},
    {packName("max"), Token::Function, Function::Max, Arity::OneOrMore},
    {packName("atan"), Token::Function, Function::Atan, Arity::Two},
    {packName("sqrt"), Token::Function, Function::Sqrt, Arity::One},
    {packName("sign"), Token::Function, Function::Sign, Arity::One},
    {packName("frac"), Token::Function, Function::Frac, Arity::OneOrTwo},
    {packName("arctg"), Token::Function, Function::Arctg, Arity::One},
    {packName("arcch"), Token::Function, Function::Arcch, Arity::One},
    {packName("arcsh"), Token::Function, Function::Arcsh, Arity::One},
    {packName("arcth"), Token::Function, Function::Arcth, Arity::One},
    {packName("round"), Token::Function, Function::Round, Arity::OneOrTwo},
    {packName("trunc"), Token::Function, Function::Trunc, Arity::OneOrTwo},
    {packName("arccos"), Token::Function, Function::Arccos, Arity::One},
    {packName("arcsin"), Token::Function, Function::Arcsin, Arity::One},
    {packName("arcctg"), Token::Function, Function::Arcctg, Arity::One},
    {packName("arccth"), Token::Function, Function::Arccth, Arity::One},
};
constexpr std::size_t kLongestKnownName = 6;

constexpr std::size_t nameLength(std::uint64_t word) {
  std::size_t length = 0;
  for (; word != 0; word >>= 8) ++length;
  return length;
}

// kNamesOfLength[n] .. kNamesOfLength[n + 1] are the known names of n bytes.
constexpr std::array<std::uint8_t, kLongestKnownName + 2> makeNamesOfLength() {
  std::array<std::uint8_t, kLongestKnownName + 2> first{};
  std::size_t index = 0;
  for (std::size_t length = 0; length <= kLongestKnownName + 1; ++length) {
    while (index < std::size(kKnownNames) && nameLength(kKnownNames[index].word) < length) ++index;
    first[length] = static_cast<std::uint8_t>(index);
  }
  return first;
}
constexpr std::array<std::uint8_t, kLongestKnownName + 2> kNamesOfLength = makeNamesOfLength();

constexpr bool groupedByLength() {
  for (std::size_t i = 1; i < std::size(kKnownNames); ++i)
    if (nameLength(kKnownNames[i - 1].word) > nameLength(kKnownNames[i].word)) return false;
  return true;
}
static_assert(groupedByLength(), "the known names must be grouped by length");

// The known name with this packed lowered word and length, or none.
const KnownName* findName(std::uint64_t word, std::size_t length) {
  if (length > kLongestKnownName) return nullptr;
  for (std::size_t i = kNamesOfLength[length]; i < kNamesOfLength[length + 1]; ++i)
    if (kKnownNames[i].word == word) return &kKnownNames[i];
  return nullptr;
}

// The grammar levels between the comparison and the primary are built into one
// function, so that an operand costs no chain of calls. Sanitizer and fuzzer
// builds leave the choice to the compiler: forced inlining of the instrumented
// levels makes clang take minutes over this file.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define GASPIPE_INSTRUMENTED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GASPIPE_INSTRUMENTED 1
#endif

// The WebAssembly build leaves it to the compiler too: clang for that target
// takes minutes over the forced inlining even without instrumentation.
#if defined(__GNUC__) && !defined(GASPIPE_INSTRUMENTED) && !defined(__EMSCRIPTEN__)
#define GASPIPE_INLINE [[gnu::always_inline]] inline
#define GASPIPE_NOINLINE [[gnu::noinline]]
#else
#define GASPIPE_INLINE inline
#define GASPIPE_NOINLINE
#endif
// Work with dynamic values beside a bracket's recursion stays in a frame of
// its own, in every build, so that each nesting level costs little stack.
#if defined(__GNUC__)
#define GASPIPE_OUTSIDE_RECURSION [[gnu::noinline]]
#else
#define GASPIPE_OUTSIDE_RECURSION
#endif

// Integers of up to this many decimal digits are below 2^53, hence exact in a
// double.
constexpr std::size_t kExactDigits = 15;

bool fitsInt64(double rounded) { return rounded >= -kTwoPow63 && rounded < kTwoPow63; }

// Brackets of all kinds ("(" of a group or a call, "%k(", "%k[") nest at most
// this deep; the bracket that would go one deeper is a syntax error at its
// position. Far above what a person writes, and small enough that a deep
// text fails instead of overflowing the stack: a level takes at most about
// 230 bytes of stack in an optimised build and 550 in a debug build with the
// address sanitizer, so 1000 levels fit in 1 MiB with room to spare.
constexpr int kMaxNesting = 1000;

}  // namespace

// One left-to-right pass over the stored text: the scanner hands out one token
// at a time and each grammar level computes as it parses. A failure replaces
// the current token by Failed, which no rule accepts, so every level returns
// at once without scanning further (the scanner is only ever advanced past a
// token that a rule has just accepted), and the scan index gives the
// reported position. Values computed after a failure are thrown away.
// Each bracket recurses into <comparison>, so the brackets may nest at most
// kMaxNesting (1000) deep.
class THIMathParse::Evaluator {
public:
  Evaluator(THIMathParse& element, const TData& trigger)
      : m_element(element), m_text(element.m_formula.data()), m_trigger(trigger) {}

  bool run(double& value) {
    next();
    value = comparison();
    if (m_token == Token::Failed) return false;
    if (m_token != Token::End) {
      syntaxError();
      return false;
    }
    return true;
  }
  int errorKind() const { return m_errorKind; }
  // The number of bytes the scanner consumed, i.e. the 1-based index of the
  // last of them.
  int position() const { return static_cast<int>(m_index); }

private:
  THIMathParse& m_element;
  const char* m_text;  // ends with the end marker
  std::size_t m_index = 0;

  Token m_token = Token::End;
  bool m_integer = false;             // a Number token without point or exponent
  double m_number = 0.0;              // the value of a Number or Hex token
  const KnownName* m_name = nullptr;  // the function of a Function token

  int m_errorKind = NoError;
  int m_depth = 0;  // brackets open around the current token
  // The triggering value goes to the first argument without a usable source.
  const TData& m_trigger;
  bool m_triggerUsed = false;

  double fail(int kind) {
    if (m_token != Token::Failed) {
      m_token = Token::Failed;
      m_errorKind = kind;
    }
    return 0.0;
  }
  double syntaxError() { return fail(SyntaxError); }
  double calculationError() { return fail(CalculationError); }

  // Goes one bracket deeper past the opening bracket that is the current
  // token, or fails at it beyond kMaxNesting. The caller closes the level
  // (--m_depth) once the bracketed expressions are parsed.
  GASPIPE_INLINE bool openBracket() {
    if (m_depth == kMaxNesting) {
      syntaxError();
      return false;
    }
    ++m_depth;
    next();
    return true;
  }

  // Every value an operation stores must be a finite double: infinity is an
  // overflow and not-a-number an invalid operation.
  double checked(double value) { return std::isfinite(value) ? value : calculationError(); }
  double checked(const ext::Extended& value) { return checked(ext::toDouble(value)); }
  // An intermediate value of a function overflows as a result does once it
  // lies beyond the double range, though it is kept in extended precision.
  static bool overflows(const ext::Extended& value) { return std::isinf(ext::toDouble(value)); }

  GASPIPE_INLINE void next() {
    const char* t = m_text;
    std::size_t i = m_index;
    while (isBlank(t[i])) ++i;
    const char c = t[i];
    Token token = firstCharToken(c);
    // Tested from the most frequent kind down: one-character tokens first.
    if (token >= Token::Percent) {
      ++i;
      if (token >= Token::Plus) {
        while (isBlank(t[i])) ++i;
        // An operator directly followed by a sign is no operator at all.
        if (t[i] == '+' || t[i] == '-') token = Token::Invalid;
      } else if ((token == Token::Less || token == Token::Greater) && t[i] == '=') {
        token = token == Token::Less ? Token::LessEqual : Token::GreaterEqual;
        ++i;
      }
    } else if (token == Token::Number) {
      if (c == '0' && t[i + 1] == 'x')
        i = scanHex(i + 2, token);
      else if (!scanShortInteger(i))
        i = scanNumber(i, token);
    } else if (token == Token::Name) {
      i = scanName(i, token);
    } else if (token == Token::Hex) {
      i = scanHex(i + 1, token);
    }
    // End and Invalid leave their character unread.
    m_token = token;
    m_index = i;
  }

  // The common number token: at most kExactDigits digits that neither a point
  // nor (after blanks) an exponent follows. Its value is the integer they
  // spell, exact in a double, as the digit-by-digit conversion gives it too.
  // Leaves i alone and returns false for any other number token.
  GASPIPE_INLINE bool scanShortInteger(std::size_t& i) {
    const char* t = m_text;
    std::size_t end = i;
    std::uint64_t whole = 0;
    for (; isDigit(t[end]) && end - i < kExactDigits; ++end) whole = whole * 10u + static_cast<std::uint64_t>(t[end] - '0');
    if (end == i || isDigit(t[end]) || t[end] == '.') return false;
    std::size_t after = end;
    while (isBlank(t[after])) ++after;
    if (t[after] == 'e' || t[after] == 'E') return false;
    m_number = static_cast<double>(whole);
    m_integer = true;
    i = after;
    return true;
  }

  // The digits after "$" or "0x", read as an unsigned 32-bit quantity and
  // taken as signed.
  GASPIPE_NOINLINE std::size_t scanHex(std::size_t i, Token& token) {
    std::uint32_t value = 0;
    const std::size_t start = i;
    for (int d; (d = hexDigit(m_text[i])) >= 0; ++i) value = (value << 4) | static_cast<std::uint32_t>(d);
    token = i > start ? Token::Hex : Token::Invalid;
    m_number = static_cast<std::int32_t>(value);
    return i;
  }

  // Digits, an optional point and digits, then after optional blanks an
  // optional exponent whose letter, sign and digits may be set apart by blanks.
  GASPIPE_NOINLINE std::size_t scanNumber(std::size_t i, Token& token) {
    const char* t = m_text;
    DecimalAccumulator mantissa;
    const std::size_t start = i;
    for (; isDigit(t[i]); ++i) mantissa.addIntegerDigit(t[i] - '0');
    bool digits = i > start;
    bool real = false;
    if (t[i] == '.') {
      real = true;
      const std::size_t point = i;
      for (++i; isDigit(t[i]); ++i) mantissa.addFractionDigit(t[i] - '0');
      digits = digits || i > point + 1;
    }
    token = Token::Invalid;
    if (!digits) return i;
    while (isBlank(t[i])) ++i;
    if (t[i] == 'e' || t[i] == 'E') {
      ++i;
      while (isBlank(t[i])) ++i;
      bool negative = false;
      if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
      while (isBlank(t[i])) ++i;
      if (!isDigit(t[i])) return i;
      std::uint32_t exponent = 0;  // wraps in 32 bits, as the text conversion does
      for (; isDigit(t[i]); ++i) exponent = exponent * 10u + static_cast<std::uint32_t>(t[i] - '0');
      if (negative) exponent = 0u - exponent;
      m_number = mantissa.scaled(static_cast<std::int32_t>(exponent));
      real = true;
    } else {
      m_number = mantissa.value();
    }
    token = Token::Number;
    m_integer = !real;
    return i;
  }

  // The longest run of name characters, recognised with its Latin letters
  // lowered.
  GASPIPE_NOINLINE std::size_t scanName(std::size_t i, Token& token) {
    const char* t = m_text;
    const std::size_t start = i;
    std::uint64_t word = 0;
    for (; isNameChar(t[i]); ++i) {
      char l = t[i];
      if (l >= 'A' && l <= 'Z') l = static_cast<char>(l - 'A' + 'a');
      if (i - start < 8) word |= static_cast<std::uint64_t>(static_cast<unsigned char>(l)) << (8 * (i - start));
    }
    const KnownName* known = findName(word, i - start);
    token = known ? known->token : Token::Name;
    m_name = known;
    return i;
  }

  // <comparison> = <additive> {("<" | ">" | "=" | "<=" | ">=") <additive>}
  double comparison() {
    double left = additive();
    while (isRelation(m_token)) {
      const Token relation = m_token;
      next();
      const double right = additive();
      bool holds = false;
      switch (relation) {
        case Token::Less: holds = left < right; break;
        case Token::Greater: holds = left > right; break;
        case Token::Equal: holds = left == right; break;
        case Token::LessEqual: holds = left <= right; break;
        default: holds = left >= right; break;
      }
      left = holds ? 1.0 : 0.0;
    }
    return left;
  }

  // <additive> = <multiplicative> {("+" | "-") <multiplicative>}
  GASPIPE_INLINE double additive() {
    double left = multiplicative();
    while (m_token == Token::Plus || m_token == Token::Minus) {
      const bool plus = m_token == Token::Plus;
      next();
      const double right = multiplicative();
      left = checked(plus ? left + right : left - right);
    }
    return left;
  }

  // <multiplicative> = <power> {("*" | "/" | "div" | "mod") <power>}
  GASPIPE_INLINE double multiplicative() {
    double left = power();
    for (;;) {
      const Token op = m_token;
      if (op == Token::Times || op == Token::Divide) {
        next();
        const double right = power();
        if (op == Token::Divide && right == 0.0) return calculationError();
        left = checked(op == Token::Times ? left * right : left / right);
      } else if (op == Token::Div || op == Token::Mod) {
        next();
        const double right = power();
        left = integerDivision(left, right, op == Token::Div);
      } else {
        return left;
      }
    }
  }

  double integerDivision(double dividend, double divisor, bool quotient) {
    const double a = std::nearbyint(dividend);
    const double b = std::nearbyint(divisor);
    if (!fitsInt64(a) || !fitsInt64(b)) return calculationError();
    const auto x = static_cast<std::int64_t>(a);
    const auto y = static_cast<std::int64_t>(b);
    if (y == 0) return calculationError();
    if (y == -1) return quotient ? -static_cast<double>(x) : 0.0;  // -2^63 div -1 overflows in 64 bits
    return static_cast<double>(quotient ? x / y : x % y);
  }

  // <power> = <signed> {"^" <signed>}
  GASPIPE_INLINE double power() {
    double left = signedOperand();
    while (m_token == Token::Power) {
      next();
      const double right = signedOperand();
      left = raise(left, right);
    }
    return left;
  }

  double raise(double base, double exponent) {
    const double rounded = std::nearbyint(exponent);
    if (!fitsInt64(rounded)) return calculationError();
    // Low 32 bits: m equals b only for an integer b in the 32-bit range.
    const auto m = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));
    if (m == exponent) {
      ext::Extended factor = base;
      if (m <= 0) {
        if (base == 0.0) return calculationError();  // also 0^0: the reciprocal comes first
        factor = 1.0 / factor;
      }
      std::uint64_t count = m < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(m)) : static_cast<std::uint64_t>(m);
      ext::Extended value = 1.0;
      while (count != 0) {
        if (count & 1u) value *= factor;
        count >>= 1;
        if (count != 0) factor *= factor;
      }
      return checked(value);
    }
    if (base == 0.0 && exponent > 0.0) return 0.0;
    if (base <= 0.0) return calculationError();
    // e^(b ln a); the library power gives that value correctly rounded.
    return checked(std::pow(base, exponent));
  }

  // <signed> = ["+" | "-"] <logical>
  GASPIPE_INLINE double signedOperand() {
    if (m_token == Token::Plus || m_token == Token::Minus) {
      const bool minus = m_token == Token::Minus;
      next();
      const double value = logical();
      return minus ? -value : value;
    }
    return logical();
  }

  // <logical> = <primary> {("and" | "or" | "xor") <primary>}
  GASPIPE_INLINE double logical() {
    double left = primary();
    while (m_token == Token::And || m_token == Token::Or || m_token == Token::Xor) {
      const Token op = m_token;
      next();
      const double right = primary();
      const bool a = left != 0.0;
      const bool b = right != 0.0;
      const bool holds = op == Token::And ? (a && b) : op == Token::Or ? (a || b) : (a != b);
      left = holds ? 1.0 : 0.0;
    }
    return left;
  }

  // <primary> = number | "pi" | "e" | <argument> | "(" <comparison> ")" | <call>
  GASPIPE_INLINE double primary() {
    switch (m_token) {
      case Token::Number: {
        const double value = m_number;
        if (!std::isfinite(value)) return calculationError();  // a literal beyond the double range
        next();
        return value;
      }
      case Token::Hex: {
        const double value = m_number;
        next();
        return value;
      }
      case Token::Percent:
        return argument();
      case Token::Open: {
        if (!openBracket()) return 0.0;
        const double value = comparison();
        --m_depth;
        if (m_token != Token::Close) return syntaxError();
        next();
        return value;
      }
      case Token::Pi:
        next();
        return kPi;
      case Token::E:
        next();
        return kE;
      case Token::Function:
        return call(*m_name);
      default:
        return syntaxError();
    }
  }

  // <argument> = "%" k ["(" <comparison> ")" | "[" <comparison> ["," <comparison>] "]"]
  double argument() {
    next();
    if (m_token != Token::Number || !m_integer) return syntaxError();
    const double k = m_number;
    if (k > m_element.m_argumentCount) return syntaxError();
    if (k == 0.0) {
      next();
      return m_element.m_result;
    }
    Argument& arg = m_element.m_arguments[static_cast<std::size_t>(k) - 1];
    next();
    if (m_token == Token::Open) return parametrisedArgument(arg);
    if (m_token == Token::OpenBracket) return collectionItem(arg);
    return plainArgument(arg);
  }

  double plainArgument(Argument& arg) {
    if (arg.cachedIn == m_element.m_request) return arg.cached;
    const TData answer = arg.source ? arg.source() : TData::unconnected();
    double real;
    if (answer.isReal()) {
      real = answer.realPayload();  // the usual answer: neither an error value nor a conversion
    } else {
      const TData* value = &answer;
      if (answer.isUnconnected()) {
        static const TData kNull;
        value = m_triggerUsed ? &kNull : &m_trigger;
        m_triggerUsed = true;
      }
      if (value->isMathError()) return fail(value->mathErrorKind() == SyntaxError ? SyntaxError : CalculationError);
      real = value->toReal();
    }
    if (!std::isfinite(real)) return calculationError();
    arg.cached = real;
    arg.cachedIn = m_element.m_request;
    return real;
  }

  double parametrisedArgument(Argument& arg) {
    if (!openBracket()) return 0.0;
    const double parameter = comparison();
    --m_depth;
    if (m_token != Token::Close) return syntaxError();
    const double value = parametrisedValue(arg, parameter);
    if (m_token == Token::Failed) return 0.0;  // the ")" stays unread
    next();
    return value;
  }

  GASPIPE_OUTSIDE_RECURSION double parametrisedValue(Argument& arg, double parameter) {
    if (!arg.parametrised) return 0.0;
    const TData answer = arg.parametrised(TData::real(parameter));
    if (answer.isNull()) return calculationError();
    const double value = answer.isUnconnected() ? 0.0 : answer.toReal();
    return std::isfinite(value) ? value : calculationError();
  }

  double collectionItem(Argument& arg) {
    if (!openBracket()) return 0.0;
    const double first = comparison();
    bool twoDimensional = false;
    double second = 0.0;
    if (m_token == Token::Comma) {
      twoDimensional = true;
      next();
      second = comparison();
    }
    --m_depth;
    if (m_token != Token::CloseBracket) return syntaxError();
    const double value = itemValue(arg, first, twoDimensional, second);
    if (m_token == Token::Failed) return 0.0;  // the "]" stays unread
    next();
    return value;
  }

  GASPIPE_OUTSIDE_RECURSION double itemValue(Argument& arg, double first, bool twoDimensional, double second) {
    const TData provided = arg.source ? arg.source() : TData();
    if (provided.kind() != DataKind::Collection || !provided.collectionHandle()) return calculationError();
    const IndexedCollection& items = *provided.collectionHandle();
    const std::optional<TData> item = twoDimensional
                                          ? items.item(TData::real(first).toInt(), TData::real(second).toInt())
                                          : items.item(TData::real(first).toInt());
    if (!item) return calculationError();
    const double value = item->toReal();
    return std::isfinite(value) ? value : calculationError();
  }

  // <call> = name "(" <comparison> {"," <comparison>} ")"; the function's
  // value is computed while its ")" is the current token.
  double call(const KnownName& f) {
    next();
    if (m_token != Token::Open) return syntaxError();
    if (!openBracket()) return 0.0;
    const double x = comparison();
    double value = 0.0;
    switch (f.arity) {
      case Arity::One:
        if (m_token != Token::Close) return syntaxError();
        value = unary(f.function, x);
        break;
      case Arity::Two: {
        if (m_token != Token::Comma) return syntaxError();
        next();
        const double y = comparison();
        if (m_token != Token::Close) return syntaxError();
        value = binary(f.function, x, y);
        break;
      }
      case Arity::OneOrTwo: {
        double step = 1.0;
        if (m_token == Token::Comma) {
          next();
          step = comparison();
        }
        if (m_token != Token::Close) return syntaxError();
        value = toStep(f.function, x, step);
        break;
      }
      default:  // one or more
        value = x;
        while (m_token == Token::Comma) {
          next();
          const double y = comparison();
          // Written as each rule reads; they differ only for NaN, which no checked operand is.
          if (f.function == Function::Min ? y < value : !(value >= y)) value = y;
        }
        if (m_token != Token::Close) return syntaxError();
        break;
    }
    --m_depth;
    if (m_token == Token::Failed) return 0.0;  // the function itself failed: its ")" stays unread
    next();
    return value;
  }

  // Natural logarithm as a ratio of base-2 logarithms.
  double naturalLog(const ext::Extended& x) {
    if (x <= 0.0) return calculationError();
    return checked(ext::log2(x) / ext::kLog2E);
  }

  // The intermediate values of the hyperbolic functions (e^x, its reciprocal,
  // e^2x, x^2) overflow as results do.
  double unary(Function function, double argument) {
    const ext::Extended x = argument;
    switch (function) {
      case Function::Cos: return checked(ext::cos(x));
      case Function::Sin: return checked(ext::sin(x));
      case Function::Tg: return checked(ext::tan(x));
      case Function::Ctg: {
        const ext::Extended t = ext::tan(x);
        return t == 0.0 ? calculationError() : checked(1.0 / t);
      }
      case Function::Arccos:
      case Function::Arcsin: {
        const ext::Extended rest = 1.0 - x * x;
        if (rest < 0.0) return calculationError();
        const ext::Extended root = ext::sqrt(rest);
        return checked(function == Function::Arccos ? ext::atan2(root, x) : ext::atan2(x, root));
      }
      case Function::Arctg: return checked(ext::atan(x));
      case Function::Arcctg: return checked(ext::atan2(1.0, x));
      case Function::Ch:
      case Function::Sh: {
        const ext::Extended c = ext::exp(x);
        const ext::Extended reciprocal = 1.0 / c;  // infinite when c underflows to 0
        if (overflows(c) || overflows(reciprocal)) return calculationError();
        return checked(function == Function::Ch ? (c + reciprocal) / 2.0 : (c - reciprocal) / 2.0);
      }
      case Function::Th: {
        const ext::Extended c = ext::exp(2.0 * x);
        if (overflows(c)) return calculationError();
        return checked((c - 1.0) / (c + 1.0));
      }
      case Function::Cth: {
        const ext::Extended c = ext::exp(2.0 * x);
        if (overflows(c) || c == 1.0) return calculationError();
        return checked((c + 1.0) / (c - 1.0));
      }
      case Function::Arcch: {
        const ext::Extended square = x * x;
        if (overflows(square) || square < 1.0) return calculationError();
        return naturalLog(x + ext::sqrt(square - 1.0));
      }
      case Function::Arcsh: {
        const ext::Extended square = x * x;
        if (overflows(square)) return calculationError();
        return naturalLog(x + ext::sqrt(square + 1.0));
      }
      case Function::Arcth:
      case Function::Arccth: {
        const ext::Extended below = function == Function::Arcth ? 1.0 - x : x - 1.0;
        if (below == 0.0) return calculationError();
        const double log = naturalLog((x + 1.0) / below);
        return log / 2.0;  // thrown away if the logarithm failed
      }
      case Function::Lg:
        if (x <= 0.0) return calculationError();
        return checked(ext::log2(x) / ext::kLog2Ten);
      case Function::Ln: return naturalLog(x);
      case Function::Exp: return checked(ext::exp(x));
      case Function::Sqr: return checked(x * x);
      case Function::Sqrt: return argument < 0.0 ? calculationError() : std::sqrt(argument);
      case Function::Abs: return std::fabs(argument);
      case Function::Sign: return argument < 0.0 ? -1.0 : argument > 0.0 ? 1.0 : argument;
      default: return syntaxError();
    }
  }

  double binary(Function function, double first, double second) {
    if (function == Function::Atan) return checked(ext::atan2(first, second));
    // log(base, x)
    if (first <= 0.0 || second <= 0.0) return calculationError();
    const ext::Extended base = ext::log2(first);
    if (base == 0.0) return calculationError();
    return checked(ext::log2(second) / base);
  }

  // round, frac and trunc: the quotient x / step overflows as a result does,
  // and round and trunc fail where it leaves the 64-bit integer range.
  double toStep(Function function, double x, double step) {
    if (step == 0.0) return calculationError();
    const ext::Extended quotient = ext::Extended(x) / step;
    if (overflows(quotient)) return calculationError();
    if (function == Function::Round) {
      const std::optional<double> rounded = roundToMultiple(x, step);
      return rounded ? checked(*rounded) : calculationError();
    }
    const ext::Extended whole = ext::trunc(quotient);
    if (function == Function::Frac) return checked(step * (quotient - whole));
    if (!(whole >= -kTwoPow63 && whole < kTwoPow63)) return calculationError();
    return checked(step * whole);
  }
};

THIMathParse::THIMathParse(int argumentCount, std::string_view formula)
    : m_argumentCount(argumentCount < 0 ? 0 : argumentCount),
      m_arguments(static_cast<std::size_t>(m_argumentCount)) {
  m_formula.reserve(formula.size() + 1);
  m_formula.append(formula);
  m_formula += kEndMarker;
}

void THIMathParse::setSource(int k, Source source) {
  if (k >= 1 && k <= m_argumentCount) m_arguments[static_cast<std::size_t>(k) - 1].source = std::move(source);
}

void THIMathParse::setParametrisedSource(int k, ParametrisedSource source) {
  if (k >= 1 && k <= m_argumentCount) m_arguments[static_cast<std::size_t>(k) - 1].parametrised = std::move(source);
}

void THIMathParse::calculate(const TData& trigger) {
  ++m_request;  // empties the argument cache
  if (m_position >= 0) m_result = 0.0;
  m_position = 1;
  m_errorKind = NoError;

  Evaluator evaluator(*this, trigger);
  double value = 0.0;
  if (evaluator.run(value)) {
    m_result = value;
    m_position = -1;
    if (onEvaluated) onEvaluated(*this);
    if (onResult) onResult(TData::real(m_result));
    return;
  }
  m_errorKind = static_cast<std::int16_t>(evaluator.errorKind());
  m_position = evaluator.position();
  if (onEvaluated) onEvaluated(*this);
  report(m_errorKind, m_position);
}

void THIMathParse::report(int errorKind, int position) {
  if (onError) {
    onError(errorKind);
    return;
  }
  if (!m_messages) return;
  Text text = toCp1251(errorKind == SyntaxError ? "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "
                                                : "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ");
  text += std::to_string(position);
  m_messages->show(text, "String-Debug", MessageIcon::None);
}

void THIMathParse::setFormula(const TData& formula) {
  if (!formula.isText()) return;
  m_formula.assign(formula.textPayload());
  m_formula += kEndMarker;
}

TData THIMathParse::readResult() const {
  if (m_errorKind == SyntaxError || m_errorKind == CalculationError) return TData::mathError(m_errorKind);
  return TData::real(m_result);
}

std::optional<double> THIMathParse::argumentValue(int k) const {
  if (k < 1 || k > m_argumentCount) return std::nullopt;
  const Argument& argument = m_arguments[static_cast<std::size_t>(k) - 1];
  if (m_request == 0 || argument.cachedIn != m_request) return std::nullopt;
  return argument.cached;
}

std::string_view THIMathParse::formula() const {
  return std::string_view(m_formula).substr(0, m_formula.size() - 1);
}

}  // namespace gaspipe
