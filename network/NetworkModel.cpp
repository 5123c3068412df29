#include "network/NetworkModel.h"

#include <array>

namespace gaspipe::network {

double defaultPermissibleLoss(int category) {
  // The hydraulic page's table, in Pa for the low-pressure categories.
  static constexpr std::array<double, 4> kLoss = {1800.0, 1200.0, 600.0, 0.18};
  return kLoss.at(static_cast<std::size_t>(category));
}

}  // namespace gaspipe::network
