#pragma once

#include <string>
#include <vector>

namespace gaspipe::netedit {

// What the schematic shows, for a view to draw: node places (the core's
// layout, y growing downwards as on the screen),
// sections between them with their labels, and the facts the views colour.
struct SchematicNode {
  std::string id;
  double x;
  double y;
  int row;             // in the nodes table
  bool pressureLow;    // below the lowest allowed pressure
  bool source;
};

struct SchematicSection {
  int from;            // index into the nodes
  int to;
  int row;             // in the sections table
  std::string label;   // the pipe and the flow, once calculated; the id before
  bool velocityOver;
  bool failing;        // no catalogue pipe keeps its share of the loss
  bool mainDirection;
};

struct Schematic {
  std::vector<SchematicNode> nodes;
  std::vector<SchematicSection> sections;
};

}  // namespace gaspipe::netedit
