/*
 * Holds a field's text, enabled, read-only and hint state and tells the view through callbacks.
 * Only setText raises onChange, so clear and reset refresh the view without counting as a change
 * for the page. The enabled, read-only and hint setters stay silent when the value is unchanged.
 */
#include "ui/TextField.h"

namespace gaspipe {

TextField::TextField(Text initialText) : m_initialText(std::move(initialText)) { restart(); }

void TextField::reset() {
  restart();
  if (onDisplayChanged) onDisplayChanged();
  if (onHintChanged) onHintChanged();
}

void TextField::restart() {
  m_text = m_initialText;
  m_enabled = true;
  m_readOnly = false;
  m_hint.clear();
}

void TextField::setText(const Text& text) {
  m_text = text;
  if (onDisplayChanged) onDisplayChanged();
  if (onChange) onChange(m_text);
}

void TextField::clear() {
  m_text.clear();
  // Going through setHint fires the hint callback only when a hint was showing.
  setHint(Text());
  if (onDisplayChanged) onDisplayChanged();
}

void TextField::setHint(const Text& hint) {
  if (m_hint == hint) return;
  m_hint = hint;
  if (onHintChanged) onHintChanged();
}

void TextField::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (onDisplayChanged) onDisplayChanged();
}

void TextField::setReadOnly(bool readOnly) {
  if (m_readOnly == readOnly) return;
  m_readOnly = readOnly;
  if (onDisplayChanged) onDisplayChanged();
}

}  // namespace gaspipe
