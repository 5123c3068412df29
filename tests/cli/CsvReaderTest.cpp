/*
 * Drives CsvReader over in-memory text through a table of cases, each giving an input, a
 * record-size limit and the records expected from it. readAll calls next until it returns false
 * and flattens each record into a Read of cells, problem and line, so a whole run is checked by
 * one equality. PrintTo makes a failed comparison readable, and the parameter name of each case
 * becomes its test name.
 */
#include "cli/CsvReader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gaspipe::cli {
namespace {

// What the reader gives for one record: its cells, or its problem.
struct Read {
  std::vector<std::string> cells;
  std::string problem;
  // The line the record starts on, which can differ from a line named inside its problem text.
  int line = 0;
  bool operator==(const Read&) const = default;
};

// The limit defaults to the reader's own maximum, so only the over-long cases pass a smaller one.
// One CsvRecord is reused for every call, and each Read builds its own strings from the cells
// before the next call.
std::vector<Read> readAll(const std::string& text, std::size_t maxRecordBytes = CsvReader::kMaxRecordBytes) {
  std::istringstream in(text);
  CsvReader reader(in, maxRecordBytes);
  CsvRecord record;
  std::vector<Read> records;
  while (reader.next(record)) {
    Read read{{}, record.problem(), record.line()};
    for (std::size_t i = 0; i < record.size(); ++i) read.cells.emplace_back(record.cell(i));
    records.push_back(read);
  }
  return records;
}

// gtest finds this through argument-dependent lookup. A failing EXPECT_EQ then prints each Read as
// its line, its cells in brackets (which show empty cells and spaces) and its problem.
void PrintTo(const Read& read, std::ostream* out) {
  *out << "line " << read.line << " {";
  for (const auto& cell : read.cells) *out << '[' << cell << ']';
  *out << "} " << read.problem;
}

struct CsvCase {
  const char* name;
  std::string input;
  std::size_t maxRecordBytes;
  std::vector<Read> records;
};

class CsvReaderTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderTest, readsRecordsAndTheirProblems) {
  // Vector equality uses the defaulted operator==, so the record count, order, every cell, the
  // problem text and the line must all match.
  EXPECT_EQ(readAll(GetParam().input, GetParam().maxRecordBytes), GetParam().records);
}

constexpr std::size_t kMiB = CsvReader::kMaxRecordBytes;

INSTANTIATE_TEST_SUITE_P(
    Records, CsvReaderTest,
    ::testing::Values(
        CsvCase{"quotedCommasQuotesAndLineBreaks",
                "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"x\ny\",,z\n",
                kMiB,
                {{{"a", "b,c", "say \"hi\""}, "", 1}, {{"x\ny", "", "z"}, "", 2}}},
        CsvCase{"crAloneEndsALine", "a\rb\r\nc", kMiB, {{{"a"}, "", 1}, {{"b"}, "", 2}, {{"c"}, "", 3}}},
        CsvCase{"byteOrderMarkDroppedAndNoFinalLineBreak",
                "\xEF\xBB\xBF" "flow,length\n1144,41",
                kMiB,
                {{{"flow", "length"}, "", 1}, {{"1144", "41"}, "", 2}}},
        CsvCase{"loneMarkByteIsData", "\xEF", kMiB, {{{"\xEF"}, "", 1}}},
        CsvCase{"partialMarkStartsTheFirstCell", "\xEF\xBB,a\nb\n", kMiB, {{{"\xEF\xBB", "a"}, "", 1}, {{"b"}, "", 2}}},
        CsvCase{"emptyInputHasNoRecords", "", kMiB, {}},
        CsvCase{"emptyLineIsOneEmptyCell", "a\n\nb\n", kMiB, {{{"a"}, "", 1}, {{""}, "", 2}, {{"b"}, "", 3}}},
        CsvCase{"unclosedQuoteNamesTheLineItOpenedOn",
                "flow\n1\n\"2\n3\n4\n",
                kMiB,
                {{{"flow"}, "", 1}, {{"1"}, "", 2}, {{}, "unclosed quote (opened on line 3)", 3}}},
        CsvCase{"quoteOpenedAfterQuotedLineBreaks",
                "\"a\nb\",\"c\nd\n",
                kMiB,
                {{{}, "unclosed quote (opened on line 2)", 1}}},
        CsvCase{"overLongLineIsSkippedToItsEnd",
                "ab,cd\n" + std::string(20, 'x') + ",y\nok\n",
                10,
                {{{"ab", "cd"}, "", 1}, {{}, "line too long", 2}, {{"ok"}, "", 3}}},
        CsvCase{"overLongQuotedCellEndsAtItsClosingQuote",
                "\"" + std::string(15, 'x') + "\n" + std::string(5, 'x') + "\"\nok\n",
                10,
                {{{}, "line too long", 1}, {{"ok"}, "", 3}}},
        CsvCase{"recordOfExactlyTheLimitIsKept", "abcdefghi\nx\n", 10, {{{"abcdefghi"}, "", 1}, {{"x"}, "", 2}}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
