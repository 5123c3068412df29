/*
 * Builds the network report as Word-style HTML in Windows-1251. networkReport takes the template's
 * head up to the opening of its section div and swaps in its own title. Each part function then
 * appends UTF-8 HTML fragments, in report order, to one shared vector of lines. The html helper
 * escapes every piece of names and captions and writes characters the code page lacks as
 * references, so the final conversion of every line to Windows-1251 loses nothing. Tables are
 * built from tableStart and cell, the schematic is embedded as a base64 PNG, and the closing tags
 * follow the last part.
 */
#include "report/NetworkReport.h"

#include <cmath>

#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"
#include "report/DocumentText.h"
#include "report/NetworkFigures.h"
#include "report/NetworkPaths.h"
#include "report/NetworkSchematicPicture.h"
#include "report/NetworkViolations.h"
#include "report/PngImage.h"
#include "report/ReportDate.h"
#include "resources/Resources.h"

namespace gaspipe::report {
namespace {

// One size serves both the PNG's pixels and the img tag's width and height, so the picture is
// shown at its own pixel size.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 420;

// A character Windows-1251 has no byte for. LibreOffice reads a numeric
// reference below 256 as a byte of the document's code page ("&#215;" would
// show "Ч"), so those of Latin-1 that pipe sizes and units use go by name.
std::string characterReference(std::uint32_t code) {
  // Only these Latin-1 codes get names; any other code reaching the default gets a decimal
  // reference, which the note above says is read correctly from 256 up.
  switch (code) {
    case 0xD7: return "&times;";
    case 0xF7: return "&divide;";
    case 0xB2: return "&sup2;";
    case 0xB3: return "&sup3;";
    case 0xB9: return "&sup1;";
    case 0xBD: return "&frac12;";
    case 0xBC: return "&frac14;";
    case 0xBE: return "&frac34;";
    default: return "&#" + std::to_string(code) + ";";
  }
}

// HTML text from UTF-8: markup characters escaped, and characters Windows-1251
// has no byte for written as character references, so nothing turns into "?".
std::string html(std::string_view utf8) {
  // Walks the text one UTF-8 character at a time, so a multi-byte character is kept whole or
  // replaced as a unit.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the character's byte count: below 0x80 one, below 0xE0 two, below 0xF0
    // three, otherwise four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view character = utf8.substr(i, length);
    i += length;
    if (character == "&") out += "&amp;";
    else if (character == "<") out += "&lt;";
    else if (character == ">") out += "&gt;";
    else if (character == "[") out += "&#91;";
    else if (character == "]") out += "&#93;";
    else if (length == 1 || fromCp1251(toCp1251(character)) == character) out += character;
    else {
      // Rebuilds the code point from the UTF-8 bytes: "×" is C3 97, so the lead gives 0xC3 & 0x1F
      // = 3, then (3 << 6) | (0x97 & 0x3F) = 0xD7, which becomes "&times;".
      std::uint32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
      for (std::size_t k = 1; k < character.size(); ++k) code = (code << 6) | (character[k] & 0x3F);
      out += characterReference(code);
    }
  }
  return out;
}

// The same for a text already in Windows-1251 (the trail's lines).
std::string htmlOfCp1251(const Text& text) { return html(fromCp1251(text)); }

std::string paragraph(const std::string& content) { return "<p class=MsoNormal>" + content + "<o:p></o:p></p>"; }
std::string bold(const std::string& content) { return "<b style='mso-bidi-font-weight:normal'>" + content + "</b>"; }
std::string heading(std::string_view text) { return "<p class=MsoNormal><b>&nbsp; " + html(text) + "<o:p></o:p></b></p>"; }
// An empty paragraph, used as vertical space before each part's heading.
const std::string kBlank = "<p class=MsoNormal><o:p>&nbsp;</o:p></p>";
constexpr std::string_view kOpeningTable =
    "<table class=MsoNormalTable border=0 cellspacing=0 cellpadding=0 width=\"100%\" "
    "style='width:100.0%;border-collapse:collapse;border:none'><tr><td style='padding:0cm 0cm 0cm 0cm'>";

// Every cell gets a thin border and 8 pt text; red only recolours the text and header only wraps
// it in bold, so the two can combine.
std::string cell(const std::string& content, bool red = false, bool header = false) {
  std::string style = "border:solid windowtext 1.0pt;padding:0cm 2.0pt 0cm 2.0pt";
  std::string text = "<span style='font-size:8.0pt" + std::string(red ? ";color:red" : "") + "'>" + content + "</span>";
  if (header) text = "<b>" + text + "</b>";
  return "<td style='" + style + "'><p class=MsoNormal>" + text + "</p></td>";
}

std::string tableStart() {
  return "<table class=MsoNormalTable border=1 cellspacing=0 cellpadding=0 "
         "style='border-collapse:collapse;mso-border-alt:solid windowtext .5pt'>";
}

// Up to ten significant digits, with trailing zeros dropped: 0.70 gives "0.7" and 1500 gives
// "1500".
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

std::string materialName(flow::PipeMaterial material) {
  return material == flow::PipeMaterial::Steel ? "сталь" : "полиэтилен";
}

// Appends the heading and one "label – value" paragraph per setting of the network.
void settingsPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const network::Network& n = input.network;
  const PressureMode mode = n.pressureMode();
  const std::string unit(pressureUnit(mode));
  lines.push_back(heading("Расчетные параметры:"));
  // The label is inserted unescaped, so it may carry entities such as "&alpha;"; the value goes in
  // bold as given, and only the trailing text is passed through html.
  auto item = [&](std::string_view what, const std::string& value, std::string_view after = "") {
    lines.push_back(paragraph(std::string(what) + " – " + bold(value) + html(after)));
  };
  // The caption arrays are indexed by enum value: the category by its underlying number, and the
  // friction method as 1 for Code and 0 for every other method.
  item("Категория сети", "«" + html(categoryCaptions()[static_cast<std::size_t>(n.category)]) + "»");
  item("Коэффициент трения", "«" + html(methodCaptions()[n.method == FrictionMethod::Code ? 1 : 0]) + "»");
  item("Плотность газа", number(n.density), " кг/нм3");
  item("Доля путевого расхода в расчетном &alpha;", number(n.alpha));
  item("Местные потери", number(n.localLosses), " %");
  item("Узел питания", "«" + html(n.sourceNode) + "», " + number(n.sourcePressure) + " " + html(unit));
  item("Допустимые потери давления", number(n.allowedLoss()), " " + unit);
  item("Наименьшее допустимое давление в узлах", pressureText(n.lowestPressure(), mode), " " + unit);
}

void mainDirectionPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const auto& result = input.result;
  // With no main direction the whole part, blank line included, is left out.
  if (result.mainDirection.empty()) return;
  std::string path = html(input.network.sourceNode);
  // The current node is kept unescaped so it can be compared with section ends; only the text
  // appended to the path is escaped.
  std::string at = input.network.sourceNode;
  double length = 0.0;
  for (int s : result.mainDirection) {
    const auto& section = input.network.sections[s];
    // Each section's far end becomes the current node. If the source is "ГРП" and the first
    // section runs from "1" to "ГРП", the walk moves to "1", so sections may point either way but
    // must be listed in order from the source.
    at = section.from == at ? section.to : section.from;
    path += " – " + html(at);
    length += section.length;
  }
  const bool low = input.network.pressureMode() == PressureMode::Low;
  lines.push_back(kBlank);
  lines.push_back(heading("Главное направление:"));
  lines.push_back(paragraph(bold(path) + ", длина " + number(length) + " м"));
  // R is written in Pa/m for low pressure and in MPa²/m otherwise, matching the two loss formulas
  // in the method part.
  lines.push_back(paragraph("Удельные потери давления R – " + bold(specificLossText(result.mainSpecificLoss)) +
                            (low ? " Па/м" : " МПа<sup>2</sup>/м")));
}

// A path's names: "ГРП – 1 – 2".
std::string pathText(const network::Network& network, const NetworkPath& path) {
  std::string text;
  for (int node : path.nodes) text += (text.empty() ? "" : " – ") + html(network.nodes[node].id);
  return text;
}

// One table per way of the gas: each section's design length, pipe and drop,
// the drop from the source to its end and the share of the allowed loss that
// drop takes, red above the whole of it.
void pathsPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const network::Network& n = input.network;
  // Only this part uses NetworkPaths; the part is skipped when no path is found.
  const NetworkPaths ways = NetworkPaths::of(n, input.result);
  if (ways.paths.empty()) return;
  const PressureMode mode = n.pressureMode();
  const std::string unit(pressureUnit(mode));
  const bool sized = input.result.mode == network::NetworkMode::Size;
  // A check always has a first path with its own title; in sizing, that title is used only when a
  // main direction was found.
  const bool hasMain = !sized || !input.result.mainDirection.empty();
  const double budget = n.allowedLoss();
  lines.push_back(kBlank);
  lines.push_back(heading("Потери давления по направлениям:"));
  for (std::size_t p = 0; p < ways.paths.size(); ++p) {
    const NetworkPath& path = ways.paths[p];
    const std::string end = html(n.nodes[path.nodes.back()].id);
    std::string title;
    if (p == 0 && hasMain) {
      title = sized ? "Главное направление: " : "Направление к узлу «" + end + "» с наименьшим давлением: ";
    } else {
      // Branch numbers start at 1 either way. With a main direction the paths are main, 1, 2;
      // without one, the same three paths are numbered 1, 2, 3.
      title = "Ответвление " + std::to_string(hasMain ? p : p + 1) + " от узла «" + html(n.nodes[path.nodes[0]].id) +
              "»: ";
    }
    lines.push_back(paragraph(title + bold(pathText(n, path))));
    lines.push_back(tableStart());
    lines.push_back("<tr>" + cell("Участок", false, true) + cell("L<sub>р</sub>, м", false, true) +
                    cell("Труба", false, true) + cell("&Delta;P, " + html(unit), false, true) +
                    cell("&Sigma;&Delta;P от узла питания, " + html(unit), false, true) +
                    cell("Доля допустимых потерь, %", false, true) + "</tr>");
    double length = 0.0;
    // path.nodes runs one ahead of path.sections, so section i ends at node i + 1.
    for (std::size_t i = 0; i < path.sections.size(); ++i) {
      const int s = path.sections[i];
      const auto& section = n.sections[s];
      const auto& figures = input.result.sections[s];
      // The loss is from "from" to "to"; along the path it is from the path's node to the next.
      const double loss = path.forward[i] ? figures.loss : -figures.loss;
      // A running total from the source, read from the solved pressures rather than summed from
      // the section losses.
      const double drop = n.sourcePressure - input.result.nodes[path.nodes[i + 1]].pressure;
      // The allowed loss is the denominator: a drop of 900 against 1200 gives 75.0.
      const double share = 100.0 * drop / budget;
      // Sums design lengths, which include local losses, not the entered lengths.
      length += n.designLength(section);
      lines.push_back("<tr>" + cell(html(section.id)) + cell(html(fixedText(n.designLength(section), 1))) +
                      cell(html(sectionFigureText(figures, SectionFigure::Pipe, mode)), !figures.ok) +
                      cell(html(pressureText(loss, mode))) + cell(html(pressureText(drop, mode))) +
                      cell(html(fixedText(share, 1)), !(share <= 100.0)) + "</tr>");
    }
    lines.push_back("</table>");
    // The summary line uses the drop to the path's last node, so its share may differ from the
    // last row only by rounding.
    const double drop = n.sourcePressure - input.result.nodes[path.nodes.back()].pressure;
    lines.push_back(paragraph("<span style='font-size:10.0pt'>Расчетная длина " + html(fixedText(length, 1)) +
                              " м; до узла «" + end + "» использовано " + html(pressureText(drop, mode)) + " " +
                              html(unit) + " из допустимых " + html(pressureText(budget, mode)) + " " + html(unit) +
                              " (" + html(fixedText(100.0 * drop / budget, 1)) + " %).</span>"));
  }
  // Sections that no path used are listed by name after the tables.
  if (!ways.leftOver.empty()) {
    std::string names;
    for (int s : ways.leftOver) names += (names.empty() ? "«" : ", «") + html(n.sections[s].id) + "»";
    lines.push_back(paragraph("Участки, замыкающие кольца: " + names + "."));
  }
}

// The violations in words, or that there are none.
void findingsPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  // The sentences come back unescaped, so each one passes through html before it is written.
  const std::vector<std::string> found = networkViolations(input.network, input.result);
  lines.push_back(kBlank);
  lines.push_back(heading("Результат проверки:"));
  if (found.empty()) {
    lines.push_back(paragraph("Нарушений нет: скорость газа на всех участках не выше допустимой, давление во всех "
                              "узлах не ниже наименьшего допустимого."));
    return;
  }
  lines.push_back(paragraph("Нарушения (" + std::to_string(found.size()) + "):"));
  for (const std::string& line : found) {
    lines.push_back("<p class=MsoNormal style='margin-left:17.7pt'><span style='color:red'>– " + html(line) +
                    "</span><o:p></o:p></p>");
  }
}

// Sections table: one row per section, with the entered data followed by one column per section
// figure.
void sectionsPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const PressureMode mode = input.network.pressureMode();
  lines.push_back(kBlank);
  lines.push_back(heading("Участки:"));
  lines.push_back(tableStart());
  std::string header = "<tr>" + cell("Участок", false, true) + cell("Начало", false, true) + cell("Конец", false, true) +
                       cell("Длина, м", false, true) + cell("Путевой расход, нм3/ч", false, true) +
                       cell("Материал", false, true);
  // The header and every row walk the same figure range, so the captions line up with the values.
  for (int f = 0; f < kSectionFigureCount; ++f) {
    header += cell(html(sectionFigureCaption(static_cast<SectionFigure>(f), mode)), false, true);
  }
  lines.push_back(header + "</tr>");
  for (std::size_t s = 0; s < input.network.sections.size(); ++s) {
    const auto& section = input.network.sections[s];
    // result.sections is indexed in step with network.sections, so the result must hold an entry
    // for every section.
    const auto& figures = input.result.sections[s];
    std::string row = "<tr>" + cell(html(section.id)) + cell(html(section.from)) + cell(html(section.to)) +
                      cell(number(section.length)) + cell(number(section.pathFlow)) +
                      cell(html(materialName(section.material)));
    for (int f = 0; f < kSectionFigureCount; ++f) {
      const auto figure = static_cast<SectionFigure>(f);
      // Only two columns can turn red: velocity when its check fails, and pipe when the section
      // fails; every other figure stays black.
      const bool red = figure == SectionFigure::Velocity ? !figures.velocityOk : figure == SectionFigure::Pipe && !figures.ok;
      row += cell(html(sectionFigureText(figures, figure, mode)), red);
    }
    lines.push_back(row + "</tr>");
  }
  lines.push_back("</table>");
}

// Nodes table: demand, pressure, the lowest allowed pressure and the reserve between them, one row
// per node.
void nodesPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const PressureMode mode = input.network.pressureMode();
  lines.push_back(kBlank);
  lines.push_back(heading("Узлы:"));
  lines.push_back(tableStart());
  const std::string unit(pressureUnit(mode));
  const double lowest = input.network.lowestPressure();
  lines.push_back("<tr>" + cell("Узел", false, true) + cell("Нагрузка, нм3/ч", false, true) +
                  cell(html(nodePressureCaption(mode)), false, true) +
                  cell("Наименьшее допустимое, " + html(unit), false, true) + cell("Запас, " + html(unit), false, true) +
                  "</tr>");
  for (std::size_t n = 0; n < input.network.nodes.size(); ++n) {
    const auto& node = input.network.nodes[n];
    // result.nodes is indexed in step with network.nodes, so the result must hold an entry for
    // every node.
    const auto& figures = input.result.nodes[n];
    lines.push_back("<tr>" + cell(html(node.id)) + cell(number(node.demand)) +
                    cell(html(pressureText(figures.pressure, mode)), !figures.ok) +
                    cell(html(pressureText(lowest, mode))) +
                    cell(html(pressureText(figures.pressure - lowest, mode)), !figures.ok) + "</tr>");
  }
  lines.push_back("</table>");
}

void schematicPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  lines.push_back(kBlank);
  lines.push_back(heading("Схема сети:"));
  // The PNG is drawn at the fixed picture size and embedded as a data URI, so the document needs
  // no separate image file.
  const std::string png = schematicPng(input.network, input.result, input.places, kPictureWidth, kPictureHeight);
  lines.push_back("<p class=MsoNormal><img width=" + std::to_string(kPictureWidth) + " height=" +
                  std::to_string(kPictureHeight) + " alt=\"Схема сети\" src=\"data:image/png;base64," + base64(png) +
                  "\"></p>");
  lines.push_back(paragraph("<span style='font-size:10.0pt'>Главное направление – толстой линией; участки, "
                            "не прошедшие проверку, и узлы с давлением ниже допустимого – красным; узел питания – "
                            "большим квадратом.</span>"));
}

void methodPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  const bool low = input.network.pressureMode() == PressureMode::Low;
  lines.push_back(kBlank);
  lines.push_back(heading("Методика расчета:"));
  lines.push_back(paragraph("Расчетный расход участка Q = &alpha;&middot;Q<sub>пут</sub> + Q<sub>тр</sub>, где "
                            "Q<sub>тр</sub> – все нагрузки и путевые расходы за участком, считая от узла питания."));
  lines.push_back(paragraph("Расчетная длина участка L<sub>р</sub> = L&middot;(1 + м/100), м – местные потери, %."));
  if (low) {
    lines.push_back(paragraph("Потери давления на участке (сети низкого давления): &Delta;P = "
                              "626,1&middot;&lambda;&middot;Q<sup>2</sup>&middot;&rho;&middot;L<sub>р</sub>/d<sup>5</sup>"
                              ", Па; d – внутренний диаметр, см."));
  } else {
    lines.push_back(paragraph("Потери давления на участке (сети среднего и высокого давления): "
                              "P<sub>н</sub><sup>2</sup> – P<sub>к</sub><sup>2</sup> = 0,101325&middot;&lambda;&middot;"
                              "Q<sup>2</sup>&middot;&rho;&middot;L<sub>р</sub>/(81&middot;&pi;<sup>2</sup>&middot;"
                              "d<sup>5</sup>), МПа<sup>2</sup> (абсолютные давления); d – внутренний диаметр, см."));
  }
  lines.push_back(paragraph("Число Рейнольдса Re = 0,0354&middot;Q/(d&middot;&nu;), &nu; = 14,5&middot;10<sup>-6</sup> "
                            "м<sup>2</sup>/с; коэффициент трения &lambda; – «" +
                            html(methodCaptions()[input.network.method == FrictionMethod::Code ? 1 : 0]) + "»."));
  // Sizing describes the pipe selection along the main direction; a check reports the Newton
  // iteration count and whether it converged.
  if (input.result.mode == network::NetworkMode::Size) {
    lines.push_back(paragraph(
        "Главное направление – путь от узла питания до конечного узла с наибольшей суммарной длиной. Для каждого "
        "участка на нем удельные потери R равны располагаемому перепаду давления, деленному на сумму расчетных длин "
        "оставшихся участков пути; принимается наименьшая труба каталога, потери которой не больше R&middot;L<sub>р</sub>, "
        "а скорость газа не больше допустимой. Ответвления рассчитываются так же от давления в точке ответвления."));
  } else {
    lines.push_back(paragraph("Расходы участков и давления в узлах найдены методом Ньютона по уравнениям потерь "
                              "участков и балансов узлов; итераций – " +
                              bold(std::to_string(input.result.iterations)) + ", расчет " +
                              bold(input.result.converged ? "сошелся" : "не сошелся") + "."));
  }
}

void trailPart(std::vector<std::string>& lines, const NetworkReportInput& input) {
  // Nothing is added, not even a heading, when the result holds no trails.
  if (input.result.trails.empty()) return;
  lines.push_back(kBlank);
  lines.push_back(heading("Ход расчета по участкам:"));
  // Bounded by both counts, so trails beyond the last section are ignored.
  for (std::size_t s = 0; s < input.result.trails.size() && s < input.network.sections.size(); ++s) {
    lines.push_back(paragraph(bold("Участок «" + html(input.network.sections[s].id) + "»")));
    for (const TrailLine& line : trailLines(input.result.trails[s])) {
      // Trail headings are dropped because each section already gets its own bold title above.
      if (line.kind == TrailLine::Kind::Heading) continue;
      // Trail text is Windows-1251; it is decoded to UTF-8 for html and is encoded again with the
      // rest at the end.
      const std::string text = htmlOfCp1251(line.text);
      // Detail lines are indented and set smaller; all other kinds become plain paragraphs.
      if (line.kind == TrailLine::Kind::Detail) {
        lines.push_back("<p class=MsoNormal style='margin-left:35.4pt'><span style='font-size:10.0pt'>" + text +
                        "<o:p></o:p></span></p>");
      } else {
        lines.push_back(paragraph(text));
      }
    }
  }
}

}  // namespace

// A function-local static, so the reference stays valid for the whole run.
const std::string& networkReportFileName() {
  static const std::string name = "Отчет по сети.doc";
  return name;
}

Text networkReport(const NetworkReportInput& input) {
  // The head and styles of the single-section report, with a title of its own.
  const std::string_view templateText = resources::reportTemplate();
  const Text bodyStart = "<div class=Section1>";
  // Keeps the template up to and including the section div's opening tag, so its head, styles and
  // body start are reused and its own content is dropped.
  std::string head(templateText.substr(0, templateText.find(bodyStart) + bodyStart.size()));
  const auto titleStart = head.find("<title>");
  const auto titleEnd = head.find("</title>");
  // Replaces everything from "<title>" up to, not including, "</title>". The new text is converted
  // to Windows-1251 because the head goes into the document unconverted.
  head.replace(titleStart, titleEnd - titleStart, "<title>" + toCp1251("Отчет по сети"));

  std::vector<std::string> lines;
  // LibreOffice reads this document as a web page and prints the first
  // paragraph of such a page on a blank first page of its own, which shows
  // nothing; a table as the first block keeps the opening words on page 1.
  // Without borders it reads as the paragraphs it holds.
  lines.push_back(std::string(kOpeningTable));
  lines.push_back(paragraph("Гидравлический расчет газовой сети выполнен в соответствии с"));
  lines.push_back(paragraph(bold("СП 42-101-2003 &quot;Общие положения по проектированию и строительству "
                                 "газораспределительных систем из металлических и полиэтиленовых труб&quot;") +
                            "."));
  lines.push_back("</td></tr></table>");
  lines.push_back(kBlank);
  // The call order is the order of the parts in the printed report.
  settingsPart(lines, input);
  mainDirectionPart(lines, input);
  findingsPart(lines, input);
  pathsPart(lines, input);
  sectionsPart(lines, input);
  nodesPart(lines, input);
  schematicPart(lines, input);
  methodPart(lines, input);
  lines.push_back(kBlank);
  lines.push_back(paragraph("Расчет выполнил"));
  lines.push_back(paragraph(html(formatDate("D.M.Y", input.date)) + "г."));
  trailPart(lines, input);

  // The head is split into lines as it stands; every part line is then preceded by an empty line
  // and converted from UTF-8 to Windows-1251.
  std::vector<Text> document = splitLines(head);
  for (const std::string& line : lines) {
    document.push_back(Text());
    document.push_back(toCp1251(line));
  }
  // Closes the section div opened in the head, then the body and the document.
  document.insert(document.end(), {Text(), "</div>", Text(), "</body>", Text(), "</html>"});
  return joinLines(document);
}

}  // namespace gaspipe::report
