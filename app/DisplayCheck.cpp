#include "app/DisplayCheck.h"

#include <string_view>

namespace gaspipe {

namespace {

bool isSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr && *value != '\0';
}

// QT_QPA_PLATFORM is a ';'-separated list of platforms tried in turn, each
// with optional ":options"; true when every one of them is the X11 platform.
bool onlyX11(std::string_view platforms) {
  while (!platforms.empty()) {
    const auto end = platforms.find(';');
    std::string_view entry = platforms.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    if (!entry.empty() && entry != "xcb") return false;
    platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
  }
  return true;
}

}  // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment) {
#if defined(_WIN32) || defined(__APPLE__)
  (void)environment;
  return std::nullopt;
#else
  if (isSet(environment, "QT_QPA_PLATFORM")) {
    if (onlyX11(environment("QT_QPA_PLATFORM")) && !isSet(environment, "DISPLAY")) {
      return "no display (QT_QPA_PLATFORM is xcb and DISPLAY is not set)";
    }
    return std::nullopt;
  }
  if (isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY")) return std::nullopt;
  return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
}

}  // namespace gaspipe
