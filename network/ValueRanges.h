#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "network/NetworkError.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

// The physical range of each number a network file or its CSV tables give.
// A number outside it is a fault of the file, named where it stands, so the
// formulas never see a 5e-324 m pipe or a 1e300 nm3/h demand.
enum class Quantity {
  Length,       // section length, m
  Diameter,     // inner diameter, mm
  Density,      // kg/nm3
  Flow,         // a node's demand or a section's path flow, nm3/h
  Alpha,        // share of a path flow
  LocalLosses,  // %, added to every length
  Pressure,     // the source's gauge pressure and the permissible loss; the category bounds them further
  Place,        // x, y on the schematic: any finite number
};

struct ValueRange {
  double low;
  bool lowIncluded;  // false: the value must be above low
  double high;       // inclusive; infinity where there is no bound
  Unit unit;
};

ValueRange rangeOf(Quantity quantity);

// The quantity a key of the network file (or a column of its tables) holds, if it is a number.
std::optional<Quantity> quantityOfKey(std::string_view key);

// What the value breaks, as the reader's message ("must be from 0.01 to 100000 m"), or nothing.
std::optional<NetworkMessage> rangeProblem(Quantity quantity, double value);

// The source's gauge pressure of a pressure mode: above low, at most high, in
// the file's unit (Pa at low pressure, MPa at medium/high).
ValueRange sourcePressureRange(PressureMode mode);

// The settings that bound each other: the source pressure within its
// category's range and the permissible loss (given or the category's own)
// above 0 and below the source pressure. Named by the pointer of the value.
std::optional<NetworkError> checkPressures(const Network& network);

}  // namespace gaspipe::network
