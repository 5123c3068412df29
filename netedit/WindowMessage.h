#pragma once

#include <string>

#include "network/NetworkMessage.h"

namespace gaspipe::netedit {

// What a core message says, as the network windows show it: in Russian,
// without its place (the window names the table, row and column itself),
// and the material named in the words the material column takes.
std::string windowMessageText(const network::NetworkMessage& message);

}  // namespace gaspipe::netedit
