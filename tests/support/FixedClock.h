#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe {

// A clock that always tells the same date, so a report is reproducible.
class FixedClock : public Clock {
public:
  explicit FixedClock(LocalDate date) : m_date(date) {}

  LocalDate today() override { return m_date; }

private:
  LocalDate m_date;
};

}  // namespace gaspipe
