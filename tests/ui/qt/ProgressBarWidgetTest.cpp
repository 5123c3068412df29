/*
 * Checks that a ProgressBarWidget over a ProgressBar model with maximum 28 fills floor(width *
 * position / 28) pixels from the left with a gradient and paints the rest white. Each data row
 * sets the model's progress, grabs the widget into an image, then samples the gradient ends, its
 * top and bottom rows, and the white remainder.
 */
#include <QImage>
#include <QTest>

#include "ui/ProgressBar.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/ProgressBarWidget.h"

using gaspipe::ProgressBar;
using gaspipe::ProgressBarWidget;
using gaspipe::Value;

namespace {

// Gradient ends are blended over a pixel, so colours are compared loosely.
bool near(const QColor& a, const QColor& b, int tolerance) {
  // Only red, green and blue are compared; alpha is ignored.
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class ProgressBarWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void shouldPaintWhiteThenTheGradientPart_data();
  void shouldPaintWhiteThenTheGradientPart();
};

void ProgressBarWidgetTest::shouldPaintWhiteThenTheGradientPart_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("expectedFilled");

  QTest::newRow("empty") << 0 << 0;
  QTest::newRow("one step is cut down") << 1 << 13;     // 390 / 28 = 13.9
  QTest::newRow("half") << 14 << 195;
  QTest::newRow("one short of full") << 27 << 376;     // 10530 / 28 = 376.07
  QTest::newRow("full") << 28 << 390;
  // Positions past the maximum are clamped, so the bar stays at the full 390 pixels.
  QTest::newRow("past the maximum") << 40 << 390;
}

void ProgressBarWidgetTest::shouldPaintWhiteThenTheGradientPart() {
  QFETCH(int, position);
  QFETCH(int, expectedFilled);
  ProgressBar model(28);
  ProgressBarWidget widget(model);
  widget.resize(390, 20);

  model.setProgress(Value::integer(position));
  const QImage image = widget.grab().toImage();

  QCOMPARE(widget.filledWidth(), expectedFilled);
  const int y = 10;
  if (expectedFilled > 0) {
    QVERIFY2(near(image.pixelColor(0, y), gaspipe::inactiveCaptionTextColour(), 16), "left end of the part");
    QVERIFY2(near(image.pixelColor(expectedFilled - 1, y), gaspipe::resultFieldColour(), 16), "right end");
    // The gradient runs only left to right, so any column has the same colour at its top and
    // bottom rows.
    QCOMPARE(image.pixelColor(expectedFilled / 2, 0), image.pixelColor(expectedFilled / 2, 19));
  }
  // Sampling every 7th pixel is enough to catch gradient paint leaking into the white part.
  for (int x = expectedFilled; x < 390; x += 7) QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
  // The bottom-right corner is white exactly when the bar is short of full.
  QCOMPARE(image.pixelColor(389, 19) == QColor(Qt::white), expectedFilled < 390);
}

QTEST_MAIN(ProgressBarWidgetTest)
#include "ProgressBarWidgetTest.moc"
