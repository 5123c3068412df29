#pragma once

#include <variant>

#include "network/NetworkError.h"
#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::network {

// Checks the network's settings (sections to calculate, the category's
// pressures) and connections, and sizes or checks it. trail keeps each
// section's steps.
std::variant<NetworkResult, NetworkError> runNetwork(const Network& network, NetworkMode mode,
                                                     const flow::PipeCatalogue& catalogue, bool trail);

}  // namespace gaspipe::network
