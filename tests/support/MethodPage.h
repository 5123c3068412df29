#pragma once

#include "FakePlatform.h"
#include "engine/SharedValues.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/FlowSettings.h"

namespace gaspipe::test {

// A page over the fake platform on a fresh table of shared values, whose
// calculation settings the test holds: the friction method, and the trail
// when it is switched on.
template <typename Page>
struct MethodPage : FakePlatform {
  explicit MethodPage(FrictionMethod method, bool trailOn = false) : settings{method, trailOn ? &trail : nullptr} {}

  CalculationTrail trail;
  FlowSettings settings;
  SharedValues globals;
  Page page{globals, services, &settings};
};

}  // namespace gaspipe::test
