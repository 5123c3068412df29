#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"

namespace gaspipe::cli {

// `gaspipe network FILE|- [--size | --check] [--json | --csv] [--catalogue FILE]
// [--method program|code] [--trail] [--report] [--save OUT]`: sizes or checks a whole network; returns
// the exit status (0 done, 1 the check did not converge, 2 a bad file or usage).
int runNetwork(const std::vector<std::string>& args, const Console& console);

}  // namespace gaspipe::cli
