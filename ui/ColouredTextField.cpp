#include "ui/ColouredTextField.h"

namespace gaspipe {

namespace {
const Text kLineBreak = "\r\n";
}

// The field always holds at least one line; an empty field is one empty line.
ColouredTextField::ColouredTextField() { restart(); }

void ColouredTextField::reset() {
  restart();
  if (onDisplayChanged) onDisplayChanged();
  if (onHintChanged) onHintChanged();
}

void ColouredTextField::restart() {
  m_lines = {Line{"0", kBlack}};
  m_enabled = true;
  m_hint.clear();
}

Text ColouredTextField::highlightedDisplay(const Value& value, ColourValue colour) {
  // Removing all and setting the value's text leaves one line in the default
  // format; what is read back from it is the value's text.
  m_lines = {Line{value.toText(), kBlack}};
  const Text shown = plainText();
  m_lines.insert(m_lines.begin(), Line{shown, colour});
  if (onDisplayChanged) onDisplayChanged();
  return shown;
}

void ColouredTextField::pushValue(const Value& value, ColourValue colour) {
  const Text text = value.toText();
  const bool empty = m_lines.size() == 1 && m_lines.front().text.empty();
  if (empty)
    m_lines.front() = Line{text, colour};
  else
    m_lines.insert(m_lines.begin(), Line{text, colour});
  if (onDisplayChanged) onDisplayChanged();
}

void ColouredTextField::clear() {
  m_lines = {Line{Text(), kBlack}};
  setHint(Text());
  if (onDisplayChanged) onDisplayChanged();
}

const Text& ColouredTextField::firstLine() const { return m_lines.front().text; }

ColourValue ColouredTextField::firstLineColour() const { return m_lines.front().colour; }

Text ColouredTextField::plainText() const {
  Text text;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (i > 0) text += kLineBreak;
    text += m_lines[i].text;
  }
  return text;
}

void ColouredTextField::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (onDisplayChanged) onDisplayChanged();
}

void ColouredTextField::setHint(const Text& hint) {
  if (m_hint == hint) return;
  m_hint = hint;
  if (onHintChanged) onHintChanged();
}

}  // namespace gaspipe
