#include "shell/qt/SplashWindow.h"

#include <QFontMetrics>
#include <QBitmap>
#include <QPainter>
#include <QRegion>

#include "shell/MainWindowLayout.h"
#include "shell/qt/OuterGeometry.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/WindowCompositing.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

namespace {

QFont arial(int pointSize) {
  QFont font;
  // Liberation Sans and Arimo keep Arial's widths.
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize);
  return font;
}

}  // namespace

SplashWindow::SplashWindow(SplashModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_model(model),
      m_driver(model.timer()),
      m_lineFont(arial(18)),
      m_picture(kPaintBox.size(), QImage::Format_RGB32),
      m_composited(desktopComposesWindows()) {
  setObjectName(fromUtf8(layout::mainwindow::kSplashWindow.id));
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (m_composited) {
    setAttribute(Qt::WA_TranslucentBackground);
  } else {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  m_picture.fill(Qt::black);
  followPicture();
  OuterGeometry::apply(*this, rectOf(layout::mainwindow::kSplashWindow), OuterGeometry::Sizing::Fixed);
  m_model.setCanvas(this);
  m_model.onHide = [this] { hide(); };
}

SplashWindow::~SplashWindow() {
  m_model.setCanvas(nullptr);
  m_model.onHide = nullptr;
}

int SplashWindow::lineWidth(const Text& line) {
  return QFontMetrics(m_lineFont).horizontalAdvance(fromText(line));
}

void SplashWindow::clear() { m_picture.fill(Qt::black); }

void SplashWindow::drawLetter(const Text& letter, int sizePt, int left, int top) {
  drawText(fromText(letter), arial(sizePt), left, top);
}

void SplashWindow::drawLine(const Text& line, int left, int top) {
  drawText(fromText(line), m_lineFont, left, top);
}

void SplashWindow::drawText(const QString& text, const QFont& font, int left, int top) {
  if (text.isEmpty()) return;
  QPainter painter(&m_picture);
  painter.setFont(font);
  painter.setPen(navy());
  // Positions name the top of the text; Qt draws on the baseline.
  painter.drawText(left, top + QFontMetrics(font).ascent(), text);
}

void SplashWindow::copyToScreen() {
  followPicture();
  update();
}

void SplashWindow::followPicture() {
  // The bitmap of the black pixels has the other pixels set.
  const QImage black = m_picture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor);
  m_visible = QRegion(QBitmap::fromImage(black)).translated(kPaintBox.topLeft()) & rect();
  if (m_composited) return;
  // An empty mask would mean no mask, the whole black window; a pixel outside
  // the window shows nothing instead.
  setMask(m_visible.isEmpty() ? QRegion(-1, -1, 1, 1) : m_visible);
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_composited) {
    // Black stays fully transparent, the rest fully opaque.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setClipRegion(m_visible);
  } else {
    painter.fillRect(rect(), Qt::black);
  }
  painter.drawImage(kPaintBox.topLeft(), m_picture);
}

}  // namespace gaspipe
