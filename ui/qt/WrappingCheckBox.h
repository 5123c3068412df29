#pragma once

#include <QCheckBox>

namespace gaspipe {

// A check box whose caption wraps at word boundaries within the box's width,
// for a caption longer than its window is wide. text() is the caption as it
// stands; a click anywhere on the box toggles it.
class WrappingCheckBox : public QCheckBox {
  Q_OBJECT

public:
  explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace gaspipe
