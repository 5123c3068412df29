#pragma once

#include <QPointer>
#include <QWidget>

namespace gaspipe {

// Shows a child window in front and remembers the window that was active
// before, so closing the child gives the focus back to it.
class PreviousWindow {
public:
  void showInFront(QWidget& window);
  void activate() const;

private:
  QPointer<QWidget> m_previous;
};

}  // namespace gaspipe
