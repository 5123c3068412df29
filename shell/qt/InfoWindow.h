#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "shell/InfoWindowModel.h"
#include "ui/ControlLayout.h"
#include "shell/qt/PreviousWindow.h"

namespace gaspipe {

// The help or the licence window: a sizable window whose whole client area is
// a read-only, selectable, wrapping text box with a vertical scroll bar, cream
// with navy text. Closing it only hides it.
class InfoWindow : public QWidget {
  Q_OBJECT

public:
  // window: its name, place on the screen and the text box inside.
  InfoWindow(InfoWindowModel& model, const layout::Control& window, QWidget* parent);
  QPlainTextEdit& textBox() { return *m_text; }
  // Shows the window in front with the focus, remembering the window that
  // had it.
  void showInFront() { m_previous.showInFront(*this); }

protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes the window, as the close box does.
  void keyPressEvent(QKeyEvent* event) override;

private:
  InfoWindowModel& m_model;
  QPlainTextEdit* m_text;
  PreviousWindow m_previous;
};

}  // namespace gaspipe
