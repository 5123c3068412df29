#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "network/NetworkError.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

// The largest network file read, and the deepest nesting of its JSON.
inline constexpr std::size_t kMaxNetworkFileBytes = 64u << 20;
inline constexpr int kMaxJsonDepth = 64;

using NetworkRead = std::variant<Network, NetworkError>;

// Reads a network file ("format": "gaspipe-network", "version": 1) in one
// pass, without building a document: every value is checked as it is read and
// a bad one is named by its JSON pointer. Keys this program does not know are
// kept with their JSON texts. "nodes" and "sections" may instead name CSV
// files (Network::nodesFile, sectionsFile), which the caller reads into the
// network with NetworkCsvReader.
NetworkRead readNetworkJson(std::string_view text);

}  // namespace gaspipe::network
