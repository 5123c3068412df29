#pragma once

#include <QLineEdit>

#include "ui/NumberField.h"

namespace gaspipe {

// A line edit showing a number field. What the user types goes to the model,
// which accepts, keeps or puts back the text; the edit then shows the model's
// text and caret. The model must outlive the widget.
class NumberFieldWidget : public QLineEdit {
  Q_OBJECT

public:
  explicit NumberFieldWidget(NumberField& model, QWidget* parent = nullptr);
  ~NumberFieldWidget() override;

  NumberField& model() const { return m_model; }

private:
  void showModel();

  NumberField& m_model;
};

}  // namespace gaspipe
