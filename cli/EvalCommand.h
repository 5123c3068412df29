#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gaspipe::cli {

// `gaspipe eval [--exact] FORMULA [ARG...]`: one formula element with one
// argument per ARG, each ARG a text value; one calculate request with the
// null value. Arguments and output are UTF-8.
int runEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gaspipe::cli
