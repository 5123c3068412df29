/*
 * Lists each table's input columns in the order of the SectionColumn and NodeColumn enumerators,
 * and finds a column by its file key.
 */
#include "netedit/TableColumns.h"

#include <array>

namespace gaspipe::netedit {
namespace {

// The third field marks a column as required: here id, from, to and length.
constexpr std::array<InputColumn, 7> kSectionColumns = {{
    {"id", "Участок", true},
    {"from", "Начало", true},
    {"to", "Конец", true},
    {"length", "Длина, м", true},
    {"path_flow", "Путевой расход, нм3/ч", false},
    {"material", "Материал", false},
    {"diameter", "Диаметр, мм", false},
}};

constexpr std::array<InputColumn, 4> kNodeColumns = {{
    {"id", "Узел", true},
    {"demand", "Нагрузка, нм3/ч", false},
    {"x", "x", false},
    {"y", "y", false},
}};

}  // namespace

// Any kind other than Sections gets the node columns.
std::span<const InputColumn> inputColumns(TableKind kind) {
  if (kind == TableKind::Sections) return kSectionColumns;
  return kNodeColumns;
}

// A linear search by key, returning -1 when no column has it; "pressure", for instance, gives -1
// for either table.
int columnOf(TableKind kind, std::string_view key) {
  const auto columns = inputColumns(kind);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].key == key) return static_cast<int>(c);
  }
  return -1;
}

std::string_view tableCaption(TableKind kind) { return kind == TableKind::Sections ? "Участки" : "Узлы"; }

}  // namespace gaspipe::netedit
