#include "network/NetworkSizing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "network/DesignFlows.h"
#include "network/NodePressureCheck.h"
#include "network/SectionEvaluator.h"

namespace gaspipe::network {
namespace {

// The farthest end below each node: the best child section to follow and the
// total length to its end.
struct LongestPaths {
  std::vector<int> nextSection;  // -1 at an end
  std::vector<double> length;
  std::vector<int> end;

  LongestPaths(const Network& network, const NetworkGraph& graph, const SourceTree& tree)
      : nextSection(network.nodes.size(), -1), length(network.nodes.size(), 0.0), end(network.nodes.size()) {
    for (std::size_t n = 0; n < end.size(); ++n) end[n] = static_cast<int>(n);
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
      const int node = *it;
      const int section = tree.parentSection[node];
      if (section < 0) continue;
      const int parent = graph.otherEnd(section, node);
      const double total = length[node] + network.sections[section].length;
      const bool longer = nextSection[parent] < 0 || total > length[parent] ||
                          (total == length[parent] && end[node] < end[parent]);
      if (longer) {
        nextSection[parent] = section;
        length[parent] = total;
        end[parent] = end[node];
      }
    }
  }
};

class Sizer {
public:
  Sizer(const Network& network, const NetworkGraph& graph, const flow::PipeCatalogue& catalogue,
        const SourceTree& tree)
      : m_network(network),
        m_graph(graph),
        m_catalogue(catalogue),
        m_tree(tree),
        m_flows(DesignFlows::of(network, graph, tree)),
        m_paths(network, graph, tree),
        m_evaluator(network),
        m_lowest(network.lowestPressure()) {
    m_result.mode = NetworkMode::Size;
    m_result.iterations = 0;
    m_result.nodes.resize(network.nodes.size());
    m_result.sections.resize(network.sections.size());
  }

  std::variant<NetworkResult, NetworkError> run() {
    for (std::size_t i = 0; i < m_network.sections.size(); ++i) {
      const NetworkSection& section = m_network.sections[i];
      if (!section.diameter && m_catalogue.pipes(section.material).empty()) {
        return NetworkError{MessageKind::NoCataloguePipes, MessagePlace::at("/sections/" + std::to_string(i) + "/material")}
            .withValue(std::string(flow::pipeMaterialName(section.material)));
      }
    }
    const int source = m_graph.source();
    m_result.nodes[source].pressure = m_network.sourcePressure;
    m_sized.assign(m_network.sections.size(), false);
    // Tees whose branches are still to size, in the order their paths reached them.
    std::deque<int> tees{source};
    if (m_paths.nextSection[source] >= 0) {
      const std::vector<int> nodes = sizePath(m_paths.nextSection[source], source, true);
      tees.insert(tees.end(), nodes.begin(), nodes.end());
    }
    while (!tees.empty()) {
      const int tee = tees.front();
      tees.pop_front();
      for (int first : m_graph.sectionsAt(tee)) {
        if (m_tree.parentSection[tee] == first || m_sized[first]) continue;
        const std::vector<int> nodes = sizePath(first, tee, false);
        tees.insert(tees.end(), nodes.begin(), nodes.end());
      }
    }
    finish();
    return std::move(m_result);
  }

  void keepTrails() { m_trail = true; }

private:
  const Network& m_network;
  const NetworkGraph& m_graph;
  const flow::PipeCatalogue& m_catalogue;
  const SourceTree& m_tree;
  DesignFlows m_flows;
  LongestPaths m_paths;
  SectionEvaluator m_evaluator;
  double m_lowest;
  bool m_trail = false;
  NetworkResult m_result;
  std::vector<bool> m_sized;
  // Per material, the catalogue index of the last pipe taken, where the next search starts.
  std::array<std::size_t, 2> m_lastPick{};

  // Sizes the path that starts with section first at node start and follows
  // the longest way to an end; returns the path's nodes after start.
  std::vector<int> sizePath(int first, int start, bool main) {
    std::vector<int> sections;
    std::vector<int> nodes;
    int node = start;
    for (int section = first; section >= 0; section = m_paths.nextSection[node]) {
      sections.push_back(section);
      node = m_graph.otherEnd(section, node);
      nodes.push_back(node);
    }
    if (!main) m_result.branches.push_back(sections);
    double remaining = 0.0;
    for (int section : sections) remaining += m_network.designLength(m_network.sections[section]);
    const PressureScale& scale = m_evaluator.scale();
    const double floor = scale.unknownOf(m_lowest);
    node = start;
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const int section = sections[i];
      const double designLength = m_network.designLength(m_network.sections[section]);
      const double available = scale.unknownOf(m_result.nodes[node].pressure) - floor;
      const double specificLoss = available / remaining;
      if (main && i == 0) m_result.mainSpecificLoss = specificLoss;
      if (main) m_result.mainDirection.push_back(section);
      const int next = nodes[i];
      sizeSection(section, node, next, specificLoss * designLength);
      remaining -= designLength;
      node = next;
    }
    return nodes;
  }

  // The pipe of one section and the pressure at its far end.
  void sizeSection(int section, int near, int far, double allowance) {
    m_sized[section] = true;
    const NetworkSection& s = m_network.sections[section];
    const double flow = m_flows.design[section];
    const double start = m_result.nodes[near].pressure;
    SectionResult& result = m_result.sections[section];
    result.allowance = allowance;
    result.flow = m_flows.forward[section] ? flow : -flow;
    const PressureScale& scale = m_evaluator.scale();
    struct Trial {
      flow::SectionFlowResult chain;
      double end = 0.0;
      double velocity = kNoValue;
      bool passes = false;
    };
    // The velocity is only looked at once the drop is within the allowance.
    auto tryDiameter = [&](double diameter, bool complete) {
      Trial trial{m_evaluator.run(section, flow, diameter)};
      trial.end = scale.gaugeOf(scale.unknownOf(start) - trial.chain.drop);
      const bool dropOk = trial.chain.evaluated && trial.chain.drop <= allowance;
      if (dropOk || complete) trial.velocity = m_evaluator.velocity(flow, diameter, start, trial.end);
      trial.passes = dropOk && trial.velocity <= scale.velocityLimit();
      return trial;
    };
    Trial chosen;
    if (s.diameter) {
      result.diameter = *s.diameter;
      result.pipe = cataloguePipeOf(m_catalogue, s.material, *s.diameter);
      chosen = tryDiameter(*s.diameter, true);
    } else {
      // A larger pipe loses less and runs slower, so the pipes that pass are
      // the ones from the first that does. Along a path the flows change
      // little from one section to the next, so the search starts at the
      // previous pick of the material and widens its steps from there until
      // it holds the first passing pipe between a failing and a passing one,
      // then halves that span: two trials where the pick stays, instead of
      // halving the whole catalogue.
      const auto pipes = m_catalogue.pipes(s.material);
      std::size_t& guess = m_lastPick[static_cast<std::size_t>(s.material)];
      guess = std::min(guess, pipes.size() - 1);
      std::size_t low = 0;              // every pipe below fails
      std::size_t high = pipes.size();  // pipes[high] passes, where it is a pipe
      auto probe = [&](std::size_t index) {
        Trial trial = tryDiameter(pipes[index].innerMm(), false);
        if (trial.passes) {
          high = index;
          chosen = trial;
        } else {
          low = index + 1;
        }
        return trial.passes;
      };
      if (probe(guess)) {
        for (std::size_t step = 1; step <= high && probe(high - step); step *= 2) {
        }
      } else {
        for (std::size_t step = 1; low - 1 + step < pipes.size() && !probe(low - 1 + step); step *= 2) {
        }
      }
      while (low < high) {
        const std::size_t middle = (low + high) / 2;
        probe(middle);
      }
      const bool found = low < pipes.size();
      if (found) guess = low;
      result.pipe = &pipes[found ? low : pipes.size() - 1];
      if (!found) chosen = tryDiameter(result.pipe->innerMm(), true);
      result.diameter = result.pipe->innerMm();
      // Past a node whose pressure gave out there is no allowance to meet:
      // that node is named instead; a pipe whose formulas fail is named for that.
      if (!found && std::isfinite(start) && chosen.chain.evaluated) {
        m_result.messages.push_back(NetworkMessage{MessageKind::NoPipePasses}.withId(s.id));
      }
    }
    // A formula without a finite value makes the sizing no answer: the run
    // names the section and the step and does not end as a success.
    if (!chosen.chain.evaluated) {
      // Nothing is known past a pipe whose formulas failed: its far node
      // gives out, and so does every node beyond it.
      m_result.messages.push_back(failedStepMessage(chosen.chain, s.id));
      m_result.converged = false;
      chosen.end = kNoValue;
      chosen.passes = false;
    } else if (!std::isfinite(chosen.velocity) && std::isfinite(start) && std::isfinite(chosen.end)) {
      m_result.messages.push_back(NetworkMessage{MessageKind::VelocityFormulaFailed}.withId(s.id));
      m_result.converged = false;
      chosen.passes = false;
    }
    result.reynolds = chosen.chain.evaluated ? chosen.chain.reynolds : kNoValue;
    result.friction = chosen.chain.evaluated ? chosen.chain.friction : kNoValue;
    result.velocity = chosen.velocity;
    result.velocityOk = chosen.velocity <= scale.velocityLimit();
    result.ok = chosen.passes;
    result.loss = start - chosen.end;
    m_result.nodes[far].pressure = chosen.end;
  }

  void finish() {
    if (!m_result.mainDirection.empty()) {
      const bool low = m_network.pressureMode() == PressureMode::Low;
      // A long direction is named by its first and last nodes.
      constexpr std::size_t kNamed = 5;
      const std::size_t count = m_result.mainDirection.size();
      NetworkMessage path = NetworkMessage{MessageKind::MainDirection}.withId(m_network.nodes[m_graph.source()].id);
      int node = m_graph.source();
      double length = 0.0;
      for (std::size_t i = 0; i < count; ++i) {
        const int section = m_result.mainDirection[i];
        node = m_graph.otherEnd(section, node);
        length += m_network.sections[section].length;
        if (i < kNamed || i + kNamed >= count) {
          path.ids.emplace_back(m_network.nodes[node].id);
        } else if (i == kNamed) {
          path.more = count - 2 * kNamed;
        }
      }
      path.numbers = {{length, Unit::Metre}, {m_result.mainSpecificLoss, low ? Unit::PaPerMetre : Unit::MPa2PerMetre}};
      m_result.messages.insert(m_result.messages.begin(), std::move(path));
    }
    markNodes(m_network, m_result);
    if (m_trail) {
      m_result.trails.reserve(m_network.sections.size());
      for (std::size_t i = 0; i < m_network.sections.size(); ++i) {
        const SectionResult& s = m_result.sections[i];
        const int section = static_cast<int>(i);
        const double pFrom = m_result.nodes[m_graph.from(section)].pressure;
        const double pTo = m_result.nodes[m_graph.to(section)].pressure;
        m_result.trails.push_back(m_evaluator.trace(section, s.flow, s.diameter, pFrom, pTo));
      }
    }
  }
};

}  // namespace

std::variant<NetworkResult, NetworkError> sizeNetwork(const Network& network, const NetworkGraph& graph,
                                                      const flow::PipeCatalogue& catalogue, bool trail) {
  const SourceTree tree = SourceTree::of(graph);
  if (!tree.closing.empty()) {
    NetworkError loop{MessageKind::LoopRefused, MessagePlace::at("/sections")};
    for (int section : tree.loopOf(graph, tree.closing.front())) loop.ids.emplace_back(network.sections[section].id);
    return loop;
  }
  Sizer sizer(network, graph, catalogue, tree);
  if (trail) sizer.keepTrails();
  return sizer.run();
}

}  // namespace gaspipe::network
