#pragma once

#include "FakePlatform.h"
#include "pipeflow/SectionState.h"

namespace gaspipe::test {

// One page on a fresh section over the fake platform, with its view as a
// window of its own.
template <typename Page, typename View>
struct PageWorld : FakePlatform {
  SectionState state;
  Page page{state, services};
  View view{page, nullptr};
};

}  // namespace gaspipe::test
