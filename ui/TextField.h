#pragma once

#include <functional>

#include "engine/Value.h"

namespace gaspipe {

// An input or result field that takes its text unchanged.
class TextField {
public:
  explicit TextField(Text initialText = Text());
  // Back to the initial text, enabled, writable and without a hint, as built.
  void reset();

  const Text& text() const { return m_text; }
  // Setting the text counts as a change even when it is equal.
  void setText(const Text& text);
  // Shows a value by its text reading (reals by real formatting).
  void setValue(const Value& value) { setText(value.toText()); }
  Value value() const { return Value::text(m_text); }
  // Empties a result the latest calculation did not produce; unlike setting
  // the text this is no change for the page.
  void clear();

  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool readOnly);

  // A tooltip the field's value calls for; empty leaves the view's own hint.
  const Text& hint() const { return m_hint; }
  void setHint(const Text& hint);

  std::function<void(const Text& text)> onChange;
  std::function<void()> onDisplayChanged;
  std::function<void()> onHintChanged;

private:
  void restart();

  Text m_initialText;
  Text m_text;
  bool m_enabled;
  bool m_readOnly;
  Text m_hint;
};

}  // namespace gaspipe
