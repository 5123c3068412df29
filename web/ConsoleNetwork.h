#pragma once

#include <emscripten/val.h>

#include <string>

namespace gaspipe::web {

// The page's console network run: a network document (an object or its JSON
// text) sized ("size") or checked ("check"; without a mode, checked when every
// section has a diameter, as the command line does), answered with the JSON
// object `gaspipe network --json` prints, or {"error": "..."} for a document
// the command line would refuse.
std::string consoleNetwork(const emscripten::val& document, const emscripten::val& mode);

}  // namespace gaspipe::web
