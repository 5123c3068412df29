#include "web/ConsoleCalc.h"

#include <string_view>
#include <vector>

#include "cli/BatchRow.h"
#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "json/JsonStream.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::web {

namespace {

// The cell a batch file would hold: numbers as the browser writes them, true
// and false as 1 and 0; null and undefined leave the cell empty.
std::string cellText(const emscripten::val& value) {
  const std::string type = value.typeOf().as<std::string>();
  if (type == "undefined" || value.isNull()) return {};
  if (type == "boolean") return value.as<bool>() ? "1" : "0";
  if (type == "string") return value.as<std::string>();
  return emscripten::val::global("String")(value).as<std::string>();
}

// A batch row has no report to write.
class NoFiles : public FileWriter {
public:
  bool write(const std::string&, std::string_view) override { return false; }
};

}  // namespace

std::string consoleCalc(const emscripten::val& options) {
  std::vector<std::string> header;
  std::vector<std::string> cells;
  if (!options.isUndefined() && !options.isNull()) {
    const emscripten::val keys = emscripten::val::global("Object").call<emscripten::val>("keys", options);
    const int count = keys["length"].as<int>();
    for (int i = 0; i < count; ++i) {
      const std::string key = keys[i].as<std::string>();
      header.push_back(key);
      cells.push_back(cellText(options[key]));
    }
  }
  const auto read = cli::BatchRow(header).read(std::vector<std::string_view>(cells.begin(), cells.end()));
  if (const auto* error = std::get_if<std::string>(&read)) return json::toText({{"error", *error}});
  RecordingShellOpener shell(false);
  NoFiles files;
  return cli::toJson(cli::runCalculation(std::get<cli::CalcOptions>(read), shell, files));
}

}  // namespace gaspipe::web
