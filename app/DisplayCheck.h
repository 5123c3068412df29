#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gaspipe {

// Reads an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Why the window cannot be opened, judged from the environment before the
// toolkit starts (it aborts the program where it finds no display): none when
// a display is named, a platform is chosen that needs none, or the platform
// shows windows without one (Windows, macOS).
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);

}  // namespace gaspipe
