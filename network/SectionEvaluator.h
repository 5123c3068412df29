#pragma once

#include <string_view>
#include <vector>

#include "network/NetworkMessage.h"
#include "network/NetworkModel.h"
#include "network/PressureScale.h"
#include "pipeflow/SectionFlow.h"
#include "pipeflow/SectionLaw.h"

namespace gaspipe::network {

// The flow chain of the network's sections: each one's design length,
// material and the network's density and method fed to the pipe-flow core.
// Sizing and checking evaluate it on doubles (SectionLaw, the formula chain's
// own bits); a trail runs the formula elements themselves.
class SectionEvaluator {
public:
  explicit SectionEvaluator(const Network& network);

  const PressureScale& scale() const { return m_scale; }
  flow::SectionFlowInput inputOf(int section, double flow, double diameter) const;
  // Re, friction and drop (Pa, or MPa^2) for the size of the flow.
  flow::SectionFlowResult run(int section, double flow, double diameter);
  // The velocity between two gauge pressures (read at medium/high pressure only); NaN if it fails.
  double velocity(double flow, double diameter, double gaugeStart, double gaugeEnd);
  TrailCalculation trace(int section, double flow, double diameter, double gaugeStart, double gaugeEnd);

  // From now on the section's friction is this formula whatever its Reynolds number.
  void hold(int section, std::string_view formula);
  bool isHeld(int section) const { return !m_held.empty() && !m_held[section].empty(); }

private:
  std::vector<std::string_view> m_held;
  const Network& m_network;
  PressureScale m_scale;
  flow::SectionLaw m_law;
  flow::SectionFlow m_flow;
};

// What a section's message says of a chain that failed: the step whose value was not finite.
NetworkMessage failedStepMessage(const flow::SectionFlowResult& chain, std::string_view section);

// The catalogue's pipe of the material with this inner diameter, if any.
const flow::CataloguePipe* cataloguePipeOf(const flow::PipeCatalogue& catalogue, flow::PipeMaterial material,
                                           double innerMm);

}  // namespace gaspipe::network
