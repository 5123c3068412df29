/*
 * Reads bytes straight from the stream's buffer one at a time. It builds each record as a single
 * byte string plus the end offset of every cell, so a cell is the view from the previous cell's
 * end to its own. next refills a record the caller owns and drops the byte order mark only on the
 * first call. A record with a problem comes back with no cells, only its line and the message.
 */
#include "cli/CsvReader.h"

namespace gaspipe::cli {

namespace {

using Traits = std::char_traits<char>;
constexpr Traits::int_type kEnd = Traits::eof();

}  // namespace

std::string_view CsvRecord::cell(std::size_t index) const {
  // With ends {3,3,7}, cell 1 is the empty range [3,3) and cell 2 is [3,7).
  const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
  return std::string_view(m_bytes).substr(begin, m_ends[index] - begin);
}

void CsvRecord::cells(std::vector<std::string_view>& out) const {
  out.clear();
  for (std::size_t i = 0; i < m_ends.size(); ++i) out.push_back(cell(i));
}

CsvReader::CsvReader(std::istream& in, std::size_t maxRecordBytes)
    : m_in(*in.rdbuf()), m_maxRecordBytes(maxRecordBytes) {}

void CsvReader::dropByteOrderMark(CsvRecord& record) {
  // Bytes are taken one by one and never put back, so a file and a pipe read
  // the same; the bytes of a partial mark start the first cell.
  static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
  std::size_t matched = 0;
  // For input EF BB 41, two bytes match and 41 stops the loop; the two matched bytes are then
  // appended as data.
  while (matched < 3 && m_in.sgetc() == kMark[matched]) {
    m_in.sbumpc();
    ++matched;
  }
  if (matched < 3) record.m_bytes.append(reinterpret_cast<const char*>(kMark), matched);
}

bool CsvReader::next(CsvRecord& record) {
  record.m_bytes.clear();
  record.m_ends.clear();
  record.m_problem.clear();
  record.m_line = m_line;
  if (m_first) {
    m_first = false;
    dropByteOrderMark(record);
  }
  // A partial mark has already put bytes in the record, so such a record is returned even when the
  // input ends right after it.
  if (record.m_bytes.empty() && m_in.sgetc() == kEnd) return false;

  // Counts quotes, commas and line ends as well, so the limit applies to the raw record and starts
  // from any partial mark bytes.
  std::size_t length = record.m_bytes.size();  // every byte of the record, kept or not
  bool tooLong = false;
  bool quoted = false;
  int quoteLine = 0;
  auto keep = [&](char c) {
    if (!tooLong) record.m_bytes += c;
  };
  auto endCell = [&] {
    if (!tooLong) record.m_ends.push_back(static_cast<std::uint32_t>(record.m_bytes.size()));
  };
  for (;;) {
    const Traits::int_type next = m_in.sbumpc();
    if (next == kEnd) break;
    // From the first byte over the limit nothing more is kept, since keep and endCell check
    // tooLong. Reading still goes on to the record's end, so the next call starts at a true record
    // boundary.
    if (++length > m_maxRecordBytes && !tooLong) {
      tooLong = true;
      record.m_bytes.clear();
      record.m_ends.clear();
    }
    const char c = Traits::to_char_type(next);
    if (quoted) {
      if (c == '"') {
        // A doubled quote is one literal quote; a single quote ends quoting, and the cell goes on
        // unquoted, so "a""b"c reads as a"bc.
        if (m_in.sgetc() == '"') {
          m_in.sbumpc();
          ++length;
          keep('"');
        } else {
          quoted = false;
        }
        continue;
      }
      // A line break inside quotes is data but still counted; CR LF is counted once, at its LF.
      if (c == '\n' || (c == '\r' && m_in.sgetc() != '\n')) ++m_line;
      keep(c);
    } else if (c == '"') {
      quoted = true;
      quoteLine = m_line;
    } else if (c == ',') {
      endCell();
    } else if (c == '\n') {
      ++m_line;
      break;
    } else if (c == '\r') {
      if (m_in.sgetc() == '\n') m_in.sbumpc();
      ++m_line;
      break;
    } else {
      keep(c);
    }
  }
  // The last cell is always closed, so a line without commas has one cell and an empty line has
  // the single empty cell that isBlank tests for.
  endCell();
  if (quoted) {
    // Still quoted here means the input ended inside quotes.
    record.m_problem = "unclosed quote (opened on line " + std::to_string(quoteLine) + ")";
  } else if (tooLong) {
    record.m_problem = "line too long";
  }
  if (!record.m_problem.empty()) {
    record.m_bytes.clear();
    record.m_ends.clear();
  }
  return true;
}

}  // namespace gaspipe::cli
