#pragma once

#include <span>
#include <string_view>

#include "report/NetworkFigures.h"

namespace gaspipe::netedit {

enum class TableKind { Sections, Nodes };

// A column the designer types into: its name in the network file and its CSV
// tables, and the caption the window shows over it.
struct InputColumn {
  std::string_view key;
  std::string_view caption;
  bool required;
};

enum class SectionColumn { Id, From, To, Length, PathFlow, Material, Diameter };
enum class NodeColumn { Id, Demand, X, Y };

std::span<const InputColumn> inputColumns(TableKind kind);
int columnOf(TableKind kind, std::string_view key);  // -1 for none
std::string_view tableCaption(TableKind kind);

// The columns a calculation fills, after the input ones: the section's
// figures, and the node's pressure.
using SectionResultColumn = report::SectionFigure;

}  // namespace gaspipe::netedit
