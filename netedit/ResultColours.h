#pragma once

#include "netedit/NetworkEditor.h"
#include "netedit/Schematic.h"
#include "ui/Colours.h"

namespace gaspipe::netedit {

// The colours of the network window, as the browser page's style sheet gives
// them (0x00BBGGRR): input cells pale green and result cells sky blue as on
// the pages, a refused cell pale red, a broken limit red, the chosen row
// cream; in the schematic dark lines, grey nodes, the source and the node
// names navy, the chosen item orange.
inline constexpr ColourValue kInputCellGround = 0xC0DCC0;
inline constexpr ColourValue kResultCellGround = 0xF0CAA6;
inline constexpr ColourValue kRefusedCellGround = 0xD0D0FF;
inline constexpr ColourValue kChosenRowGround = 0xF0FBFF;
inline constexpr ColourValue kSchematicLine = 0x202020;
inline constexpr ColourValue kSchematicNode = 0x505050;
inline constexpr ColourValue kNavy = 0x800000;
inline constexpr ColourValue kChosenItem = 0x0099FF;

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
