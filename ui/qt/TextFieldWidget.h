#pragma once

#include <QLineEdit>

#include "ui/TextField.h"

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
  QString m_viewToolTip;  // the tooltip the view gave, shown while the model has none
  bool m_showsModelHint = false;
};

}  // namespace gaspipe
