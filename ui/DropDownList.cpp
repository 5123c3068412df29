#include "ui/DropDownList.h"

namespace gaspipe {

DropDownList::DropDownList(std::vector<Text> items) : m_items(std::move(items)) {}

void DropDownList::reset() {
  m_index = kNothing;
  if (onDisplayChanged) onDisplayChanged();
}

Text DropDownList::selectedText() const {
  if (m_index < 0) return Text();
  return m_items[static_cast<std::size_t>(m_index)];
}

void DropDownList::choose(int index) {
  // The list offers only its items, and a choice cannot be taken back.
  if (index < 0 || index >= static_cast<int>(m_items.size())) return;
  if (index == m_index) return;
  m_index = index;
  if (onDisplayChanged) onDisplayChanged();
  if (onChange) onChange(m_index);
}

}  // namespace gaspipe
