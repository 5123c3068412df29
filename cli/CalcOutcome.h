#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pipeflow/CalculationTrail.h"

namespace gaspipe::cli {

// What a `calc` run shows, as UTF-8 texts: each value is the visible first
// line of its field.
struct ShownValue {
  std::string text;
  bool red = false;
};

struct ShownMessage {
  std::string caption;
  std::string text;
  bool question = false;
};

struct HydraulicResults {
  std::string designDiameter;
  std::string standardDiameter;
  std::string specificLoss;
  ShownValue velocity;
  ShownValue reynolds;
  ShownValue pressureDrop;
  // The captions, for the readable block; empty when JSON was asked for.
  std::string specificLossCaption;
  std::string pressureDropCaption;
};

struct VelocityResults {
  ShownValue velocity;
  ShownValue reynolds;
  ShownValue pressureDrop;
  std::string specificLoss;
  // As in HydraulicResults.
  std::string specificLossCaption;
  std::string pressureDropCaption;
};

struct CalcOutcome {
  HydraulicResults hydraulic;
  std::optional<VelocityResults> velocity;  // only when the velocity page calculated
  std::vector<ShownMessage> messages;
  bool reportRequested = false;
  std::optional<std::string> reportPath;  // none when the report could not be written
  std::string reportFullPath;             // where it was written or meant to be
  bool codeMethod = false;                // the code's friction rules ran
  // The steps of the last calculation of each page, when asked for.
  std::optional<std::vector<TrailCalculation>> trail;
};

}  // namespace gaspipe::cli
