/*
 * Draws a one-line menu bar of captions and reports the chosen item's index through onChoose. Item
 * widths are measured once from the font; itemRect sums them left to right and itemAt hit-tests
 * with it. m_hovered and m_chosen drive the gradient highlight in paintEvent. A mouse press sets
 * m_chosen, and the release chooses only on the same item. An application-wide event filter turns
 * a lone Alt or F10 into keyboard mode, in which the bar holds the focus, arrows move m_chosen,
 * Enter or Space chooses, and focus goes back to the earlier control.
 */
#include "shell/qt/GradientMenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/qt/FieldColours.h"
#include "ui/qt/ProgramFonts.h"

namespace gaspipe {

namespace {

constexpr int kItemPadding = 8;  // each side of a caption
constexpr int kBarHeight = 19;

// Moves the channel 90% of the way toward 255: 0 gives 22950/100 = 229, and 255 stays 255.
int lighten90(int channel) { return (90 * (255 - channel) + 100 * channel) / 100; }

}  // namespace

QColor GradientMenuBar::frameColour() {
  const QColor sky = skyBlue();
  return QColor(std::max(sky.red() - 150, 0), std::max(sky.green() - 150, 0), std::max(sky.blue() - 150, 0));
}

QColor GradientMenuBar::shadowColour() {
  const QColor sky = skyBlue();
  return QColor(lighten90(sky.red()), lighten90(sky.green()), lighten90(sky.blue()));
}

GradientMenuBar::GradientMenuBar(const QString& items, QWidget* parent) : QWidget(parent) {
  // Items arrive as CRLF-separated lines. Empty lines are dropped, so a trailing CRLF adds no
  // item.
  for (const QString& line : items.split(QStringLiteral("\r\n"))) {
    if (!line.isEmpty()) m_items.append(line);
  }
  // The captions' font is asked for at 4 pt; the face has nothing below 8 pt.
  QFont captions = programFont(8, true);
  // A bitmap face has no bold of its own and Qt does not thicken it: it is
  // made bold the way Windows makes such faces bold, every letter one pixel
  // wider and drawn twice, a pixel apart.
  QFont regular = captions;
  regular.setBold(false);
  const QString sample = m_items.join(QString());
  // Equal widths mean the bold request changed nothing, which is the cue to overstrike.
  m_overstrike = QFontMetrics(captions).horizontalAdvance(sample) == QFontMetrics(regular).horizontalAdvance(sample);
  // Set before the widths are measured below, so each item's width includes the extra pixel per
  // letter.
  if (m_overstrike) captions.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  setFont(captions);
  for (const QString& item : m_items) {
    m_widths.append(fontMetrics().horizontalAdvance(item) + 2 * kItemPadding);
  }
  setMouseTracking(true);
  // Reached by Alt or F10, not by Tab.
  setFocusPolicy(Qt::NoFocus);
  // Filtering the whole application sees keys sent to any control; eventFilter ignores those of
  // other windows.
  qApp->installEventFilter(this);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, palette().color(QPalette::Button));
  setPalette(colours);
}

QSize GradientMenuBar::sizeHint() const {
  int width = 0;
  for (int w : m_widths) width += w;
  return {width, kBarHeight};
}

QRect GradientMenuBar::itemRect(int index) const {
  if (index < 0 || index >= m_items.size()) return {};
  int left = 0;
  for (int i = 0; i < index; ++i) left += m_widths[i];
  // Widths of 40, 60 and 50 give item 2 a left edge of 100, a width of 50 and the full bar height.
  return QRect(left, 0, m_widths[index], height());
}

int GradientMenuBar::itemAt(const QPoint& point) const {
  for (int i = 0; i < m_items.size(); ++i) {
    if (itemRect(i).contains(point)) return i;
  }
  // -1 stands for no item; hover shows nothing for it and a release on it chooses nothing.
  return -1;
}

void GradientMenuBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  for (int i = 0; i < m_items.size(); ++i) {
    const QRect area = itemRect(i);
    const bool chosen = i == m_chosen;
    const bool highlighted = chosen || i == m_hovered;
    if (highlighted) {
      QLinearGradient gradient(area.topLeft(), area.bottomLeft());
      // The pressed or selected item's gradient runs from sky blue down to the caption colour; a
      // merely hovered item's runs the other way.
      const QColor top = chosen ? skyBlue() : inactiveCaptionTextColour();
      const QColor bottom = chosen ? inactiveCaptionTextColour() : skyBlue();
      gradient.setColorAt(0, top);
      gradient.setColorAt(1, bottom);
      painter.fillRect(area, gradient);
      painter.setPen(frameColour());
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    const QString caption =
        fontMetrics().elidedText(m_items[i], Qt::ElideRight, area.width() - 2);
    if (highlighted) {
      // The shadow is drawn one pixel down and right, before the black text, so the text covers
      // it.
      painter.setPen(shadowColour());
      painter.drawText(area.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, caption);
      if (m_overstrike) painter.drawText(area.translated(2, 1), Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
    if (m_overstrike) painter.drawText(area.translated(1, 0), Qt::AlignCenter | Qt::TextSingleLine, caption);
  }
}

void GradientMenuBar::mouseMoveEvent(QMouseEvent* event) {
  const int item = itemAt(event->position().toPoint());
  if (item != m_hovered) {
    m_hovered = item;
    update();
  }
}

void GradientMenuBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_chosen = itemAt(event->position().toPoint());
  update();
}

void GradientMenuBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // m_chosen is cleared before choosing so the repaint shows nothing pressed. The item is chosen
  // only when the release lands on the item pressed, so dragging off cancels the choice.
  const int pressed = m_chosen;
  m_chosen = -1;
  update();
  if (pressed >= 0 && pressed == itemAt(event->position().toPoint())) choose(pressed);
}

void GradientMenuBar::leaveEvent(QEvent*) {
  m_hovered = -1;
  update();
}

// Keyboard mode is the focus held with an item selected; focusOutEvent clears m_chosen, which ends
// it.
bool GradientMenuBar::isKeyboardMode() const { return hasFocus() && m_chosen >= 0; }

void GradientMenuBar::enterKeyboardMode() {
  if (m_items.isEmpty()) return;
  QWidget* focused = QApplication::focusWidget();
  // Remembers where to return; entering while already focused keeps the earlier control.
  if (focused != this) m_previousFocus = focused;
  m_chosen = 0;
  setFocus(Qt::ShortcutFocusReason);
  update();
}

void GradientMenuBar::leaveKeyboardMode() {
  m_chosen = -1;
  update();
  // Focus is moved only if the bar has it. The earlier control must still be visible and enabled,
  // otherwise the bar simply drops the focus.
  if (!hasFocus()) return;
  if (m_previousFocus && m_previousFocus->isVisible() && m_previousFocus->isEnabled()) {
    m_previousFocus->setFocus(Qt::OtherFocusReason);
  } else {
    clearFocus();
  }
}

// Alt pressed and released alone, or F10, selects the first item; the same
// keys again leave the menu. Watched for the whole window, since the keys go
// to whichever control has the focus.
bool GradientMenuBar::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress) {
    // A mouse press between Alt down and Alt up means the Alt is no longer a lone press.
    m_altAlone = false;
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  // Keys in other top-level windows are left alone.
  if (target == nullptr || target->window() != window()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) {
    if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
      m_altAlone = true;
      return false;
    }
    // Any other key while Alt is held, such as Alt+F, makes a combination rather than a lone Alt.
    m_altAlone = false;
    // Only the keypad flag may accompany F10; Shift+F10 and the like pass through.
    if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (isKeyboardMode()) {
        leaveKeyboardMode();
      } else {
        enterKeyboardMode();
      }
      // Consumed, so the focused control never sees the F10.
      return true;
    }
    return false;
  }
  // The release toggles only when no other key or click came between Alt down and Alt up.
  if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
    m_altAlone = false;
    if (isKeyboardMode()) {
      leaveKeyboardMode();
    } else {
      enterKeyboardMode();
    }
    return true;
  }
  return false;
}

void GradientMenuBar::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(m_items.size());
  switch (event->key()) {
    case Qt::Key_Left:
      // std::max sends Left from no selection to the last item. With 4 items, both -1 and 0 give
      // (0 + 3) % 4 = 3.
      m_chosen = (std::max(m_chosen, 0) + count - 1) % count;
      break;
    case Qt::Key_Right:
      m_chosen = (m_chosen + 1) % count;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (m_chosen >= 0) {
        // The index is saved and keyboard mode left first, so the focus is back on the earlier
        // control before onChoose runs.
        const int item = m_chosen;
        leaveKeyboardMode();
        choose(item);
      }
      return;
    case Qt::Key_Escape:
      leaveKeyboardMode();
      return;
    default:
      // Other keys do nothing while an item is selected.
      return;
  }
  update();
}

void GradientMenuBar::focusOutEvent(QFocusEvent* event) {
  // Losing the focus in any way, such as a click elsewhere, ends keyboard mode.
  m_chosen = -1;
  update();
  QWidget::focusOutEvent(event);
}

void GradientMenuBar::choose(int index) {
  // Without a handler, the choice is dropped.
  if (onChoose) onChoose(index);
}

}  // namespace gaspipe
