#pragma once

#include <vector>

#include "hydraulic/StandardDiameterSelector.h"
#include "pipeflow/PipeCatalogue.h"

namespace gaspipe {

// The standard inner diameters of a pipe material, as rows for the selector.
struct StandardSeries {
  std::vector<StandardDiameterSelector::Row> rows;
  StandardDiameterSelector::OverflowReport overflowReport;
};

// Steel: the nearest larger standard diameter, 16 to 1200 mm. Beyond 1200 mm
// the user is told that no such pipe exists; a failed diameter step has
// already shown its own box.
const StandardSeries& steelSeries();
// The pipes of the material in the program's catalogue, by inner diameter:
// the smallest whose inner diameter is not below the design diameter; the
// overflow reported as by the material's standard series.
const StandardSeries& catalogueSeries(flow::PipeMaterial material);
// Polyethylene: the nearest smaller standard diameter, 20 to 400 mm; each
// band ends 0.1 mm before the next size.
const StandardSeries& polyethyleneSeries();

}  // namespace gaspipe
