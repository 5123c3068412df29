#pragma once

#include "engine/THIGlobalVar.h"
#include "ui/ColouredTextField.h"

namespace gaspipe {

// The permissible gas velocity of the network's pressure category: every
// calculated velocity is rounded to 0.01, shown red above the limit and black
// otherwise, and published as shown under "скорость газа" for the report.
class VelocityLimit {
public:
  VelocityLimit(GlobalVarTable& globals, ColouredTextField& velocityField);

  // Held as text ("7" or "15") and read as a number when compared.
  const Text& limit() const { return m_limit; }
  void setLimit(const Text& limit) { m_limit = limit; }
  ColourValue colour() const { return m_colour; }

  void checkAndShow(const TData& velocity);

private:
  ColouredTextField& m_field;
  THIGlobalVar m_shownVelocity;
  Text m_limit = "7";
  ColourValue m_colour = kBlack;
};

}  // namespace gaspipe
