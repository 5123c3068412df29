#pragma once

#include <functional>

namespace gaspipe {

// A repeating timer on the GUI thread. The window drives it with a QTimer; the
// tests and the command line call tick() themselves, so a blink or a report
// run is stepped without waiting.
class TickTimer {
public:
  explicit TickTimer(int intervalMs) : m_intervalMs(intervalMs) {}

  int intervalMs() const { return m_intervalMs; }
  bool isRunning() const { return m_running; }
  void start();
  void stop();
  // One period has passed: runs onTick while the timer is running.
  void tick();

  std::function<void()> onTick;
  // For the driver: the timer was started or stopped.
  std::function<void(bool running)> onRunningChanged;

private:
  int m_intervalMs;
  bool m_running = false;
};

}  // namespace gaspipe
