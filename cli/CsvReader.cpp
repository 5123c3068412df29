#include "cli/CsvReader.h"

namespace gaspipe::cli {

std::optional<std::vector<std::string>> CsvReader::next() {
  if (m_first) {
    m_first = false;
    // A UTF-8 byte order mark is not part of the first column's name.
    if (m_in.peek() == 0xEF) {
      char bom[3];
      m_in.read(bom, 3);
      if (!(m_in.gcount() == 3 && bom[1] == '\xBB' && bom[2] == '\xBF')) {
        for (auto i = m_in.gcount(); i > 0; --i) m_in.unget();
      }
    }
  }
  if (m_in.peek() == std::char_traits<char>::eof()) return std::nullopt;

  std::vector<std::string> record(1);
  bool quoted = false;
  int c;
  while ((c = m_in.get()) != std::char_traits<char>::eof()) {
    const char ch = static_cast<char>(c);
    if (quoted) {
      if (ch == '"') {
        if (m_in.peek() == '"') {
          m_in.get();
          record.back() += '"';
        } else {
          quoted = false;
        }
      } else {
        record.back() += ch;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      record.emplace_back();
    } else if (ch == '\n') {
      break;
    } else if (ch == '\r') {
      if (m_in.peek() == '\n') m_in.get();
      break;
    } else {
      record.back() += ch;
    }
  }
  return record;
}

}  // namespace gaspipe::cli
