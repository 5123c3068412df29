#pragma once

#include "hydraulic/HydraulicPage.h"
#include "ui/ControlBinding.h"

namespace gaspipe {

// The hydraulic page's controls bound to its models: the input group's, then
// the result group's, and the timer that blinks the standard diameter. The
// page must outlive what is bound to it.
PageBindings hydraulicBindings(HydraulicPage& page);

}  // namespace gaspipe
