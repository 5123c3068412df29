#include "ui/qt/TextFieldWidget.h"

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

TextFieldWidget::TextFieldWidget(TextField& model, QWidget* parent) : QLineEdit(parent), m_model(model) {
  setFont(programFont());
  m_model.onDisplayChanged = [this] { showModel(); };
  m_model.onHintChanged = [this] { showHint(); };
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setText(toText(text)); });
  showModel();
  if (!m_model.hint().empty()) showHint();
}

TextFieldWidget::~TextFieldWidget() {
  m_model.onDisplayChanged = nullptr;
  m_model.onHintChanged = nullptr;
}

void TextFieldWidget::showHint() { m_hint.show(*this, m_model.hint()); }

void TextFieldWidget::showModel() {
  const QString text = fromText(m_model.text());
  // While the user types, the model holds what the edit shows; leave the
  // caret where it is then.
  if (this->text() != text) {
    setText(text);
    setCursorPosition(0);
  }
  setEnabled(m_model.isEnabled());
  setReadOnly(m_model.isReadOnly());
}

}  // namespace gaspipe
