/*
 * Paints a flat push button by hand. paintEvent fills the face, then draws a sunken panel while
 * pressed, a raised one under the mouse, or else a plain frame, and puts the caption and the focus
 * dots on top. enterEvent and leaveEvent keep the hover flag that paintEvent reads, and
 * keyPressEvent adds Return and Enter as clicks.
 */
#include "shell/qt/FlatButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace gaspipe {

FlatButton::FlatButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
  colours.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
  setPalette(colours);
}

QSize FlatButton::sizeHint() const {
  // Caption size plus 6 pixels on each side and 4 above and below.
  return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(12, 8);
}

void FlatButton::enterEvent(QEnterEvent* event) {
  m_hovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event) {
  m_hovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is ignored, so a held key clicks only once.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, faceColour());

  // A disabled button never shows pressed or hovered, only the plain frame.
  const bool pressed = isDown() && isEnabled();
  const bool hovered = m_hovered && isEnabled();
  if (pressed) {
    qDrawShadePanel(&painter, area, palette(), true, 1);
  } else if (hovered) {
    qDrawShadePanel(&painter, area, palette(), false, 1);
  } else {
    painter.setPen(frameColour());
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel because a one-pixel pen draws one pixel past the rectangle's right and
    // bottom edges.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }

  QRect textArea = area;
  if (pressed) textArea.translate(1, 1);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    painter.setPen(dots);
    // The dotted focus rectangle sits 3 pixels inside the edge, clear of the frame.
    painter.drawRect(area.adjusted(3, 3, -4, -4));
  }
}

}  // namespace gaspipe
