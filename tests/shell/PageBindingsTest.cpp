/*
 * Checks that the binding table of each of the main window, the settings window and the hydraulic
 * and velocity pages matches its layout. Pages builds one unstarted Program, and the parameterised
 * fixture calls each table's bind on it. One test asks that every control whose kind shows a model
 * is bound exactly once. Another asks that each binding fits its kind, that buttons carry an
 * action and that other controls show a model no other control shows. A last test gathers the
 * timers of all four tables and expects the distinct names "blink" and "report", with positive
 * intervals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "hydraulic/HydraulicBindings.h"
#include "hydraulic/HydraulicLayout.h"
#include "shell/MainWindowBindings.h"
#include "shell/MainWindowLayout.h"
#include "shell/Program.h"
#include "ui/RecordingMessageService.h"
#include "velocity/VelocityBindings.h"
#include "velocity/VelocityLayout.h"

namespace gaspipe {
namespace {

// A program that has not started: every window's models, nothing shown.
struct Pages {
  // messages is declared before program, so it is built first and its address, handed over by
  // services(), already points at a live object when Program's constructor runs.
  Pages() : program(services()) {}

  // Only the message service is set; every other PlatformServices member keeps its default.
  PlatformServices services() {
    PlatformServices s;
    s.messages = &messages;
    return s;
  }

  RecordingMessageService messages;
  Program program;
};

// Each window's or page's layout with its binding table.
struct PageTable {
  const char* name;
  std::span<const layout::Control> layout;
  // Takes the whole program so that each table reaches its own window through the matching Program
  // accessor.
  std::function<PageBindings(Program&)> bind;
};

// GoogleTest uses this overload to print a parameter by its name instead of its raw bytes in
// failure output.
void PrintTo(const PageTable& table, std::ostream* out) { *out << table.name; }

const PageTable kPageTables[] = {
    {"mainWindow", layout::mainwindow::kControls, [](Program& p) { return mainWindowBindings(p.mainWindow()); }},
    {"settings", layout::mainwindow::kSettingsControls, [](Program& p) { return settingsBindings(p.settings()); }},
    {"hydraulic", layout::hydraulic::kControls, [](Program& p) { return hydraulicBindings(p.hydraulicPage()); }},
    {"velocity", layout::velocity::kControls, [](Program& p) { return velocityBindings(p.velocityPage()); }},
};

// Kinds that hold other controls or a fixed text, or that the window's face
// runs itself, with no model behind them.
bool hasModel(layout::Kind kind) {
  using layout::Kind;
  // Any kind not listed here, buttons included, must appear in the binding table.
  return kind != Kind::Window && kind != Kind::Page && kind != Kind::Group && kind != Kind::TextBox &&
         kind != Kind::TabControl;
}

// Where the model a control shows lives; none for a button.
const void* modelAddress(const BoundModel& model) {
  // A pointer alternative gives the model's own address; any alternative held by value gives null.
  return std::visit(
      []<typename Model>(const Model& shown) -> const void* {
        if constexpr (std::is_pointer_v<Model>) {
          return shown;
        } else {
          return nullptr;
        }
      },
      model);
}

class PageBindingsTest : public ::testing::TestWithParam<PageTable> {
protected:
  Pages pages;
  // Built after pages because it is declared after it; GetParam is already usable in the fixture's
  // initialisers.
  PageBindings bindings = GetParam().bind(pages.program);
};

TEST_P(PageBindingsTest, bindsEveryControlOfTheLayoutThatShowsAModelOnce) {
  std::vector<std::string_view> expected;
  for (const layout::Control& control : GetParam().layout) {
    if (hasModel(control.kind)) expected.push_back(control.id);
  }
  std::vector<std::string_view> bound;
  for (const ControlBinding& binding : bindings.controls) {
    const layout::Control& control = *binding.control;
    // indexOf gives a negative index for an id that is not in this layout, so a binding to another
    // window's control fails here.
    EXPECT_GE(layout::indexOf(GetParam().layout, control.id), 0) << control.id << " is not on this page";
    bound.push_back(control.id);
  }
  // Sorting makes the comparison independent of order but keeps duplicates, so a control bound
  // twice shows up as an extra id.
  std::ranges::sort(expected);
  std::ranges::sort(bound);
  EXPECT_EQ(bound, expected);
}

TEST_P(PageBindingsTest, bindsEachControlToAModelOfItsOwnThatItsKindShows) {
  std::set<const void*> models;
  for (const ControlBinding& binding : bindings.controls) {
    const layout::Control& control = *binding.control;
    EXPECT_TRUE(fitsKind(control.kind, binding.model)) << control.id;
    // Buttons have no model address and are left out of the uniqueness check; their action must
    // convert to true.
    if (const auto* action = std::get_if<ButtonAction>(&binding.model)) {
      EXPECT_TRUE(*action) << control.id << " does nothing";
      continue;
    }
    const void* model = modelAddress(binding.model);
    EXPECT_NE(model, nullptr) << control.id;
    // insert returns false for an address already seen, which means two controls share one model.
    EXPECT_TRUE(models.insert(model).second) << control.id << " shows a model another control shows";
  }
}

// The name generator uses the table's name, so each instance is reported as, for example,
// Pages/PageBindingsTest.….../hydraulic.
INSTANTIATE_TEST_SUITE_P(Pages, PageBindingsTest, ::testing::ValuesIn(kPageTables),
                         [](const auto& info) { return std::string(info.param.name); });

// Each face steps a page's timers by its own clock, the browser page by the
// timer's name.
TEST(PageTimersTest, runUnderNamesOfTheirOwn) {
  Pages pages;
  std::set<std::string_view> names;
  for (const PageTable& table : kPageTables) {
    // All four tables are bound against the same program, so a timer bound by two tables counts as
    // a duplicate name.
    for (const TimerBinding& timer : table.bind(pages.program).timers) {
      EXPECT_TRUE(names.insert(timer.name).second) << timer.name;
      ASSERT_NE(timer.timer, nullptr) << timer.name;
      EXPECT_GT(timer.timer->intervalMs(), 0) << timer.name;
    }
  }
  // Comparing the whole set means that across all tables there are exactly these two timers.
  EXPECT_EQ(names, (std::set<std::string_view>{"blink", "report"}));
}

}  // namespace
}  // namespace gaspipe
