#pragma once

#include <optional>

namespace gaspipe::cli {

// Runs the command-line face when the arguments name a subcommand ("eval",
// "calc", "batch", "help", "--help"); returns its exit status. Returns none
// when the arguments do not call for the command line, so the window starts.
std::optional<int> runCommandLine(int argc, char** argv);

}  // namespace gaspipe::cli
