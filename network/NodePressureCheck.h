#pragma once

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::network {

// Marks each node whose pressure fell below the lowest allowed one (or gave
// out), with a message naming it.
void markNodes(const Network& network, NetworkResult& result);

}  // namespace gaspipe::network
