#include "pipeflow/FrictionStep.h"

#include <utility>

#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"

namespace gaspipe {

FrictionStep::FrictionStep(FlowContext& context, Source material, Source diameter)
    : m_context(context),
      m_material(std::move(material)),
      m_diameter(std::move(diameter)),
      m_element(3, flow::kTurbulentFriction) {
  m_element.setSource(2, [this] { return TData::text(Text(roughnessOf(m_material ? m_material() : TData()))); });
  m_element.setSource(3, [this] { return m_diameter ? m_diameter() : TData(); });
  m_context.watch(m_element, flow::kFrictionStep);
}

FrictionChoice FrictionStep::choose(const TData& reynolds, const TData& rounded) {
  const FrictionMethod method = m_context.method();
  const bool code = method == FrictionMethod::Code;
  const TData roughness = code && m_material ? TData::text(Text(roughnessOf(m_material()))) : TData();
  const TData diameter = code && m_diameter ? m_diameter() : TData();
  const FrictionChoice choice = chooseFriction(method, reynolds, rounded, roughness, diameter);
  m_element.setFormula(TData::text(Text(choice.formula)));
  m_context.regime(choice);
  return choice;
}

}  // namespace gaspipe
