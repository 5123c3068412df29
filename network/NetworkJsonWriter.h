#pragma once

#include <string>

#include "network/NetworkModel.h"

namespace gaspipe::network {

// The network file of a network: the keys this program reads, then the ones
// it kept from the file it was read from, in their order. Tables named as CSV
// files stay named so; their rows are the caller's to write.
std::string writeNetworkJson(const Network& network);

}  // namespace gaspipe::network
