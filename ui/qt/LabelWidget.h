#pragma once

#include <QLabel>

#include "ui/Label.h"

namespace gaspipe {

// A left-aligned caption. A label that sizes itself to its text takes the
// extent of its caption on one line plus one pixel each way, whenever the
// caption or the font is set, and keeps it against any size a layout or a
// geometry call asks for; the others keep the size they are given and wrap at
// word boundaries. A click on the caption goes to the model. The model must
// outlive the widget.
class LabelWidget : public QLabel {
  Q_OBJECT

public:
  explicit LabelWidget(Label& model, QWidget* parent = nullptr);
  ~LabelWidget() override;

  Label& model() const { return m_model; }

protected:
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void showModel();
  void fitToCaption();

  Label& m_model;
};

}  // namespace gaspipe
