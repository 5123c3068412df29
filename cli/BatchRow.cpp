/*
 * Maps a batch header onto the calc option table, then reads each record's cells into CalcOptions;
 * the first problem found comes back as its text.
 */
#include "cli/BatchRow.h"

#include <string_view>

#include "cli/CalcOptionTable.h"

namespace gaspipe::cli {

namespace {

// Strips only spaces and tabs from both ends. For example, " 2\t" becomes "2", and a text of
// nothing but blanks becomes empty.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// Header names are trimmed in place, so error texts show them trimmed. The first unknown name ends
// the scan and leaves m_options shorter than m_header; read never indexes it, because it returns
// the header error first.
BatchRow::BatchRow(std::vector<std::string> header) : m_header(std::move(header)) {
  for (auto& name : m_header) {
    name = trimmed(name);
    const CalcOption* option = optionOfColumn(name);
    if (option == nullptr) {
      m_headerError = "unknown column '" + name + "'";
      break;
    }
    m_options.push_back(option);
  }
}

std::variant<CalcOptions, std::string> BatchRow::read(const std::vector<std::string_view>& cells) const {
  if (!m_headerError.empty()) return m_headerError;
  // A row may have fewer cells than the header has columns, and the missing columns give no
  // option. Only extra cells are an error.
  if (cells.size() > m_header.size()) {
    return "the row has " + std::to_string(cells.size()) + " cells, the header names " +
           std::to_string(m_header.size()) + " columns";
  }
  CalcOptions options;
  // Every row is marked as a JSON run, whichever output format the batch writes.
  options.json = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string& name = m_header[i];
    const CalcOption& option = *m_options[i];
    const std::string_view cell = cells[i];
    // Emptiness is tested before trimming, so a cell of only spaces still reaches its parser: a
    // choice then fails, and a text keeps the spaces.
    if (cell.empty()) continue;  // an empty cell gives no option
    switch (option.kind) {
      case CalcOption::Kind::Choice:
        options.*option.choice = parseChoice(trimmed(cell), option.last);
        if (!(options.*option.choice)) {
          return "bad " + name + " '" + std::string(cell) + "' (a number from 0 to " + std::to_string(option.last) + ")";
        }
        break;
      case CalcOption::Kind::Switch: {
        const std::string flag = trimmed(cell);
        if (flag != "0" && flag != "1") return "bad " + name + " '" + std::string(cell) + "' (0 or 1)";
        options.*option.on = flag == "1";
        break;
      }
      // Text cells are stored untrimmed, exactly as the cell holds them.
      case CalcOption::Kind::Text: options.*option.text = cell; break;
      case CalcOption::Kind::Method: {
        const auto code = parseMethod(trimmed(cell));
        if (!code) return "bad " + name + " '" + std::string(cell) + "' (program or code)";
        options.*option.on = *code;
        break;
      }
    }
  }
  return options;
}

}  // namespace gaspipe::cli
