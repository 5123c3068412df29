#pragma once

#include <functional>

#include "engine/Value.h"

namespace gaspipe {

// The report progress bar: position 0 to its maximum.
class ProgressBar {
public:
  explicit ProgressBar(int maximum) : m_maximum(maximum) {}

  int position() const { return m_position; }
  int maximum() const { return m_maximum; }
  void reset() { setProgress(Value::integer(0)); }
  // position := max(0, min(maximum, the value as an integer)).
  void setProgress(const Value& value);

  std::function<void()> onDisplayChanged;

private:
  int m_maximum;
  int m_position = 0;
};

}  // namespace gaspipe
