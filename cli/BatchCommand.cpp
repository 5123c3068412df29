#include "cli/BatchCommand.h"

#include <fstream>

#include "cli/BatchRow.h"
#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "cli/CsvReader.h"
#include "cli/JsonWriter.h"
#include "cli/Usage.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::cli {

namespace {

bool isBlank(const std::vector<std::string>& record) { return record.size() == 1 && record.front().empty(); }

}  // namespace

int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  bool csv = false;
  std::string fileName;
  for (const auto& arg : args) {
    if (arg == "--csv") {
      csv = true;
    } else if (arg != "-" && arg.rfind('-', 0) == 0) {
      return usageError(err, "batch", "unknown option '" + arg + "'");
    } else if (!fileName.empty()) {
      return usageError(err, "batch", "only one FILE may be given");
    } else {
      fileName = arg;
    }
  }
  if (fileName.empty()) return usageError(err, "batch", "a FILE (or - for standard input) is required");

  std::ifstream file;
  if (fileName != "-") {
    file.open(fileName, std::ios::binary);
    if (!file) {
      err << "gaspipe batch: cannot read '" << fileName << "'\n";
      return kUsageStatus;
    }
  }
  CsvReader reader(fileName == "-" ? in : file);

  auto header = reader.next();
  while (header && isBlank(*header)) header = reader.next();
  if (!header) {
    err << "gaspipe batch: the file has no header line\n";
    return kUsageStatus;
  }
  const BatchRow rows(*header);
  // Batch rows have no report column, so nothing is ever opened.
  RecordingShellOpener shell(false);
  if (csv) out << csvHeader();

  int status = 0;
  int number = 0;
  while (auto record = reader.next()) {
    if (isBlank(*record)) continue;
    ++number;
    const auto options = rows.read(*record);
    if (const auto* error = std::get_if<std::string>(&options)) {
      status = 1;
      out << (csv ? toCsvErrorLine(number, *error)
                  : "{\"row\": " + std::to_string(number) + ", \"error\": " + jsonString(*error) + "}\n");
      continue;
    }
    const CalcOutcome outcome = runCalculation(std::get<CalcOptions>(options), shell);
    out << (csv ? toCsvLine(number, outcome) : toJson(outcome, number) + '\n');
  }
  return status;
}

}  // namespace gaspipe::cli
