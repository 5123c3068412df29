#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Value.h"
#include "pipeflow/FrictionRule.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe {

// The pages whose calculations are recorded, in the order a trail lists them.
enum class TrailPage { Hydraulic, Velocity };

// A quantity as the trail names it. Texts are Windows-1251.
struct TrailQuantity {
  Text symbol;
  Text name;
  Text unit;
};

// One argument a formula read, with the value it took.
struct TrailArgument {
  int index;  // k of %k
  TrailQuantity quantity;
  double value;
};

// One evaluation of a formula element, as the element reports it.
struct FormulaStep {
  Text step;  // what the step computes, e.g. "Скорость газа"
  TrailQuantity result;
  Text formula;
  std::vector<TrailArgument> arguments;  // in argument order, only those read
  bool succeeded = false;
  double value = 0.0;  // the result, when succeeded
  int errorKind = -1;  // 0 syntax, 1 calculation, when failed
  int position = -1;
  // The rounding the page applied before showing the result.
  std::optional<double> roundingStep;
  double rounded = 0.0;
};

// The friction formula picked for the Reynolds number just computed.
struct RegimeStep {
  FrictionChoice choice;
};

// The design diameter brought to the standard series of the material.
struct SelectionStep {
  Text series;
  double designDiameter;
  Text standardDiameter;
};

// A message box shown during the calculation.
struct MessageStep {
  Text caption;
  Text text;
};

using TrailStep = std::variant<FormulaStep, RegimeStep, SelectionStep, MessageStep>;

// The steps of one calculation of a page, in the order they ran.
struct TrailCalculation {
  TrailPage page;
  FrictionMethod method;
  PressureMode mode;
  std::vector<TrailStep> steps;
};

// The record of the latest calculation of each page. A new calculation of a
// page replaces its previous record, so the trail always describes what the
// fields and the report show.
class CalculationTrail {
public:
  // Starts the record of a page's calculation, dropping its previous one.
  TrailCalculation& begin(TrailPage page, FrictionMethod method, PressureMode mode);
  TrailCalculation* record(TrailPage page);

  // The hydraulic page's calculation first, then the velocity page's.
  std::vector<const TrailCalculation*> calculations() const;
  bool empty() const;
  void clear();

private:
  std::array<std::optional<TrailCalculation>, 2> m_records;
};

}  // namespace gaspipe
