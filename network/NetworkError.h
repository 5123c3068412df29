#pragma once

#include "network/NetworkMessage.h"

namespace gaspipe::network {

// Why a network file cannot be used, and where: a message whose place is a
// JSON pointer such as "/sections/3/length", a CSV table's record and column,
// or nothing for the network as a whole.
using NetworkError = NetworkMessage;

}  // namespace gaspipe::network
