#pragma once

#include <vector>

#include "engine/Value.h"

namespace gaspipe {

// A list of coefficient texts of which one entry (or none) is selected.
class CoefficientTable {
public:
  explicit CoefficientTable(std::vector<Text> entries);

  // An index outside the table selects nothing.
  void select(int index);
  void reset() { m_selected = kNothing; }
  // The selected entry as a text value, the null value when none is selected.
  Value read() const;

private:
  std::vector<Text> m_entries;
  static constexpr int kNothing = -1;
  int m_selected = kNothing;
};

}  // namespace gaspipe
