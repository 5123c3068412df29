/*
 * Checks that texts carrying a unit follow the network category. Categories 0–2 are in pascals and
 * category 3 in megapascals, and this holds for captions, greyed placeholders, hints and notes. A
 * second group checks that the window's decimal mark appears in every input, result, summary and
 * CSV export, while the saved file keeps points. Each parameterised test builds a fresh
 * NetworkEditor from one row of a case table, sets its settings, then queries texts or calculates.
 * Settings are set before the category on purpose, because the category in force when the editor
 * is asked decides how a stored pressure is read. `markedInput` is checked on its own as a
 * function of a string and a mark.
 */
#include <gtest/gtest.h>

#include <regex>

#include "netedit/NetworkEditor.h"
#include "SampleNetworks.h"

namespace gaspipe::netedit {
namespace {

using network::NetworkMode;

// The settings' captions and the greyed permissible loss follow the category.
struct CaptionCase {
  // Text passed to Setting::Category, so the category is set as a typed value rather than an enum.
  const char* category;
  Setting setting;
  const char* caption;
  // The greyed value the empty field shows; empty where the setting shows none, and for the
  // permissible loss the category's own default in that category's unit.
  const char* placeholder;
};

class SettingCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(SettingCaption, carriesTheUnitOfTheCategorySet) {
  const CaptionCase& c = GetParam();
  NetworkEditor editor;
  // Only the category is set, so every other setting keeps a new editor's value, which the
  // placeholder describes.
  editor.setSetting(Setting::Category, c.category);
  EXPECT_EQ(editor.settingCaption(c.setting), c.caption);
  EXPECT_EQ(editor.settingPlaceholder(c.setting), c.placeholder);
}

// Categories 0, 1 and 2 share the pascal caption and differ only in the default loss (1800, 1200,
// 600). Category 3 switches both the caption and the placeholder to megapascals. Density appears
// only to check a caption with no pressure unit in it.
INSTANTIATE_TEST_SUITE_P(
    Captions, SettingCaption,
    testing::Values(CaptionCase{"0", Setting::SourcePressure, "Давление в узле питания, Па (изб.)", ""},
                    CaptionCase{"3", Setting::SourcePressure, "Давление в узле питания, МПа (изб.)", ""},
                    CaptionCase{"0", Setting::PermissibleLoss, "Допустимые потери давления, Па", "1800"},
                    CaptionCase{"1", Setting::PermissibleLoss, "Допустимые потери давления, Па", "1200"},
                    CaptionCase{"2", Setting::PermissibleLoss, "Допустимые потери давления, Па", "600"},
                    CaptionCase{"3", Setting::PermissibleLoss, "Допустимые потери давления, МПа", "0,18"},
                    CaptionCase{"3", Setting::Density, "Плотность газа, кг/нм3", ""}));

// A pressure kept through a switch of the category is judged in the new unit.
struct PressureCase {
  const char* name;
  const char* category;
  const char* pressure;
  const char* loss;
  const char* pressureHint;  // nullptr for none
  // Same rule as pressureHint, for Setting::PermissibleLoss.
  const char* lossHint;
};

// Lets gtest print only the case's name when a case fails, rather than the raw bytes of the
// struct.
void PrintTo(const PressureCase& c, std::ostream* out) { *out << c.name; }

class PressureHint : public testing::TestWithParam<PressureCase> {};

TEST_P(PressureHint, namesTheRangeOfTheCategory) {
  const PressureCase& c = GetParam();
  NetworkEditor editor;
  // Pressure and loss are typed before the category is set. The hint must therefore come from the
  // category set last, not from whichever one was in force when the text was typed.
  editor.setSetting(Setting::SourcePressure, c.pressure);
  editor.setSetting(Setting::PermissibleLoss, c.loss);
  editor.setSetting(Setting::Category, c.category);
  // Walks both pressure settings, each paired with its expected hint, so one loop checks both the
  // presence and the absence of hints.
  for (const auto& [setting, expected] : {std::pair{Setting::SourcePressure, c.pressureHint},
                                          std::pair{Setting::PermissibleLoss, c.lossHint}}) {
    const auto hint = editor.settingHint(setting);
    if (expected) {
      // On failure the message names the setting through its field key, since the loop variable
      // alone would not say which of the two failed.
      ASSERT_TRUE(hint.has_value()) << settingField(setting).key;
      EXPECT_EQ(*hint, expected);
    } else {
      // gtest evaluates the streamed message only when the expectation fails, that is when a hint
      // exists, so `*hint` is never read from an empty optional.
      EXPECT_FALSE(hint.has_value()) << *hint;
    }
  }
  // The calculation stops where the hint is.
  editor.paste(TableKind::Sections, 0, 0, "1\tГРП\tУ1\t100\t10");
  // A new editor's node row 0 already holds ГРП, so the one-section network (ГРП to У1, 100 m,
  // path flow 10) gets its node У1, demand 5, in row 1.
  editor.paste(TableKind::Nodes, 1, 0, "У1\t5");
  // Any hint on either pressure setting must stop the calculation; with no hint the small network
  // must calculate.
  const bool refused = c.pressureHint || c.lossHint;
  EXPECT_EQ(editor.calculate(NetworkMode::Size), !refused) << editor.status();
  if (refused) {
    ASSERT_TRUE(editor.fault() && editor.fault()->setting);
    // No case expects both hints at once. The expected setting is the source pressure whenever it
    // has a hint, and the permissible loss otherwise.
    EXPECT_EQ(*editor.fault()->setting, c.pressureHint ? Setting::SourcePressure : Setting::PermissibleLoss);
  }
}

// The worked edges are these. Under category 3, 3000 is read as 3000 MPa, above 1,2. The value
// 0.005 fails because the lower bound is exclusive, while 5000 Pa passes because the top of the
// low range is inclusive. Under category 0, 0,3 is a valid 0,3 Pa, but the default 1800 Pa loss is
// then not below it, so only the loss gets a hint. A loss of 2000 above a 1500 source is refused
// the same way.
INSTANTIATE_TEST_SUITE_P(
    Pressures, PressureHint,
    testing::Values(
        PressureCase{"pascalsReadAsMegapascals", "3", "3000", "",
                     "должно быть больше 0,005 и не больше 1,2 МПа при среднем и высоком давлении (категория 3)", nullptr},
        PressureCase{"megapascalsFit", "3", "0,3", "", nullptr, nullptr},
        PressureCase{"belowTheMediumRange", "3", "0.005", "", "должно быть больше 0,005 и не больше 1,2 МПа при среднем и высоком давлении (категория 3)", nullptr},
        PressureCase{"aboveTheLowRange", "1", "6000", "", "должно быть больше 0 и не больше 5000 Па при низком давлении (категории 0–2)", nullptr},
        PressureCase{"lowRangeTop", "0", "5000", "", nullptr, nullptr},
        PressureCase{"megapascalsReadAsPascals", "0", "0,3", "",  nullptr,
                     "не задано: допустимая потеря категории, 1800 Па, не меньше давления источника, 0,3 Па"},
        PressureCase{"lossAboveTheSource", "0", "1500", "2000", nullptr,
                     "должно быть меньше давления источника, 1500 Па"}),
    [](const testing::TestParamInfo<PressureCase>& info) { return std::string(info.param.name); });

// Under the default category, the source-pressure note names gauge pascals, the 5000 Pa limit and
// decapascals. After a switch to category 3 it names megapascals and drops decapascals.
TEST(SettingNote, explainsTheUnitItsBasisAndTheMainWindowsDecapascals) {
  NetworkEditor editor;
  const std::string pressure = editor.settingNote(Setting::SourcePressure);
  EXPECT_NE(pressure.find("Избыточное давление, Па"), std::string::npos) << pressure;
  EXPECT_NE(pressure.find("не больше 5000 Па"), std::string::npos) << pressure;
  EXPECT_NE(pressure.find("даПа"), std::string::npos) << pressure;
  EXPECT_NE(editor.settingNote(Setting::PermissibleLoss).find("пусто — потери категории, 1800 Па"), std::string::npos);
  // The first result column of the nodes table is the one whose note must mention decapascals.
  EXPECT_NE(editor.resultColumnNote(TableKind::Nodes, 0).find("даПа"), std::string::npos);
  editor.setSetting(Setting::Category, "3");
  const std::string medium = editor.settingNote(Setting::SourcePressure);
  EXPECT_NE(medium.find("Избыточное давление, МПа"), std::string::npos) << medium;
  EXPECT_EQ(medium.find("даПа"), std::string::npos) << medium;
  EXPECT_NE(editor.resultColumnNote(TableKind::Sections, static_cast<int>(SectionResultColumn::Loss)).find("МПа"),
            std::string::npos);
}

// A medium-pressure tree sized, so that R in MPa²/m is tiny.
NetworkEditor sizedMediumTree(DecimalMark mark) {
  NetworkEditor editor;
  // The mark is set before the load, so every text shown afterwards is produced under it.
  editor.setDecimalMark(mark);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
  // returning void and this helper returns the editor.
  EXPECT_TRUE(editor.load(samples::kTree));
  editor.setSetting(Setting::Category, "3");
  editor.setSetting(Setting::SourcePressure, "0,3");
  // An empty loss leaves the category's default in force, as the placeholder cases above show.
  editor.setSetting(Setting::PermissibleLoss, "");
  EXPECT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  return editor;
}

class DecimalMarks : public testing::TestWithParam<DecimalMark> {};

TEST_P(DecimalMarks, areOneThroughInputsResultsAndSummary) {
  const DecimalMark mark = GetParam();
  // `shown` is the mark every displayed figure must use, and `other` is the mark none may contain.
  const char shown = mark == DecimalMark::Comma ? ',' : '.';
  const char other = mark == DecimalMark::Comma ? '.' : ',';
  NetworkEditor editor = sizedMediumTree(mark);
  // Typed with either mark, opened from the file with points.
  editor.setCell(TableKind::Nodes, 1, 1, "12,5");
  editor.setCell(TableKind::Nodes, 2, 1, "30.25");
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  // Two typed demands, a path flow opened from the file (section row 3, column 4), and two
  // settings. Each text must carry a fractional part, so each must contain the shown mark.
  for (const auto& text : {editor.shownCell(TableKind::Nodes, 1, 1), editor.shownCell(TableKind::Nodes, 2, 1),
                           editor.shownCell(TableKind::Sections, 3, 4), editor.shownSetting(Setting::Density),
                           editor.shownSetting(Setting::SourcePressure)}) {
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    EXPECT_EQ(text.find(other), std::string::npos) << text;
  }
  for (int row = 0; row < editor.rowCount(TableKind::Sections); ++row) {
    // Section results may be whole numbers without any mark, so here only the absence of the other
    // mark is required.
    for (int c = 0; c < report::kSectionFigureCount; ++c) {
      EXPECT_EQ(editor.sectionResultText(row, static_cast<SectionResultColumn>(c)).find(other), std::string::npos);
    }
  }
  for (int row = 0; row < editor.rowCount(TableKind::Nodes); ++row) {
    // Every node result, the blank ГРП row included, is expected to contain the shown mark.
    EXPECT_NE(editor.nodeResultText(row).find(shown), std::string::npos) << row;
  }
  // R in MPa²/m written out in full, with digits that matter.
  const std::string summary = editor.summary();
  // Matches R as a zero, the shown mark, one or more zeros, then one to four significant digits,
  // e.g. "0,00012 МПа²/м" under the comma. Exponent notation is ruled out just after.
  const std::regex r(std::string("R = 0\\") + shown + "0+[1-9][0-9]{0,3} МПа²/м");
  EXPECT_TRUE(std::regex_search(summary, r)) << summary;
  EXPECT_EQ(summary.find("e-"), std::string::npos) << summary;
  // Finds every digit-mark-digit figure in the summary and captures its mark, so a single figure
  // printed with the wrong mark fails the test.
  const std::regex figure("[0-9]([.,])[0-9]");
  int figures = 0;
  for (auto it = std::sregex_iterator(summary.begin(), summary.end(), figure); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ(it->str(1), std::string(1, shown)) << summary;
    ++figures;
  }
  // At least two figures are required, so the loop cannot pass vacuously on a summary without
  // decimals.
  EXPECT_GE(figures, 2) << summary;
  // The file keeps points whatever the window shows.
  const auto file = editor.fileText();
  ASSERT_TRUE(file);
  // Both typed demands are saved with points, including the one typed with a comma.
  EXPECT_NE(file->find("\"demand\": 30.25"), std::string::npos) << *file;
  EXPECT_NE(file->find("\"demand\": 12.5"), std::string::npos) << *file;
}

TEST_P(DecimalMarks, setTheFormatOfTheExport) {
  const DecimalMark mark = GetParam();
  const NetworkEditor editor = sizedMediumTree(mark);
  // The comma mark pairs with CsvFormat::russian() and the point mark with CsvFormat::plain();
  // `tableCsv` without a format must give the paired one.
  const CsvFormat format = mark == DecimalMark::Comma ? CsvFormat::russian() : CsvFormat::plain();
  for (const TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
    EXPECT_EQ(editor.tableCsv(kind), editor.tableCsv(kind, format));
  }
  const std::string nodes = editor.tableCsv(TableKind::Nodes);
  // The russian format separates fields with ';' and writes decimal commas, the plain one uses ','
  // with points. Rows end in CRLF.
  EXPECT_NE(nodes.find(mark == DecimalMark::Comma ? "\r\nУ1;12,5;" : "\r\nУ1,12.5,"), std::string::npos) << nodes;
}

TEST_P(DecimalMarks, theShownTextGivenBackIsNoEdit) {
  NetworkEditor editor;
  editor.setDecimalMark(GetParam());
  ASSERT_TRUE(editor.load(samples::kTree));
  // Counts the commands done after the load, so any command caused by writing back the shown text
  // would show up as a difference.
  const std::size_t edits = editor.history().doneCount();
  // Under the comma mark the shown text is "12,5". Writing it back must count as no change to the
  // stored "12.5".
  editor.setCell(TableKind::Nodes, 1, 1, editor.shownCell(TableKind::Nodes, 1, 1));
  editor.setSetting(Setting::Density, editor.shownSetting(Setting::Density));
  EXPECT_EQ(editor.history().doneCount(), edits);
  EXPECT_EQ(editor.cell(TableKind::Nodes, 1, 1), "12.5");
}

// Names the instances comma and point, so failures read by mark rather than by an index.
INSTANTIATE_TEST_SUITE_P(Marks, DecimalMarks, testing::Values(DecimalMark::Comma, DecimalMark::Point),
                         [](const testing::TestParamInfo<DecimalMark>& info) {
                           return info.param == DecimalMark::Comma ? "comma" : "point";
                         });

// One typed text with its expected form under each mark.
struct MarkedInputCase {
  const char* typed;
  const char* comma;
  const char* point;
};

TEST(MarkedInput, swapsTheMarkOfANumberAndLeavesOtherTexts) {
  // Only a text that is a single number has its mark swapped. Surrounding spaces and an exponent
  // are kept. A text with both marks, a non-number such as "У1.2", an integer and an empty text
  // all come back unchanged.
  for (const MarkedInputCase& c : {MarkedInputCase{"15,0", "15,0", "15.0"}, MarkedInputCase{"-2.5e3", "-2,5e3", "-2.5e3"},
                                   MarkedInputCase{" 7.25 ", " 7,25 ", " 7.25 "}, MarkedInputCase{"150", "150", "150"},
                                   MarkedInputCase{"1,000.5", "1,000.5", "1,000.5"},
                                   MarkedInputCase{"У1.2", "У1.2", "У1.2"}, MarkedInputCase{"", "", ""}}) {
    EXPECT_EQ(markedInput(c.typed, DecimalMark::Comma), c.comma) << c.typed;
    EXPECT_EQ(markedInput(c.typed, DecimalMark::Point), c.point) << c.typed;
  }
}

}  // namespace
}  // namespace gaspipe::netedit
