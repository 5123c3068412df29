#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "shell/MainWindowLayout.h"
#include "shell/SplashCanvas.h"
#include "shell/SplashModel.h"
#include "ui/qt/QtTimerDriver.h"

namespace gaspipe {

// The splash window: frameless, and see-through wherever its picture is black,
// so only the navy title floats on the desktop. The picture is drawn on black,
// the key colour. On a desktop that composes windows the window is
// translucent and paints only the other pixels; elsewhere it is shaped to
// them after every copy to the screen.
class SplashWindow : public QWidget, public SplashCanvas {
  Q_OBJECT

public:
  static constexpr QRect kPaintBox{layout::mainwindow::kSplashPaintBox.left, layout::mainwindow::kSplashPaintBox.top,
                                    layout::mainwindow::kSplashPaintBox.width,
                                    layout::mainwindow::kSplashPaintBox.height};

  SplashWindow(SplashModel& model, QWidget* parent);
  ~SplashWindow() override;

  const QImage& picture() const { return m_picture; }
  const QtTimerDriver& timerDriver() const { return m_driver; }

  int lineWidth(const Text& line) override;
  void clear() override;
  void drawLetter(const Text& letter, int sizePt, int left, int top) override;
  void drawLine(const Text& line, int left, int top) override;
  void copyToScreen() override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  static QColor navy() { return QColor(0, 0, 128); }
  void drawText(const QString& text, const QFont& font, int left, int top);
  // Shapes the window to the picture's pixels that are not black.
  void followPicture();

  SplashModel& m_model;
  QtTimerDriver m_driver;
  QFont m_lineFont;
  QImage m_picture;
  bool m_composited;
  QRegion m_visible;
};

}  // namespace gaspipe
