#include "json/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe::json {
namespace {

struct Escape {
  const char* name;
  std::string text;
  std::string literal;
};

class JsonStringTest : public ::testing::TestWithParam<Escape> {};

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

}  // namespace
}  // namespace gaspipe::json
