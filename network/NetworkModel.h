#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/ExtraKeys.h"
#include "network/IdText.h"
#include "network/OptionalReal.h"
#include "pipeflow/FrictionRule.h"
#include "pipeflow/PipeCatalogue.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe::network {

// A node: a tee, a consumer or an end. demand is a consumer taking gas at the
// node, nm3/h; x and y place it on the schematic.
struct NetworkNode {
  IdText id;
  double demand = 0.0;
  OptionalReal x;
  OptionalReal y;
  ExtraKeys extra;
};

// A pipe section between two nodes. pathFlow is taken evenly along it
// (nm3/h); diameter, the inner one in mm, marks a pipe already chosen.
struct NetworkSection {
  IdText id;
  IdText from;
  IdText to;
  flow::PipeMaterial material = flow::PipeMaterial::Steel;
  double length = 0.0;  // m
  double pathFlow = 0.0;
  OptionalReal diameter;
  ExtraKeys extra;
};

// The categories of the hydraulic page: 0-2 low pressure (gauge Pa), 3
// medium/high pressure (gauge MPa).
inline constexpr int kMediumHighCategory = 3;

// The permissible loss of a category when the file gives none: Pa, or MPa for medium/high.
double defaultPermissibleLoss(int category);

// A whole network as its file describes it. Pressures and losses are in the
// file's unit: Pa at low pressure, MPa at medium/high.
struct Network {
  int category = 0;
  FrictionMethod method = FrictionMethod::Program;
  double density = 0.72;      // kg/nm3, as the pages start with
  double alpha = 0.55;        // share of a path flow counted in its section's design flow
  double localLosses = 10.0;  // %, added to every length
  std::string sourceNode;
  double sourcePressure = 0.0;
  std::optional<double> permissibleLoss;  // the category's when none is given
  std::vector<NetworkNode> nodes;
  std::vector<NetworkSection> sections;
  ExtraKeys extra;         // of the document
  ExtraKeys sourceExtra;   // of the "source" object
  // CSV files holding the tables, where the document names them instead of listing them.
  std::string nodesFile;
  std::string sectionsFile;

  PressureMode pressureMode() const {
    return category == kMediumHighCategory ? PressureMode::MediumHigh : PressureMode::Low;
  }
  double allowedLoss() const { return permissibleLoss.value_or(defaultPermissibleLoss(category)); }
  // The lowest pressure a node may have.
  double lowestPressure() const { return sourcePressure - allowedLoss(); }
  double designLength(const NetworkSection& section) const { return section.length * (1.0 + localLosses / 100.0); }
};

}  // namespace gaspipe::network
