#pragma once

#include <emscripten/val.h>

#include <string>

namespace gaspipe::web {

// The page's console calculation: options keyed by the batch's column names
// ({category: 0, material: 0, flow: "1144", velocity: true}) run as one batch
// row on a fresh program, and come back as the JSON object `calc --json`
// prints, or {"error": "..."} for options a batch row would refuse.
std::string consoleCalc(const emscripten::val& options);

}  // namespace gaspipe::web
