#pragma once

#include <string>

#include "network/NetworkModel.h"

namespace gaspipe::netedit {

// The network file the core reads ("format": "gaspipe-network", version 1),
// one node and one section a line; keys this program does not read are
// written back as they came. Numbers are the shortest texts that read back
// the same doubles.
std::string networkFileText(const network::Network& network);

}  // namespace gaspipe::netedit
