#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace gaspipe::cli {

// Reads CSV records (comma-separated, optional quotes with "" inside them,
// LF or CR LF line ends, line breaks allowed inside quotes).
class CsvReader {
public:
  explicit CsvReader(std::istream& in) : m_in(in) {}
  // The next record, none at the end of the input.
  std::optional<std::vector<std::string>> next();

private:
  std::istream& m_in;
  bool m_first = true;
};

}  // namespace gaspipe::cli
