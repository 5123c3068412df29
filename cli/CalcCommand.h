#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"

namespace gaspipe::cli {

// `gaspipe calc [OPTIONS]`: 0 when the run completed, 1 when the report was
// asked for and could not be written, 2 for a usage error.
int runCalc(const std::vector<std::string>& args, const Console& console);

}  // namespace gaspipe::cli
