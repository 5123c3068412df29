#include "ui/qt/LabelWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

LabelWidget::LabelWidget(Label& model, QWidget* parent) : QLabel(parent), m_model(model) {
  setFont(programFont());
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setContentsMargins(0, 0, 0, 0);
  setWordWrap(!m_model.sizesToText());
  // Labels paint their own white face, so a label laid over another one's
  // text covers it as it does on the pages.
  QPalette face = palette();
  face.setColor(QPalette::Window, Qt::white);
  setPalette(face);
  setAutoFillBackground(true);
  m_model.onDisplayChanged = [this] { showModel(); };
  showModel();
}

LabelWidget::~LabelWidget() { m_model.onDisplayChanged = nullptr; }

void LabelWidget::showModel() {
  setText(fromText(m_model.caption()));
  fitToCaption();
}

void LabelWidget::fitToCaption() {
  if (!m_model.sizesToText()) return;
  const QFontMetrics metrics(font());
  // A fixed size also holds against later setGeometry() calls of a view that
  // places every label by its table size.
  setFixedSize(metrics.horizontalAdvance(text()) + 1, metrics.height() + 1);
}

void LabelWidget::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToCaption();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_model.click();
}

}  // namespace gaspipe
