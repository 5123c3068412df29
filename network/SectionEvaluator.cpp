/*
 * Feeds each section's data, taken from the network, into the pipe-flow law for sizing and
 * checking, or into the formula chain for a trail. An optional held friction formula per section
 * is applied to every later input. The free helpers turn a failed chain into a message and match a
 * diameter to a catalogue pipe.
 */
#include "network/SectionEvaluator.h"

#include <cmath>

namespace gaspipe::network {

SectionEvaluator::SectionEvaluator(const Network& network)
    : m_network(network), m_scale(network.pressureMode()),
      m_law(network.pressureMode(), network.method),
      m_flow(network.pressureMode(), network.method) {}

flow::SectionFlowInput SectionEvaluator::inputOf(int section, double flow, double diameter) const {
  const NetworkSection& s = m_network.sections[section];
  // The flow is taken by magnitude, so a reversed section gives the same drop.
  flow::SectionFlowInput input{std::fabs(flow), diameter, s.material, m_network.density, m_network.designLength(s)};
  if (isHeld(section)) input.heldFriction = m_held[section];
  return input;
}

void SectionEvaluator::hold(int section, std::string_view formula) {
  // Allocated on the first hold only; isHeld tests for empty so that networks without held
  // sections carry no vector.
  if (m_held.empty()) m_held.resize(m_network.sections.size());
  m_held[section] = formula;
}

flow::SectionFlowResult SectionEvaluator::run(int section, double flow, double diameter) {
  return m_law.run(inputOf(section, flow, diameter));
}

double SectionEvaluator::velocity(double flow, double diameter, double gaugeStart, double gaugeEnd) {
  const auto v = m_law.velocity(std::fabs(flow), diameter, m_scale.meanAbsolute(gaugeStart, gaugeEnd));
  // An absent velocity becomes NaN for callers comparing against the limit.
  return v.value_or(std::nan(""));
}

TrailCalculation SectionEvaluator::trace(int section, double flow, double diameter, double gaugeStart,
                                         double gaugeEnd) {
  return m_flow.trace(inputOf(section, flow, diameter), m_scale.meanAbsolute(gaugeStart, gaugeEnd));
}

NetworkMessage failedStepMessage(const flow::SectionFlowResult& chain, std::string_view section) {
  MessageKind kind = MessageKind::FrictionFailed;  // a held formula the law does not know fails at the friction
  // Later tests override the default, so a failure at Reynolds or at the drop is named as such.
  if (chain.failedStep == flow::FailedStep::Reynolds) kind = MessageKind::ReynoldsFailed;
  if (chain.failedStep == flow::FailedStep::Drop) kind = MessageKind::DropFailed;
  return NetworkMessage{kind}.withId(section);
}

const flow::CataloguePipe* cataloguePipeOf(const flow::PipeCatalogue& catalogue, flow::PipeMaterial material,
                                           double innerMm) {
  // The search starts just below the diameter so that an equal pipe is not missed by rounding.
  // Only a pipe within 1e-9 mm counts as a match, so a larger pipe gives null.
  const flow::CataloguePipe* pipe = catalogue.smallestWithInnerAtLeast(material, innerMm - 1e-9);
  return pipe != nullptr && std::fabs(pipe->innerMm() - innerMm) <= 1e-9 ? pipe : nullptr;
}

}  // namespace gaspipe::network
