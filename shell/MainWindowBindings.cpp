/*
 * Maps layout controls to click actions on the two models; each binding list holds button actions
 * only, with an empty second list.
 */
#include "shell/MainWindowBindings.h"

#include "shell/MainWindowLayout.h"

namespace gaspipe {

// The lambdas capture the model by reference, so the model must outlive the bindings.
PageBindings mainWindowBindings(MainWindowModel& window) {
  namespace at = layout::mainwindow;
  return {
      {
          {&at::kCalculateButton, ButtonAction([&window] { window.clickCalculate(); })},
          {&at::kSiteButton, ButtonAction([&window] { window.clickSite(); })},
      },
      {},
  };
}

// The same lifetime rule holds for settings.
PageBindings settingsBindings(SettingsModel& settings) {
  namespace at = layout::mainwindow;
  return {
      {
          {&at::kSplashOffBox, ButtonAction([&settings] { settings.click(); })},
          {&at::kCodeMethodBox, ButtonAction([&settings] { settings.clickCodeMethod(); })},
          {&at::kReportTrailBox, ButtonAction([&settings] { settings.clickReportTrail(); })},
          {&at::kCatalogueSizesBox, ButtonAction([&settings] { settings.clickCatalogueSizes(); })},
      },
      {},
  };
}

}  // namespace gaspipe
