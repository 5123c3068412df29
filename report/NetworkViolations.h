#pragma once

#include <string>
#include <vector>

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::report {

// What a finished run found wrong, one Russian sentence each, in the order of
// the tables: a check that did not converge, then each section whose gas
// runs faster than its limit or whose drop exceeds its share, then each node
// below the lowest allowed pressure. Empty when nothing is wrong.
std::vector<std::string> networkViolations(const network::Network& network, const network::NetworkResult& result);

}  // namespace gaspipe::report
