#pragma once

#include <QWidget>
#include <string_view>

#include "ui/ControlBinding.h"

namespace gaspipe {

// Builds the widget of each bound control into `page`, in the order of the
// table: each in the widget of its parent control (found by the parent's
// object name), at its place, with its hint. Fields lying in `resultGroup`
// are coloured as results, the other fields and lists as inputs; a push
// button calls its action. The page's timers run on QTimers owned by `page`.
void addBoundWidgets(QWidget& page, const PageBindings& bindings, std::string_view resultGroup);

}  // namespace gaspipe
