/*
 * Checks how a calculation section, a list of styled lines, becomes paragraphs in the report
 * template's Word HTML style, and where those paragraphs are spliced into the document's lines:
 * right after the signature's date line, otherwise just before the closing body tag. The last test
 * runs a whole ReportRun into in-memory files with a fixed date, once without and once with the
 * section. It then compares the two written documents around the insertion point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryFileWriter.h"
#include "engine/Cp1251.h"
#include "report/DocumentText.h"
#include "report/ReportRun.h"
#include "report/ReportSection.h"
#include "FixedClock.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::report {
namespace {

// Holds one line of each of the three styles. The text line carries %1, square brackets and the
// characters <, & and >, all of which the conversion has to deal with. Strings go through toCp1251
// because the document is written in that code page.
std::vector<SectionLine> section() {
  return {{SectionLine::Style::Heading, toCp1251("Расчет")},
          {SectionLine::Style::Text, toCp1251("q = %1 [1] < 2 & 3 > 1")},
          {SectionLine::Style::Indented, toCp1251("где %1 = dP")}};
}

TEST(ReportSection, paragraphsInTheTemplatesStyleWithNothingAPlaceholderCouldMatch) {
  const std::vector<Text> lines = sectionDocumentLines(section());
  // Three section lines give eight document lines. Each paragraph is preceded by an empty line,
  // and a leading empty paragraph comes first, so the heading lands at index 3, the text at 5 and
  // the indented line at 7.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "<p class=MsoNormal><o:p>&nbsp;</o:p></p>");
  EXPECT_EQ(fromCp1251(lines[3]), "<p class=MsoNormal><b style='mso-bidi-font-weight:normal'>Расчет<o:p></o:p></b></p>");
  // Brackets become &#91; and &#93;, and <, & and > become their entities, while %1 is left
  // untouched.
  EXPECT_EQ(lines[5], "<p class=MsoNormal>q = %1 &#91;1&#93; &lt; 2 &amp; 3 &gt; 1<o:p></o:p></p>");
  EXPECT_EQ(fromCp1251(lines[7]),
            "<p class=MsoNormal style='margin-left:35.4pt'><span style='font-size:10.0pt'>где %1 = dP<o:p></o:p>"
            "</span></p>");
  // Every even index is the empty separator line before a paragraph.
  for (std::size_t i = 0; i < lines.size(); i += 2) EXPECT_TRUE(lines[i].empty());
  // An empty section yields no lines at all, not even the leading empty paragraph.
  EXPECT_TRUE(sectionDocumentLines({}).empty());
}

TEST(ReportSection, goesRightAfterTheSignaturesDateElseBeforeTheBodysEnd) {
  const Text empty = "<p class=MsoNormal><o:p>&nbsp;</o:p></p>";
  // The second line is the paragraph holding the signature's date. After it, blank lines and empty
  // paragraphs pad the page up to </body>.
  std::vector<Text> withDate{"a", toCp1251("<p>[12]г.</p>"), "", empty, "", empty, "", "</body>"};
  insertSection(withDate, section());
  // The empty paragraphs that padded the page give way to the section.
  EXPECT_EQ(withDate.size(), 11u);
  // From index 2 on come the section's own eight lines, opening with its separator and empty
  // paragraph. The 2 kept lines plus 8 section lines plus </body> make 11, so all five padding
  // lines are gone.
  EXPECT_EQ(withDate[2], "");
  EXPECT_EQ(withDate[3], "<p class=MsoNormal><o:p>&nbsp;</o:p></p>");
  EXPECT_EQ(withDate.back(), "</body>");

  // With no date line, the section is inserted before </body>, which therefore stays second to
  // last, ahead of </html>.
  std::vector<Text> withoutDate{"a", "</body>", "</html>"};
  insertSection(withoutDate, section());
  EXPECT_EQ(withoutDate[withoutDate.size() - 2], "</body>");

  // An empty section changes nothing, even when the document has no </body> to find.
  std::vector<Text> unchanged{"a", "b"};
  insertSection(unchanged, {});
  EXPECT_EQ(unchanged, (std::vector<Text>{"a", "b"}));
}

// A run with the program's template: the section follows the date in place of
// the empty paragraphs that pad the page, so it adds no page of blank lines;
// the rest is the report without it.
TEST(ReportSection, reportRunWritesTheSectionIntoTheTemplatesDocument) {
  // Runs the whole report with a fixed date and a recording shell. It returns the one file
  // written, or an empty string if none was written.
  auto written = [](bool withSection) {
    test::MemoryFileWriter files;
    RecordingShellOpener shell;
    FixedClock clock{{5, 6, 2024}};
    PlatformServices services{.shell = &shell, .clock = &clock, .files = &files};
    ReportRun run(services);
    if (withSection) run.setSection(section);
    run.start();
    run.runToEnd();
    EXPECT_EQ(files.contents.size(), 1u);
    return files.contents.empty() ? std::string() : files.contents.front();
  };
  const std::string plain = written(false);
  const std::string with = written(true);
  const Text inserted = joinLines(sectionDocumentLines(section()));
  // The insertion point is the start of the line after the paragraph that ends in this text, two
  // bytes past its CRLF.
  const std::size_t date = with.find(toCp1251("11г.<o:p></o:p></p>\r\n"));
  ASSERT_NE(date, std::string::npos);
  const std::size_t at = with.find("\r\n", date) + 2;
  EXPECT_EQ(with.substr(at, inserted.size()), inserted);
  // Everything before the insertion point matches the report written without a section.
  EXPECT_EQ(with.substr(0, at), plain.substr(0, at));
  // The section is followed directly by the template's </div> and the rest, so the padding lines
  // of the plain report are dropped.
  EXPECT_EQ(with.substr(at + inserted.size()), plain.substr(plain.find("</div>", at)))
      << "nothing between the section and the end of the text";
}

}  // namespace
}  // namespace gaspipe::report
