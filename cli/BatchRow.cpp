#include "cli/BatchRow.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gaspipe::cli {

namespace {

constexpr std::array<std::string_view, 12> kColumns = {"category", "material", "loss",     "pressure",
                                                      "flow",     "density",  "length",   "velocity",
                                                      "diameter", "velocity_pressure", "method", "catalogue_sizes"};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

BatchRow::BatchRow(std::vector<std::string> header) : m_header(std::move(header)) {
  for (auto& name : m_header) {
    name = trimmed(name);
    if (std::find(kColumns.begin(), kColumns.end(), name) == kColumns.end()) {
      m_headerError = "unknown column '" + name + "'";
      break;
    }
  }
}

std::variant<CalcOptions, std::string> BatchRow::read(const std::vector<std::string_view>& cells) const {
  if (!m_headerError.empty()) return m_headerError;
  if (cells.size() > m_header.size()) {
    return "the row has " + std::to_string(cells.size()) + " cells, the header names " +
           std::to_string(m_header.size()) + " columns";
  }
  CalcOptions options;
  options.json = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string& name = m_header[i];
    const std::string_view cell = cells[i];
    if (cell.empty()) continue;  // an empty cell gives no option
    if (name == "category" || name == "material") {
      const int last = name == "category" ? 3 : 1;
      const auto choice = parseChoice(trimmed(cell), last);
      if (!choice) return "bad " + name + " '" + std::string(cell) + "' (a number from 0 to " + std::to_string(last) + ")";
      (name == "category" ? options.category : options.material) = choice;
    } else if (name == "velocity" || name == "catalogue_sizes") {
      const std::string flag = trimmed(cell);
      if (flag != "0" && flag != "1") return "bad " + name + " '" + std::string(cell) + "' (0 or 1)";
      (name == "velocity" ? options.velocity : options.catalogueSizes) = flag == "1";
    } else if (name == "loss") {
      options.loss = cell;
    } else if (name == "pressure") {
      options.pressure = cell;
    } else if (name == "flow") {
      options.flow = cell;
    } else if (name == "density") {
      options.density = cell;
    } else if (name == "length") {
      options.length = cell;
    } else if (name == "diameter") {
      options.diameter = cell;
    } else if (name == "velocity_pressure") {
      options.velocityPressure = cell;
    } else if (name == "method") {
      const auto code = parseMethod(trimmed(cell));
      if (!code) return "bad method '" + std::string(cell) + "' (program or code)";
      options.codeMethod = *code;
    }
  }
  return options;
}

}  // namespace gaspipe::cli
