#include "json/JsonText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <version>

#include <nlohmann/json.hpp>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#else
#include <cstdio>
#endif

namespace gaspipe::json {

namespace {

// How a byte takes part in a JSON string: copied as it is (printable ASCII and
// DEL), escaped ('"', '\\', control characters), or part of a UTF-8 sequence
// that is copied as it is when the whole sequence is valid.
enum ByteClass : std::uint8_t { Plain, Escaped, Sequence };
constexpr std::array<std::uint8_t, 256> makeByteClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    classes[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' ? Escaped : c < 0x80 ? Plain : Sequence;
  }
  return classes;
}
constexpr std::array<std::uint8_t, 256> kByteClasses = makeByteClasses();

bool continues(std::string_view text, std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
  if (at >= text.size()) return false;
  const auto c = static_cast<unsigned char>(text[at]);
  return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at text[at] (a byte of 0x80 or
// above), or 0: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead >= 0xC2 && lead <= 0xDF) return continues(text, at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return continues(text, at + 1, low, high) && continues(text, at + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(text, at + 1, low, high) && continues(text, at + 2) && continues(text, at + 3) ? 4 : 0;
  }
  return 0;  // a continuation byte without its lead, or a byte UTF-8 never has
}

// Whether any of the eight bytes of a word is not printable ASCII or DEL, or
// is '"' or '\\': each of the four tests marks the top bit of some byte
// whenever the word has a byte of its kind.
bool hasByteToLookAt(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kTops = 0x8080808080808080u;
  const std::uint64_t quote = word ^ (kOnes * '"');
  const std::uint64_t backslash = word ^ (kOnes * '\\');
  const std::uint64_t marks = word | ((word - kOnes * 0x20) & ~word) | ((quote - kOnes) & ~quote) |
                              ((backslash - kOnes) & ~backslash);
  return (marks & kTops) != 0;
}

std::uint64_t loadWord(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}
std::uint64_t loadHalfWord(const char* at) {
  std::uint32_t half = 0;
  std::memcpy(&half, at, sizeof half);
  return half;
}

// Printable ASCII and DEL only, checked a word at a time: whole words, then
// the last eight bytes (overlapping the words before); a text of four to
// seven bytes as its first four and last four.
bool isPlainAscii(std::string_view text) {
  const char* data = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 < size; i += 8) {
      if (hasByteToLookAt(loadWord(data + i))) return false;
    }
    return !hasByteToLookAt(loadWord(data + size - 8));
  }
  if (size >= 4) return !hasByteToLookAt(loadHalfWord(data) | (loadHalfWord(data + size - 4) << 32));
  for (std::size_t i = 0; i < size; ++i) {
    if (kByteClasses[static_cast<unsigned char>(data[i])] != Plain) return false;
  }
  return true;
}

// Valid UTF-8 without a character JSON escapes: its literal is the text itself.
bool keptAsItIs(std::string_view text) {
  if (isPlainAscii(text)) return true;
  for (std::size_t i = 0; i < text.size();) {
    switch (kByteClasses[static_cast<unsigned char>(text[i])]) {
      case Plain: ++i; break;
      case Escaped: return false;
      default: {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) return false;
        i += length;
      }
    }
  }
  return true;
}

}  // namespace

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
#if defined(__cpp_lib_to_chars)
  // Defined as printf's %.17g in the C locale, without printf's cost.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
  out.append(text, end);
#else
  // The browser build's library has no floating-point to_chars.
  const int length = std::snprintf(text, sizeof text, "%.17g", value);
  out.append(text, static_cast<std::size_t>(length));
#endif
}

void appendString(std::string& out, std::string_view text) {
  // Most texts are numbers, ids and Cyrillic captions, copied whole; the
  // others (escapes, bytes that are not UTF-8) go through the JSON library's
  // serializer, which escapes and replaces.
  if (keptAsItIs(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string stringLiteral(std::string_view text) {
  std::string out;
  appendString(out, text);
  return out;
}

}  // namespace gaspipe::json
