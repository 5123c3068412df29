#include "velocity/VelocityLimit.h"

#include "engine/Cp1251.h"
#include "engine/NumberText.h"

namespace gaspipe {

VelocityLimit::VelocityLimit(SharedValues& globals, ColouredTextField& velocityField)
    : m_field(velocityField), m_shownVelocity(globals, toCp1251("скорость газа")) {}

Value VelocityLimit::checkAndShow(const Value& velocity) {
  const Value rounded = roundToStep(velocity, 0.01);
  const Text shown = m_field.highlightedDisplay(rounded, m_check.colourFor(rounded));
  // The text, not the number, so the report prints exactly what the field shows.
  m_shownVelocity.write(Value::text(shown));
  return rounded;
}

void VelocityLimit::clear() {
  m_field.clear();
  m_shownVelocity.write(Value());
}

}  // namespace gaspipe
