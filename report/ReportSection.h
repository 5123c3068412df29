#pragma once

#include <vector>

#include "engine/Value.h"

namespace gaspipe::report {

// A line of a section the report adds after the signature; Windows-1251 text.
struct SectionLine {
  enum class Style {
    Heading,   // bold, as the report's own headings
    Text,      // a paragraph of the report's text
    Indented,  // an explanation under the paragraph before it, smaller
  };
  Style style;
  Text text;
};

// The section as lines of the document: each line a paragraph in the
// template's style, with a blank line before it as the template has. The text
// is escaped for HTML, the square brackets too, so that no placeholder key
// can ever be found inside it.
std::vector<Text> sectionDocumentLines(const std::vector<SectionLine>& section);

// Inserts the section's lines after the paragraph with the date of the
// signature ("[12]г.") in place of the empty paragraphs that follow it, or
// before the end of the document's body when there is no such paragraph.
// Nothing changes for an empty section.
void insertSection(std::vector<Text>& documentLines, const std::vector<SectionLine>& section);

}  // namespace gaspipe::report
