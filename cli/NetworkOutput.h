#pragma once

#include <string>

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::cli {

// `network --json`: one object with the mode, convergence, the nodes, the
// sections, the loops or the main direction, the messages, and with trail
// each section's steps. Numbers are JSON numbers (the shortest text that reads
// back the same double); a value that does not exist is null.
std::string networkJson(const network::Network& network, const network::NetworkResult& result, bool trail);

// The readable output: the messages, then one line per section and per node;
// with trail each section's steps after its line.
std::string networkText(const network::Network& network, const network::NetworkResult& result, bool trail);

// `network --csv`: the sections table, an empty line, the nodes table.
std::string networkCsv(const network::Network& network, const network::NetworkResult& result);

}  // namespace gaspipe::cli
