// Ids held in twelve bytes: texts short enough to live inside and longer
// ones held apart behave alike through copies, moves, assignments and
// comparisons.
#include "network/IdText.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace gaspipe::network {
namespace {

const std::vector<std::string> kTexts{
    "",
    "1",
    "ГРП",                                  // six bytes of UTF-8
    "n299_299",
    "abcdefghijk",                          // eleven: the longest held inside
    "abcdefghijkl",                         // twelve: the shortest held apart
    "Узел на углу улиц Ленина и Мира, 12",  // long, UTF-8
    std::string("a\0b", 3),                 // a zero byte is part of the text
};

TEST(IdText, everyTextReadsBackAsItWasAfterCopiesMovesAndAssignments) {
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    const IdText id(text);
    EXPECT_EQ(id.view(), text);
    EXPECT_EQ(id.size(), text.size());
    EXPECT_EQ(id.empty(), text.empty());
    IdText copy(id);
    EXPECT_EQ(copy.view(), text);
    IdText moved(std::move(copy));
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());
    for (const std::string& other : kTexts) {
      IdText target(other);
      target = id;
      EXPECT_EQ(target.view(), text);
      IdText movedInto(other);
      movedInto = IdText(text);
      EXPECT_EQ(movedInto.view(), text);
      IdText fromText(other);
      fromText = text;
      EXPECT_EQ(fromText.str(), text);
    }
    IdText self(text);
    const IdText& alias = self;
    self = alias;
    EXPECT_EQ(self.view(), text);
  }
}

TEST(IdText, comparesHashesAndJoinsLikeItsText) {
  std::unordered_set<IdText> ids;
  for (const std::string& text : kTexts) ids.insert(IdText(text));
  EXPECT_EQ(ids.size(), kTexts.size());
  for (const std::string& text : kTexts) EXPECT_EQ(ids.count(IdText(text)), 1u) << text;
  EXPECT_TRUE(IdText("abcdefghijkl") == std::string("abcdefghijkl"));
  EXPECT_FALSE(IdText("abcdefghijk") == IdText("abcdefghijkl"));
  EXPECT_TRUE(IdText("У1") < IdText("У2"));
  EXPECT_EQ("section '" + IdText("abcdefghijklm") + "'", "section 'abcdefghijklm'");
  EXPECT_EQ(IdText("У1") + " and " + IdText("У2"), "У1 and У2");
}

}  // namespace
}  // namespace gaspipe::network
