#pragma once

#include <vector>

#include "engine/TData.h"

namespace gaspipe {

// A list of coefficient texts of which one entry (or none) is selected. Its
// caption is kept with it but never shown.
class CoefficientTable {
public:
  CoefficientTable(Text caption, std::vector<Text> entries);

  // An index outside the table selects nothing.
  void select(int index);
  int selectedIndex() const { return m_selected; }
  // The selected entry as a text value, the null value when none is selected.
  TData read() const;

  const Text& caption() const { return m_caption; }
  const std::vector<Text>& entries() const { return m_entries; }

private:
  Text m_caption;
  std::vector<Text> m_entries;
  int m_selected = -1;
};

}  // namespace gaspipe
