#pragma once

#include <variant>

#include "network/NetworkError.h"
#include "network/NetworkGraph.h"
#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::network {

// Sizes a tree from its source: the main direction (the path to the end with
// the largest total length, the end listed first on a tie) first, each section
// taking the smallest catalogue pipe of its material whose drop stays within
// its share of the pressure left and whose velocity within the limit; then
// each branch from the pressure at its tee along its own longest path.
// Sections with a diameter keep it. A network with a loop is refused, its
// sections named.
std::variant<NetworkResult, NetworkError> sizeNetwork(const Network& network, const NetworkGraph& graph,
                                                      const flow::PipeCatalogue& catalogue, bool trail);

}  // namespace gaspipe::network
