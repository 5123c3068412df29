/*
 * Checks how the first command-line argument decides what starts and which network file the
 * network window opens. Each case puts "gaspipe" in front of its arguments as the program path and
 * passes the same argc and argv to entryKind and networkFileArgument. Only an exact "/ih" opens
 * the info box. "network-window" opens the network window, taking the next argument as its file. A
 * first argument ending in ".gpnet.json" with at least one character before that ending opens the
 * network window on that file. Anything else starts the program with no file.
 */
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
  // Stays empty in every case that opens no file, so networkFileArgument must return an empty
  // string there.
  std::string networkFile = {};  // the file the network window opens
};

class ProgramEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ProgramEntryTest, firstArgumentChoosesWhatStarts) {
  const EntryCase& c = GetParam();
  // The pointers refer to strings held in the test parameter, which outlives the calls below.
  std::vector<const char*> argv{"gaspipe"};
  for (const std::string& a : c.arguments) argv.push_back(a.c_str());
  // argc counts the program path too: {"/ih", "calc"} gives 3.
  EXPECT_EQ(entryKind(static_cast<int>(argv.size()), argv.data()), c.expected);
  EXPECT_EQ(networkFileArgument(static_cast<int>(argv.size()), argv.data()), c.networkFile);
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
                      EntryCase{"secondArgument", {"calc", "/ih"}, EntryKind::Program},
                      EntryCase{"networkWindow", {"network-window"}, EntryKind::NetworkWindow},
                      EntryCase{"networkWindowOnFile", {"network-window", "улица.json", "x"},
                                EntryKind::NetworkWindow, "улица.json"},
                      EntryCase{"networkFile", {"/home/u/Сеть 1.gpnet.json"}, EntryKind::NetworkWindow,
                                "/home/u/Сеть 1.gpnet.json"},
                      EntryCase{"bareEnding", {".gpnet.json"}, EntryKind::Program},
                      EntryCase{"otherJson", {"сеть.json"}, EntryKind::Program},
                      EntryCase{"networkFileSecond", {"calc", "a.gpnet.json"}, EntryKind::Program}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
