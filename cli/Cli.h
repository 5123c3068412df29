#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Console.h"

namespace gaspipe::cli {

// Runs the command line when args (the arguments after the program's name)
// call for it: a subcommand ("eval", "calc", "batch", "help"), "--help",
// "--version" or an unknown "--option"; returns its exit status. Output that
// could not be written is reported on the error stream with status 1.
// Returns none for anything else, which starts the window.
std::optional<int> runCommandLine(const std::vector<std::string>& args, const Console& console);

}  // namespace gaspipe::cli
