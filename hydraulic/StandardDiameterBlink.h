#pragma once

#include "ui/TextField.h"
#include "ui/TickTimer.h"

namespace gaspipe {

// The blink of the standard-diameter field after a calculation: eleven ticks
// of 250 ms that enable and disable the field in turn, ending enabled.
class StandardDiameterBlink {
public:
  static constexpr int kIntervalMs = 250;
  static constexpr int kTicksPerBlink = 11;

  explicit StandardDiameterBlink(TextField& field);
  StandardDiameterBlink(const StandardDiameterBlink&) = delete;
  StandardDiameterBlink& operator=(const StandardDiameterBlink&) = delete;

  // Starts a blink. One that arrives while a blink runs starts the count
  // again from the field's resting state, so every blink ends enabled.
  void startBlink();
  // Stopped, no blink pending; the field is reset by its owner.
  void reset();

  TickTimer& timer() { return m_timer; }
  int counter() const { return m_counter; }

private:
  void tick();

  TextField& m_field;
  TickTimer m_timer{kIntervalMs};
  int m_budget;
  int m_counter;
};

}  // namespace gaspipe
