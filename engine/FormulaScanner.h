#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/FormulaOperation.h"

// The scanner's next() and the grammar levels between the comparison and the
// primary are built into one function, so that an operand costs no chain of
// calls. Sanitizer and fuzzer builds leave the choice to the compiler: forced
// inlining of the instrumented levels makes clang take minutes over them.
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
#else
#define GASPIPE_INLINE inline
#endif

namespace gaspipe::formula {

// The character that ends every stored formula text; the scanner stops there.
inline constexpr char kEndMarker = '\x01';

// One token kind per delimiter, operator and meaningful name, so that the
// grammar levels test the current token with one byte comparison.
enum class Token : std::uint8_t {
  End, Number, Hex, Name, Invalid,
  // Set in place of the current token when the reading fails: it matches no
  // grammar rule, so every level stops and nothing more is scanned.
  Failed,
  Percent, Open, Close, Comma, OpenBracket, CloseBracket,
  Less, Greater, Equal, LessEqual, GreaterEqual,
  Plus, Minus, Times, Divide, Power,
  Div, Mod, And, Or, Xor, Pi, E, Function
};

inline bool isRelation(Token t) { return t >= Token::Less && t <= Token::GreaterEqual; }

enum class Arity : std::uint8_t { None, One, Two, OneOrTwo, OneOrMore };

// A name with a meaning: a constant, an operator name or a function.
struct KnownName {
  std::uint64_t word;  // the lowered name, packed one byte after another
  Token token;
  Operation operation = Operation::Add;  // of a function
  Arity arity = Arity::None;
};

namespace scan {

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
inline constexpr std::array<Token, 256> kFirstCharTokens = makeFirstCharTokens();

inline Token firstCharToken(char c) { return kFirstCharTokens[static_cast<unsigned char>(c)]; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Both blanks are at most the space and most characters of a formula lie above
// it, so most tests take one comparison.
inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }

// Integers of up to this many decimal digits are below 2^53, hence exact in a
// double.
inline constexpr std::size_t kExactDigits = 15;

}  // namespace scan

// Hands out the tokens of a stored formula text (one that ends with the end
// marker) one at a time, from left to right. index() is the number of bytes
// consumed so far, which is the position an error is reported at.
class FormulaScanner {
public:
  explicit FormulaScanner(const char* text) : m_text(text) {}

  Token token() const { return m_token; }
  // The value of a Number or Hex token; whether a Number token had neither
  // point nor exponent; the name of a Function token.
  double number() const { return m_number; }
  bool isInteger() const { return m_integer; }
  const KnownName& name() const { return *m_name; }
  int index() const { return static_cast<int>(m_index); }

  // Makes the current token Failed, so that no grammar rule goes on.
  void fail() { m_token = Token::Failed; }
  bool hasFailed() const { return m_token == Token::Failed; }

  GASPIPE_INLINE void next() {
    const char* t = m_text;
    std::size_t i = m_index;
    while (scan::isBlank(t[i])) ++i;
    const char c = t[i];
    Token token = scan::firstCharToken(c);
    // Tested from the most frequent kind down: one-character tokens first.
    if (token >= Token::Percent) {
      ++i;
      if (token >= Token::Plus) {
        while (scan::isBlank(t[i])) ++i;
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

private:
  const char* m_text;  // ends with the end marker
  std::size_t m_index = 0;
  Token m_token = Token::End;
  bool m_integer = false;
  double m_number = 0.0;
  const KnownName* m_name = nullptr;

  // The common number token: at most kExactDigits digits that neither a point
  // nor (after blanks) an exponent follows. Its value is the integer they
  // spell, exact in a double, as the digit-by-digit conversion gives it too.
  // Leaves i alone and returns false for any other number token.
  GASPIPE_INLINE bool scanShortInteger(std::size_t& i) {
    const char* t = m_text;
    std::size_t end = i;
    std::uint64_t whole = 0;
    for (; scan::isDigit(t[end]) && end - i < scan::kExactDigits; ++end)
      whole = whole * 10u + static_cast<std::uint64_t>(t[end] - '0');
    if (end == i || scan::isDigit(t[end]) || t[end] == '.') return false;
    std::size_t after = end;
    while (scan::isBlank(t[after])) ++after;
    if (t[after] == 'e' || t[after] == 'E') return false;
    m_number = static_cast<double>(whole);
    m_integer = true;
    i = after;
    return true;
  }

  std::size_t scanHex(std::size_t i, Token& token);
  std::size_t scanNumber(std::size_t i, Token& token);
  std::size_t scanName(std::size_t i, Token& token);
};

}  // namespace gaspipe::formula
