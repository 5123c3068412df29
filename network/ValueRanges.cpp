#include "network/ValueRanges.h"

#include <cmath>
#include <limits>

#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

constexpr double kNoBound = std::numeric_limits<double>::infinity();

std::string withUnit(double value, std::string_view unit) {
  std::string out = flow::formatPlainNumber(value);
  if (!unit.empty()) out.append(" ").append(unit);
  return out;
}

std::string ruleOf(const ValueRange& range) {
  const bool bounded = range.high != kNoBound;
  if (range.lowIncluded) {
    if (!bounded) return "must not be below " + withUnit(range.low, range.unit);
    return "must be from " + flow::formatPlainNumber(range.low) + " to " + withUnit(range.high, range.unit);
  }
  if (!bounded) return "must be above " + withUnit(range.low, range.unit);
  return "must be above " + flow::formatPlainNumber(range.low) + " and at most " + withUnit(range.high, range.unit);
}

bool within(const ValueRange& range, double value) {
  return (range.lowIncluded ? value >= range.low : value > range.low) && value <= range.high;
}

}  // namespace

ValueRange rangeOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Length: return {0.01, true, 100000.0, "m"};
    case Quantity::Diameter: return {1.0, true, 3000.0, "mm"};
    case Quantity::Density: return {0.0, false, 10.0, "kg/nm3"};
    case Quantity::Flow: return {0.0, true, 1e7, "nm3/h"};
    case Quantity::Alpha: return {0.0, true, 1.0, ""};
    case Quantity::LocalLosses: return {0.0, true, 100.0, "%"};
    case Quantity::Pressure: return {0.0, false, kNoBound, ""};
    case Quantity::Place: return {-kNoBound, true, kNoBound, ""};
  }
  return {-kNoBound, true, kNoBound, ""};
}

std::optional<Quantity> quantityOfKey(std::string_view key) {
  if (key == "length") return Quantity::Length;
  if (key == "diameter") return Quantity::Diameter;
  if (key == "density") return Quantity::Density;
  if (key == "demand" || key == "path_flow") return Quantity::Flow;
  if (key == "alpha") return Quantity::Alpha;
  if (key == "local_losses") return Quantity::LocalLosses;
  if (key == "pressure" || key == "permissible_loss") return Quantity::Pressure;
  if (key == "x" || key == "y") return Quantity::Place;
  return std::nullopt;
}

std::optional<std::string> rangeProblem(Quantity quantity, double value) {
  if (!std::isfinite(value)) return "must be a finite number";
  const ValueRange range = rangeOf(quantity);
  if (within(range, value)) return std::nullopt;
  return ruleOf(range);
}

ValueRange sourcePressureRange(PressureMode mode) {
  return mode == PressureMode::Low ? ValueRange{0.0, false, 5000.0, "Pa"} : ValueRange{0.005, false, 1.2, "MPa"};
}

std::optional<NetworkError> checkPressures(const Network& network) {
  const ValueRange range = sourcePressureRange(network.pressureMode());
  const bool low = network.pressureMode() == PressureMode::Low;
  if (!within(range, network.sourcePressure)) {
    return NetworkError{"/source/pressure", ruleOf(range) + (low ? " at low pressure (categories 0-2)"
                                                                 : " at medium/high pressure (category 3)")};
  }
  const double loss = network.allowedLoss();
  const std::string source = withUnit(network.sourcePressure, range.unit);
  if (network.permissibleLoss) {
    if (!(loss > 0.0)) return NetworkError{"/permissible_loss", "must be above 0"};
    if (!(loss < network.sourcePressure)) {
      return NetworkError{"/permissible_loss", "must be below the source pressure, " + source};
    }
  } else if (!(loss < network.sourcePressure)) {
    return NetworkError{"/permissible_loss", "missing: the category's " + withUnit(loss, range.unit) +
                                                 " is not below the source pressure, " + source};
  }
  return std::nullopt;
}

}  // namespace gaspipe::network
