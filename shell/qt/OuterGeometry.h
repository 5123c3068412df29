#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>

namespace gaspipe {

// Places a top-level window by its outer rectangle, frame included. The frame
// is known only once the window manager has framed the window, so the client
// size is set to the outer size first and shrunk by the frame when it shows.
class OuterGeometry : public QObject {
  Q_OBJECT

public:
  enum class Sizing { Fixed, Free };

  // Owned by the window.
  static void apply(QWidget& window, const QRect& outer, Sizing sizing);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  OuterGeometry(QWidget& window, const QRect& outer, Sizing sizing);
  void setClientSize(const QSize& size);

  QWidget& m_window;
  QRect m_outer;
  Sizing m_sizing;
  bool m_fitted = false;
};

}  // namespace gaspipe
