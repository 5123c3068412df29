#pragma once

#include <functional>

#include "engine/Value.h"
#include "shell/WindowPorts.h"
#include "ui/Page.h"

namespace gaspipe {

// The help or the licence window: a caption and a read-only text, built hidden
// at start. InfoWindowInput::Show shows it; closing only hides it, so the same window comes
// back as it was left.
class InfoWindowModel : public Page {
public:
  InfoWindowModel(Text caption, Text text);

  const Text& caption() const { return m_caption; }
  const Text& text() const { return m_text; }
  bool isVisible() const { return m_visible; }

  using Page::input;
  void input(int index, const Value& value) override;
  void show();
  void hide();
  void reset() { hide(); }

  // The view makes the window visible, brings it to the foreground and focuses it.
  std::function<void()> onShow;

private:
  Text m_caption;
  Text m_text;
  bool m_visible = false;
};

}  // namespace gaspipe
