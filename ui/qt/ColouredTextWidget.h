#pragma once

#include <QTextEdit>

#include "ui/ColouredTextField.h"

namespace gaspipe {

// A read-only text box without scroll bars showing a coloured-text field line
// by line, each line in its colour; at the fields' height only the first line
// is in view. A disabled field shows its text greyed. The model must outlive
// the widget.
class ColouredTextWidget : public QTextEdit {
  Q_OBJECT

public:
  explicit ColouredTextWidget(ColouredTextField& model, QWidget* parent = nullptr);
  ~ColouredTextWidget() override;

  ColouredTextField& model() const { return m_model; }

protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void showModel();

  ColouredTextField& m_model;
};

}  // namespace gaspipe
