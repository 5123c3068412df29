#include "shell/ProgramEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaspipe {
namespace {

struct EntryCase {
  const char* name;
  std::vector<std::string> arguments;  // without the program's own path
  EntryKind expected;
};

class ProgramEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ProgramEntryTest, onlyExactFirstArgumentShowsInfoBox) {
  const EntryCase& c = GetParam();
  std::vector<const char*> argv{"gaspipe"};
  for (const std::string& a : c.arguments) argv.push_back(a.c_str());
  EXPECT_EQ(entryKind(static_cast<int>(argv.size()), argv.data()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramEntryTest,
    ::testing::Values(EntryCase{"none", {}, EntryKind::Program},
                      EntryCase{"exact", {"/ih"}, EntryKind::InfoBox},
                      EntryCase{"exactFollowedByOthers", {"/ih", "calc"}, EntryKind::InfoBox},
                      EntryCase{"upperCase", {"/IH"}, EntryKind::Program},
                      EntryCase{"mixedCase", {"/iH"}, EntryKind::Program},
                      EntryCase{"otherLeadingCharacter", {"-ih"}, EntryKind::Program},
                      EntryCase{"furtherCharacters", {"/ihx"}, EntryKind::Program},
                      EntryCase{"shorter", {"/i"}, EntryKind::Program},
                      EntryCase{"leadingBlank", {" /ih"}, EntryKind::Program},
                      EntryCase{"empty", {""}, EntryKind::Program},
                      EntryCase{"secondArgument", {"calc", "/ih"}, EntryKind::Program}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
