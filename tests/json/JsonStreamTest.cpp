/*
 * JsonStream writes JSON piece by piece into a string buffer and can flush that buffer to an
 * output stream as it goes. Each test checks that its text equals toText of the same document: ",
 * " and ": " separators, keys in insertion order, integers kept apart from numbers, optional
 * one-row-per-line layout and a caller-given number writer.
 */
#include "json/JsonStream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace gaspipe::json {
namespace {

TEST(JsonStreamTest, documentKeepsItsKeyOrderAndTheProgramsSeparators) {
  const Json document = {{"zeta", 1},
                         {"alpha", 0.72},
                         {"list", Json::array({1.5, "x", true, nullptr})},
                         {"empty", Json::object()},
                         {"none", Json::array()}};
  EXPECT_EQ(toText(document),
            R"({"zeta": 1, "alpha": 0.71999999999999997, "list": [1.5, "x", true, null], "empty": {}, "none": []})");
}

TEST(JsonStreamTest, integersAndNumbersKeepTheirKind) {
  // An integer keeps integer form up to the largest unsigned 64-bit value, and the double 3.0 is
  // written as 3 while 1e21 is written as 1e+21.
  EXPECT_EQ(toText(Json::array({3, -7, 3.0, 1e21, 18446744073709551615ULL})),
            "[3, -7, 3, 1e+21, 18446744073709551615]");
}

TEST(JsonStreamTest, piecesWriteWhatTheWholeDocumentWrites) {
  std::string text;
  JsonStream out(text);
  out.openObject();
  out.text("mode", "size");
  out.null("converged");
  out.integer("iterations", 12);
  out.openArray("nodes");
  out.openObject();
  out.text("id", "ГРП");
  out.number("pressure", 2999.5);
  out.boolean("ok", true);
  out.close();
  out.close();
  out.openArray("ids");
  out.text("1");
  out.number(0.1);
  out.value({{"trail", Json::array()}});
  out.close();
  out.member("report", nullptr);
  // raw puts its text in unchanged, so 1.50 and the missing spaces survive.
  out.raw("kept", R"({"a":[1.50,2]})");
  out.close();
  // finish appends its argument after the closed document.
  out.finish("\n");
  EXPECT_EQ(text,
            "{\"mode\": \"size\", \"converged\": null, \"iterations\": 12, \"nodes\": [{\"id\": \"ГРП\", \"pressure\": "
            "2999.5, \"ok\": true}], \"ids\": [\"1\", 0.10000000000000001, {\"trail\": []}], \"report\": null, "
            "\"kept\": {\"a\":[1.50,2]}}\n");
}

TEST(JsonStreamTest, rowsStandOneALineAndTheNumberWriterIsTheCallers) {
  std::string text;
  // The supplied writer replaces the default for every double written, including those inside
  // value().
  JsonStream out(text, [](std::string& into, double value) { into += value == 0.5 ? "half" : "other"; });
  out.openObject();
  for (const char* key : {"empty", "rows"}) {
    // Rows puts each element on its own line indented by two spaces; an empty Rows array still
    // writes [].
    out.openArray(key, Layout::Rows);
    if (key[0] == 'r') {
      out.value({{"id", "a"}, {"x", 0.5}});
      out.value({{"id", "b"}, {"x", 2.0}});
    }
    out.close();
  }
  out.close();
  EXPECT_EQ(text, "{\"empty\": [], \"rows\": [\n  {\"id\": \"a\", \"x\": half},\n  {\"id\": \"b\", \"x\": other}]}");
}

// A large document goes to the sink in pieces, and its text is the text the
// same document has when written whole.
TEST(JsonStreamTest, aSinkReceivesTheWholeTextWhileTheBufferStaysSmall) {
  Json whole = Json::array();
  std::ostringstream sink;
  std::string buffer;
  std::size_t largest = 0;
  JsonStream out(buffer, sink);
  out.openArray();
  for (int i = 0; i < 20000; ++i) {
    const Json row = {{"id", std::to_string(i)}, {"flow", i / 7.0}};
    whole.push_back(row);
    out.value(row);
    out.openArray();
    out.close();
    whole.push_back(Json::array());
    // largest records the peak buffer size, so a sink more than ten times larger shows that the
    // buffer was flushed while writing.
    largest = std::max(largest, buffer.size());
  }
  out.close();
  out.finish();
  EXPECT_EQ(sink.str(), toText(whole));
  EXPECT_GT(sink.str().size(), 10 * largest);
  // finish leaves nothing in the buffer.
  EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace gaspipe::json
