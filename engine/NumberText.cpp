#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/DecimalAccumulator.h"
#include "engine/Extended.h"

namespace gaspipe {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
char lowered(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr double kTwoPow63 = 9223372036854775808.0;

// Walks a number-field text, optionally followed by one appended "0", so the
// "becomes a number" check needs no copy of the text.
class FieldCursor {
public:
  FieldCursor(std::string_view text, bool appendZero) : m_text(text), m_appendZero(appendZero) {}
  char peek() const {
    if (m_index < m_text.size()) return lowered(m_text[m_index]);
    return (m_appendZero && m_index == m_text.size()) ? '0' : '\0';
  }
  bool atEnd() const { return m_index >= m_text.size() + (m_appendZero ? 1 : 0); }
  void advance() { ++m_index; }
  void skipBlanks() {
    while (!atEnd() && isBlank(peek())) advance();
  }

private:
  std::string_view m_text;
  bool m_appendZero;
  std::size_t m_index = 0;
};

bool hasNumberSyntax(std::string_view text, bool appendZero) {
  FieldCursor c(text, appendZero);
  if (!c.atEnd() && (c.peek() == '+' || c.peek() == '-')) c.advance();
  bool digits = false;
  while (!c.atEnd() && isDigit(c.peek())) {
    digits = true;
    c.advance();
  }
  if (!c.atEnd() && c.peek() == '.') {
    c.advance();
    while (!c.atEnd() && isDigit(c.peek())) {
      digits = true;
      c.advance();
    }
  }
  if (!digits) return false;
  c.skipBlanks();
  if (c.atEnd()) return true;
  if (c.peek() != 'e') return false;
  c.advance();
  c.skipBlanks();
  if (!c.atEnd() && (c.peek() == '+' || c.peek() == '-')) c.advance();
  c.skipBlanks();
  bool exponentDigits = false;
  while (!c.atEnd() && isDigit(c.peek())) {
    exponentDigits = true;
    c.advance();
  }
  return exponentDigits && c.atEnd();
}

}  // namespace

std::int32_t integerFromText(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  std::uint32_t value = 0;  // unsigned, so that overflow wraps without UB
  for (; i < text.size() && isDigit(text[i]); ++i) value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

double decimalFromText(std::string_view text) {
  if (text.empty()) return 0.0;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) i = 1;
  DecimalAccumulator number;
  double value = 0.0;
  bool scaled = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      number.addDigit(c - '0');
    } else if (c == '.') {
      if (number.inFraction()) break;
      number.startFraction();
    } else if (c == 'e' || c == 'E') {
      value = number.scaled(integerFromText(text.substr(i + 1)));
      scaled = true;
      break;
    }
  }
  if (!scaled) value = number.value();
  return negative ? -value : value;
}

Text formatInteger(std::int32_t value) { return std::to_string(value); }

Text formatReal(double value) {
  if (value == 0.0) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // The exact binary value rounded to 15 significant digits, ties to even,
  // as "d.dddddddddddddde+XX" (what printf's "%.14e" gives, without its cost).
  char buffer[40];
#if defined(__cpp_lib_to_chars)
  *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
#else
  // A standard library without floating-point to_chars (em++'s) has printf.
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
#endif
  char digits[15];
  digits[0] = buffer[0];
  for (int k = 1; k < 15; ++k) digits[k] = buffer[k + 1];
  const int exponent = std::atoi(buffer + 17);  // after "d.dddddddddddddde"
  const int before = exponent + 1;              // digits before the point

  Text out;
  out.reserve(static_cast<std::size_t>(40 + (before < 0 ? -before : before)));
  if (value < 0) out += '-';
  if (before >= 15) {
    out.append(digits, 15);
    out.append(static_cast<std::size_t>(before - 15), '0');
    return out;
  }
  int last = 14;
  while (last > 0 && digits[last] == '0') --last;
  if (before > 0) {
    out.append(digits, static_cast<std::size_t>(before));
    if (last >= before) {
      out += '.';
      out.append(digits + before, static_cast<std::size_t>(last - before + 1));
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-before), '0');
    out.append(digits, static_cast<std::size_t>(last + 1));
  }
  return out;
}

std::optional<double> roundToMultiple(double value, double step) {
  if (step == 0.0 || !std::isfinite(value) || !std::isfinite(step)) return std::nullopt;
  // The quotient keeps a 64-bit significand: 2.675 (just below 2.675) over
  // 0.01 stays below 267.5 and rounds to 267, where a double quotient would
  // be 267.5 and give 2.68.
  const ext::Extended n = ext::nearbyint(ext::Extended(value) / step);
  if (!(n >= -kTwoPow63 && n < kTwoPow63)) return std::nullopt;
  return ext::toDouble(ext::Extended(step) * n);
}

Value roundToStep(const Value& value, double step) {
  const double x = value.toReal();
  const std::optional<double> rounded = roundToMultiple(x, step);
  return Value::real(rounded ? *rounded : x);
}

bool isNumberText(std::string_view text) { return hasNumberSyntax(text, false); }

bool becomesNumberText(std::string_view text) {
  return !hasNumberSyntax(text, false) && hasNumberSyntax(text, true);
}

std::optional<double> numberFieldValue(std::string_view text) {
  if (!isNumberText(text)) return std::nullopt;
  // The decimal conversion reads the exponent from the characters right after
  // the letter, so "1e -5" would give 1; the field drops the blanks inside the
  // exponent first and reads 1e-5, the value the user sees.
  Text compact;
  compact.reserve(text.size());
  bool inExponent = false;
  for (const char c : text) {
    const char l = lowered(c);
    if (inExponent && isBlank(l)) continue;
    if (l == 'e') inExponent = true;
    compact += l;
  }
  return decimalFromText(compact);
}

}  // namespace gaspipe
