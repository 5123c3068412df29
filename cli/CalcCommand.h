#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gaspipe::cli {

// `gaspipe calc [OPTIONS]`.
int runCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gaspipe::cli
