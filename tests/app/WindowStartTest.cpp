// Starting the window through `gaspipe`: the window program takes over with
// the same arguments, and where no display can be opened the program says so
// in one line instead of aborting.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ChildProcess.h"

namespace gaspipe::testing {
namespace {

const std::string kProgram = GASPIPE_PROGRAM;

// A display number no X server listens on here.
std::string absentDisplay() {
  // Counts up from 250 and returns the first number with no socket file in /tmp/.X11-unix. It is
  // called twice in the cases below, and both calls agree as long as no server starts in between,
  // so the display and the expected message name the same number.
  for (int number = 250;; ++number) {
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) return ":" + std::to_string(number);
  }
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> args;
  std::map<std::string, std::optional<std::string>> environment;
  std::string reason;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, saysSoInOneLineWithStatusTwo) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.begin(), kProgram);
  // An empty optional removes the variable from the test's environment, while an empty string
  // keeps it set to nothing.
  const ChildResult result = runChild({.args = args, .environment = GetParam().environment});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "gaspipe: cannot open the window: " + GetParam().reason +
                            "; see 'gaspipe --help' for the command line\n");
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NoDisplayTest,
    ::testing::Values(
        NoDisplayCase{"noDisplayNamed",
                      {},
                      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}},
                      "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        NoDisplayCase{"ignoredArgumentWithoutDisplay",
                      {"frobnicate"},
                      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}},
                      "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        NoDisplayCase{"infoBoxWithoutDisplay",
                      {"/ih"},
                      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}},
                      "no display (QT_QPA_PLATFORM is xcb and DISPLAY is not set)"},
        NoDisplayCase{"displayThatDoesNotAnswer",
                      {"frobnicate"},
                      {{"DISPLAY", absentDisplay()}, {"QT_QPA_PLATFORM", "xcb"}},
                      "could not connect to display " + absentDisplay()}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

// Spawned directly rather than through runChild, because runChild waits for the program's streams
// to close. This program is meant to keep running, so the test watches it and then ends it.
TEST(WindowStartTest, ignoredArgumentsStartTheWindowProgramInPlace) {
  std::string program = kProgram;
  std::string argument = "frobnicate";
  char* argv[] = {program.data(), argument.data(), nullptr};
  // The window writes its setting back at start: into a folder of the test's.
  std::string settings = (std::filesystem::temp_directory_path() / "gaspipe-settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(settings.data()), nullptr);
  // The two chosen variables come first and the inherited entries with the same names are dropped,
  // so each name appears once.
  std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + settings};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0) environment.push_back(text);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  // With no file actions, the child shares the test's standard streams.
  ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

  // The same process becomes the window program and stays in its event loop.
  const std::string exe = "/proc/" + std::to_string(child) + "/exe";
  std::string running;
  // Up to 200 tries 50 ms apart, about 10 seconds; a failed read leaves running empty and the loop
  // tries again.
  for (int tries = 0; tries < 200 && running.find("gaspipe-window") == std::string::npos; ++tries) {
    std::error_code error;
    running = std::filesystem::read_symlink(exe, error).string();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  int status = 0;
  // Checked before the kill: waitpid with WNOHANG returns 0 only while the child has not exited.
  const bool stillRunning = waitpid(child, &status, WNOHANG) == 0;
  // Ended and reaped whether or not the checks pass, so no window program outlives the test.
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  std::filesystem::remove_all(settings);
  EXPECT_NE(running.find("gaspipe-window"), std::string::npos) << running;
  EXPECT_TRUE(stillRunning);
}

}  // namespace
}  // namespace gaspipe::testing
