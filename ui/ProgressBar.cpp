/*
 * Clamps a value's integer reading into zero to maximum and notifies the view after every set.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

namespace gaspipe {

void ProgressBar::setProgress(const Value& value) {
  m_position = std::max(0, std::min(m_maximum, static_cast<int>(value.toInt())));
  if (onDisplayChanged) onDisplayChanged();
}

}  // namespace gaspipe
