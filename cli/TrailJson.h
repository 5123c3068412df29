#pragma once

#include <string>
#include <vector>

#include "pipeflow/CalculationTrail.h"

namespace gaspipe::cli {

// Appends the trail as a JSON array, one object per step in the order the
// steps ran, the hydraulic page's calculation first. Each names its page and
// kind; numbers are JSON numbers with 17 significant digits.
void appendTrailJson(std::string& out, const std::vector<TrailCalculation>& trail);

}  // namespace gaspipe::cli
