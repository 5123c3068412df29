#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe {

// The system's steady clock, which no change of the date or time zone moves.
class SystemSteadyClock : public SteadyClock {
public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
};

}  // namespace gaspipe
