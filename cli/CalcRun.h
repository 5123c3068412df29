#pragma once

#include "cli/CalcOptions.h"
#include "cli/CalcOutcome.h"

namespace gaspipe {
class ShellOpener;
}

namespace gaspipe::cli {

// Runs one calculation on a freshly started program, exactly as a user's
// choices and clicks would, and collects what the window then shows.
// shell opens the report when the options ask for it.
CalcOutcome runCalculation(const CalcOptions& options, ShellOpener& shell);

}  // namespace gaspipe::cli
