/*
 * Picks the colours the views paint results in, from the editor's per-row results and the
 * schematic's flags. A row without a result, and any column other than velocity and pipe, stays
 * black.
 */
#include "netedit/ResultColours.h"

namespace gaspipe::netedit {

ColourValue sectionFigureColour(const NetworkEditor& editor, int row, SectionResultColumn column) {
  const auto* result = editor.sectionResult(row);
  if (result == nullptr) return kBlack;
  if (column == SectionResultColumn::Velocity && !result->velocityOk) return kRed;
  if (column == SectionResultColumn::Pipe && !result->ok) return kRed;
  return kBlack;
}

// Red only when a result exists and is not ok.
ColourValue nodePressureColour(const NetworkEditor& editor, int row) {
  const auto* result = editor.nodeResult(row);
  return result != nullptr && !result->ok ? kRed : kBlack;
}

ColourValue schematicColour(const SchematicSection& section) {
  return section.velocityOver || section.failing ? kRed : kSchematicLine;
}

ColourValue schematicColour(const SchematicNode& node) {
  if (node.pressureLow) return kRed;
  return node.source ? kNavy : kSchematicNode;
}

// A section on the main direction is drawn 4 pixels wide; every other section is 2.
double schematicLineWidth(const SchematicSection& section) { return section.mainDirection ? 4.0 : 2.0; }

}  // namespace gaspipe::netedit
