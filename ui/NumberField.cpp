#include "ui/NumberField.h"

#include <algorithm>
#include <utility>

#include "engine/NumberText.h"

namespace gaspipe {

NumberField::NumberField(Text initialText)
    : m_initialText(std::move(initialText)), m_initialNumber(numberFieldValue(m_initialText)) {
  restart();
}

void NumberField::reset() {
  restart();
  if (onDisplayChanged) onDisplayChanged();
}

void NumberField::restart() {
  m_text = m_initialText;
  m_number = m_initialNumber;
  m_caret = static_cast<int>(m_text.size());
  m_lastValidText = m_text;
  m_lastValidNumber = m_number;
  m_lastValidCaret = m_caret;
  m_enabled = true;
  m_readOnly = false;
}

// Setting the text of an edit control puts its caret at the start.
void NumberField::setText(const Text& text) { applyChange(text, 0); }

void NumberField::edit(const Text& text, int caret) {
  // A user cannot type into a field that is disabled or read-only.
  if (!m_enabled || m_readOnly) return;
  applyChange(text, caret);
}

void NumberField::applyChange(const Text& typed, int caret) {
  // A decimal comma, as Russian users type it, is the decimal point.
  Text text = typed;
  std::replace(text.begin(), text.end(), ',', '.');
  const std::optional<double> number = numberFieldValue(text);
  if (number) {
    m_text = text;
    m_number = number;
    m_caret = caret;
    m_lastValidText = std::move(text);
    m_lastValidNumber = number;
    m_lastValidCaret = caret;
  } else if (becomesNumberText(text)) {
    m_text = std::move(text);
    m_number = std::nullopt;
    m_caret = caret;
  } else {
    m_text = m_lastValidText;
    m_number = m_lastValidNumber;
    m_caret = m_lastValidCaret;
  }
  // The widget shows the outcome before the page reacts to it, so a box the
  // page opens already sees the new text.
  if (onDisplayChanged) onDisplayChanged();
  if (number && onChange) onChange(*number);
}

Value NumberField::value() {
  if (!m_number) return Value();
  if (m_lastValidText != m_text) {
    m_lastValidText = m_text;
    m_lastValidNumber = m_number;
  }
  m_lastValidCaret = m_caret;
  return Value::real(*m_number);
}

void NumberField::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (onDisplayChanged) onDisplayChanged();
}

void NumberField::setReadOnly(bool readOnly) {
  if (m_readOnly == readOnly) return;
  m_readOnly = readOnly;
  if (onDisplayChanged) onDisplayChanged();
}

}  // namespace gaspipe
