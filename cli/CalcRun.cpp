#include "cli/CalcRun.h"

#include "cli/CalcSession.h"

namespace gaspipe::cli {

CalcOutcome runCalculation(const CalcOptions& options, ShellOpener& shell, FileWriter& files) {
  // The report is opened only when asked for.
  CalcSession session(options.open ? &shell : nullptr, files);
  return session.run(options);
}

}  // namespace gaspipe::cli
