/*
 * Checks what setUpToolTips installs on the application. That is a 500 ms wake-up delay, the hint
 * font applied when the first hint is asked for, hints that hide after about five seconds, and
 * requests passed on to the parent when a widget has no hint. initTestCase installs it once, so
 * all tests share its state, and the font test needs to run before any other hint request.
 */
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/ToolTipTiming.h"

using gaspipe::ToolTipTiming;

class ToolTipTimingTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void hintsShouldWakeAfterHalfASecond();
  void hintsShouldUseTheHintFont();
  void hintShouldShowAndHideAfterFiveSeconds();
  void widgetWithoutHintShouldLeaveTheRequestToItsParent();
};

void ToolTipTimingTest::initTestCase() { gaspipe::setUpToolTips(*qApp); }

void ToolTipTimingTest::hintsShouldWakeAfterHalfASecond() {
  QPushButton button("Calculate");
  // The delay is read through the button's own style, as Qt asks it when a hint is due.
  QCOMPARE(button.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &button), 500);
}

// The hint font is taken when the first hint is asked for, not at start.
void ToolTipTimingTest::hintsShouldUseTheHintFont() {
  QVERIFY(QToolTip::font().families() != gaspipe::toolTipFont().families());
  QPushButton button("Calculate");
  button.setToolTip("hint");
  // The button is never shown, so the local position also serves as the global one.
  QHelpEvent request(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(&button, &request);
  QCOMPARE(QToolTip::font().families(), gaspipe::toolTipFont().families());
  QCOMPARE(QToolTip::font().pointSizeF(), 8.0);
  // The hint is hidden so later tests start with no hint on screen.
  QToolTip::hideText();
}

void ToolTipTimingTest::hintShouldShowAndHideAfterFiveSeconds() {
  QPushButton button("Calculate");
  button.setToolTip(QString::fromUtf8("Выполнить расчет"));
  button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&button));

  QHelpEvent request(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&button, &request);

  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QString::fromUtf8("Выполнить расчет"));
  // 7000 ms leaves room over the five seconds before the hint must be gone.
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 7000);
}

void ToolTipTimingTest::widgetWithoutHintShouldLeaveTheRequestToItsParent() {
  QWidget page;
  page.setToolTip("page hint");
  auto* child = new QWidget(&page);
  child->resize(50, 50);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  // Any hint left from earlier tests is cleared first, so the one seen below comes from this
  // request.
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());

  QHelpEvent request(QEvent::ToolTip, QPoint(5, 5), child->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(child, &request);

  QTRY_VERIFY(QToolTip::isVisible());
  // The child has no hint of its own, so the text shown is the page's.
  QCOMPARE(QToolTip::text(), QString("page hint"));
  QToolTip::hideText();
}

QTEST_MAIN(ToolTipTimingTest)
#include "ToolTipTimingTest.moc"
