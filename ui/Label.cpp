/*
 * Holds a caption that reset restores, reporting every set caption to onDisplayChanged, even an
 * unchanged one.
 */
#include "ui/Label.h"

namespace gaspipe {

Label::Label(Text caption, bool sizesToText)
    : m_initialCaption(std::move(caption)), m_caption(m_initialCaption), m_sizesToText(sizesToText) {}

void Label::setCaption(const Text& caption) {
  m_caption = caption;
  if (onDisplayChanged) onDisplayChanged();
}

}  // namespace gaspipe
