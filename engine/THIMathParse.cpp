#include "engine/THIMathParse.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Cp1251.h"
#include "engine/DecimalAccumulator.h"
#include "engine/NumberText.h"

namespace gaspipe {

namespace {

constexpr char kEndMarker = '\x01';
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
constexpr long double kLog2E = 1.442695040888963407359924681001892137L;
constexpr long double kLog2Ten = 3.321928094887362347870319429489390176L;
constexpr double kTwoPow63 = 9223372036854775808.0;

// What the first character of a token makes of it.
enum class CharClass : std::uint8_t { Other, Blank, End, Digit, Point, Dollar, Delimiter, Relation, Operator, Letter };

constexpr std::array<CharClass, 256> makeCharClasses() {
  std::array<CharClass, 256> classes{};
  classes[' '] = classes['\t'] = CharClass::Blank;
  classes[static_cast<unsigned char>(kEndMarker)] = CharClass::End;
  for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = CharClass::Digit;
  classes['.'] = CharClass::Point;
  classes['$'] = CharClass::Dollar;
  for (const char c : {'%', '(', ')', ',', '[', ']', '='}) classes[static_cast<unsigned char>(c)] = CharClass::Delimiter;
  classes['<'] = classes['>'] = CharClass::Relation;
  for (const char c : {'*', '+', '-', '/', '^'}) classes[static_cast<unsigned char>(c)] = CharClass::Operator;
  for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<std::size_t>(c)] = CharClass::Letter;
  for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = CharClass::Letter;
  classes['_'] = CharClass::Letter;
  for (int c = 192; c <= 255; ++c) classes[static_cast<std::size_t>(c)] = CharClass::Letter;
  return classes;
}
constexpr std::array<CharClass, 256> kCharClasses = makeCharClasses();

CharClass classOf(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isNameChar(char c) {
  const CharClass k = classOf(c);
  return k == CharClass::Letter || k == CharClass::Digit;
}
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
  Cos, Sin, Tg, Ctg, Arccos, Arcsin, Arctg, Arcctg, Atan, Ch, Sh, Th, Cth, Arcch, Arcsh, Arcth, Arccth,
  Log, Lg, Ln, Exp, Sqr, Sqrt, Abs, Sign, Round, Frac, Trunc, Min, Max
};

enum class Arity : std::uint8_t { One, Two, OneOrTwo, OneOrMore };

struct FunctionName {
  std::uint64_t word;
  Function function;
  Arity arity;
};

constexpr FunctionName kFunctions[] = {
    {packName("sin"), Function::Sin, Arity::One},        {packName("cos"), Function::Cos, Arity::One},
    {packName("tg"), Function::Tg, Arity::One},          {packName("ctg"), Function::Ctg, Arity::One},
    {packName("arccos"), Function::Arccos, Arity::One},  {packName("arcsin"), Function::Arcsin, Arity::One},
    {packName("arctg"), Function::Arctg, Arity::One},    {packName("arcctg"), Function::Arcctg, Arity::One},
    {packName("atan"), Function::Atan, Arity::Two},      {packName("ch"), Function::Ch, Arity::One},
    {packName("sh"), Function::Sh, Arity::One},          {packName("th"), Function::Th, Arity::One},
    {packName("cth"), Function::Cth, Arity::One},        {packName("arcch"), Function::Arcch, Arity::One},
    {packName("arcsh"), Function::Arcsh, Arity::One},    {packName("arcth"), Function::Arcth, Arity::One},
    {packName("arccth"), Function::Arccth, Arity::One},  {packName("log"), Function::Log, Arity::Two},
    {packName("lg"), Function::Lg, Arity::One},          {packName("ln"), Function::Ln, Arity::One},
    {packName("exp"), Function::Exp, Arity::One},        {packName("sqr"), Function::Sqr, Arity::One},
    {packName("sqrt"), Function::Sqrt, Arity::One},      {packName("abs"), Function::Abs, Arity::One},
    {packName("sign"), Function::Sign, Arity::One},      {packName("round"), Function::Round, Arity::OneOrTwo},
    {packName("frac"), Function::Frac, Arity::OneOrTwo}, {packName("trunc"), Function::Trunc, Arity::OneOrTwo},
    {packName("min"), Function::Min, Arity::OneOrMore},  {packName("max"), Function::Max, Arity::OneOrMore},
};

constexpr std::uint64_t kPiName = packName("pi");
constexpr std::uint64_t kEName = packName("e");
constexpr std::uint64_t kDivName = packName("div");
constexpr std::uint64_t kModName = packName("mod");
constexpr std::uint64_t kAndName = packName("and");
constexpr std::uint64_t kOrName = packName("or");
constexpr std::uint64_t kXorName = packName("xor");

bool fitsInt64(double rounded) { return rounded >= -kTwoPow63 && rounded < kTwoPow63; }

}  // namespace

// One left-to-right pass over the stored text: the scanner hands out one token
// at a time and each grammar level computes as it parses. Failure sets a flag
// that every level checks after each operand, so the pass stops where the
// fault was found and the scan index gives the reported position.
class THIMathParse::Evaluator {
public:
  explicit Evaluator(THIMathParse& element) : m_element(element), m_text(element.m_formula.data()) {}

  bool run(double& value) {
    next();
    value = comparison();
    if (m_failed) return false;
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
  enum class Token : std::uint8_t { End, Number, Hex, Delimiter, Operator, Name, Invalid };

  THIMathParse& m_element;
  const char* m_text;  // ends with the end marker
  std::size_t m_index = 0;

  Token m_token = Token::End;
  char m_symbol = 0;  // delimiter or operator; 'l' stands for "<=", 'g' for ">="
  bool m_integer = false;
  double m_number = 0.0;
  std::uint64_t m_name = 0;  // packed lowered name; 0 when longer than eight bytes

  bool m_failed = false;
  int m_errorKind = NoError;

  double fail(int kind) {
    if (!m_failed) {
      m_failed = true;
      m_errorKind = kind;
    }
    return 0.0;
  }
  double syntaxError() { return fail(SyntaxError); }
  double calculationError() { return fail(CalculationError); }

  // Every value an operation stores must be a finite double: infinity is an
  // overflow and not-a-number an invalid operation.
  double checked(long double value) {
    const double stored = static_cast<double>(value);
    return std::isfinite(stored) ? stored : calculationError();
  }

  bool isDelimiter(char symbol) const { return m_token == Token::Delimiter && m_symbol == symbol; }
  bool isOperator(char symbol) const { return m_token == Token::Operator && m_symbol == symbol; }
  bool isName(std::uint64_t word) const { return m_token == Token::Name && m_name == word; }

  void next() {
    const char* t = m_text;
    std::size_t i = m_index;
    while (isBlank(t[i])) ++i;
    const char c = t[i];
    switch (classOf(c)) {
      case CharClass::End:
        m_token = Token::End;
        break;
      case CharClass::Digit:
        if (c == '0' && t[i + 1] == 'x') {
          i = scanHex(i + 2);
          break;
        }
        [[fallthrough]];
      case CharClass::Point:
        i = scanNumber(i);
        break;
      case CharClass::Dollar:
        i = scanHex(i + 1);
        break;
      case CharClass::Delimiter:
        m_token = Token::Delimiter;
        m_symbol = c;
        ++i;
        break;
      case CharClass::Relation:
        m_token = Token::Delimiter;
        m_symbol = c;
        ++i;
        if (t[i] == '=') {
          m_symbol = c == '<' ? 'l' : 'g';
          ++i;
        }
        break;
      case CharClass::Operator:
        m_symbol = c;
        ++i;
        while (isBlank(t[i])) ++i;
        // An operator directly followed by a sign is no operator at all.
        m_token = (t[i] == '+' || t[i] == '-') ? Token::Invalid : Token::Operator;
        break;
      case CharClass::Letter: {
        const std::size_t start = i;
        std::uint64_t word = 0;
        for (; isNameChar(t[i]); ++i) {
          char l = t[i];
          if (l >= 'A' && l <= 'Z') l = static_cast<char>(l - 'A' + 'a');
          if (i - start < 8) word |= static_cast<std::uint64_t>(static_cast<unsigned char>(l)) << (8 * (i - start));
        }
        m_token = Token::Name;
        m_name = i - start <= 8 ? word : 0;
        break;
      }
      default:
        m_token = Token::Invalid;  // the character stays unread
        break;
    }
    m_index = i;
  }

  // The digits after "$" or "0x", read as an unsigned 32-bit quantity and
  // taken as signed.
  std::size_t scanHex(std::size_t i) {
    std::uint32_t value = 0;
    const std::size_t start = i;
    for (int d; (d = hexDigit(m_text[i])) >= 0; ++i) value = (value << 4) | static_cast<std::uint32_t>(d);
    m_token = i > start ? Token::Hex : Token::Invalid;
    m_number = static_cast<std::int32_t>(value);
    return i;
  }

  // Digits, an optional point and digits, then after optional blanks an
  // optional exponent whose letter, sign and digits may be set apart by blanks.
  std::size_t scanNumber(std::size_t i) {
    const char* t = m_text;
    DecimalAccumulator mantissa;
    bool digits = false;
    bool real = false;
    for (; isDigit(t[i]); ++i, digits = true) mantissa.addDigit(t[i] - '0');
    if (t[i] == '.') {
      real = true;
      mantissa.startFraction();
      for (++i; isDigit(t[i]); ++i, digits = true) mantissa.addDigit(t[i] - '0');
    }
    m_token = Token::Invalid;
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
    m_token = Token::Number;
    m_integer = !real;
    return i;
  }

  // <comparison> = <additive> {("<" | ">" | "=" | "<=" | ">=") <additive>}
  double comparison() {
    double left = additive();
    while (!m_failed && m_token == Token::Delimiter &&
           (m_symbol == '<' || m_symbol == '>' || m_symbol == '=' || m_symbol == 'l' || m_symbol == 'g')) {
      const char relation = m_symbol;
      next();
      const double right = additive();
      if (m_failed) return 0.0;
      bool holds = false;
      switch (relation) {
        case '<': holds = left < right; break;
        case '>': holds = left > right; break;
        case '=': holds = left == right; break;
        case 'l': holds = left <= right; break;
        default: holds = left >= right; break;
      }
      left = holds ? 1.0 : 0.0;
    }
    return left;
  }

  // <additive> = <multiplicative> {("+" | "-") <multiplicative>}
  double additive() {
    double left = multiplicative();
    while (!m_failed && (isOperator('+') || isOperator('-'))) {
      const bool plus = m_symbol == '+';
      next();
      const double right = multiplicative();
      if (m_failed) return 0.0;
      left = checked(plus ? left + right : left - right);
    }
    return left;
  }

  // <multiplicative> = <power> {("*" | "/" | "div" | "mod") <power>}
  double multiplicative() {
    double left = power();
    while (!m_failed) {
      if (isOperator('*') || isOperator('/')) {
        const bool times = m_symbol == '*';
        next();
        const double right = power();
        if (m_failed) return 0.0;
        if (!times && right == 0.0) return calculationError();
        left = checked(times ? left * right : left / right);
      } else if (isName(kDivName) || isName(kModName)) {
        const bool quotient = m_name == kDivName;
        next();
        const double right = power();
        if (m_failed) return 0.0;
        left = integerDivision(left, right, quotient);
      } else {
        break;
      }
    }
    return left;
  }

  double integerDivision(double dividend, double divisor, bool quotient) {
    const double a = std::nearbyint(dividend);
    const double b = std::nearbyint(divisor);
    if (!fitsInt64(a) || !fitsInt64(b)) return calculationError();
    const auto x = static_cast<std::int64_t>(a);
    const auto y = static_cast<std::int64_t>(b);
    if (y == 0) return calculationError();
    if (y == -1) return quotient ? checked(-static_cast<long double>(x)) : 0.0;  // -2^63 div -1 overflows
    return static_cast<double>(quotient ? x / y : x % y);
  }

  // <power> = <signed> {"^" <signed>}
  double power() {
    double left = signedOperand();
    while (!m_failed && isOperator('^')) {
      next();
      const double right = signedOperand();
      if (m_failed) return 0.0;
      left = raise(left, right);
    }
    return left;
  }

  double raise(double base, double exponent) {
    const double rounded = std::nearbyint(exponent);
    if (!fitsInt64(rounded)) return calculationError();
    const auto m = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));
    if (m == exponent) {
      long double factor = base;
      if (m <= 0) {
        if (base == 0.0) return calculationError();  // also 0^0: the reciprocal comes first
        factor = 1.0L / factor;
      }
      std::uint64_t count = m < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(m)) : static_cast<std::uint64_t>(m);
      long double value = 1.0L;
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
  double signedOperand() {
    if (isOperator('+') || isOperator('-')) {
      const bool minus = m_symbol == '-';
      next();
      const double value = logical();
      return minus ? -value : value;
    }
    return logical();
  }

  // <logical> = <primary> {("and" | "or" | "xor") <primary>}
  double logical() {
    double left = primary();
    while (!m_failed && (isName(kAndName) || isName(kOrName) || isName(kXorName))) {
      const std::uint64_t op = m_name;
      next();
      const double right = primary();
      if (m_failed) return 0.0;
      const bool a = left != 0.0;
      const bool b = right != 0.0;
      const bool holds = op == kAndName ? (a && b) : op == kOrName ? (a || b) : (a != b);
      left = holds ? 1.0 : 0.0;
    }
    return left;
  }

  // <primary> = number | "pi" | "e" | <argument> | "(" <comparison> ")" | <call>
  double primary() {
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
      case Token::Delimiter:
        if (m_symbol == '%') return argument();
        if (m_symbol == '(') {
          next();
          const double value = comparison();
          if (m_failed) return 0.0;
          if (!isDelimiter(')')) return syntaxError();
          next();
          return value;
        }
        return syntaxError();
      case Token::Name: {
        if (m_name == kPiName) {
          next();
          return kPi;
        }
        if (m_name == kEName) {
          next();
          return kE;
        }
        for (const FunctionName& f : kFunctions)
          if (f.word == m_name && m_name != 0) return call(f);
        return syntaxError();
      }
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
    if (isDelimiter('(')) return parametrisedArgument(arg);
    if (isDelimiter('[')) return collectionItem(arg);
    return plainArgument(arg);
  }

  double plainArgument(Argument& arg) {
    if (arg.isCached) return arg.cached;
    const TData answer = arg.source ? arg.source() : TData::unconnected();
    const TData* value = &answer;
    if (answer.isUnconnected()) {
      static const TData kNull;
      value = m_element.m_triggerUsed ? &kNull : &m_element.m_trigger;
      m_element.m_triggerUsed = true;
    }
    if (value->isMathError()) return fail(value->mathErrorKind() == SyntaxError ? SyntaxError : CalculationError);
    const double real = value->toReal();
    if (!std::isfinite(real)) return calculationError();
    arg.cached = real;
    arg.isCached = true;
    return real;
  }

  double parametrisedArgument(Argument& arg) {
    next();
    const double parameter = comparison();
    if (m_failed) return 0.0;
    if (!isDelimiter(')')) return syntaxError();
    double value = 0.0;
    if (arg.parametrised) {
      const TData answer = arg.parametrised(TData::real(parameter));
      if (answer.isNull()) return calculationError();
      if (!answer.isUnconnected()) value = answer.toReal();
      if (!std::isfinite(value)) return calculationError();
    }
    next();
    return value;
  }

  double collectionItem(Argument& arg) {
    next();
    const double first = comparison();
    if (m_failed) return 0.0;
    bool twoDimensional = false;
    double second = 0.0;
    if (isDelimiter(',')) {
      twoDimensional = true;
      next();
      second = comparison();
      if (m_failed) return 0.0;
    }
    if (!isDelimiter(']')) return syntaxError();
    const TData provided = arg.source ? arg.source() : TData();
    if (provided.kind() != DataKind::Collection || !provided.collectionHandle()) return calculationError();
    const TCollection& items = *provided.collectionHandle();
    const std::optional<TData> item = twoDimensional
                                          ? items.item(TData::real(first).toInt(), TData::real(second).toInt())
                                          : items.item(TData::real(first).toInt());
    if (!item) return calculationError();
    const double value = item->toReal();
    if (!std::isfinite(value)) return calculationError();
    next();
    return value;
  }

  // <call> = name "(" <comparison> {"," <comparison>} ")"; the function's
  // value is computed while its ")" is the current token.
  double call(const FunctionName& f) {
    next();
    if (!isDelimiter('(')) return syntaxError();
    next();
    const double x = comparison();
    if (m_failed) return 0.0;
    double value = 0.0;
    switch (f.arity) {
      case Arity::One:
        if (!isDelimiter(')')) return syntaxError();
        value = unary(f.function, x);
        break;
      case Arity::Two: {
        if (!isDelimiter(',')) return syntaxError();
        next();
        const double y = comparison();
        if (m_failed) return 0.0;
        if (!isDelimiter(')')) return syntaxError();
        value = binary(f.function, x, y);
        break;
      }
      case Arity::OneOrTwo: {
        double step = 1.0;
        if (isDelimiter(',')) {
          next();
          step = comparison();
          if (m_failed) return 0.0;
        }
        if (!isDelimiter(')')) return syntaxError();
        value = toStep(f.function, x, step);
        break;
      }
      case Arity::OneOrMore:
        value = x;
        while (isDelimiter(',')) {
          next();
          const double y = comparison();
          if (m_failed) return 0.0;
          if (f.function == Function::Min ? y < value : !(value >= y)) value = y;
        }
        if (!isDelimiter(')')) return syntaxError();
        break;
    }
    if (m_failed) return 0.0;
    next();
    return value;
  }

  // Natural logarithm as a ratio of base-2 logarithms.
  double naturalLog(long double x) {
    if (x <= 0.0L) return calculationError();
    return checked(std::log2(x) / kLog2E);
  }

  double unary(Function function, double argument) {
    const long double x = argument;
    switch (function) {
      case Function::Cos: return checked(std::cos(x));
      case Function::Sin: return checked(std::sin(x));
      case Function::Tg: return checked(std::tan(x));
      case Function::Ctg: {
        const long double t = std::tan(x);
        return t == 0.0L ? calculationError() : checked(1.0L / t);
      }
      case Function::Arccos:
      case Function::Arcsin: {
        const long double rest = 1.0L - x * x;
        if (rest < 0.0L) return calculationError();
        const long double root = std::sqrt(rest);
        return checked(function == Function::Arccos ? std::atan2(root, x) : std::atan2(x, root));
      }
      case Function::Arctg: return checked(std::atan(x));
      case Function::Arcctg: return checked(std::atan2(1.0L, x));
      case Function::Ch:
      case Function::Sh: {
        const long double c = std::exp(x);
        if (c == 0.0L) return calculationError();
        return checked(function == Function::Ch ? (c + 1.0L / c) / 2.0L : (c - 1.0L / c) / 2.0L);
      }
      case Function::Th: {
        const long double c = std::exp(2.0L * x);
        return checked((c - 1.0L) / (c + 1.0L));
      }
      case Function::Cth: {
        const long double c = std::exp(2.0L * x);
        if (c == 1.0L) return calculationError();
        return checked((c + 1.0L) / (c - 1.0L));
      }
      case Function::Arcch: {
        const long double square = x * x - 1.0L;
        if (square < 0.0L) return calculationError();
        return naturalLog(x + std::sqrt(square));
      }
      case Function::Arcsh: return naturalLog(x + std::sqrt(x * x + 1.0L));
      case Function::Arcth:
      case Function::Arccth: {
        const long double below = function == Function::Arcth ? 1.0L - x : x - 1.0L;
        if (below == 0.0L) return calculationError();
        const double log = naturalLog((x + 1.0L) / below);
        return m_failed ? 0.0 : log / 2.0;
      }
      case Function::Lg:
        if (x <= 0.0L) return calculationError();
        return checked(std::log2(x) / kLog2Ten);
      case Function::Ln: return naturalLog(x);
      case Function::Exp: return checked(std::exp(x));
      case Function::Sqr: return checked(x * x);
      case Function::Sqrt: return argument < 0.0 ? calculationError() : std::sqrt(argument);
      case Function::Abs: return std::fabs(argument);
      case Function::Sign: return argument < 0.0 ? -1.0 : argument > 0.0 ? 1.0 : argument;
      default: return syntaxError();
    }
  }

  double binary(Function function, double first, double second) {
    if (function == Function::Atan) return checked(std::atan2(static_cast<long double>(first), static_cast<long double>(second)));
    // log(base, x)
    if (first <= 0.0 || second <= 0.0) return calculationError();
    const long double base = std::log2(static_cast<long double>(first));
    if (base == 0.0L) return calculationError();
    return checked(std::log2(static_cast<long double>(second)) / base);
  }

  double toStep(Function function, double x, double step) {
    if (step == 0.0) return calculationError();
    if (function == Function::Round) {
      const std::optional<double> rounded = roundToMultiple(x, step);
      return rounded ? checked(*rounded) : calculationError();
    }
    const long double quotient = static_cast<long double>(x) / step;
    const long double whole = std::trunc(quotient);
    if (function == Function::Frac) return checked(step * (quotient - whole));
    if (!(whole >= -static_cast<long double>(kTwoPow63) && whole < static_cast<long double>(kTwoPow63)))
      return calculationError();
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
  m_trigger = trigger;
  m_triggerUsed = false;
  for (Argument& arg : m_arguments) arg.isCached = false;
  if (m_position >= 0) m_result = m_defaultResult;
  m_position = 1;
  m_errorKind = NoError;

  Evaluator evaluator(*this);
  double value = 0.0;
  if (evaluator.run(value)) {
    m_result = value;
    m_position = -1;
    if (onResult) onResult(TData::real(m_result));
    return;
  }
  m_errorKind = static_cast<std::int16_t>(evaluator.errorKind());
  m_position = evaluator.position();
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

std::string_view THIMathParse::formula() const {
  return std::string_view(m_formula).substr(0, m_formula.size() - 1);
}

}  // namespace gaspipe
