/*
 * Shows a label model's caption in a QLabel and rebuilds it whenever the model, the asked font,
 * the place, the covered tail or the keep-clear areas change. Each rebuild drops a covered tail,
 * picks a fitting font once a place is known, and fixes a self-sizing label's size to its text.
 * m_captionFont keeps the asked font apart from the drawn one.
 */
#include "ui/qt/LabelWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

LabelWidget::LabelWidget(Label& model, QWidget* parent)
    : QLabel(parent), m_model(model), m_captionFont(programFont()) {
  setFont(m_captionFont);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setContentsMargins(0, 0, 0, 0);
  setWordWrap(!m_model.sizesToText());
  m_model.onDisplayChanged = [this] { showModel(); };
  showModel();
}

LabelWidget::~LabelWidget() { m_model.onDisplayChanged = nullptr; }

void LabelWidget::setCaptionFont(const QFont& font) {
  m_captionFont = font;
  showModel();
}

void LabelWidget::setPlace(QSize place) {
  m_place = place;
  showModel();
}

void LabelWidget::setCoveredTail(const QString& tail) {
  m_coveredTail = tail;
  showModel();
}

void LabelWidget::setKeepClear(const QList<QRectF>& areas) {
  m_keepClear = areas;
  showModel();
}

QList<QRectF> LabelWidget::ink() const { return captionInk(font(), text(), width(), wordWrap()); }

void LabelWidget::showModel() {
  QString caption = fromText(m_model.caption());
  // Example: the caption "Flow rate m3/h" with the tail "m3/h" becomes "Flow rate"; a caption not
  // ending in the tail is kept whole.
  if (!m_coveredTail.isEmpty() && caption.endsWith(m_coveredTail)) {
    caption.chop(m_coveredTail.size());
    caption = caption.trimmed();
  }
  QFont font = m_captionFont;
  // An invalid place, as before setPlace, draws the caption in the asked font unchanged.
  if (m_place.isValid()) {
    font = fittingCaptionFont(m_captionFont, caption, m_place, !m_model.sizesToText(), m_keepClear);
  }
  setText(caption);
  // m_fitting marks this font change as self-made, so changeEvent neither takes the fitted font as
  // the asked one nor rebuilds again.
  m_fitting = true;
  setFont(font);
  m_fitting = false;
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
  if (event->type() != QEvent::FontChange || m_fitting) return;
  // A font set from outside is the font asked for.
  m_captionFont = font();
  showModel();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A click counts only when released inside the label, so dragging off cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_model.click();
}

}  // namespace gaspipe
