#pragma once

#include "ui/ControlBinding.h"
#include "velocity/VelocityPage.h"

namespace gaspipe {

// The velocity page's controls bound to its models: the input group's, then
// the result group's with the print button and the report's progress bar,
// and the timer of the report run. The help box shows a fixed text and is no
// part of it. The page must outlive what is bound to it.
PageBindings velocityBindings(VelocityPage& page);

}  // namespace gaspipe
