#pragma once

#include <limits>
#include <string>
#include <vector>

#include "network/NetworkMessage.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::network {

enum class NetworkMode { Size, Check };

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// What a run found for one section. Losses and allowances are in the file's
// pressure unit (Pa, or MPa at medium/high pressure).
struct SectionResult {
  double flow = 0.0;       // nm3/h, positive from "from" to "to"
  double diameter = 0.0;   // inner, mm
  const flow::CataloguePipe* pipe = nullptr;  // the catalogue's size, where the diameter is one
  double velocity = 0.0;   // m/s
  double reynolds = 0.0;
  double friction = 0.0;
  double loss = 0.0;       // pressure at "from" less pressure at "to"
  // Sizing: the drop the section may take (Pa, or MPa^2 of absolute
  // pressures), its share of what is left to the end of its path.
  double allowance = kNoValue;
  bool velocityOk = true;
  bool ok = true;          // velocity within its limit and, when sized, drop within its share
};

struct NodeResult {
  double pressure = kNoValue;  // gauge, file's unit; NaN where the pressure gives out
  bool ok = true;              // not below the lowest allowed pressure
};

// A loop of the checked network, named by the section that closes it over
// the tree of the others: the sum of the losses around it less the
// pressures' differences (Pa, or MPa^2).
struct LoopResult {
  int closingSection;
  double misclosure;
};

struct NetworkResult {
  NetworkMode mode = NetworkMode::Size;
  bool converged = true;
  int iterations = 0;
  int factorisations = 0;  // checking: the node matrices factorised, at most one per iteration
  double balance = kNoValue;  // checking: the largest node imbalance, a share of the total demand
  std::vector<NodeResult> nodes;
  std::vector<SectionResult> sections;
  // Sizing: the sections from the source to the farthest end, and the
  // specific loss it started from (Pa/m, or MPa^2/m).
  std::vector<int> mainDirection;
  double mainSpecificLoss = kNoValue;
  // Sizing: each branch's sections from its tee to its end, in the order sized.
  std::vector<std::vector<int>> branches;
  // Checking.
  std::vector<LoopResult> loops;
  std::vector<int> oscillating;  // sections whose friction regime kept changing
  std::vector<int> held;         // sections whose flow settled at a regime boundary, their formula held
  std::vector<NetworkMessage> messages;
  // Each section's steps, when asked for; in section order.
  std::vector<TrailCalculation> trails;
};

}  // namespace gaspipe::network
