#include "cli/CsvReader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gaspipe::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records readAll(const std::string& text) {
  std::istringstream in(text);
  CsvReader reader(in);
  Records records;
  while (auto record = reader.next()) records.push_back(*record);
  return records;
}

TEST(CsvReaderTest, readsQuotedFieldsWithCommasQuotesAndLineBreaks) {
  EXPECT_EQ(readAll("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"x\ny\",,z\n"),
            (Records{{"a", "b,c", "say \"hi\""}, {"x\ny", "", "z"}}));
}

TEST(CsvReaderTest, skipsByteOrderMarkAndToleratesMissingFinalLineBreak) {
  EXPECT_EQ(readAll("\xEF\xBB\xBF" "flow,length\n1144,41"), (Records{{"flow", "length"}, {"1144", "41"}}));
}

TEST(CsvReaderTest, emptyInputHasNoRecords) { EXPECT_TRUE(readAll("").empty()); }

}  // namespace
}  // namespace gaspipe::cli
