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
  void showHint();

  ColouredTextField& m_model;
  // The tooltip the view gave the widget, back in force while the model has no hint.
  QString m_viewToolTip;
  bool m_showsModelHint = false;
};

}  // namespace gaspipe
