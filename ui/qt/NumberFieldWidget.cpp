/*
 * Binds a line edit to a number field: user edits go to the model with the caret, and each display
 * change writes the model's text, caret, enabled and read-only state back.
 */
#include "ui/qt/NumberFieldWidget.h"

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

NumberFieldWidget::NumberFieldWidget(NumberField& model, QWidget* parent) : QLineEdit(parent), m_model(model) {
  setFont(programFont());
  m_model.onDisplayChanged = [this] { showModel(); };
  // textEdited fires only for user edits, so setText in showModel does not loop back into edit.
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { m_model.edit(toText(text), cursorPosition()); });
  showModel();
}

NumberFieldWidget::~NumberFieldWidget() { m_model.onDisplayChanged = nullptr; }

void NumberFieldWidget::showModel() {
  const QString text = fromText(m_model.text());
  // Setting an equal text would drop the edit's undo history for nothing.
  if (this->text() != text) setText(text);
  setCursorPosition(m_model.caret());
  setEnabled(m_model.isEnabled());
  setReadOnly(m_model.isReadOnly());
}

}  // namespace gaspipe
