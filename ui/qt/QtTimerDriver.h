#pragma once

#include <QObject>
#include <QTimer>

#include "ui/TickTimer.h"

namespace gaspipe {

// Runs a tick timer in the window: a QTimer with the timer's interval starts
// and stops with it and ticks it on every timeout. The timer must outlive the
// driver.
class QtTimerDriver : public QObject {
  Q_OBJECT

public:
  explicit QtTimerDriver(TickTimer& timer, QObject* parent = nullptr);
  ~QtTimerDriver() override;

  const QTimer& qtTimer() const { return m_qtTimer; }

private:
  void follow(bool running);

  TickTimer& m_timer;
  QTimer m_qtTimer;
};

}  // namespace gaspipe
