/*
 * Tests the pipe catalogue: the built-in standard lists, the search for the smallest size whose
 * inner diameter is large enough, and parse, which turns a user's CSV text into either a catalogue
 * or an error message. parse returns a variant, so each test checks which alternative it holds
 * before calling std::get, since std::get throws on the other alternative.
 */
#include <gtest/gtest.h>

#include <string>

#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::flow {
namespace {

TEST(PipeCatalogue, standardListsEachMaterialByAscendingInnerDiameter) {
  const PipeCatalogue& catalogue = PipeCatalogue::standard();
  for (PipeMaterial material : {PipeMaterial::Steel, PipeMaterial::Polyethylene}) {
    const auto pipes = catalogue.pipes(material);
    ASSERT_GT(pipes.size(), 15u);
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      EXPECT_EQ(pipes[i].material, material);
      if (i > 0) {
        // The comparison is strictly less-than, so two sizes with the same inner diameter would
        // fail as well.
        EXPECT_LT(pipes[i - 1].innerMm(), pipes[i].innerMm()) << pipes[i].label;
      }
    }
  }
  // These two labels fix the first steel size and the last polyethylene size of the standard
  // lists.
  EXPECT_EQ(catalogue.pipes(PipeMaterial::Steel).front().label, "21.3×2.8");
  EXPECT_EQ(catalogue.pipes(PipeMaterial::Polyethylene).back().label, "630×57.2 SDR 11");
}

struct SmallestRow {
  const char* name;
  PipeMaterial material;
  double innerMm;
  const char* label;  // nullptr: none is large enough
};

class SmallestPipe : public ::testing::TestWithParam<SmallestRow> {};

TEST_P(SmallestPipe, isTheFirstSizeWhoseInnerDiameterIsLargeEnough) {
  const SmallestRow& row = GetParam();
  // A nullptr result means no size of that material is large enough.
  const CataloguePipe* pipe = PipeCatalogue::standard().smallestWithInnerAtLeast(row.material, row.innerMm);
  if (row.label == nullptr) {
    EXPECT_EQ(pipe, nullptr);
  } else {
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->label, row.label);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SmallestPipe,
    ::testing::Values(SmallestRow{"SteelExactInner", PipeMaterial::Steel, 100.0, "108×4"},     // 108 - 2·4
                      SmallestRow{"SteelJustAbove", PipeMaterial::Steel, 100.01, "133×4"},
                      SmallestRow{"SteelTiny", PipeMaterial::Steel, 1.0, "21.3×2.8"},
                      SmallestRow{"SteelTooLarge", PipeMaterial::Steel, 1192.1, nullptr},  // 1220 - 28 = 1192
                      SmallestRow{"PolyethyleneInner90", PipeMaterial::Polyethylene, 89.9, "110×10.0 SDR 11"},
                      SmallestRow{"PolyethyleneInner26", PipeMaterial::Polyethylene, 26.0, "32×3.0 SDR 11"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipeCatalogue, readsAUsersFileSortedWithCommentsAndCarriageReturns) {
  // The input mixes a comment line, CRLF endings, a blank line and the padded label " big ". The
  // expected results show that cells are trimmed and that each material is sorted by inner
  // diameter: small at 50 − 10 = 40 comes before big at 200 − 20 = 180.
  const auto parsed = PipeCatalogue::parse(
      "# mine\r\nmaterial,label,outer_mm,wall_mm\r\npe, big ,200,10\r\n\r\npe,small,50,5\r\nsteel,s,60,2\r\n");
  ASSERT_TRUE(std::holds_alternative<PipeCatalogue>(parsed)) << std::get<std::string>(parsed);
  const auto& catalogue = std::get<PipeCatalogue>(parsed);
  const auto pe = catalogue.pipes(PipeMaterial::Polyethylene);
  ASSERT_EQ(pe.size(), 2u);
  EXPECT_EQ(pe[0].label, "small");
  EXPECT_DOUBLE_EQ(pe[0].innerMm(), 40.0);
  EXPECT_EQ(pe[1].label, "big");
  EXPECT_EQ(catalogue.pipes(PipeMaterial::Steel).size(), 1u);
}

struct BadRow {
  const char* name;
  const char* csv;
  const char* message;
};

class BadCatalogue : public ::testing::TestWithParam<BadRow> {};

TEST_P(BadCatalogue, isRefusedWithTheLineNamed) {
  const auto parsed = PipeCatalogue::parse(GetParam().csv);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadCatalogue,
    ::testing::Values(
        BadRow{"Empty", "", "no header line material,label,outer_mm,wall_mm"},
        BadRow{"OnlyHeader", "material,label,outer_mm,wall_mm\n", "no pipes listed"},
        BadRow{"WrongHeader", "# c\nmaterial,outer_mm,wall_mm\n", "line 2: the header must be material,label,outer_mm,wall_mm"},
        BadRow{"UnknownMaterial", "material,label,outer_mm,wall_mm\ncopper,a,20,2\n",
               "line 2: unknown material 'copper' (steel or polyethylene)"},
        BadRow{"MissingCell", "material,label,outer_mm,wall_mm\nsteel,a,20\n", "line 2: 4 cells expected, found 3"},
        BadRow{"DecimalComma", "material,label,outer_mm,wall_mm\nsteel,a,20,2\nsteel,b,21;3,2\n",
               "line 3: bad outer_mm '21;3' (a number above 0)"},
        BadRow{"NegativeOuter", "material,label,outer_mm,wall_mm\nsteel,a,-20,2\n",
               "line 2: bad outer_mm '-20' (a number above 0)"},
        BadRow{"WallTooThick", "material,label,outer_mm,wall_mm\nsteel,a,20,10\n",
               "line 2: bad wall_mm '10' (above 0 and under half the outer diameter)"},
        BadRow{"NotANumber", "material,label,outer_mm,wall_mm\nsteel,a,20,nan\n",
               "line 2: bad wall_mm 'nan' (above 0 and under half the outer diameter)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::flow
