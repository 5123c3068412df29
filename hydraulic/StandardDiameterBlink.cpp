/*
 * Each tick counts down the budget of 11 and flips the counter; the field is enabled when the
 * counter is 1. The ticks run 1, 0, 1 … so the eleventh leaves the field enabled.
 */
#include "hydraulic/StandardDiameterBlink.h"

namespace gaspipe {

StandardDiameterBlink::StandardDiameterBlink(TextField& field) : m_field(field) {
  m_timer.onTick = [this] { tick(); };
  reset();
}

void StandardDiameterBlink::reset() {
  m_timer.stop();
  m_budget = 0;
  m_counter = 0;
}

void StandardDiameterBlink::startBlink() {
  m_budget = kTicksPerBlink;
  // A blink that is already running is put back to its resting state, enabled with counter 0.
  if (m_counter != 0 || !m_field.isEnabled()) {
    m_counter = 0;
    m_field.setEnabled(true);
  }
  if (!m_timer.isRunning()) m_timer.start();
}

void StandardDiameterBlink::tick() {
  --m_budget;
  m_counter = 1 - m_counter;
  m_field.setEnabled(m_counter == 1);
  if (m_budget <= 0) {
    m_timer.stop();
    m_counter = 0;
  }
}

}  // namespace gaspipe
