#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace gaspipe {

// The main window's menu bar: commands on the bar itself, drawn flat. The item
// under the mouse gets a dark blue frame around a gradient from the inactive
// caption text colour down to sky blue; an item being chosen (pressed, or
// selected with the keyboard) the reverse gradient. Highlighted captions sit on
// a light shadow one pixel down and right.
class GradientMenuBar : public QWidget {
  Q_OBJECT

public:
  static QColor skyBlue() { return QColor(166, 202, 240); }
  // Sky blue with 150 taken off each channel.
  static QColor frameColour();
  // Sky blue lightened by 90 %.
  static QColor shadowColour();

  // items: one item per line; empty lines are dropped.
  explicit GradientMenuBar(const QString& items, QWidget* parent = nullptr);

  QStringList items() const { return m_items; }
  QRect itemRect(int index) const;
  int hoveredItem() const { return m_hovered; }
  int chosenItem() const { return m_chosen; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // Alt or F10 selects the first item for the keyboard: Left and Right move,
  // Enter chooses, Escape leaves and gives the focus back.
  bool isKeyboardMode() const;
  void enterKeyboardMode();
  void leaveKeyboardMode();

  // The user chose the item of this index.
  std::function<void(int index)> onChoose;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int itemAt(const QPoint& point) const;
  void choose(int index);

  QStringList m_items;
  QList<int> m_widths;
  int m_hovered = -1;
  int m_chosen = -1;
  bool m_altAlone = false;
  // The face cannot be made bold: each caption is drawn twice, a pixel apart.
  bool m_overstrike = false;
  QPointer<QWidget> m_previousFocus;
};

}  // namespace gaspipe
