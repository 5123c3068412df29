#pragma once

#include "hydraulic/StandardDiameterSelector.h"

namespace gaspipe {

// The steel series: the nearest larger standard diameter, 16 to 1200 mm.
class TClassMultiElement_2F94688 : public StandardDiameterSelector {
public:
  TClassMultiElement_2F94688();
};

}  // namespace gaspipe
