#pragma once

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/ColouredTextField.h"
#include "ui/ControlLayout.h"
#include "ui/DropDownList.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"
#include "ui/TickTimer.h"

// Which model stands behind each control of a page, written once per page and
// read by every face that shows the page: the desktop view builds a widget for
// each row, the browser page finds its controls' models by their ids.
namespace gaspipe {

// What pressing a button does.
using ButtonAction = std::function<void()>;

// The model a control shows, or what it does when it is a button.
using BoundModel =
    std::variant<Label*, NumberField*, TextField*, ColouredTextField*, DropDownList*, ProgressBar*, ButtonAction>;

// One control of a page's layout and its model.
struct ControlBinding {
  const layout::Control* control;
  BoundModel model;
};

// A timer of the page that each face steps by its own clock, under the name
// the browser page knows it by.
struct TimerBinding {
  std::string_view name;
  TickTimer* timer;
};

// A page's controls in the order the page builds them (later ones lie above
// earlier ones), and its timers.
struct PageBindings {
  std::vector<ControlBinding> controls;
  std::vector<TimerBinding> timers;
};

// Whether a control of this kind can show the model: a label its caption, a
// number field its text, a read-only field its text, a result field its
// coloured lines, a list its items, a bar its progress, a button its action.
bool fitsKind(layout::Kind kind, const BoundModel& model);

}  // namespace gaspipe
