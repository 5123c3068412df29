/*
 * Tests the network report and its parts: the specific-loss number format, the HTML document for a
 * sized tee, the split of a network into ways of the gas for the loss tables, the Russian wording
 * of violations, and the PNG scheme with its base64 text. Most tests read the tee in kNetwork and
 * size it with runNetwork. They then build the report from the result, node points and a date,
 * convert it from Windows-1251 and search it for fragments. tableAfter and numberOf pull cell
 * texts and numbers back out of the tables, and pixelsOf decodes the PNG's stored blocks by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdlib>
#include <functional>
#include <regex>
#include <variant>

#include "engine/Cp1251.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"
#include "report/NetworkFigures.h"
#include "report/NetworkPaths.h"
#include "report/NetworkReport.h"
#include "report/NetworkViolations.h"
#include "report/PngImage.h"

namespace gaspipe::report {
namespace {

// A tee with two ends; section "б" is far too small for its flow.
constexpr const char* kNetwork = R"({"format": "gaspipe-network", "version": 1, "category": 0,
  "source": {"node": "ГРП", "pressure": 3000},
  "nodes": [{"id": "ГРП"}, {"id": "Т"}, {"id": "К<1>", "demand": 40}, {"id": "К2", "demand": 900}],
  "sections": [{"id": "а", "from": "ГРП", "to": "Т", "length": 100},
               {"id": "б", "from": "Т", "to": "К<1>", "length": 60, "diameter": 10},
               {"id": "в&г", "from": "Т", "to": "К2", "length": 200}]})";

// A network kept together with its run result, since the report input refers to both.
struct SizedRun {
  network::Network network;
  network::NetworkResult result;
};

SizedRun sized(bool trail) {
  // std::get throws bad_variant_access if reading yields the error alternative, which fails the
  // test at once instead of going on with an empty network.
  auto network = std::get<network::Network>(network::readNetworkJson(kNetwork));
  // The trail flag asks for the per-section calculation steps. Only
  // holdsEachSectionsStepsWithTheTrail passes true, and the first report test checks that the
  // steps heading is absent without it.
  auto result = std::get<network::NetworkResult>(
      network::runNetwork(network, network::NetworkMode::Size, flow::PipeCatalogue::standard(), trail));
  return {std::move(network), std::move(result)};
}

std::string reportOf(const SizedRun& run) {
  // One point per node in node order: the source at the origin, Т 100 below it, and the two ends
  // 50 to either side a further 100 down. The date 7 March 2026 is expected to appear as
  // 07.03.2026г.
  const NetworkReportInput input{run.network, run.result, {{0, 0}, {0, -100}, {-50, -200}, {50, -200}}, {7, 3, 2026}};
  // networkReport yields Windows-1251 bytes; converting them back lets the tests search with
  // ordinary string literals.
  return fromCp1251(networkReport(input));
}

TEST(SpecificLossText, givesFourSignificantDigitsWithoutAnExponent) {
  const std::pair<double, const char*> cases[] = {
      {5.435e-07, "0.0000005435"}, {1.79817, "1.798"}, {1.8, "1.8"},       {12345.6, "12346"},
      {9.99996, "10"},             {0.000123456, "0.0001235"},            {250.0, "250"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(specificLossText(value), text) << value;
  // A missing value, NaN, is shown as a dash instead of a number.
  EXPECT_EQ(specificLossText(std::nan("")), "—");
}

TEST(NetworkReport, isTheSingleReportsDocumentWithTheNetworksParts) {
  const std::string report = reportOf(sized(false));
  // rfind from position 0 can only match at the start, so the document must open with exactly this
  // html tag.
  EXPECT_EQ(report.rfind("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"", 0), 0u);
  EXPECT_NE(report.find("charset=windows-1251"), std::string::npos);
  EXPECT_NE(report.find("<title>Отчет по сети</title>"), std::string::npos);
  for (const char* part : {"Расчетные параметры:", "Главное направление:", "Участки:", "Узлы:", "Схема сети:",
                           "Методика расчета:", "07.03.2026г."}) {
    EXPECT_NE(report.find(part), std::string::npos) << part;
  }
  EXPECT_NE(report.find("ГРП – Т – К2</b>, длина 300 м"), std::string::npos);
  // Ids are escaped; what Windows-1251 cannot hold is a character reference.
  EXPECT_NE(report.find(">в&amp;г<"), std::string::npos);
  EXPECT_NE(report.find(">К&lt;1&gt;<"), std::string::npos);
  EXPECT_NE(report.find("&times;"), std::string::npos);
  // The multiplication sign is written as the named reference, not the numeric one.
  EXPECT_EQ(report.find("&#215;"), std::string::npos);
  // No question mark anywhere means the conversion to Windows-1251 replaced no character with one.
  EXPECT_EQ(report.find('?'), std::string::npos);
  // The velocity of the 10 mm pipe breaks its limit.
  EXPECT_NE(report.find("color:red"), std::string::npos);
  EXPECT_EQ(report.find("Ход расчета по участкам"), std::string::npos);
  // The document ends with the closing html tag and a CR LF.
  EXPECT_EQ(report.substr(report.size() - 9), "</html>\r\n");
}

// LibreOffice reads the report as a web page and puts the page's first
// paragraph on a blank first page that prints nothing: the opening words
// went missing. They sit in a table, the first block of the body.
TEST(NetworkReport, opensWithATableSoTheFirstWordsPrintOnPageOne) {
  const std::string report = reportOf(sized(false));
  const std::string body = "<div class=Section1>";
  const auto start = report.find(body);
  ASSERT_NE(start, std::string::npos);
  // The first tag after the body section opens must be a table, and the opening words must lie
  // before that table closes.
  const auto firstTag = report.find('<', start + body.size());
  EXPECT_EQ(report.compare(firstTag, 7, "<table "), 0) << report.substr(firstTag, 80);
  const auto words = report.find("Гидравлический расчет газовой сети выполнен в соответствии с");
  EXPECT_LT(words, report.find("</table>", firstTag));
  // A table without borders, so that it reads as the paragraphs it holds.
  const std::string table = report.substr(firstTag, report.find('>', firstTag) - firstTag);
  EXPECT_NE(table.find("border=0"), std::string::npos) << table;
  EXPECT_NE(table.find("border:none"), std::string::npos) << table;
}

// The texts of one report table's cells, row by row; the table is the first
// after the paragraph holding title.
std::vector<std::vector<std::string>> tableAfter(const std::string& report, const std::string& title) {
  // No rows come back when the title is missing, so a later size ASSERT fails instead of the test
  // indexing past the end.
  std::vector<std::vector<std::string>> rows;
  const auto at = report.find(title);
  if (at == std::string::npos) return rows;
  const auto end = report.find("</table>", at);
  // Captures a cell's span text, which may hold one sub element, as in the header L<sub>р</sub>.
  // Cells whose markup differs are not captured, so a row's vector can be shorter than the row.
  const std::regex cellText("<td[^>]*><p class=MsoNormal>(?:<b>)?<span[^>]*>([^<]*(?:<sub>[^<]*</sub>[^<]*)?)</span>");
  // Rows are taken from each tr after the title until the first table end after it. The header row
  // is included, so a table of two sections gives three rows.
  for (auto row = report.find("<tr>", at); row < end; row = report.find("<tr>", row + 1)) {
    const std::string line = report.substr(row, report.find("</tr>", row) - row);
    rows.emplace_back();
    for (std::sregex_iterator it(line.begin(), line.end(), cellText), last; it != last; ++it) rows.back().push_back((*it)[1]);
  }
  return rows;
}

// strtod reads the leading number of a cell and gives 0 when the text does not start with one.
double numberOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(NetworkReport, tablesTheMainDirectionAndEachBranchWithTheDropsAddedUp) {
  const SizedRun run = sized(false);
  const std::string report = reportOf(run);
  // The main direction's title carries its node path in bold, as it appears in the body.
  const auto main = tableAfter(report, "Главное направление: <b style='mso-bidi-font-weight:normal'>ГРП – Т – К2</b>");
  ASSERT_EQ(main.size(), 3u);
  EXPECT_EQ(main[0], (std::vector<std::string>{"Участок", "L<sub>р</sub>, м", "Труба", "&Delta;P, Па",
                                               "&Sigma;&Delta;P от узла питания, Па", "Доля допустимых потерь, %"}));
  EXPECT_EQ(main[1][0], "а");
  EXPECT_EQ(main[2][0], "в&amp;г");
  // The length column is the network's design length of section а, printed by fixedText with one
  // decimal.
  EXPECT_EQ(main[1][1], fixedText(run.network.designLength(run.network.sections[0]), 1));
  // Each drop from the source is the one before plus the section's own.
  const auto branch = tableAfter(report, "Ответвление 1 от узла «Т»: <b style='mso-bidi-font-weight:normal'>Т – К&lt;1&gt;</b>");
  ASSERT_EQ(branch.size(), 2u);
  EXPECT_EQ(branch[1][0], "б");
  // Column 4 is the running sum from the source and column 3 the section's own drop. The tolerance
  // allows for the rounding of the three printed values compared.
  EXPECT_NEAR(numberOf(main[2][4]), numberOf(main[1][3]) + numberOf(main[2][3]), 0.16);
  // A branch's running sum starts from the sum at its starting node Т, which is row 1 of the main
  // table.
  EXPECT_NEAR(numberOf(branch[1][4]), numberOf(main[1][4]) + numberOf(branch[1][3]), 0.16);
  // The share is of the permissible loss, the drop to the end of the main
  // direction all of it at most.
  const double allowed = run.network.allowedLoss();
  // Column 5 is the percentage of the permissible loss; at the end of the main direction it must
  // not exceed 100.
  EXPECT_NEAR(numberOf(main[2][5]), 100.0 * numberOf(main[2][4]) / allowed, 0.1);
  EXPECT_LE(numberOf(main[2][5]), 100.0);
  EXPECT_NE(report.find("до узла «К2» использовано " + main[2][4] + " Па из допустимых " +
                        pressureText(allowed, PressureMode::Low) + " Па (" + main[2][5] + " %)"),
            std::string::npos);
}

TEST(NetworkReport, givesEachNodeTheLowestAllowedPressureAndItsMargin) {
  const SizedRun run = sized(false);
  // Five rows: the header and the four nodes of the tee.
  const auto nodes = tableAfter(reportOf(run), "&nbsp; Узлы:");
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[0][3], "Наименьшее допустимое, Па");
  EXPECT_EQ(nodes[0][4], "Запас, Па");
  const std::string lowest = pressureText(run.network.lowestPressure(), PressureMode::Low);
  for (std::size_t row = 1; row < nodes.size(); ++row) {
    EXPECT_EQ(nodes[row][3], lowest);
    // The margin is the node's pressure minus the lowest allowed one, within the rounding of two
    // printed values.
    EXPECT_NEAR(numberOf(nodes[row][4]), numberOf(nodes[row][2]) - numberOf(lowest), 0.11);
  }
}

// A ring checked: every section is on one way of the gas or closes a loop,
// each way starts where an earlier one reached, and pressures fall along it.
TEST(NetworkPaths, coverACheckedRingOnceAlongFallingPressures) {
  // Five nodes and five sections; А, Б and В are joined both directly and through Б, so one
  // section must be left to close the loop. The network is run in checking mode with the diameters
  // given.
  auto network = std::get<network::Network>(network::readNetworkJson(R"({"format": "gaspipe-network", "version": 1,
    "category": 0, "source": {"node": "ГРП", "pressure": 3000},
    "nodes": [{"id": "ГРП"}, {"id": "А", "demand": 10}, {"id": "Б", "demand": 60}, {"id": "В", "demand": 30},
              {"id": "Г", "demand": 20}],
    "sections": [{"id": "1", "from": "ГРП", "to": "А", "length": 100, "diameter": 150},
                 {"id": "2", "from": "А", "to": "Б", "length": 300, "diameter": 80},
                 {"id": "3", "from": "Б", "to": "В", "length": 200, "diameter": 80},
                 {"id": "4", "from": "А", "to": "В", "length": 150, "diameter": 80},
                 {"id": "5", "from": "В", "to": "Г", "length": 120, "diameter": 50}]})"));
  auto result = std::get<network::NetworkResult>(
      network::runNetwork(network, network::NetworkMode::Check, flow::PipeCatalogue::standard(), false));
  const NetworkPaths ways = NetworkPaths::of(network, result);
  ASSERT_FALSE(ways.paths.empty());
  // seen counts how often each section appears in a way or in leftOver. reached marks the nodes
  // some way has arrived at, starting with the source at index 0.
  std::vector<int> seen(network.sections.size(), 0);
  std::vector<bool> reached(network.nodes.size(), false);
  reached[0] = true;
  for (const NetworkPath& path : ways.paths) {
    ASSERT_EQ(path.nodes.size(), path.sections.size() + 1);
    EXPECT_TRUE(reached[path.nodes[0]]);
    for (std::size_t i = 0; i < path.sections.size(); ++i) {
      ++seen[path.sections[i]];
      // Along each way the pressure must not rise from one node to the next.
      EXPECT_GE(result.nodes[path.nodes[i]].pressure, result.nodes[path.nodes[i + 1]].pressure);
      reached[path.nodes[i + 1]] = true;
    }
  }
  for (int s : ways.leftOver) ++seen[s];
  // Every section must be counted exactly once, either in one way or in leftOver.
  EXPECT_EQ(seen, std::vector<int>(network.sections.size(), 1));
  EXPECT_EQ(ways.leftOver.size(), 1u);  // one loop
  // The first way ends at the lowest pressure.
  double lowest = result.nodes[0].pressure;
  for (const auto& node : result.nodes) lowest = std::min(lowest, node.pressure);
  EXPECT_EQ(result.nodes[ways.paths[0].nodes.back()].pressure, lowest);

  // Empty node points are accepted. The report then names the direction to the lowest-pressure
  // node and lists the section that closes the loop.
  const std::string report = fromCp1251(networkReport({network, result, {}, {7, 3, 2026}}));
  EXPECT_NE(report.find("Направление к узлу «" + network.nodes[ways.paths[0].nodes.back()].id + "» с наименьшим давлением"),
            std::string::npos);
  EXPECT_NE(report.find("Участки, замыкающие кольца: «" + network.sections[ways.leftOver[0]].id + "»."), std::string::npos);
}

TEST(NetworkPaths, areTheSizingsMainDirectionAndBranches) {
  const SizedRun run = sized(false);
  const NetworkPaths ways = NetworkPaths::of(run.network, run.result);
  // For the sized tee, the ways are the run's main direction ГРП–Т–К2 (nodes 0, 1 and 3) and one
  // branch from Т to К<1> over section б. The tee leaves no section over.
  ASSERT_EQ(ways.paths.size(), 2u);
  EXPECT_EQ(ways.paths[0].sections, run.result.mainDirection);
  EXPECT_EQ(ways.paths[0].nodes, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(ways.paths[1].nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(ways.paths[1].sections, std::vector<int>{1});
  EXPECT_TRUE(ways.leftOver.empty());
}

// One violation row: the category to set, a change applied to an otherwise clean result, and the
// exact sentences expected.
struct ViolationCase {
  const char* name;
  int category;
  std::function<void(network::NetworkResult&)> facts;
  std::vector<std::string> expected;
};

void PrintTo(const ViolationCase& c, std::ostream* out) { *out << c.name; }

class Violations : public testing::TestWithParam<ViolationCase> {};

// The facts of a run as the report words them.
TEST_P(Violations, areWordedInRussianFromTheFacts) {
  const ViolationCase& c = GetParam();
  auto network = std::get<network::Network>(network::readNetworkJson(kNetwork));
  network.category = c.category;
  // Category 3 works in MPa here: 0.3 at the source and 0.1 permissible loss, giving a lowest
  // allowed pressure of 0.2. Category 0 uses 3000 and 1800, giving 1200.
  network.sourcePressure = c.category == 3 ? 0.3 : 3000.0;
  network.permissibleLoss = c.category == 3 ? 0.1 : 1800.0;
  network::NetworkResult result;
  // Every node starts at the source pressure marked ok and every section at its defaults, so only
  // what facts changes can be reported.
  result.nodes.assign(network.nodes.size(), {network.sourcePressure, true});
  result.sections.assign(network.sections.size(), {});
  c.facts(result);
  EXPECT_EQ(networkViolations(network, result), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Facts, Violations,
    testing::Values(
        ViolationCase{"none", 0, [](network::NetworkResult&) {}, {}},
        ViolationCase{"velocityOverTheLimit", 0,
                      [](network::NetworkResult& r) {
                        // Velocity is printed with two decimals, so 9.456 shows as 9.46. The limit
                        // depends on the category: 7 m/s for category 0 here and 15 m/s for
                        // category 3 in the next row.
                        r.sections[1].velocity = 9.456;
                        r.sections[1].velocityOk = r.sections[1].ok = false;
                      },
                      {"Участок «б»: скорость газа 9.46 м/с выше допустимой 7 м/с."}},
        ViolationCase{"velocityAtMediumPressure", 3,
                      [](network::NetworkResult& r) {
                        r.sections[0].velocity = 16.0;
                        r.sections[0].velocityOk = r.sections[0].ok = false;
                      },
                      {"Участок «а»: скорость газа 16.00 м/с выше допустимой 15 м/с."}},
        ViolationCase{"dropOverItsShare", 0,
                      [](network::NetworkResult& r) {
                        r.sections[2].loss = 850.0;
                        // Loss and allowance get one decimal each; 600.25 is expected to print as
                        // 600.2.
                        r.sections[2].allowance = 600.25;
                        r.sections[2].ok = false;
                      },
                      {"Участок «в&г»: потери давления больше допустимых на участке (850.0 Па при допустимых 600.2 Па)."}},
        ViolationCase{"nodesBelowTheLowest", 0,
                      [](network::NetworkResult& r) {
                        // Node 3 is set before node 2, yet the sentences come out in node order. A
                        // pressure of kNoValue is worded as the gas not reaching the node, with no
                        // number.
                        r.nodes[3] = {1150.4, false};
                        r.nodes[2] = {network::kNoValue, false};
                      },
                      {"Узел «К<1>»: давления не хватает, чтобы газ дошел до узла.",
                       "Узел «К2»: давление 1150.4 Па ниже наименьшего допустимого 1200.0 Па."}},
        ViolationCase{"notConvergedFirst", 3,
                      [](network::NetworkResult& r) {
                        // A check run that did not converge is reported first, with its iteration
                        // count. In category 3, pressures are given in MPa with five decimals.
                        r.mode = network::NetworkMode::Check;
                        r.converged = false;
                        r.iterations = 50;
                        r.nodes[1] = {0.19, false};
                      },
                      {"Расчет не сошелся за 50 итераций: расходы и давления приближенные.",
                       "Узел «Т»: давление 0.19000 МПа ниже наименьшего допустимого 0.20000 МПа."}}),
    [](const testing::TestParamInfo<ViolationCase>& info) { return std::string(info.param.name); });

TEST(NetworkReport, summarisesTheViolationsOrTheirAbsence) {
  const SizedRun run = sized(false);
  const std::string report = reportOf(run);
  const auto findings = report.find("Результат проверки:");
  ASSERT_NE(findings, std::string::npos);
  // The run's own violations serve as the reference; the sized tee has at least one, from section
  // б.
  const auto found = networkViolations(run.network, run.result);
  ASSERT_FALSE(found.empty());
  for (const std::string& line : found) {
    // Ids with markup characters are escaped; the rest is the sentence as worded.
    if (line.find_first_of("&<>") == std::string::npos) {
      EXPECT_NE(report.find(line, findings), std::string::npos) << line;
    }
  }
  EXPECT_NE(report.find("Участок «б»: скорость газа", findings), std::string::npos);
  // The findings come before the tables.
  EXPECT_LT(findings, report.find("Потери давления по направлениям:"));

  SizedRun calm = sized(false);
  // Marking every section and node ok empties the list, and the report then states that there are
  // no violations.
  for (auto& section : calm.result.sections) section.ok = section.velocityOk = true;
  for (auto& node : calm.result.nodes) node.ok = true;
  EXPECT_NE(reportOf(calm).find("Нарушений нет"), std::string::npos);
}

TEST(NetworkReport, holdsEachSectionsStepsWithTheTrail) {
  // With the trail, the steps are given per section in section order, а before б, and include the
  // Reynolds number.
  const std::string report = reportOf(sized(true));
  const auto steps = report.find("Ход расчета по участкам:");
  ASSERT_NE(steps, std::string::npos);
  EXPECT_LT(report.find("Участок «а»", steps), report.find("Участок «б»", steps));
  EXPECT_NE(report.find("Число Рейнольдса", steps), std::string::npos);
}

// Reads back the pixels of a PNG this writer made: stored deflate blocks, two bits a pixel.
std::vector<int> pixelsOf(const std::string& png, int width, int height) {
  std::string data;
  // After the 8-byte signature, each chunk is a big-endian length, a 4-byte type, the data and a
  // 4-byte CRC, hence 12 plus the length. The IDAT data are joined.
  for (std::size_t at = 8; at < png.size();) {
    const std::size_t length = (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    if (png.compare(at + 4, 4, "IDAT") == 0) data += png.substr(at + 8, length);
    at += 12 + length;
  }
  std::string raw;
  // Skips the 2-byte zlib header and stops before the 4-byte Adler-32 trailer. Each stored block
  // is a header byte, a little-endian length and its complement, then the raw bytes, so the next
  // block starts 5 plus the length further on.
  for (std::size_t at = 2; at + 5 <= data.size() - 4;) {
    const std::size_t length = static_cast<unsigned char>(data[at + 1]) | (static_cast<unsigned char>(data[at + 2]) << 8);
    raw += data.substr(at + 5, length);
    at += 5 + length;
  }
  // Each scanline is a filter byte followed by four pixels per byte; 300 pixels take 75 bytes, or
  // 76 with the filter byte.
  const int rowBytes = (width + 3) / 4;
  std::vector<int> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto byte = static_cast<unsigned char>(raw[y * (rowBytes + 1) + 1 + x / 4]);
      // Pixel x sits in byte x / 4, counted from the top bits, so x = 0 is bits 7 and 6.
      pixels.push_back((byte >> (6 - 2 * (x % 4))) & 3);
    }
  }
  return pixels;
}

TEST(PngImage, writesThePixelsDrawn) {
  PngImage image(300, 250);  // more than one stored block of 64 KiB
  image.line(0, 0, 299, 0, 1, PngImage::Red);
  // A square of size 3 around (150, 125) must cover x 149 to 151 and y 124 to 126, as the corner
  // checks below pin down.
  image.square(150, 125, 3, PngImage::Black);
  const std::string png = image.png();
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const std::vector<int> pixels = pixelsOf(png, 300, 250);
  ASSERT_EQ(pixels.size(), 300u * 250u);
  EXPECT_EQ(pixels[0], PngImage::Red);
  EXPECT_EQ(pixels[299], PngImage::Red);
  // Index 300 is the first pixel of row 1, so the red line is one pixel thick.
  EXPECT_EQ(pixels[300], PngImage::White);
  EXPECT_EQ(pixels[124 * 300 + 149], PngImage::Black);
  EXPECT_EQ(pixels[126 * 300 + 151], PngImage::Black);
  EXPECT_EQ(pixels[127 * 300 + 151], PngImage::White);
}

TEST(PngImage, base64MatchesTheStandardsExamples) {
  // Padding: one input byte gives two '=', two bytes give one, and six bytes give none.
  EXPECT_EQ(base64("f"), "Zg==");
  EXPECT_EQ(base64("fo"), "Zm8=");
  EXPECT_EQ(base64("foobar"), "Zm9vYmFy");
}

}  // namespace
}  // namespace gaspipe::report
