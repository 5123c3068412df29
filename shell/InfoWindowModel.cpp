/*
 * Holds a help or licence window's fixed texts and its visibility; routed Show input and direct
 * calls both set it visible.
 */
#include "shell/InfoWindowModel.h"

#include <utility>

namespace gaspipe {

InfoWindowModel::InfoWindowModel(Text caption, Text text)
    : m_caption(std::move(caption)), m_text(std::move(text)) {}

// The value is ignored, and any other index does nothing.
void InfoWindowModel::input(int index, const Value&) {
  if (static_cast<InfoWindowInput>(index) == InfoWindowInput::Show) show();
}

void InfoWindowModel::show() {
  m_visible = true;
  if (onShow) onShow();
}

void InfoWindowModel::hide() { m_visible = false; }

}  // namespace gaspipe
