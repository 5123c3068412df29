#pragma once

#include <string>

namespace gaspipe {

inline constexpr int kNoWindowStatus = 2;

// The one line that says why the window cannot be opened, with a pointer to
// the command line, which needs no window.
std::string noWindowMessage(const std::string& reason);

}  // namespace gaspipe
