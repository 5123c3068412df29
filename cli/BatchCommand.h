#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace gaspipe::cli {

// `gaspipe batch [--csv] FILE`; FILE "-" reads standard input (in).
int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace gaspipe::cli
