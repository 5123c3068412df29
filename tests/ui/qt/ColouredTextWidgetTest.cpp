/*
 * Shows a Qt text widget that mirrors a coloured text field model. The widget is built from the
 * model and then follows it as lines are pushed and as the model is enabled or disabled. The tests
 * check the document's blocks and their colours, what a field-height viewport actually draws, and
 * the scroll bar policies.
 */
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/ColouredTextField.h"
#include "ui/qt/ColouredTextWidget.h"

using gaspipe::ColouredTextField;
using gaspipe::ColouredTextWidget;
using gaspipe::Value;

namespace {

// Gives the foreground colour of a block's first fragment, which is enough because every line here
// is drawn in one colour.
QColor colourOfBlock(const QTextBlock& block) { return block.begin().fragment().charFormat().foreground().color(); }

}  // namespace

class ColouredTextWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void shouldShowTheLinesOfTheModelInTheirColours();
  void shouldShowOnlyTheFirstLineAtFieldHeight();
  void shouldGreyTheTextWhileDisabled();
};

void ColouredTextWidgetTest::shouldShowTheLinesOfTheModelInTheirColours() {
  ColouredTextField model;
  ColouredTextWidget widget(model);
  // A fresh model already holds one line, "0".
  QCOMPARE(widget.toPlainText(), QString("0"));

  // The highlighted value takes a red line on top, with one black line still below it.
  model.highlightedDisplay(Value::real(17.98), gaspipe::kRed);

  QCOMPARE(widget.document()->blockCount(), 2);
  QCOMPARE(widget.document()->firstBlock().text(), QString("17.98"));
  QCOMPARE(colourOfBlock(widget.document()->firstBlock()), QColor(Qt::red));
  QCOMPARE(colourOfBlock(widget.document()->lastBlock()), QColor(Qt::black));

  model.pushValue(Value::real(2.5));

  // A pushed value goes on top in black, and the earlier lines move down below it.
  QCOMPARE(widget.toPlainText(), QString("2.5\n17.98\n17.98"));
  QCOMPARE(colourOfBlock(widget.document()->firstBlock()), QColor(Qt::black));
  QVERIFY(widget.isReadOnly());
}

void ColouredTextWidgetTest::shouldShowOnlyTheFirstLineAtFieldHeight() {
  ColouredTextField model;
  model.highlightedDisplay(Value::real(17.98), gaspipe::kRed);
  model.pushValue(Value::real(12.5));  // black on top of the red line
  ColouredTextWidget widget(model);
  // At a height of 20 px only one line is meant to fit.
  widget.resize(140, 20);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));

  QTextCursor cursor(widget.document());
  cursor.movePosition(QTextCursor::NextBlock);
  // A second block whose top is at or below the viewport's height lies outside the visible area.
  QVERIFY2(widget.cursorRect(cursor).top() >= widget.viewport()->height(), "the second line is in view");

  const QImage image = widget.viewport()->grab().toImage();
  int inkOfFirstLine = 0;
  int inkOfSecondLine = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // A pixel counts as first-line ink when all channels are dark (black text), and as
      // second-line ink when it is strongly red with weak green and blue.
      if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100) ++inkOfFirstLine;
      if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) ++inkOfSecondLine;
    }
  }
  QVERIFY2(inkOfFirstLine > 0, "the first line is not drawn");
  // No red pixels means the red line below was not drawn even partly.
  QCOMPARE(inkOfSecondLine, 0);
  QCOMPARE(widget.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(widget.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void ColouredTextWidgetTest::shouldGreyTheTextWhileDisabled() {
  ColouredTextField model;
  model.highlightedDisplay(Value::real(17.98), gaspipe::kRed);
  ColouredTextWidget widget(model);

  model.setEnabled(false);

  QVERIFY(!widget.isEnabled());
  // While disabled, the line takes the palette's disabled text colour instead of its own red.
  QCOMPARE(colourOfBlock(widget.document()->firstBlock()), widget.palette().color(QPalette::Disabled, QPalette::Text));

  model.setEnabled(true);

  // Re-enabling brings back the model's own colour, so that colour must be kept while the line is
  // greyed.
  QCOMPARE(colourOfBlock(widget.document()->firstBlock()), QColor(Qt::red));
}

QTEST_MAIN(ColouredTextWidgetTest)
#include "ColouredTextWidgetTest.moc"
