/*
 * Draws a progress model as a bar. The constructor hooks the model's display callback to repaint,
 * and the destructor unhooks it, so the model never calls a destroyed widget.
 */
#include "ui/qt/ProgressBarWidget.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/qt/FieldColours.h"

namespace gaspipe {

ProgressBarWidget::ProgressBarWidget(ProgressBar& model, QWidget* parent) : QWidget(parent), m_model(model) {
  m_model.onDisplayChanged = [this] { update(); };
}

ProgressBarWidget::~ProgressBarWidget() { m_model.onDisplayChanged = nullptr; }

int ProgressBarWidget::filledWidth() const {
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  if (m_model.maximum() <= 0) return 0;
  return m_model.position() * width() / m_model.maximum();
}

void ProgressBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int filled = filledWidth();
  if (filled <= 0) return;
  QLinearGradient gradient(0, 0, filled, 0);
  gradient.setColorAt(0, inactiveCaptionTextColour());
  gradient.setColorAt(1, resultFieldColour());
  painter.fillRect(QRect(0, 0, filled, height()), gradient);
}

}  // namespace gaspipe
