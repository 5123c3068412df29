#pragma once

#include <string>

namespace gaspipe::network {

// Why a network file cannot be used, and where: a JSON pointer such as
// "/sections/3/length", a CSV line such as "sections.csv line 4", or empty
// for the network as a whole.
struct NetworkError {
  std::string place;
  std::string message;

  std::string text() const { return place.empty() ? message : place + ": " + message; }
};

}  // namespace gaspipe::network
