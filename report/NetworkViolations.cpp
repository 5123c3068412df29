/*
 * Turns a finished run into Russian sentences for the report: first one convergence sentence when
 * needed, then at most one sentence per section, then one per failing node. Names are built from
 * the raw ids, and the caller escapes them for HTML. Every loop is bounded by both the network's
 * and the result's sizes.
 */
#include "report/NetworkViolations.h"

#include <cmath>
#include <cstdio>

#include "network/PressureScale.h"
#include "report/NetworkFigures.h"

namespace gaspipe::report {
namespace {

// Four significant digits for the velocity limit, so 20 prints as "20" and 7.5 as "7.5".
std::string shortNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", value);
  return buffer;
}

}  // namespace

std::vector<std::string> networkViolations(const network::Network& network, const network::NetworkResult& result) {
  std::vector<std::string> lines;
  const PressureMode mode = network.pressureMode();
  const std::string unit(pressureUnit(mode));
  // A check that did not converge still gets its section and node lines, but the first line marks
  // them as approximate. In sizing mode the same flag means no diameters were chosen.
  if (result.mode == network::NetworkMode::Check && !result.converged) {
    lines.push_back("Расчет не сошелся за " + std::to_string(result.iterations) +
                    " итераций: расходы и давления приближенные.");
  } else if (!result.converged) {
    lines.push_back("Подбор диаметров не выполнен: формула расчета не дала значения.");
  }
  const double velocityLimit = network::PressureScale(mode).velocityLimit();
  for (std::size_t s = 0; s < result.sections.size() && s < network.sections.size(); ++s) {
    const network::SectionResult& section = result.sections[s];
    const std::string name = "Участок «" + network.sections[s].id + "»";
    // Velocity takes precedence: a section that is too fast gets no separate sentence about its
    // loss.
    if (!section.velocityOk) {
      lines.push_back(name + ": скорость газа " + fixedText(section.velocity, 2) + " м/с выше допустимой " +
                      shortNumber(velocityLimit) + " м/с.");
    } else if (!section.ok && result.mode == network::NetworkMode::Size) {
      std::string line = name + ": потери давления больше допустимых на участке";
      // The allowance is a drop of the file's unit only at low pressure.
      if (mode == PressureMode::Low && std::isfinite(section.allowance)) {
        line += " (" + pressureText(section.loss, mode) + " " + unit + " при допустимых " +
                pressureText(section.allowance, mode) + " " + unit + ")";
      }
      lines.push_back(line + ".");
    } else if (!section.ok) {
      lines.push_back(name + ": потери давления не рассчитаны.");
    }
  }
  const double lowest = network.lowestPressure();
  for (std::size_t n = 0; n < result.nodes.size() && n < network.nodes.size(); ++n) {
    const network::NodeResult& node = result.nodes[n];
    if (node.ok) continue;
    const std::string name = "Узел «" + network.nodes[n].id + "»";
    // A finite pressure is reported against the limit; a non-finite one is read as the gas never
    // reaching the node.
    if (std::isfinite(node.pressure)) {
      lines.push_back(name + ": давление " + pressureText(node.pressure, mode) + " " + unit +
                      " ниже наименьшего допустимого " + pressureText(lowest, mode) + " " + unit + ".");
    } else {
      lines.push_back(name + ": давления не хватает, чтобы газ дошел до узла.");
    }
  }
  return lines;
}

}  // namespace gaspipe::report
