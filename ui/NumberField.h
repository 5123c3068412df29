#pragma once

#include <functional>
#include <optional>

#include "engine/Value.h"

namespace gaspipe {

// An input field that accepts only number text. Every change of its text,
// typed or set by the program, is checked, a comma taken for the decimal
// point: a number is accepted (it becomes
// the last valid text, the caret is remembered, and onChange is sent with the
// real); a text that becomes a number when "0" is appended is kept silently;
// anything else is put back to the last valid text and caret.
class NumberField {
public:
  // The initial text is taken as the last valid text, caret at its end.
  explicit NumberField(Text initialText);
  // Back to the initial text, enabled and writable, as built.
  void reset();

  const Text& text() const { return m_text; }
  int caret() const { return m_caret; }

  // The program sets the text; setting counts as a change even when equal.
  void setText(const Text& text);
  // The user changed the text (typing, pasting); caret is where it ended up.
  void edit(const Text& text, int caret);
  // Reading: the number as a real, or the null value when the text is not a
  // number. A number found here also becomes the last valid text.
  Value value();

  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool readOnly);

  std::function<void(double value)> onChange;
  // For the widget: text, caret or enabled state changed.
  std::function<void()> onDisplayChanged;

private:
  void applyChange(const Text& text, int caret);
  void restart();

  // Each text is kept with the number it reads as (none when it is not a
  // number), worked out when the text is taken, so that reading the field
  // does not read its text again.
  Text m_initialText;
  std::optional<double> m_initialNumber;
  Text m_text;
  std::optional<double> m_number;
  int m_caret;
  Text m_lastValidText;
  std::optional<double> m_lastValidNumber;
  int m_lastValidCaret;
  bool m_enabled;
  bool m_readOnly;
};

}  // namespace gaspipe
