/*
 * Tracks the running state, reports only real start and stop transitions, and forwards ticks only
 * while running.
 */
#include "ui/TickTimer.h"

namespace gaspipe {

void TickTimer::start() {
  if (m_running) return;
  m_running = true;
  if (onRunningChanged) onRunningChanged(true);
}

void TickTimer::stop() {
  if (!m_running) return;
  m_running = false;
  if (onRunningChanged) onRunningChanged(false);
}

void TickTimer::tick() {
  if (m_running && onTick) onTick();
}

}  // namespace gaspipe
