/*
 * Checks the numbers of a network file against fixed physical ranges, and checks the source
 * pressure and permissible loss against each other. rangeProblem first rejects non-finite values.
 * It then takes the range of the Quantity from rangeOf and, when the value falls outside it, turns
 * that range into the message that states the rule. checkPressures works on a whole Network: the
 * source pressure against the range of its pressure mode first, then the loss against zero and
 * against the source pressure.
 */
#include "network/ValueRanges.h"

#include <cmath>
#include <limits>

#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

// Infinity marks an open end. Because within tests value <= high, any finite value passes an
// infinite high; non-finite values never reach within, since rangeProblem rejects them first.
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The message kind depends on whether low is included and whether a high bound exists. For
// example, Pressure (0 excluded, no high) gives MustBeAbove 0, and Diameter gives MustBeFromTo 1
// and 3000 mm.
NetworkMessage ruleOf(const ValueRange& range) {
  const bool bounded = range.high != kNoBound;
  if (range.lowIncluded) {
    if (!bounded) return NetworkMessage{MessageKind::MustNotBeBelow}.withNumber(range.low, range.unit);
    return NetworkMessage{MessageKind::MustBeFromTo}.withNumber(range.low, range.unit).withNumber(range.high, range.unit);
  }
  if (!bounded) return NetworkMessage{MessageKind::MustBeAbove}.withNumber(range.low, range.unit);
  return NetworkMessage{MessageKind::MustBeAboveAtMost}.withNumber(range.low, range.unit).withNumber(range.high, range.unit);
}

// The low end is inclusive or strict as lowIncluded says, and the high end is always inclusive.
// For Pressure, 0 fails and 0.0001 passes; for Diameter, 1 and 3000 pass and 3000.5 fails.
bool within(const ValueRange& range, double value) {
  return (range.lowIncluded ? value >= range.low : value > range.low) && value <= range.high;
}

}  // namespace

ValueRange rangeOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Length: return {0.01, true, 100000.0, Unit::Metre};
    case Quantity::Diameter: return {1.0, true, 3000.0, Unit::Millimetre};
    case Quantity::Density: return {0.01, true, 10.0, Unit::KgPerNm3};
    case Quantity::Flow: return {0.0, true, 1e7, Unit::Nm3PerHour};
    case Quantity::Alpha: return {0.0, true, 1.0, Unit::None};
    case Quantity::LocalLosses: return {0.0, true, 100.0, Unit::Percent};
    case Quantity::Pressure: return {0.0, false, kNoBound, Unit::None};
    // Open at both ends, so any finite x or y passes.
    case Quantity::Place: return {-kNoBound, true, kNoBound, Unit::None};
  }
  // Reached only for a value outside the enumerators; like Place, it accepts any finite number.
  return {-kNoBound, true, kNoBound, Unit::None};
}

std::optional<Quantity> quantityOfKey(std::string_view key) {
  if (key == "length") return Quantity::Length;
  if (key == "diameter") return Quantity::Diameter;
  if (key == "density") return Quantity::Density;
  // Several keys can map to one Quantity. An unknown key gives nullopt, and its value gets no
  // range here.
  if (key == "demand" || key == "path_flow") return Quantity::Flow;
  if (key == "alpha") return Quantity::Alpha;
  if (key == "local_losses") return Quantity::LocalLosses;
  if (key == "pressure" || key == "permissible_loss") return Quantity::Pressure;
  if (key == "x" || key == "y") return Quantity::Place;
  return std::nullopt;
}

std::optional<NetworkMessage> rangeProblem(Quantity quantity, double value) {
  // This runs before the range test so that NaN, which fails every comparison, and infinities,
  // which would pass Place's infinite bounds, get their own message.
  if (!std::isfinite(value)) return NetworkMessage{MessageKind::MustBeFinite};
  const ValueRange range = rangeOf(quantity);
  if (within(range, value)) return std::nullopt;
  return ruleOf(range);
}

ValueRange sourcePressureRange(PressureMode mode) {
  // Low mode allows above 0 Pa up to 5000 Pa; the other modes allow above 0.005 MPa up to 1.2 MPa.
  return mode == PressureMode::Low ? ValueRange{0.0, false, 5000.0, Unit::Pa} : ValueRange{0.005, false, 1.2, Unit::MPa};
}

std::optional<NetworkError> checkPressures(const Network& network) {
  const ValueRange range = sourcePressureRange(network.pressureMode());
  if (!within(range, network.sourcePressure)) {
    // The unit of the bounds tells the pressure mode.
    return NetworkError{MessageKind::SourcePressureOutOfRange, MessagePlace::at("/source/pressure")}
        .withNumber(range.low, range.unit)
        .withNumber(range.high, range.unit);
  }
  const double loss = network.allowedLoss();
  if (network.permissibleLoss) {
    // A given loss must be strictly positive. The negated comparison also rejects NaN.
    if (!(loss > 0.0)) return NetworkError{MessageKind::MustBeAboveZero, MessagePlace::at("/permissible_loss")};
    // The loss must be strictly below the source pressure: a source of 3000 Pa with a loss of 3000
    // fails.
    if (!(loss < network.sourcePressure)) {
      return NetworkError{MessageKind::LossNotBelowSource, MessagePlace::at("/permissible_loss")}.withNumber(
          network.sourcePressure, range.unit);
    }
  } else if (!(loss < network.sourcePressure)) {
    // Without a given loss, the loss from allowedLoss is checked, and the message reports both it
    // and the source pressure.
    return NetworkError{MessageKind::CategoryLossNotBelowSource, MessagePlace::at("/permissible_loss")}
        .withNumber(loss, range.unit)
        .withNumber(network.sourcePressure, range.unit);
  }
  return std::nullopt;
}

}  // namespace gaspipe::network
