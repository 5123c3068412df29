/*
 * Remembers, by a guarded pointer, the window active before a child is shown, and reactivates it
 * on request.
 */
#include "shell/qt/PreviousWindow.h"

#include <QApplication>

namespace gaspipe {

void PreviousWindow::showInFront(QWidget& window) {
  QWidget* active = QApplication::activeWindow();
  // Skipping the child itself keeps a repeated call from remembering the child as its own
  // predecessor.
  if (active != &window) m_previous = active;
  window.show();
  window.raise();
  window.activateWindow();
}

void PreviousWindow::activate() const {
  if (m_previous) m_previous->activateWindow();
}

}  // namespace gaspipe
