#include "ui/qt/ColouredTextWidget.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <algorithm>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include "ui/qt/FieldColours.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

ColouredTextWidget::ColouredTextWidget(ColouredTextField& model, QWidget* parent)
    : QTextEdit(parent), m_model(model) {
  setFont(programFont());
  setReadOnly(true);
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A thin margin keeps the first line whole in a 20-pixel field.
  document()->setDocumentMargin(1);
  m_model.onDisplayChanged = [this] { showModel(); };
  m_model.onHintChanged = [this] { showHint(); };
  showModel();
  if (!m_model.hint().empty()) showHint();
}

ColouredTextWidget::~ColouredTextWidget() {
  m_model.onDisplayChanged = nullptr;
  m_model.onHintChanged = nullptr;
}

void ColouredTextWidget::showHint() { m_hint.show(*this, m_model.hint()); }

void ColouredTextWidget::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  showModel();
}

void ColouredTextWidget::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) showModel();
}

void ColouredTextWidget::showModel() {
  if (isEnabled() != m_model.isEnabled()) setEnabled(m_model.isEnabled());  // comes back through changeEvent
  const QColor disabledText = palette().color(QPalette::Disabled, QPalette::Text);
  // Every line is as tall as the view, so the lines below the first stay out
  // of sight whatever the font and frame; the text sits at the top of its line.
  const qreal viewHeight = viewport()->height() - 2 * document()->documentMargin();
  const qreal lineHeight = std::max<qreal>(viewHeight, fontMetrics().lineSpacing());
  Shown shown{m_model.lines(), m_model.isEnabled(), disabledText.rgb(), lineHeight};
  if (m_shown == shown) return;
  m_shown = std::move(shown);
  QTextBlockFormat block;
  block.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
  clear();
  QTextCursor cursor(document());
  cursor.setBlockFormat(block);
  bool first = true;
  for (const ColouredTextField::Line& line : m_model.lines()) {
    if (!first) cursor.insertBlock(block);
    first = false;
    QTextCharFormat format;
    format.setForeground(m_model.isEnabled() ? toQColor(line.colour) : disabledText);
    cursor.insertText(fromText(line.text), format);
  }
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

}  // namespace gaspipe
