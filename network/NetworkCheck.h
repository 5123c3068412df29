#pragma once

#include <variant>

#include "network/NetworkError.h"
#include "network/NetworkGraph.h"
#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::network {

// Limits of the Newton iteration.
inline constexpr int kMaxCheckIterations = 60;
// A section whose friction regime changed this often keeps its formula from this iteration on.
inline constexpr int kHoldFrom = 6;
inline constexpr int kHoldAfterChanges = 2;
// Converged when no section's flow moves by more than this share of the total
// demand and every node balances within it.
inline constexpr double kBalanceTolerance = 1e-9;
// A step after one that moved no flow by more than this share of the total
// demand solves with the factor already made.
inline constexpr double kChordStepBelow = 1e-3;

// Checks a network of given pipes, loops included: flows and node pressures
// by Newton's method on the sections' loss equations and the nodes' balances
// (the global-gradient form; the unknowns are the pressures at low pressure,
// the squares of the absolute pressures at medium/high). A section's path
// flow is taken α at its "to" node and 1 - α at its "from" node. Every section
// must have a diameter. A flow that settles on the boundary of two friction
// regimes, where the factor steps and no flow balances, is held on one of
// them and named.
std::variant<NetworkResult, NetworkError> checkNetwork(const Network& network, const NetworkGraph& graph,
                                                       const flow::PipeCatalogue& catalogue, bool trail);

}  // namespace gaspipe::network
