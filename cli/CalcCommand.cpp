/*
 * Parses the `calc` flags, runs one calculation with the console's shell and file writer, and
 * prints the outcome as JSON or as readable text.
 */
#include "cli/CalcCommand.h"

#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "cli/Usage.h"

namespace gaspipe::cli {

int runCalc(const std::vector<std::string>& args, const Console& console) {
  auto parsed = parseCalcOptions(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return usageError(console.err, "calc", *problem);
  const CalcOptions& options = std::get<CalcOptions>(parsed);

  const CalcOutcome outcome = runCalculation(options, console.shell, console.files);
  console.out << (options.json ? toJson(outcome) + '\n' : toReadable(outcome));
  // The results are printed first, so when the report could not be written the output still
  // appears before the failure status is returned.
  if (outcome.reportRequested && !outcome.reportPath) {
    console.err << "gaspipe calc: the report \"Отчет.doc\" could not be written in the current folder\n";
    return kFailureStatus;
  }
  return 0;
}

}  // namespace gaspipe::cli
