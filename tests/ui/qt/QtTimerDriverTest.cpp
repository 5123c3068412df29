/*
 * Checks that QtTimerDriver keeps a QTimer running exactly while its TickTimer runs, with the same
 * interval, and feeds the QTimer's timeouts back as ticks. The event loop run inside QTRY_VERIFY
 * delivers the one-millisecond ticks.
 */
#include <QTest>

#include "ui/TickTimer.h"
#include "ui/qt/QtTimerDriver.h"

using gaspipe::QtTimerDriver;
using gaspipe::TickTimer;

class QtTimerDriverTest : public QObject {
  Q_OBJECT

private slots:
  void shouldRunTheQtTimerWhileTheTickTimerRuns();
  void shouldTickUntilTheTimerStopsItself();
  void shouldPickUpATimerAlreadyRunning();
};

void QtTimerDriverTest::shouldRunTheQtTimerWhileTheTickTimerRuns() {
  TickTimer timer(250);
  QtTimerDriver driver(timer);
  QVERIFY(!driver.qtTimer().isActive());

  timer.start();
  QVERIFY(driver.qtTimer().isActive());
  QCOMPARE(driver.qtTimer().interval(), 250);

  timer.stop();
  QVERIFY(!driver.qtTimer().isActive());
}

void QtTimerDriverTest::shouldTickUntilTheTimerStopsItself() {
  TickTimer timer(1);
  int ticks = 0;
  timer.onTick = [&] {
    // Stopping from inside onTick must also stop the QTimer, or more than 30 ticks would arrive.
    if (++ticks == 30) timer.stop();
  };
  QtTimerDriver driver(timer);

  timer.start();

  QTRY_VERIFY(!timer.isRunning());
  QCOMPARE(ticks, 30);
  QVERIFY(!driver.qtTimer().isActive());
}

void QtTimerDriverTest::shouldPickUpATimerAlreadyRunning() {
  TickTimer timer(1);
  timer.start();

  // The driver is made after the timer has started and must start its QTimer at once.
  QtTimerDriver driver(timer);

  QVERIFY(driver.qtTimer().isActive());
}

QTEST_GUILESS_MAIN(QtTimerDriverTest)
#include "QtTimerDriverTest.moc"
