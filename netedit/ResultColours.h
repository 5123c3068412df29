#pragma once

#include "netedit/NetworkEditor.h"
#include "netedit/Schematic.h"
#include "ui/Colours.h"

namespace gaspipe::netedit {

// The colours both faces of the network window give to what they show, as
// the pages colour a velocity over its limit: red for a broken limit, black
// otherwise; a cell the core would refuse lies on a pale red ground.
inline constexpr ColourValue kRefusedCellGround = 0xD0D0FF;

// A section's result cell: the velocity red over its limit, the pipe red
// where no catalogue pipe keeps the section's share of the loss.
ColourValue sectionFigureColour(const NetworkEditor& editor, int row, SectionResultColumn column);
// A node's pressure, red below the lowest allowed pressure.
ColourValue nodePressureColour(const NetworkEditor& editor, int row);

ColourValue schematicColour(const SchematicSection& section);
ColourValue schematicColour(const SchematicNode& node);
// Line widths in pixels: the main direction thicker.
double schematicLineWidth(const SchematicSection& section);

}  // namespace gaspipe::netedit
