#pragma once

#include <chrono>

#include "ui/PlatformServices.h"

namespace gaspipe::test {

// A steady clock that stands still until the test moves it on.
class ManualSteadyClock : public SteadyClock {
public:
  std::chrono::steady_clock::time_point now() override { return m_now; }
  void advance(std::chrono::steady_clock::duration step) { m_now += step; }

private:
  std::chrono::steady_clock::time_point m_now{};
};

}  // namespace gaspipe::test
