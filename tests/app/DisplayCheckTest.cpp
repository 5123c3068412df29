/*
 * Checks missingDisplay against environments given as maps: each case supplies a lookup that
 * answers like getenv, and the expected result is either a problem text or none. The cases show
 * that empty values count as unset. They show that QT_QPA_PLATFORM naming xcb, with or without
 * options after a colon, needs DISPLAY even when WAYLAND_DISPLAY is set. They also show that a
 * semicolon list falling back to offscreen needs no display.
 */
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>

namespace gaspipe {
namespace {

struct DisplayCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::optional<std::string> problem;
};

// Lets gtest name a failing case instead of printing its fields.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class DisplayCheckTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, findsAMissingDisplayFromTheEnvironment) {
  const auto& environment = GetParam().environment;
  // Returns null for an absent name, as getenv does; the returned pointer stays valid because the
  // map outlives the call.
  const auto lookup = [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(missingDisplay(lookup), GetParam().problem);
}

const std::string kNeither = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
const std::string kNoX11 = "no display (QT_QPA_PLATFORM is xcb and DISPLAY is not set)";

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    ::testing::Values(DisplayCase{"nothingSet", {}, kNeither},
                      DisplayCase{"emptyValuesAreNotSet", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, kNeither},
                      DisplayCase{"x11Display", {{"DISPLAY", ":0"}}, std::nullopt},
                      DisplayCase{"waylandDisplay", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
                      DisplayCase{"offscreenNeedsNoDisplay", {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
                      DisplayCase{"x11ChosenWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, kNoX11},
                      DisplayCase{"x11WithOptionsWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb:nograb"}}, kNoX11},
                      DisplayCase{"x11ChosenWithDisplay", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, std::nullopt},
                      DisplayCase{"fallbackToAPlatformWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, std::nullopt}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
