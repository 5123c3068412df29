#pragma once

#include <QAbstractButton>
#include <QColor>

namespace gaspipe {

// A flat push button drawn by the program: a cream face in a one-pixel blue
// frame at rest and when disabled, a thin raised edge under the mouse, a thin
// sunken edge with the caption moved one pixel down and right while pressed.
// With the focus it shows a dotted rectangle inside the frame; Space or Enter
// presses it.
class FlatButton : public QAbstractButton {
  Q_OBJECT

public:
  static QColor faceColour() { return QColor(255, 251, 240); }
  static QColor frameColour() { return QColor(0, 0, 255); }

  explicit FlatButton(const QString& caption, QWidget* parent = nullptr);

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool m_hovered = false;
};

}  // namespace gaspipe
