/*
 * Rounds sized inner diameters and writes them into a network's sections, matched by index.
 */
#include "netedit/SizedDiameters.h"

#include <cmath>

namespace gaspipe::netedit {

// For example, 21.200000000000003 × 1e4 rounds to 212000, which gives back 21.2.
double keptDiameter(double innerMm) { return std::round(innerMm * 1e4) / 1e4; }

void takeSizedDiameters(network::Network& network, const network::NetworkResult& sized) {
  // Walks only as many sections as both lists hold. A diameter that is not finite, or is not
  // positive, leaves the section's own diameter.
  for (std::size_t s = 0; s < network.sections.size() && s < sized.sections.size(); ++s) {
    const double diameter = sized.sections[s].diameter;
    if (std::isfinite(diameter) && diameter > 0.0) network.sections[s].diameter = keptDiameter(diameter);
  }
}

}  // namespace gaspipe::netedit
