#pragma once

#include "hydraulic/StandardDiameterSelector.h"

namespace gaspipe {

// The polyethylene series: the nearest smaller standard diameter, 20 to
// 400 mm; each band ends 0.1 mm before the next size.
class TClassMultiElement_2F9E648 : public StandardDiameterSelector {
public:
  TClassMultiElement_2F9E648();
};

}  // namespace gaspipe
