#pragma once

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::netedit {

// The inner diameter a sizing chose, as «Диаметр, мм» and a saved network
// keep it: to a ten-thousandth of a millimetre, so that a catalogue pipe's
// outer diameter less twice its wall reads as its own short figure (21.2 for
// 26.8×2.8, not 21.200000000000003) and is still that catalogue pipe.
double keptDiameter(double innerMm);

// A sized network with each section's chosen pipe as its diameter, ready to
// be checked; sections the sizing found no pipe for keep theirs.
void takeSizedDiameters(network::Network& network, const network::NetworkResult& sized);

}  // namespace gaspipe::netedit
