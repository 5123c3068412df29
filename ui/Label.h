#pragma once

#include <functional>

#include "engine/Value.h"

namespace gaspipe {

// A caption. A label that sizes itself to its text takes, whenever its caption
// is set, the extent of the caption on one line plus one pixel each way (the
// widget measures); the others keep their size and wrap at word boundaries.
class Label {
public:
  explicit Label(Text caption, bool sizesToText = false);
  // Back to the caption it was built with.
  void reset() {
    if (m_caption != m_initialCaption) setCaption(m_initialCaption);
  }

  const Text& caption() const { return m_caption; }
  void setCaption(const Text& caption);
  bool sizesToText() const { return m_sizesToText; }

  // The user clicked the caption.
  void click() {
    if (onClick) onClick();
  }

  std::function<void()> onClick;
  std::function<void()> onDisplayChanged;

private:
  Text m_initialCaption;
  Text m_caption;
  bool m_sizesToText;
};

}  // namespace gaspipe
