#pragma once

#include "FakePlatform.h"
#include "pipeflow/CalculationSettings.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/SectionState.h"

namespace gaspipe::test {

// A page over the fake platform on a fresh section, whose calculation
// settings the test holds: the friction method, and the trail when it is
// switched on.
template <typename Page>
struct MethodPage : FakePlatform {
  explicit MethodPage(FrictionMethod method, bool trailOn = false) : settings{method, trailOn ? &trail : nullptr} {}

  CalculationTrail trail;
  CalculationSettings settings;
  SectionState state;
  Page page{state, services, &settings};
};

}  // namespace gaspipe::test
