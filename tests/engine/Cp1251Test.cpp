/*
 * Checks the conversion between UTF-8 text and the single-byte Text type in both directions. It
 * covers bytes that survive a round trip, a few fixed letter and punctuation codes, and the '?'
 * put in for anything that has no mapping. It also checks that a string changed where it lies is
 * converted again and not answered from what was remembered for it.
 */
#include "engine/Cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace gaspipe {
namespace {

TEST(Cp1251, convertsCyrillicBothWays) {
  const std::string utf8 = "Расчет диаметра газопровода. Версия 4.62";
  const Text bytes = toCp1251(utf8);
  EXPECT_EQ(bytes.substr(0, 7), "\xD0\xE0\xF1\xF7\xE5\xF2 ");
  // Each of the 40 characters, Cyrillic or not, becomes exactly one byte.
  EXPECT_EQ(bytes.size(), 40u);
  EXPECT_EQ(fromCp1251(bytes), utf8);
}

TEST(Cp1251, everyAssignedByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // the one unassigned byte
    const Text one(1, static_cast<char>(b));
    // Going from the byte to UTF-8 and back means each assigned byte must decode to a form that
    // encodes to that same byte again.
    EXPECT_EQ(toCp1251(fromCp1251(one)), one) << "byte " << b;
  }
}

TEST(Cp1251, knownPunctuationAndLetters) {
  EXPECT_EQ(toCp1251("Ёё№€«»—"), "\xA8\xB8\xB9\x88\xAB\xBB\x97");
  EXPECT_EQ(fromCp1251("\xB9"), "№");
}

TEST(Cp1251, unmappableBecomesQuestionMark) {
  EXPECT_EQ(toCp1251("a€b"), "a\x88" "b");
  EXPECT_EQ(toCp1251("中"), "?");
  EXPECT_EQ(toCp1251("😀x"), "?x");
  EXPECT_EQ(toCp1251("\xFF" "a"), "?a") << "invalid UTF-8";
  // A lead byte with its continuation missing gives one '?', like a wrong byte.
  EXPECT_EQ(toCp1251("\xD0"), "?") << "cut sequence";
  EXPECT_EQ(fromCp1251("\x98"), "?");
}

TEST(Cp1251, aTextChangedInPlaceIsConvertedAfresh) {
  // Texts converted before are remembered by where they lie.
  std::string text = "Стандартный расход 1";
  EXPECT_EQ(fromCp1251(toCp1251(text)), "Стандартный расход 1");
  // The length stays the same and so, most likely, does the buffer, but one byte differs. The
  // second conversion must reflect that change.
  text.replace(text.size() - 1, 1, "2");
  EXPECT_EQ(fromCp1251(toCp1251(text)), "Стандартный расход 2");
  text = "Другой текст той же длины!!";
  EXPECT_EQ(fromCp1251(toCp1251(text)), "Другой текст той же длины!!");
  EXPECT_EQ(fromCp1251(toCp1251(text)), "Другой текст той же длины!!") << "remembered";
  text.resize(text.size() - 2);  // the same place, the beginning of the text remembered there
  EXPECT_EQ(fromCp1251(toCp1251(text)), "Другой текст той же длины");
}

}  // namespace
}  // namespace gaspipe
