#pragma once

#include "engine/SharedValues.h"
#include "pipeflow/VelocityLimitCheck.h"
#include "ui/ColouredTextField.h"

namespace gaspipe {

// The velocity page's use of the limit check: every calculated velocity is
// rounded to 0.01, shown red above the limit and black otherwise, and
// published as shown under "скорость газа" for the report.
class VelocityLimit {
public:
  VelocityLimit(SharedValues& globals, ColouredTextField& velocityField);

  // Held as text ("7" or "15") and read as a number when compared.
  const Text& limit() const { return m_check.limit(); }
  void setLimit(const Text& limit) { m_check.setLimit(limit); }

  // Returns the rounded velocity it showed.
  Value checkAndShow(const Value& velocity);
  // No velocity from the latest calculation: the field and "скорость газа"
  // are emptied.
  void clear();

private:
  ColouredTextField& m_field;
  SharedValue m_shownVelocity;
  VelocityLimitCheck m_check;
};

}  // namespace gaspipe
