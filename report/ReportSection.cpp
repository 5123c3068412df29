/*
 * Turns section lines into escaped HTML paragraphs and splices them into the document lines. They
 * go after the signature's date paragraph, replacing the padding that follows it, or before the
 * closing body tag. The date paragraph is found by a Windows-1251 marker.
 */
#include "report/ReportSection.h"

#include <algorithm>

#include "engine/Cp1251.h"

namespace gaspipe::report {
namespace {

// Brackets become numeric references, so a section text such as "[3]" cannot be replaced by a
// later key substitution. This matters because insertSection runs in start(), before phase 2.
Text escaped(const Text& text) {
  Text out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '[': out += "&#91;"; break;
      case ']': out += "&#93;"; break;
      default: out += c;
    }
  }
  return out;
}

Text paragraph(const SectionLine& line) {
  const Text text = escaped(line.text);
  switch (line.style) {
    case SectionLine::Style::Heading:
      return "<p class=MsoNormal><b style='mso-bidi-font-weight:normal'>" + text + "<o:p></o:p></b></p>";
    case SectionLine::Style::Indented:
      return "<p class=MsoNormal style='margin-left:35.4pt'><span style='font-size:10.0pt'>" + text +
             "<o:p></o:p></span></p>";
    case SectionLine::Style::Text:
      break;
  }
  return "<p class=MsoNormal>" + text + "<o:p></o:p></p>";
}

}  // namespace

std::vector<Text> sectionDocumentLines(const std::vector<SectionLine>& section) {
  std::vector<Text> lines;
  if (section.empty()) return lines;
  // An empty paragraph keeps the section apart from the signature.
  lines.insert(lines.end(), {Text(), "<p class=MsoNormal><o:p>&nbsp;</o:p></p>"});
  // Each paragraph gets an empty line before it, so a two-line section gives six lines, the spacer
  // pair included.
  for (const SectionLine& line : section) lines.insert(lines.end(), {Text(), paragraph(line)});
  return lines;
}

void insertSection(std::vector<Text>& documentLines, const std::vector<SectionLine>& section) {
  if (section.empty()) return;
  static const Text kDateParagraph = toCp1251("[12]г.");
  auto at = std::find_if(documentLines.begin(), documentLines.end(),
                         [](const Text& line) { return line.find(kDateParagraph) != Text::npos; });
  if (at != documentLines.end()) {
    ++at;
    // The empty paragraphs that pad the signature to the foot of the page
    // would push the section onto a page of its own.
    static const Text kEmptyParagraph = "<p class=MsoNormal><o:p>&nbsp;</o:p></p>";
    auto padding = at;
    while (padding != documentLines.end() && (padding->empty() || *padding == kEmptyParagraph)) ++padding;
    at = documentLines.erase(at, padding);
  } else {
    // Without a date paragraph or a body end tag, at is end() and the section goes at the very
    // end.
    at = std::find_if(documentLines.begin(), documentLines.end(),
                      [](const Text& line) { return line.find("</body>") != Text::npos; });
  }
  const std::vector<Text> lines = sectionDocumentLines(section);
  documentLines.insert(at, lines.begin(), lines.end());
}

}  // namespace gaspipe::report
