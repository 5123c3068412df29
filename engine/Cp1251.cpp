#include "engine/Cp1251.h"

#include <array>
#include <cstdint>

namespace gaspipe {

namespace {

// Unicode code points of the bytes 0x80-0xFF; 0 marks the one unassigned byte.
constexpr std::uint16_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char byteOf(std::uint32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x410 && cp <= 0x44F) return static_cast<char>(0xC0 + (cp - 0x410));
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

Text converted(std::string_view utf8) {
  // Each character takes at least one byte of UTF-8 and gives exactly one
  // byte, so the result is written into room of the input's size.
  Text out(utf8.size(), '\0');
  char* next = out.data();
  const std::size_t size = utf8.size();
  std::size_t i = 0;
  while (i < size) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      *next++ = static_cast<char>(lead);
      ++i;
      continue;
    }
    // The letters А to я (U+0410 to U+044F), the bulk of the program's texts,
    // are the bytes 0xC0 to 0xFF in order.
    if (i + 1 < size) {
      const auto trail = static_cast<unsigned char>(utf8[i + 1]);
      if ((lead == 0xD0 && trail >= 0x90 && trail <= 0xBF) || (lead == 0xD1 && trail >= 0x80 && trail <= 0x8F)) {
        *next++ = static_cast<char>(0xC0 + ((lead & 1) << 6) + (trail & 0x3F) - 0x10);
        i += 2;
        continue;
      }
    }
    int length = 0;
    std::uint32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07u;
    }
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= size;
    for (int k = 1; valid && k < length; ++k) {
      const auto trail = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((trail & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (trail & 0x3Fu);
    }
    // Overlong forms and surrogates are not characters.
    if (valid && ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                  (cp >= 0xD800 && cp <= 0xDFFF)))
      valid = false;
    if (!valid) {
      *next++ = '?';
      ++i;
      continue;
    }
    *next++ = byteOf(cp);
    i += static_cast<std::size_t>(length);
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
  return out;
}

// A text converted lately, remembered with where it lay: its bytes and their
// conversion in one string, so that remembering a text takes one allocation.
struct RecentConversion {
  const char* where = nullptr;
  std::size_t utf8Size = 0;
  std::string utf8ThenCp1251;
};

constexpr std::size_t kRecentSlots = 256;
// Shorter texts stay inside the string object and convert as fast as they
// are looked up; much longer ones are not worth keeping twice.
constexpr std::size_t kShortestRemembered = 16;
constexpr std::size_t kLongestRemembered = 512;

}  // namespace

Text toCp1251(std::string_view utf8) {
  if (utf8.size() < kShortestRemembered || utf8.size() > kLongestRemembered) return converted(utf8);
  // Every program built converts the same constant texts again: captions,
  // names of shared values, messages. A small table keyed by where a text
  // lies answers such a repeat without converting it; the bytes are compared
  // too, so another text that comes to lie in the same place is converted.
  thread_local std::array<RecentConversion, kRecentSlots> recent;
  const auto where = reinterpret_cast<std::uintptr_t>(utf8.data());
  RecentConversion& slot = recent[(where * 0x9E3779B97F4A7C15u) >> 56];
  if (slot.where == utf8.data() && slot.utf8Size == utf8.size() &&
      std::string_view(slot.utf8ThenCp1251).substr(0, utf8.size()) == utf8)
    return slot.utf8ThenCp1251.substr(utf8.size());
  Text cp1251 = converted(utf8);
  slot.where = utf8.data();
  slot.utf8Size = utf8.size();
  slot.utf8ThenCp1251.assign(utf8);
  slot.utf8ThenCp1251 += cp1251;
  return cp1251;
}

std::string fromCp1251(std::string_view cp1251) {
  // Numbers, the bulk of what is shown, are the same bytes in UTF-8.
  std::size_t ascii = 0;
  while (ascii < cp1251.size() && static_cast<unsigned char>(cp1251[ascii]) < 0x80) ++ascii;
  if (ascii == cp1251.size()) return std::string(cp1251);
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (const char c : cp1251) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      const std::uint16_t cp = kHighHalf[b - 0x80];
      if (cp == 0)
        out += '?';
      else
        appendUtf8(out, cp);
    }
  }
  return out;
}

}  // namespace gaspipe
