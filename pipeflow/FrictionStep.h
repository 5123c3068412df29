#pragma once

#include <functional>
#include <string_view>

#include "engine/Formula.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/FrictionRule.h"

namespace gaspipe {

// The friction step of both pages: one formula element whose text the flow
// regime picks before it is evaluated. %1 is the Reynolds number, %2 the wall
// roughness of the pipe material (cm), %3 the inner diameter (mm); the
// program's formulas read %1 only.
class FrictionStep {
public:
  using Source = Formula::Source;

  // material: the value naming the pipe material; diameter: the inner
  // diameter the Reynolds number was computed for.
  FrictionStep(CalculationContext& context, Source material, Source diameter);
  FrictionStep(const FrictionStep&) = delete;
  FrictionStep& operator=(const FrictionStep&) = delete;

  // Picks the formula for the Reynolds number just computed (reynolds
  // unrounded, rounded as shown) by the page's method and records the choice.
  FrictionChoice choose(const Value& reynolds, const Value& rounded);

  Formula& element() { return m_element; }
  const Formula& element() const { return m_element; }
  std::string_view formula() const { return m_element.formula(); }

private:
  CalculationContext& m_context;
  Source m_material;
  Source m_diameter;
  Formula m_element;
};

}  // namespace gaspipe
