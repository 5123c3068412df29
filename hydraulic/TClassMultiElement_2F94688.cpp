#include "hydraulic/TClassMultiElement_2F94688.h"

namespace gaspipe {

namespace {

std::vector<StandardDiameterSelector::Row> steelRows() {
  std::vector<StandardDiameterSelector::Row> rows;
  for (const char* size : {"16", "25", "32", "40", "50", "65", "80", "100", "125", "150", "200", "250", "300", "350",
                           "414", "518", "616", "704", "802", "1000", "1200"}) {
    rows.push_back({size, size});
  }
  return rows;
}

}  // namespace

// Beyond 1200 mm the user is told that no such pipe exists, as for
// polyethylene; a failed diameter step has already shown its own box.
TClassMultiElement_2F94688::TClassMultiElement_2F94688()
    : StandardDiameterSelector(steelRows(), OverflowReport::ComputedDiameterOnly) {}

}  // namespace gaspipe
