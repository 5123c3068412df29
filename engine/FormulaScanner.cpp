#include "engine/FormulaScanner.h"

#include <iterator>

#include "engine/DecimalAccumulator.h"

namespace gaspipe::formula {

namespace {

bool isNameChar(char c) { return scan::firstCharToken(c) == Token::Name || scan::isDigit(c); }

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

using O = Operation;
constexpr Token F = Token::Function;

// Every name with a meaning, grouped by length.
constexpr KnownName kKnownNames[] = {
    {packName("e"), Token::E},
    {packName("pi"), Token::Pi},
    {packName("or"), Token::Or},
    {packName("lg"), F, O::Lg, Arity::One},
    {packName("ln"), F, O::Ln, Arity::One},
    {packName("tg"), F, O::Tg, Arity::One},
    {packName("ch"), F, O::Ch, Arity::One},
    {packName("sh"), F, O::Sh, Arity::One},
    {packName("th"), F, O::Th, Arity::One},
    {packName("div"), Token::Div},
    {packName("mod"), Token::Mod},
    {packName("and"), Token::And},
    {packName("xor"), Token::Xor},
    {packName("sin"), F, O::Sin, Arity::One},
    {packName("cos"), F, O::Cos, Arity::One},
    {packName("ctg"), F, O::Ctg, Arity::One},
    {packName("cth"), F, O::Cth, Arity::One},
    {packName("log"), F, O::Log, Arity::Two},
    {packName("exp"), F, O::Exp, Arity::One},
    {packName("sqr"), F, O::Sqr, Arity::One},
    {packName("abs"), F, O::Abs, Arity::One},
    {packName("min"), F, O::Min, Arity::OneOrMore},
    {packName("max"), F, O::Max, Arity::OneOrMore},
    {packName("atan"), F, O::Atan, Arity::Two},
    {packName("sqrt"), F, O::Sqrt, Arity::One},
    {packName("sign"), F, O::Sign, Arity::One},
    {packName("frac"), F, O::Frac, Arity::OneOrTwo},
    {packName("arctg"), F, O::Arctg, Arity::One},
    {packName("arcch"), F, O::Arcch, Arity::One},
    {packName("arcsh"), F, O::Arcsh, Arity::One},
    {packName("arcth"), F, O::Arcth, Arity::One},
    {packName("round"), F, O::Round, Arity::OneOrTwo},
    {packName("trunc"), F, O::Trunc, Arity::OneOrTwo},
    {packName("arccos"), F, O::Arccos, Arity::One},
    {packName("arcsin"), F, O::Arcsin, Arity::One},
    {packName("arcctg"), F, O::Arcctg, Arity::One},
    {packName("arccth"), F, O::Arccth, Arity::One},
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

}  // namespace

// The digits after "$" or "0x", read as an unsigned 32-bit quantity and
// taken as signed.
std::size_t FormulaScanner::scanHex(std::size_t i, Token& token) {
  std::uint32_t value = 0;
  const std::size_t start = i;
  for (int d; (d = hexDigit(m_text[i])) >= 0; ++i) value = (value << 4) | static_cast<std::uint32_t>(d);
  token = i > start ? Token::Hex : Token::Invalid;
  m_number = static_cast<std::int32_t>(value);
  return i;
}

// Digits, an optional point and digits, then after optional blanks an
// optional exponent whose letter, sign and digits may be set apart by blanks.
std::size_t FormulaScanner::scanNumber(std::size_t i, Token& token) {
  using scan::isBlank;
  using scan::isDigit;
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
std::size_t FormulaScanner::scanName(std::size_t i, Token& token) {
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

}  // namespace gaspipe::formula
