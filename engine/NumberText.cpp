#include "engine/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/BitCast.h"
#include "engine/DecimalAccumulator.h"
#include "engine/Extended.h"

namespace gaspipe {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
char lowered(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kFifteenDigits = 1e15;
constexpr double kNearHalf = 1.0 / 1024;
// Powers of ten up to 10^27 have at most 64 significant bits, so the
// extended precision holds them exactly; each is ten times the one before.
constexpr int kExactPowers = 27;
constexpr std::array<ext::Extended, kExactPowers + 1> makePowersOfTen() {
  std::array<ext::Extended, kExactPowers + 1> powers{};
  ext::Extended power = 1.0;
  for (ext::Extended& p : powers) {
    p = power;
    power = power * 10.0;
  }
  return powers;
}
constexpr std::array<ext::Extended, kExactPowers + 1> kPowersOfTen = makePowersOfTen();

// Fifteen significant digits and room after them, so that they can be
// copied sixteen bytes at a time from any place among them.
using Digits = char[32];

// "00" to "99": digits are written two at a time.
constexpr std::array<char, 200> makeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = makeDigitPairs();

// The fifteen digits of n < 10^15, leading zeros included: eight from the
// low part and seven from the high part, each in 32-bit steps of two digits.
void writeFifteenDigits(std::uint64_t n, Digits& digits) {
  auto high = static_cast<std::uint32_t>(n / 100000000);
  auto low = static_cast<std::uint32_t>(n % 100000000);
  const auto put = [&digits](int at, std::uint32_t pair) {
    digits[at] = kDigitPairs[2 * pair];
    digits[at + 1] = kDigitPairs[2 * pair + 1];
  };
  for (int at = 13; at >= 7; at -= 2) {
    put(at, low % 100);
    low /= 100;
  }
  for (int at = 5; at >= 1; at -= 2) {
    put(at, high % 100);
    high /= 100;
  }
  digits[0] = static_cast<char>('0' + high);
}

// The digits and decimal exponent of "%.14e" for a finite positive value.
void fifteenDigits(double value, Digits& digits, int& exponent) {
  char buffer[40];
#if defined(__cpp_lib_to_chars)
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14).ptr = '\0';
#else
  // A standard library without floating-point to_chars (em++'s) has printf.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
#endif
  digits[0] = buffer[0];
  for (int k = 1; k < 15; ++k) digits[k] = buffer[k + 1];
  exponent = std::atoi(buffer + 17);  // after "d.dddddddddddddde"
}

// The same digits the quick way where they are certain: the value times the
// power of ten that gives it fifteen digits before the point, in extended
// precision (one rounding, less than 2^-13 off there). Unless that product
// lies within 2^-10 of halfway between two integers, or within 1 of an end
// of the fifteen-digit range, its nearest integer is that of the exact
// product: the fifteen digits. The results the pages show, rounded to a
// hundredth or a millionth, are rarely near halfway. False when the full
// rounding must decide.
bool scaledDigits(double value, Digits& digits, int& exponent) {
  // value = m * 2^binary, 0.5 <= m < 1; a subnormal value is far beyond
  // the exact powers of ten.
  const int biased = static_cast<int>(bitCast<std::uint64_t>(value) >> 52);
  if (biased == 0) return false;
  const int binary = biased - 1022;
  // floor((binary - 1) * log10(2)): floor(log10(value)) or one less
  int decimal = ((binary - 1) * 78913) >> 18;
  for (int attempt = 0; attempt < 2; ++attempt, ++decimal) {
    const int power = 14 - decimal;
    if (power < -kExactPowers || power > kExactPowers) return false;
    const ext::Extended scaled =
        power >= 0 ? ext::Extended(value) * kPowersOfTen[power] : ext::Extended(value) / kPowersOfTen[-power];
    if (scaled >= kFifteenDigits + 1.0) continue;  // one digit more: the estimate was one too low
    if (scaled >= kFifteenDigits - 1.0 || scaled < kFifteenDigits / 10 + 1.0) return false;
    const ext::Extended whole = ext::trunc(scaled);
    const ext::Extended fraction = scaled - whole;
    if (fraction > 0.5 - kNearHalf && fraction < 0.5 + kNearHalf) return false;
    writeFifteenDigits(static_cast<std::uint64_t>(ext::toDouble(fraction > 0.5 ? whole + 1.0 : whole)), digits);
    exponent = decimal;
    return true;
  }
  return false;
}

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
  Digits digits{};
  int exponent = 0;
  if (!scaledDigits(std::fabs(value), digits, exponent)) fifteenDigits(std::fabs(value), digits, exponent);
  const int before = exponent + 1;  // digits before the point

  // Written out in place, so that a short text takes no allocation: at most
  // a sign, 309 digits before the point or "0." and 323 zeros and 15 digits,
  // and the rest of a copy of sixteen bytes.
  char text[360];
  char* out = text;
  if (value < 0) *out++ = '-';
  // count digits from first on: sixteen bytes copied, the text has the room
  const auto copyDigits = [&out, &digits](int first, int count) {
    std::memcpy(out, digits + first, 16);
    out += count;
  };
  const auto zeros = [&out](int count) {
    for (int k = 0; k < count; ++k) *out++ = '0';
  };
  if (before >= 15) {
    copyDigits(0, 15);
    zeros(before - 15);
    return Text(text, out);
  }
  // The last digit that is not a trailing zero: eight zeros at the end at
  // once, as most shown values have.
  int last = 14;
  std::uint64_t lastEight = 0;
  std::memcpy(&lastEight, digits + 7, sizeof lastEight);
  if (lastEight == 0x3030303030303030u) last = 6;
  while (last > 0 && digits[last] == '0') --last;
  if (before > 0) {
    copyDigits(0, before);
    if (last >= before) {
      *out++ = '.';
      copyDigits(before, last - before + 1);
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    zeros(-before);
    copyDigits(0, last + 1);
  }
  return Text(text, out);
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
  // exponent first and reads 1e-5, the value the user sees. Without blanks
  // after the letter the text reads as it is: the conversion takes "E" for
  // "e", and a number text has no other letter.
  const std::size_t letter = text.find_first_of("eE");
  if (letter == std::string_view::npos || text.find_first_of(" \t", letter) == std::string_view::npos) {
    return decimalFromText(text);
  }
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
