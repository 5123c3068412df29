/*
 * Connects a page's formula elements to the calculation trail. A Calculation scope counts nesting
 * in m_depth and begins a fresh trail record only on the outermost entry. While the depth is above
 * zero and the settings carry a trail, record() returns the page's record. Each watched
 * evaluation, rounding, regime choice, diameter selection and message box is then appended to that
 * record as a step, with its texts converted from UTF-8 to Windows-1251.
 */
#include "pipeflow/CalculationContext.h"

#include "engine/Cp1251.h"
#include "engine/NumberText.h"

namespace gaspipe {
namespace {

// The medium/high unit is used only when the step defines one. The permissible loss reads МПа at
// medium/high pressure and даПа at low; the flow keeps нм3/ч in both.
TrailQuantity quantityOf(const StepQuantity& quantity, PressureMode mode) {
  const std::string_view unit =
      mode == PressureMode::MediumHigh && !quantity.mediumHighUnit.empty() ? quantity.mediumHighUnit : quantity.unit;
  return {toCp1251(quantity.symbol), toCp1251(quantity.name), toCp1251(unit)};
}

}  // namespace

CalculationContext::CalculationContext(const CalculationSettings* settings, TrailPage page, MessageService* messages)
    : m_settings(settings), m_page(page), m_messages(*this, messages) {}

CalculationContext::Calculation::Calculation(CalculationContext& context) : m_context(context) {
  // The post-increment lets only the outermost scope call begin, so nested calculations add to the
  // same record instead of replacing it. The record takes the mode held at this moment, so setMode
  // must come before calculation().
  if (m_context.m_depth++ == 0 && m_context.m_settings && m_context.m_settings->trail) {
    m_context.m_settings->trail->begin(m_context.m_page, m_context.method(), m_context.m_mode);
  }
}

// The record stays in the trail; once the depth is back at zero, record() returns none and later
// events are not recorded.
CalculationContext::Calculation::~Calculation() { --m_context.m_depth; }

TrailCalculation* CalculationContext::record() {
  if (m_depth == 0 || !m_settings || !m_settings->trail) return nullptr;
  return m_settings->trail->record(m_page);
}

void CalculationContext::watch(Formula& element, const StepDescription& description) {
  // The callback captures this and description by reference, so both must outlive the element, or
  // the callback must be replaced before they go.
  element.onEvaluated = [this, &description](const Formula& e) { recordEvaluation(e, description); };
}

void CalculationContext::recordEvaluation(const Formula& element, const StepDescription& description) {
  TrailCalculation* calculation = record();
  if (!calculation) return;
  FormulaStep step;
  step.step = toCp1251(description.step);
  step.result = quantityOf(description.result, calculation->mode);
  step.formula = Text(element.formula());
  // Argument k is described by entry k-1. The loop stops at the smaller of the element's count and
  // the description's size, and it skips arguments for which the element reports no value.
  for (int k = 1; k <= element.argumentCount() && k <= static_cast<int>(description.arguments.size()); ++k) {
    if (const std::optional<double> value = element.argumentValue(k)) {
      step.arguments.push_back({k, quantityOf(description.arguments[static_cast<std::size_t>(k) - 1], calculation->mode),
                                *value});
    }
  }
  step.succeeded = element.errorKind() == Formula::NoError;
  // On success the step keeps the value; on failure it keeps the error kind and position instead.
  if (step.succeeded) {
    step.value = element.result();
  } else {
    step.errorKind = element.errorKind();
    step.position = element.position();
  }
  calculation->steps.emplace_back(std::move(step));
}

void CalculationContext::rounded(double step, const Value& rounded) {
  TrailCalculation* calculation = record();
  if (!calculation) return;
  // Searches backwards, skipping regime, selection and message steps, so the rounding attaches to
  // the latest formula step. If there is no formula step, nothing is recorded.
  for (auto it = calculation->steps.rbegin(); it != calculation->steps.rend(); ++it) {
    if (FormulaStep* formula = std::get_if<FormulaStep>(&*it)) {
      formula->roundingStep = step;
      formula->rounded = rounded.toReal();
      return;
    }
  }
}

// The rounding is recorded onto the latest formula step, so this must follow the recording of the
// step that produced result.
Value CalculationContext::round(const Value& result, double step) {
  const Value shown = roundToStep(result, step);
  rounded(step, shown);
  return shown;
}

void CalculationContext::regime(const FrictionChoice& choice) {
  if (TrailCalculation* calculation = record()) calculation->steps.emplace_back(RegimeStep{choice});
}

void CalculationContext::selection(const Text& series, const Value& designDiameter, const Value& standardDiameter) {
  if (TrailCalculation* calculation = record()) {
    calculation->steps.emplace_back(SelectionStep{series, designDiameter.toReal(), standardDiameter.toText()});
  }
}

void CalculationContext::RecordedMessages::show(const Text& text, const Text& caption, MessageIcon icon) {
  // The step is recorded before forwarding, and the box is forwarded even when nothing is
  // recording.
  if (TrailCalculation* calculation = m_context.record()) calculation->steps.emplace_back(MessageStep{caption, text});
  if (m_inner) m_inner->show(text, caption, icon);
}

}  // namespace gaspipe
