/*
 * Places a window by its outer rectangle. The filter object has the window as parent and first
 * gives the client area the whole outer size. On the first show, move or resize after the window
 * manager has framed the window, it shrinks the client by the frame and moves the window back to
 * the outer corner.
 */
#include "shell/qt/OuterGeometry.h"

#include <QEvent>

namespace gaspipe {

OuterGeometry::OuterGeometry(QWidget& window, const QRect& outer, Sizing sizing)
    : QObject(&window), m_window(window), m_outer(outer), m_sizing(sizing) {
  m_window.move(outer.topLeft());
  setClientSize(outer.size());
  m_window.installEventFilter(this);
}

void OuterGeometry::apply(QWidget& window, const QRect& outer, Sizing sizing) {
  new OuterGeometry(window, outer, sizing);
}

void OuterGeometry::setClientSize(const QSize& size) {
  if (m_sizing == Sizing::Fixed) {
    // Fixed pins both the minimum and the maximum size, so the user cannot resize. Free only sets
    // the current size.
    m_window.setFixedSize(size);
  } else {
    m_window.resize(size);
  }
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && !m_fitted &&
      (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    const QSize margins = frame.size() - client.size();
    // While unframed, frame and client match and the margins are zero. Example: outer 640x480
    // framed to 648x507 gives margins 8x27 and a client of 632x453.
    if (!margins.isEmpty()) {
      // Fitted once: afterwards the user's own sizing of a free window stays.
      m_fitted = true;
      setClientSize(m_outer.size() - margins);
      // Moving again after the resize keeps the frame's top-left at the outer corner.
      m_window.move(m_outer.topLeft());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace gaspipe
