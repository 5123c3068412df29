#include "cli/CalcCommand.h"

#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "cli/DesktopOpener.h"
#include "cli/Usage.h"

namespace gaspipe::cli {

int runCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto parsed = parseCalcOptions(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return usageError(err, "calc", *problem);
  const CalcOptions& options = std::get<CalcOptions>(parsed);

  DesktopOpener desktop;
  const CalcOutcome outcome = runCalculation(options, desktop);
  out << (options.json ? toJson(outcome) + '\n' : toReadable(outcome));
  return 0;
}

}  // namespace gaspipe::cli
