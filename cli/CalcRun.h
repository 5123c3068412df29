#pragma once

#include "cli/CalcOptions.h"
#include "cli/CalcOutcome.h"

namespace gaspipe {
class FileWriter;
class ShellOpener;
}  // namespace gaspipe

namespace gaspipe::cli {

// Runs one calculation on a freshly started program, exactly as a user's
// choices and clicks would, and collects what the window then shows.
// files writes the report and shell opens it, when the options ask for them.
CalcOutcome runCalculation(const CalcOptions& options, ShellOpener& shell, FileWriter& files);

}  // namespace gaspipe::cli
