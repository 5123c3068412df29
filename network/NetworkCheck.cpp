#include "network/NetworkCheck.h"

#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <numbers>

#include "network/FrictionSlope.h"
#include "network/NodeMatrix.h"
#include "network/NodePressureCheck.h"
#include "network/SectionEvaluator.h"

namespace gaspipe::network {
namespace {

// One section's loss h(Q), signed with the flow, and its slope dh/dQ. Below
// a small flow (10^-7 of all that the nodes take) the loss is taken linear,
// along the secant from zero to that flow, so the slope never vanishes and a
// section that carries nothing has the exact answer of no flow and no loss;
// above it the law is the formulas' own.
struct SectionLoss {
  double loss;
  double slope;
  flow::SectionFlowResult chain;
};

class Checker {
public:
  Checker(const Network& network, const NetworkGraph& graph, const flow::PipeCatalogue& catalogue)
      : m_network(network), m_graph(graph), m_catalogue(catalogue), m_evaluator(network), m_matrix(graph) {}

  NetworkResult run(bool trail) {
    const int sections = m_graph.sectionCount();
    const int nodes = m_graph.nodeCount();
    NetworkResult result;
    result.mode = NetworkMode::Check;

    // Each node's take: its demand and the shares of the path flows of its sections.
    std::vector<double> demand(nodes, 0.0);
    double total = 0.0;
    for (int n = 0; n < nodes; ++n) demand[n] = m_network.nodes[n].demand;
    for (int s = 0; s < sections; ++s) {
      const double pathFlow = m_network.sections[s].pathFlow;
      demand[m_graph.to(s)] += m_network.alpha * pathFlow;
      demand[m_graph.from(s)] += (1.0 - m_network.alpha) * pathFlow;
    }
    for (int n = 0; n < nodes; ++n) {
      if (n != m_graph.source()) total += demand[n];
    }
    const double scale = std::max(total, 1e-6);
    m_smallFlow = 1e-7 * scale;

    std::vector<double> q = startFlows(demand);
    const double sourceUnknown = m_evaluator.scale().unknownOf(m_network.sourcePressure);
    Eigen::VectorXd unknowns = Eigen::VectorXd::Constant(m_matrix.rows(), sourceUnknown);
    // The solver and the matrix are gone before the result rows are made.
    iterate(result, q, unknowns, demand, scale);
    m_matrix.release();
    return finish(std::move(result), q, unknowns, trail);
  }

private:
  const Network& m_network;
  const NetworkGraph& m_graph;
  const flow::PipeCatalogue& m_catalogue;
  SectionEvaluator m_evaluator;
  NodeMatrix m_matrix;
  std::vector<const char*> m_formulas;
  double m_smallFlow = 0.0;
  int m_failedSection = -1;  // the section the steps stopped at, if one did
  bool m_stopped = false;    // the steps stopped on a failure: the pressures are no answer

  // Newton's steps from the flows q until the balance holds, a formula fails
  // or the steps run out; the result says which. Each step solves for the
  // corrections of the unknowns, not for the unknowns themselves: a section
  // carrying almost nothing has a large conductance, and the rounding of a
  // whole pressure multiplied by it would be a flow error far above the
  // tolerance, where the rounding of a correction shrinks with it.
  void iterate(NetworkResult& result, std::vector<double>& q, Eigen::VectorXd& unknowns,
               const std::vector<double>& demand, double scale) {
    const int sections = m_graph.sectionCount();
    const double sourceUnknown = m_evaluator.scale().unknownOf(m_network.sourcePressure);
    std::vector<double> conductance(sections);
    // Which friction formula each section last had, when it last changed
    // (an iteration) and how often: a byte each, as the iterations are few.
    static_assert(kMaxCheckIterations < 256);
    std::vector<std::uint8_t> lastFormula(sections, 0);
    std::vector<std::uint8_t> lastChange(sections, 0);
    std::vector<std::uint8_t> changes(sections, 0);
    int held = 0;

    Eigen::VectorXd step(m_matrix.rows());
    std::vector<double> carried(sections);
    double previousChange = 0.0;  // the largest change of a flow in the last step, and in the one before
    double changeBefore = 0.0;
    bool lastReused = false;
    for (int iteration = 1; iteration <= kMaxCheckIterations; ++iteration) {
      result.iterations = iteration;
      // Near the answer a step changes the conductances little: the last
      // factor then serves again, with the conductances it was made of (a
      // chord step). Every node still balances exactly, as the matrix and
      // the flows' correction share those conductances, and the flows close
      // in on the same answer, only by a smaller factor each step than
      // Newton's; one that does not halve the change goes back to a new factor.
      const bool reuse = iteration > 1 && previousChange <= kChordStepBelow * scale &&
                         !(lastReused && previousChange > 0.5 * changeBefore);
      if (!reuse) m_matrix.clear();
      for (int s = 0; s < sections; ++s) {
        const SectionLoss loss = lossOf(s, q[s]);
        if (!loss.chain.evaluated) return stop(result, s, failedStepMessage(loss.chain, m_network.sections[s].id));
        // A drop that underflows to zero leaves the law without a slope and
        // the section without a conductance: no step can be taken from it.
        if (!reuse && (!(loss.slope > 0.0) || !std::isfinite(1.0 / loss.slope))) {
          return stop(result, s,
                      NetworkMessage{MessageKind::DropVanishes}
                          .withId(m_network.sections[s].id)
                          .withNumber(std::max(std::fabs(q[s]), m_smallFlow), Unit::Nm3PerHour));
        }
        const std::uint8_t formula = formulaNumber(loss.chain.frictionFormula);
        if (formula != lastFormula[s]) {
          if (lastFormula[s] != 0 && changes[s] < kHoldAfterChanges) ++changes[s];
          lastFormula[s] = formula;
          lastChange[s] = static_cast<std::uint8_t>(iteration);
        }
        // A flow whose balance falls into the step of the friction factor
        // between two regimes flips between them for ever: from some point
        // on it keeps the formula it has.
        if (iteration >= kHoldFrom && changes[s] >= kHoldAfterChanges && !m_evaluator.isHeld(s)) {
          m_evaluator.hold(s, loss.chain.frictionFormula);
          ++held;
        }
        if (!reuse) {
          conductance[s] = 1.0 / loss.slope;
          m_matrix.add(s, conductance[s]);
        }
        // The flow the section's linearised law gives for the present
        // pressures at its ends.
        const double drop = unknownAt(m_graph.from(s), unknowns, sourceUnknown) -
                            unknownAt(m_graph.to(s), unknowns, sourceUnknown);
        carried[s] = q[s] + conductance[s] * (drop - loss.loss);
        if (!std::isfinite(carried[s])) return stop(result, s, flowNotFinite(s, iteration));
      }
      // The corrections of the unknowns that balance every node: what each
      // node lacks of those flows, less its take (the source's unknown is given).
      imbalanceOf(carried, demand, step);
      if (!reuse) {
        if (!m_matrix.factorise()) return stop(result, -1, {MessageKind::EquationsUnsolvable});
        ++result.factorisations;
      }
      m_matrix.solveInPlace(step);
      // A step that is not finite anywhere is no answer, whatever the tests below would say of it.
      if (!step.allFinite()) return stop(result, -1, {MessageKind::EquationsUnsolvable});
      double largestChange = 0.0;
      for (int s = 0; s < sections; ++s) {
        const int a = m_matrix.rowOf(m_graph.from(s));
        const int b = m_matrix.rowOf(m_graph.to(s));
        const double next = carried[s] + conductance[s] * ((a >= 0 ? step[a] : 0.0) - (b >= 0 ? step[b] : 0.0));
        if (!std::isfinite(next)) return stop(result, s, flowNotFinite(s, iteration));
        largestChange = std::max(largestChange, std::fabs(next - q[s]));
        q[s] = next;
      }
      unknowns += step;
      changeBefore = previousChange;
      previousChange = largestChange;
      lastReused = reuse;
      result.balance = largestImbalance(q, demand) / scale;
      if (largestChange <= kBalanceTolerance * scale && result.balance <= kBalanceTolerance) {
        result.converged = true;
        for (int s = 0; s < sections && held > 0; ++s) {
          if (m_evaluator.isHeld(s)) result.held.push_back(s);
        }
        if (!result.held.empty()) {
          result.messages.push_back(namesOf(result.held, {MessageKind::FormulaHeld}));
        }
        return;
      }
    }
    result.converged = false;
    for (int s = 0; s < sections; ++s) {
      if (lastChange[s] > kMaxCheckIterations - 10) result.oscillating.push_back(s);
    }
    const MessageKind kind = result.oscillating.empty() ? MessageKind::NoConvergence : MessageKind::RegimeKeepsChanging;
    result.messages.push_back(namesOf(result.oscillating, NetworkMessage{kind}.withNumber(kMaxCheckIterations)));
  }

  // A value that is not finite ends the steps: the check has no answer, and
  // the message names the section (-1: none, the node equations) and the step.
  void stop(NetworkResult& result, int section, NetworkMessage message) {
    m_failedSection = section;
    m_stopped = true;
    result.converged = false;
    result.messages.push_back(std::move(message));
  }

  NetworkMessage flowNotFinite(int section, int iteration) const {
    return NetworkMessage{MessageKind::FlowNotFinite}.withId(m_network.sections[section].id).withNumber(iteration);
  }

  // A small number for each friction formula met, 0 standing for none yet:
  // the formulas are a handful of fixed texts, told apart by where they are.
  std::uint8_t formulaNumber(std::string_view formula) {
    const auto known = std::find(m_formulas.begin(), m_formulas.end(), formula.data());
    if (known != m_formulas.end()) return static_cast<std::uint8_t>(known - m_formulas.begin() + 1);
    if (m_formulas.size() == 255) return 255;
    m_formulas.push_back(formula.data());
    return static_cast<std::uint8_t>(m_formulas.size());
  }

  // Names at most ten sections, so a message stays one readable line.
  NetworkMessage namesOf(const std::vector<int>& sections, NetworkMessage message) const {
    for (std::size_t i = 0; i < sections.size() && i < 10; ++i) message.ids.emplace_back(m_network.sections[sections[i]].id);
    if (sections.size() > 10) message.more = sections.size() - 10;
    return message;
  }

  // Per row, the gas arriving at the node less the gas taken there and carried on, nm3/h.
  void imbalanceOf(const std::vector<double>& q, const std::vector<double>& demand, Eigen::VectorXd& out) const {
    for (int n = 0; n < m_graph.nodeCount(); ++n) {
      if (m_matrix.rowOf(n) >= 0) out[m_matrix.rowOf(n)] = -demand[n];
    }
    for (int s = 0; s < m_graph.sectionCount(); ++s) {
      const int a = m_matrix.rowOf(m_graph.from(s));
      const int b = m_matrix.rowOf(m_graph.to(s));
      if (a >= 0) out[a] -= q[s];
      if (b >= 0) out[b] += q[s];
    }
  }

  // Newton's first guess: 1 m/s in every pipe, from "from" to "to", but
  // none in a part of the network beyond which nothing is taken. Such a part
  // carries nothing in the answer, and a guessed flow in it would die away
  // only by halves, every section of it being as flat as the others there.
  // A part hung on the rest by one node is such a part whole: along the
  // source tree its nodes have nothing taken beyond them, and its sections
  // join two of those nodes (or lead to one from its parent).
  std::vector<double> startFlows(const std::vector<double>& demand) const {
    const int sections = m_graph.sectionCount();
    const SourceTree tree = SourceTree::of(m_graph);
    std::vector<double> beyond(demand);
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
      const int section = tree.parentSection[*it];
      if (section >= 0) beyond[m_graph.otherEnd(section, *it)] += beyond[*it];
    }
    std::vector<double> q(sections);
    for (int s = 0; s < sections; ++s) {
      const int from = m_graph.from(s);
      const int to = m_graph.to(s);
      const bool idle = tree.parentSection[to] == s     ? beyond[to] == 0.0
                        : tree.parentSection[from] == s ? beyond[from] == 0.0
                                                        : beyond[from] == 0.0 && beyond[to] == 0.0;
      const double d = *m_network.sections[s].diameter / 1000.0;
      q[s] = idle ? 0.0 : std::numbers::pi / 4.0 * d * d * 3600.0;
    }
    return q;
  }

  // The largest difference at a node between the gas arriving and the gas
  // taken there and carried on, nm3/h.
  double largestImbalance(const std::vector<double>& q, const std::vector<double>& demand) const {
    std::vector<double> left(demand.size(), 0.0);
    for (std::size_t n = 0; n < demand.size(); ++n) left[n] = -demand[n];
    for (int s = 0; s < m_graph.sectionCount(); ++s) {
      left[m_graph.to(s)] += q[s];
      left[m_graph.from(s)] -= q[s];
    }
    double largest = 0.0;
    for (int n = 0; n < m_graph.nodeCount(); ++n) {
      if (n != m_graph.source()) largest = std::max(largest, std::fabs(left[n]));
    }
    return largest;
  }

  double unknownAt(int node, const Eigen::VectorXd& unknowns, double sourceUnknown) const {
    const int row = m_matrix.rowOf(node);
    return row >= 0 ? unknowns[row] : sourceUnknown;
  }

  SectionLoss lossOf(int section, double q) {
    const double diameter = *m_network.sections[section].diameter;
    const double size = std::fabs(q);
    if (size < m_smallFlow) {
      SectionLoss loss{0.0, 0.0, m_evaluator.run(section, m_smallFlow, diameter)};
      loss.slope = loss.chain.drop / m_smallFlow;
      loss.loss = loss.slope * q;
      return loss;
    }
    SectionLoss loss{0.0, 0.0, m_evaluator.run(section, size, diameter)};
    loss.loss = std::copysign(loss.chain.drop, q);
    loss.slope = lossExponent(loss.chain) * loss.chain.drop / size;
    return loss;
  }

  NetworkResult finish(NetworkResult result, const std::vector<double>& q, const Eigen::VectorXd& unknowns, bool trail) {
    const PressureScale& pressure = m_evaluator.scale();
    const double sourceUnknown = pressure.unknownOf(m_network.sourcePressure);
    result.nodes.resize(m_graph.nodeCount());
    result.sections.resize(m_graph.sectionCount());
    std::vector<double> head(m_graph.nodeCount());
    for (int n = 0; n < m_graph.nodeCount(); ++n) {
      head[n] = unknownAt(n, unknowns, sourceUnknown);
      result.nodes[n].pressure = pressure.gaugeOf(head[n]);
    }
    std::vector<double> residual(m_graph.sectionCount());
    if (trail) result.trails.reserve(m_graph.sectionCount());
    for (int s = 0; s < m_graph.sectionCount(); ++s) {
      SectionResult& section = result.sections[s];
      const NetworkSection& given = m_network.sections[s];
      const SectionLoss loss = lossOf(s, q[s]);
      const double pFrom = result.nodes[m_graph.from(s)].pressure;
      const double pTo = result.nodes[m_graph.to(s)].pressure;
      section.flow = q[s];
      section.diameter = *given.diameter;
      section.pipe = cataloguePipeOf(m_catalogue, given.material, section.diameter);
      section.reynolds = q[s] == 0.0 ? 0.0 : loss.chain.reynolds;
      section.friction = q[s] == 0.0 ? 0.0 : loss.chain.friction;
      section.velocity = m_evaluator.velocity(q[s], section.diameter, pFrom, pTo);
      section.loss = pFrom - pTo;
      section.velocityOk = section.velocity <= pressure.velocityLimit();
      section.ok = section.velocityOk && loss.chain.evaluated && s != m_failedSection;
      if (!loss.chain.evaluated) section.reynolds = section.friction = section.velocity = kNoValue;
      residual[s] = loss.loss - (head[m_graph.from(s)] - head[m_graph.to(s)]);
      if (trail) result.trails.push_back(m_evaluator.trace(s, q[s], section.diameter, pFrom, pTo));
      if (!std::isfinite(section.velocity)) {
        // Between pressures that are known, a velocity without a value is
        // the formula's failure; past a pressure that gave out, the node's
        // own message says why.
        if (std::isfinite(pFrom) && std::isfinite(pTo) && loss.chain.evaluated && !m_stopped) {
          result.messages.push_back(NetworkMessage{MessageKind::VelocityFormulaFailed}.withId(given.id));
          result.converged = false;
        }
      } else if (!section.velocityOk) {
        result.messages.push_back(NetworkMessage{MessageKind::VelocityOverLimit}
                                      .withId(given.id)
                                      .withNumber(section.velocity, Unit::MetrePerSecond)
                                      .withNumber(pressure.velocityLimit(), Unit::MetrePerSecond));
      }
    }
    loopsOf(result, residual);
    markNodes(m_network, result);
    for (int n = 0; n < m_graph.nodeCount(); ++n) {
      NodeResult& node = result.nodes[n];
      // A square of the absolute pressure below zero is no pressure: the
      // flows that led to it are no answer either.
      if (!std::isfinite(node.pressure)) result.converged = false;
      // The pressures of steps that stopped on a failure are no answer.
      if (m_stopped && n != m_graph.source()) node.ok = false;
    }
    return result;
  }

  // Each loop's misclosure from the sections' residuals: summed along the
  // tree from the source to every node once, so a loop costs two lookups.
  void loopsOf(NetworkResult& result, const std::vector<double>& residual) const {
    const SourceTree tree = SourceTree::of(m_graph);
    std::vector<double> along(m_graph.nodeCount(), 0.0);
    for (int node : tree.order) {
      const int section = tree.parentSection[node];
      if (section < 0) continue;
      const int parent = m_graph.otherEnd(section, node);
      along[node] = along[parent] + (m_graph.from(section) == parent ? residual[section] : -residual[section]);
    }
    result.loops.reserve(tree.closing.size());
    for (int closing : tree.closing) {
      result.loops.push_back({closing, residual[closing] + along[m_graph.from(closing)] - along[m_graph.to(closing)]});
    }
  }
};

}  // namespace

std::variant<NetworkResult, NetworkError> checkNetwork(const Network& network, const NetworkGraph& graph,
                                                       const flow::PipeCatalogue& catalogue, bool trail) {
  for (std::size_t i = 0; i < network.sections.size(); ++i) {
    if (!network.sections[i].diameter) {
      return NetworkError{MessageKind::MissingDiameter, MessagePlace::at("/sections/" + std::to_string(i) + "/diameter")};
    }
  }
  Checker checker(network, graph, catalogue);
  return checker.run(trail);
}

}  // namespace gaspipe::network
