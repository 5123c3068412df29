#include "json/JsonText.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace gaspipe::json {
namespace {

struct Escape {
  const char* name;
  std::string text;
  std::string literal;
};

class JsonStringTest : public ::testing::TestWithParam<Escape> {};

// The literal includes its surrounding quotes.
TEST_P(JsonStringTest, writesTheLiteral) { EXPECT_EQ(stringLiteral(GetParam().text), GetParam().literal); }

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(Escape{"plainAscii", "126.6", "\"126.6\""},
                      Escape{"empty", "", "\"\""},
                      Escape{"quoteAndBackslash", "a\"b\\c", R"("a\"b\\c")"},
                      Escape{"slashKept", "1/2", "\"1/2\""},
                      Escape{"namedControls", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
                      Escape{"otherControlsAsLowercaseHex", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
                      Escape{"deleteKept", "\x7f", "\"\x7f\""},
                      Escape{"cyrillicKept", "Па/м", "\"Па/м\""},
                      Escape{"strayByteReplaced", "a\xff" "b", "\"a\xEF\xBF\xBD" "b\""},
                      Escape{"cutSequenceReplaced", "\xD0", "\"\xEF\xBF\xBD\""},
                      Escape{"quoteAfterCyrillic", "«Отчет.doc»\"", "\"«Отчет.doc»\\\"\""}),
    [](const ::testing::TestParamInfo<Escape>& info) { return std::string(info.param.name); });

// Texts pieced together from sequences at the edges of UTF-8 (the first and
// last of each length, overlong forms, surrogates, beyond U+10FFFF, cut
// sequences, stray bytes) and from characters JSON escapes: the literal is
// the JSON library's serializer's, whose escaping and replacing the program's
// output has always had.
TEST(JsonString, literalsAreTheSerializersOnUtf8EdgesAndStrayBytes) {
  const std::array<std::string, 35> pieces = {
      "a", "0.5", "pressure_drop_colour", " ", "\x7f", "\"", "\\", "\n", std::string(1, '\0'), "\x1f", "/",
      "\xC2\x80", "\xDF\xBF", "\xD0\x9F", "\xC0\x80", "\xC1\xBF",
      "\xE0\xA0\x80", "\xE0\x9F\xBF", "\xE2\x82\xAC", "\xED\x9F\xBF", "\xED\xA0\x80", "\xEF\xBF\xBF",
      "\xF0\x90\x80\x80", "\xF0\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
      "\x80", "\xBF", "\xC2", "\xE2\x82", "\xF0\x90\x80", "\xFE", "\xFF", "\xD0\xB0\xD0"};
  std::mt19937 random(1251);
  int differing = 0;
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    // Zero to eleven pieces, so the empty text is also checked.
    const int count = static_cast<int>(random() % 12);
    for (int k = 0; k < count; ++k) {
      // One piece in four is a single random byte rather than a listed sequence.
      if (random() % 4 == 0) text += static_cast<char>(random() % 256);
      else text += pieces[random() % pieces.size()];
    }
    const std::string expected =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Only the first five mismatches are reported, so a systematic difference does not flood the
    // output.
    if (stringLiteral(text) != expected && ++differing <= 5) ADD_FAILURE() << "text of " << text.size() << " bytes: " << expected;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace gaspipe::json
