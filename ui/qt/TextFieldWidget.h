#pragma once

#include <QLineEdit>

#include "ui/TextField.h"
#include "ui/qt/ModelHint.h"

namespace gaspipe {

// A line edit showing a text field; what the user types becomes the field's
// text. The model must outlive the widget.
class TextFieldWidget : public QLineEdit {
  Q_OBJECT

public:
  explicit TextFieldWidget(TextField& model, QWidget* parent = nullptr);
  ~TextFieldWidget() override;

  TextField& model() const { return m_model; }

private:
  void showModel();
  void showHint();

  TextField& m_model;
  ModelHint m_hint;
};

}  // namespace gaspipe
