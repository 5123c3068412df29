#pragma once

#include <functional>
#include <type_traits>

#include "engine/Value.h"

namespace gaspipe {

// The number of a page's input or output, from its named port.
template <typename Port>
  requires std::is_enum_v<Port>
constexpr int portNumber(Port port) {
  return static_cast<int>(port);
}

// A page or window driven by the main window through numbered inputs; it
// answers through numbered outputs, which the main window routes. Each page
// names its ports in an enum; the numbers are what the routing table carries.
class Page {
public:
  virtual ~Page() = default;
  virtual void input(int index, const Value& value) = 0;

  template <typename Port>
    requires std::is_enum_v<Port>
  void input(Port port, const Value& value) {
    input(portNumber(port), value);
  }

  // Set by the main window once building is over: outputs raised while there
  // is no handler (during construction) are dropped.
  std::function<void(int index, const Value& value)> onOutput;

protected:
  template <typename Port>
    requires std::is_enum_v<Port>
  void emitOutput(Port output, const Value& value) const {
    if (onOutput) onOutput(portNumber(output), value);
  }
};

}  // namespace gaspipe
