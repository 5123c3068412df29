/*
 * Runs `gaspipe batch`: it reads CSV from a named file or from standard input and takes the first
 * non-blank record as the header that names the columns. Every later non-blank record is turned
 * into options through one BatchRow and run through one shared CalcSession. Each row writes one
 * JSON object or one CSV line. Usage and read errors return kUsageStatus. A row that fails sets
 * kFailureStatus, but the batch goes on with the next row.
 */
#include "cli/BatchCommand.h"

#include <cstring>
#include <memory>

#include "cli/BatchRow.h"
#include "cli/CalcOutput.h"
#include "cli/CalcSession.h"
#include "cli/CsvReader.h"
#include "cli/FileInputBuffer.h"
#include "cli/Usage.h"

namespace gaspipe::cli {

namespace {

// Batch rows have no report column, so nothing is ever written or opened.
class NoFiles : public FileWriter {
public:
  bool write(const std::string&, std::string_view) override { return false; }
};

// Serves both an open failure and a read error reported by the buffer, and always returns the
// usage status.
int fileError(const Console& console, const std::string& fileName, const std::string& reason) {
  console.err << "gaspipe batch: cannot read '" << fileName << "': " << reason << '\n';
  return kUsageStatus;
}

}  // namespace

int runBatch(const std::vector<std::string>& args, const Console& console) {
  bool csv = false;
  bool trail = false;
  std::string fileName;
  // A lone "-" is taken as the file name and means standard input. Any other argument that starts
  // with '-' and is not a known flag is refused, and so is a second file name.
  for (const auto& arg : args) {
    if (arg == "--csv") {
      csv = true;
    } else if (arg == "--trail") {
      trail = true;
    } else if (arg != "-" && arg.rfind('-', 0) == 0) {
      return usageError(console.err, "batch", "unknown option '" + arg + "'");
    } else if (!fileName.empty()) {
      return usageError(console.err, "batch", "only one FILE may be given");
    } else {
      fileName = arg;
    }
  }
  if (fileName.empty()) return usageError(console.err, "batch", "a FILE (or - for standard input) is required");
  if (csv && trail) return usageError(console.err, "batch", "--trail comes in the JSON output only, not with --csv");

  std::unique_ptr<FileInputBuffer> file;
  std::istream fileStream(nullptr);
  std::istream* in = &console.in;
  // A named file is opened by descriptor and read through a FileInputBuffer attached to the local
  // istream. Otherwise the console's own input stream is read.
  if (fileName != "-") {
    const OpenedInput opened = openForReading(fileName);
    if (opened.error != 0) return fileError(console, fileName, std::strerror(opened.error));
    file = std::make_unique<FileInputBuffer>(opened.descriptor, true);
    fileStream.rdbuf(file.get());
    in = &fileStream;
  }
  auto readFailure = [&]() -> int {
    // Only a FileInputBuffer reports a read error, so for any other stream buffer this gives 0.
    const auto* buffer = dynamic_cast<const FileInputBuffer*>(in->rdbuf());
    return buffer != nullptr ? buffer->error() : 0;
  };

  CsvReader reader(*in);
  CsvRecord record;
  // Leading blank records are skipped, so the header may follow empty lines. A read error met
  // while skipping is reported before the missing-header message.
  bool more = reader.next(record);
  while (more && record.isBlank()) more = reader.next(record);
  if (readFailure() != 0) return fileError(console, fileName, std::strerror(readFailure()));
  if (!more) {
    console.err << "gaspipe batch: the file has no header line\n";
    return kUsageStatus;
  }
  if (!record.problem().empty()) {
    console.err << "gaspipe batch: the header line cannot be read: " << record.problem() << '\n';
    return kUsageStatus;
  }
  std::vector<std::string> header;
  for (std::size_t i = 0; i < record.size(); ++i) header.emplace_back(record.cell(i));
  // An unknown column does not stop the batch here: BatchRow keeps the error, and every row then
  // returns it as its error line.
  const BatchRow rows(std::move(header));

  // One program for the whole batch: building it is most of a row's cost.
  NoFiles files;
  CalcSession session(nullptr, files);
  if (csv) console.out << csvHeader();

  int status = 0;
  int number = 0;
  std::vector<std::string_view> cells;
  std::string line;
  while (reader.next(record)) {
    if (record.isBlank()) continue;
    // Rows are numbered among the non-blank records only, from 1, so blank lines do not shift the
    // numbers.
    ++number;
    line.clear();
    // A record the CSV reader could not parse keeps its problem text as the row's error, and its
    // cells are never read.
    std::variant<CalcOptions, std::string> options = record.problem();
    if (record.problem().empty()) {
      record.cells(cells);
      options = rows.read(cells);
    }
    if (const auto* error = std::get_if<std::string>(&options)) {
      status = kFailureStatus;
      if (csv) {
        line = toCsvErrorLine(number, *error);
      } else {
        appendJsonError(line, number, *error);
        line += '\n';
      }
    } else {
      CalcOptions& rowOptions = std::get<CalcOptions>(options);
      // The trail has no batch column (its column name is empty), so the command-line switch is
      // set on every row here.
      rowOptions.trail = trail;
      const CalcOutcome outcome = session.run(rowOptions);
      if (csv) {
        line = toCsvLine(number, outcome);
      } else {
        appendJson(line, outcome, number);
        line += '\n';
      }
    }
    // Each row goes out in one write, so a failing stream is noticed right after that row.
    console.out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Output that cannot be written ends the batch; the caller reports it.
    if (!console.out) return kFailureStatus;
  }
  // A read error found after the last record returns the usage status, even though the earlier
  // rows were already written.
  if (readFailure() != 0) return fileError(console, fileName, std::strerror(readFailure()));
  return status;
}

}  // namespace gaspipe::cli
