#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/CalcOptions.h"

namespace gaspipe::cli {

struct CalcOption;

// Turns one CSV record into the options of a `calc` run, by the column names
// of the header; a row that cannot be read comes back as its error text.
class BatchRow {
public:
  // An unknown column makes every row unreadable.
  explicit BatchRow(std::vector<std::string> header);

  std::variant<CalcOptions, std::string> read(const std::vector<std::string_view>& cells) const;

private:
  std::vector<std::string> m_header;
  std::vector<const CalcOption*> m_options;  // of each column
  std::string m_headerError;
};

}  // namespace gaspipe::cli
