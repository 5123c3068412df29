/*
 * Keeps a fixed list of coefficient texts and one selected index. select turns an out-of-range
 * index into "nothing", and read gives that selection as a text value or null.
 */
#include "hydraulic/CoefficientTable.h"

#include <utility>

namespace gaspipe {

CoefficientTable::CoefficientTable(std::vector<Text> entries) : m_entries(std::move(entries)) {}

void CoefficientTable::select(int index) {
  // Negative indices and indices past the end both select nothing. With two entries, 2 selects
  // nothing and 1 selects the second entry.
  m_selected = index >= 0 && index < static_cast<int>(m_entries.size()) ? index : kNothing;
}

Value CoefficientTable::read() const {
  if (m_selected < 0) return Value();
  return Value::text(m_entries[static_cast<std::size_t>(m_selected)]);
}

}  // namespace gaspipe
