#pragma once

#include <utility>

#include "engine/TData.h"
#include "ui/Colours.h"

namespace gaspipe {

// The velocity-limit check: a rounded velocity above the limit of the network
// category is shown in red, any other in black.
class TClassMultiElementEx_2FB47F0 {
public:
  const Text& limit() const { return m_limit; }
  void setLimit(Text limit) { m_limit = std::move(limit); }

  // Strictly greater is red: a velocity equal to the limit is still allowed.
  ColourValue colourFor(const TData& velocity) const;

private:
  Text m_limit = "7";
};

}  // namespace gaspipe
