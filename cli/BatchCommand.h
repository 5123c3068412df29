#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"

namespace gaspipe::cli {

// `gaspipe batch [--csv] FILE`; FILE "-" reads the console's input.
int runBatch(const std::vector<std::string>& args, const Console& console);

}  // namespace gaspipe::cli
