/*
 * Builds the velocity page's bindings: each layout control is paired with the page's model for it,
 * the print button with an action, and the report run's timer with a name. The returned bindings
 * only point into the page.
 */
#include "velocity/VelocityBindings.h"

#include "velocity/VelocityLayout.h"

namespace gaspipe {

// The pairs follow the input group, then the result group, in the same order as kControls. The
// page, its groups and the help box have no pair.
PageBindings velocityBindings(VelocityPage& page) {
  namespace at = layout::velocity;
  // The second list holds the named timers. The view drives "report" from its own timer, so a
  // report run moves on only while the view exists.
  return {
      {
          {&at::kPressureLabel, &page.pressureLabel()},
          {&at::kPressureField, &page.pressureField()},
          {&at::kDiameterLabel, &page.diameterLabel()},
          {&at::kDiameterField, &page.diameterField()},
          {&at::kFlowLabel, &page.flowLabel()},
          {&at::kFlowField, &page.flowField()},
          {&at::kVelocityLabel, &page.velocityLabel()},
          {&at::kVelocityField, &page.velocityField()},
          {&at::kReynoldsLabel, &page.reynoldsLabel()},
          {&at::kReynoldsField, &page.reynoldsField()},
          {&at::kPressureDropCaption, &page.pressureDropCaption()},
          {&at::kPressureDropField, &page.pressureDropField()},
          {&at::kSpecificLossLabel, &page.specificLossLabel()},
          {&at::kSpecificLossField, &page.specificLossField()},
          {&at::kPrintButton, ButtonAction([&page] { page.print(); })},
          {&at::kReportProgress, &page.progressBar()},
      },
      {{"report", &page.reportRun().timer()}},
  };
}

}  // namespace gaspipe
