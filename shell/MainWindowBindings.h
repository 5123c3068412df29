#pragma once

#include "shell/MainWindowModel.h"
#include "shell/SettingsModel.h"
#include "ui/ControlBinding.h"

namespace gaspipe {

// The main window's own buttons, "Рассчитать" and the site button, bound to
// the window's model.
PageBindings mainWindowBindings(MainWindowModel& window);

// The settings window's switches, each bound to what clicking it does.
PageBindings settingsBindings(SettingsModel& settings);

}  // namespace gaspipe
