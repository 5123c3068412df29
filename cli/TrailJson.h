#pragma once

#include <vector>

#include "json/JsonStream.h"
#include "pipeflow/CalculationTrail.h"

namespace gaspipe::cli {

// The trail as a JSON array, one object per step in the order the steps ran,
// the hydraulic page's calculation first. Each names its page and kind;
// numbers are JSON numbers with 17 significant digits.
json::Json trailJson(const std::vector<TrailCalculation>& trail);

}  // namespace gaspipe::cli
