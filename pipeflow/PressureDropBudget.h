#pragma once

#include "engine/Value.h"
#include "pipeflow/FrictionRule.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe {

// The pressure drop over the design length against what the network allows:
// at low pressure the permissible loss itself (daPa, so ten times as many Pa);
// at medium and high pressure the drop is P_start^2 - P_end^2 (MPa2) and may
// reach 2 P dP_perm, P the average absolute pressure.
class PressureDropBudget {
public:
  // permissibleLoss in daPa or MPa as the mode says; pressure in MPa, read at
  // medium and high pressure only.
  PressureDropBudget(PressureMode mode, const Value& permissibleLoss, const Value& pressure);

  double allowed() const { return m_allowed; }
  // Whether the drop as shown is above what is allowed.
  bool exceeds(const Value& drop) const;
  // For the field's tooltip: by how much the drop exceeds what is allowed;
  // empty when it does not (Windows-1251).
  Text excessHint(const Value& drop) const;
  // The whole tooltip of a pressure-drop field: the friction method that gave
  // the drop, then the excess over the budget.
  Text hint(const Value& drop, FrictionMethod method) const;

private:
  PressureMode m_mode;
  double m_allowed;
};

}  // namespace gaspipe
