#pragma once

#include <functional>
#include <vector>

#include "engine/Value.h"

namespace gaspipe {

// A drop-down list without typing. Nothing is selected (-1) at start; once
// chosen, an item stays chosen.
class DropDownList {
public:
  explicit DropDownList(std::vector<Text> items);
  // Back to nothing selected; this is no change for the page.
  void reset();

  const std::vector<Text>& items() const { return m_items; }
  int index() const { return m_index; }
  Text selectedText() const;  // empty when nothing is selected

  // The user picks an item: a change of index is reported with the new index.
  void choose(int index);

  std::function<void(int index)> onChange;
  std::function<void()> onDisplayChanged;

private:
  std::vector<Text> m_items;
  static constexpr int kNothing = -1;
  int m_index = kNothing;
};

}  // namespace gaspipe
