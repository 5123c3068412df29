#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace gaspipe::cli {

// One CSV record as read: its cells, the line it starts on, and, when it
// could not be read whole, why.
class CsvRecord {
public:
  std::size_t size() const { return m_ends.size(); }
  std::string_view cell(std::size_t index) const;
  // The cells in order; views into the record, valid until the next read.
  void cells(std::vector<std::string_view>& out) const;
  // An empty line: one empty cell.
  bool isBlank() const { return m_problem.empty() && m_ends.size() == 1 && m_ends[0] == 0; }
  int line() const { return m_line; }
  // Empty when the record was read whole.
  const std::string& problem() const { return m_problem; }

private:
  friend class CsvReader;
  std::string m_bytes;
  std::vector<std::uint32_t> m_ends;
  int m_line = 0;
  std::string m_problem;
};

// Reads CSV records: comma-separated, optional quotes with "" inside them, LF,
// CR LF or CR line ends, line breaks allowed inside quotes; a UTF-8 byte order
// mark before the first record is dropped (a partial one is data).
//
// Memory stays bounded: a record longer than maxRecordBytes is read to its end
// without being kept and comes back with the problem "line too long". A quote
// still open at the end of the input makes the record's problem name the line
// where it opened.
class CsvReader {
public:
  static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

  explicit CsvReader(std::istream& in, std::size_t maxRecordBytes = kMaxRecordBytes);

  // Reads the next record into record (reusing its storage); false at the end
  // of the input.
  bool next(CsvRecord& record);

private:
  void dropByteOrderMark(CsvRecord& record);

  std::streambuf& m_in;
  std::size_t m_maxRecordBytes;
  int m_line = 1;  // the line of the next byte
  bool m_first = true;
};

}  // namespace gaspipe::cli
