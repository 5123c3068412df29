#include "ui/ControlBinding.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace gaspipe {
namespace {

using layout::Kind;

// Each kind of control shows exactly one kind of model; the controls that
// hold others or draw for themselves show none.
TEST(ControlBindingTest, eachKindShowsOnlyItsOwnModel) {
  Label label("caption");
  NumberField number("1");
  TextField text;
  ColouredTextField coloured;
  DropDownList list({"item"});
  ProgressBar bar(10);
  const BoundModel models[] = {&label, &number, &text, &coloured, &list, &bar, ButtonAction([] {})};
  constexpr std::size_t kNone = std::size(models);

  struct Row {
    Kind kind;
    std::size_t shown;  // the index of the one model the kind shows, or kNone
  };
  const Row rows[] = {
      {Kind::Label, 0},        {Kind::SizingLabel, 0},  {Kind::NumberField, 1}, {Kind::TextField, 2},
      {Kind::ResultField, 3},  {Kind::DropDownList, 4}, {Kind::ProgressBar, 5}, {Kind::PushButton, 6},
      {Kind::FlatButton, 6},   {Kind::CheckBox, 6},     {Kind::Window, kNone},  {Kind::Page, kNone},
      {Kind::Group, kNone},    {Kind::TextBox, kNone},  {Kind::TabControl, kNone}, {Kind::MenuBar, kNone},
      {Kind::PaintBox, kNone},
  };
  for (const Row& row : rows) {
    for (std::size_t model = 0; model < std::size(models); ++model) {
      EXPECT_EQ(fitsKind(row.kind, models[model]), model == row.shown)
          << "kind " << static_cast<int>(row.kind) << ", model " << model;
    }
  }
}

}  // namespace
}  // namespace gaspipe
