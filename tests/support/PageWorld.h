#pragma once

#include "FakePlatform.h"
#include "engine/SharedValues.h"

namespace gaspipe::test {

// One page on a fresh table of shared values over the fake platform, with its
// view as a window of its own.
template <typename Page, typename View>
struct PageWorld : FakePlatform {
  SharedValues globals;
  Page page{globals, services};
  View view{page, nullptr};
};

}  // namespace gaspipe::test
