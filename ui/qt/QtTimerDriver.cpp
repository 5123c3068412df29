#include "ui/qt/QtTimerDriver.h"

namespace gaspipe {

QtTimerDriver::QtTimerDriver(TickTimer& timer, QObject* parent) : QObject(parent), m_timer(timer) {
  // Intervals of a millisecond ask for the finest timer the system has.
  m_qtTimer.setTimerType(Qt::PreciseTimer);
  m_qtTimer.setInterval(m_timer.intervalMs());
  connect(&m_qtTimer, &QTimer::timeout, this, [this] { m_timer.tick(); });
  m_timer.onRunningChanged = [this](bool running) { follow(running); };
  follow(m_timer.isRunning());
}

QtTimerDriver::~QtTimerDriver() { m_timer.onRunningChanged = nullptr; }

void QtTimerDriver::follow(bool running) {
  if (running)
    m_qtTimer.start();
  else
    m_qtTimer.stop();
}

}  // namespace gaspipe
