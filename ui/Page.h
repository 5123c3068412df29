#pragma once

#include <functional>

#include "engine/TData.h"

namespace gaspipe {

// A page or window driven by the main window through numbered inputs; it
// answers through numbered outputs, which the main window routes.
class Page {
public:
  virtual ~Page() = default;
  virtual void input(int index, const TData& value) = 0;

  // Set by the main window once building is over: outputs raised while there
  // is no handler (during construction) are dropped.
  std::function<void(int index, const TData& value)> onOutput;

protected:
  void emitOutput(int index, const TData& value) const {
    if (onOutput) onOutput(index, value);
  }
};

}  // namespace gaspipe
