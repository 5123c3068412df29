/*
 * Wraps one friction formula element whose text is replaced before each evaluation. The
 * constructor binds sources 2 and 3 to the material's roughness and the diameter and registers the
 * element with the context. Source 1 is left for the owner to bind. choose passes the method's
 * choice to the element and to the context.
 */
#include "pipeflow/FrictionStep.h"

#include <utility>

#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"

namespace gaspipe {

FrictionStep::FrictionStep(CalculationContext& context, Source material, Source diameter)
    : m_context(context),
      m_material(std::move(material)),
      m_diameter(std::move(diameter)),
      m_element(3, flow::kTurbulentFriction) {
  // A missing source yields an empty Value.
  m_element.setSource(2, [this] { return Value::text(Text(roughnessOf(m_material ? m_material() : Value()))); });
  m_element.setSource(3, [this] { return m_diameter ? m_diameter() : Value(); });
  m_context.watch(m_element, flow::kFrictionStep);
}

FrictionChoice FrictionStep::choose(const Value& reynolds, const Value& rounded) {
  const FrictionMethod method = m_context.method();
  const bool code = method == FrictionMethod::Code;
  // Under the program method, roughness and diameter stay empty, since chooseFriction does not
  // read them.
  const Value roughness = code && m_material ? Value::text(Text(roughnessOf(m_material()))) : Value();
  const Value diameter = code && m_diameter ? m_diameter() : Value();
  const FrictionChoice choice = chooseFriction(method, reynolds, rounded, roughness, diameter);
  // The text is set before the owner calculates the element.
  m_element.setFormula(Value::text(Text(choice.formula)));
  m_context.regime(choice);
  return choice;
}

}  // namespace gaspipe
