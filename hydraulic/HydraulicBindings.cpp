/*
 * Builds the hydraulic page's binding set by pairing each laid-out control with the model object
 * behind it. The input group's controls come first, then the result group's, and last the page's
 * blink timer under the name "blink". Every pair holds the address of a member of the page or of
 * its groups, so the set is valid only while the page lives.
 */
#include "hydraulic/HydraulicBindings.h"

#include "hydraulic/HydraulicLayout.h"

namespace gaspipe {

PageBindings hydraulicBindings(HydraulicPage& page) {
  namespace at = layout::hydraulic;
  // Both groups are fetched once, so every accessor below returns a member of the same two group
  // objects.
  HydraulicInputGroup& inputs = page.inputGroup();
  HydraulicResultGroup& results = page.resultGroup();
  // The page, the two group boxes and the input group's A field have no pair here. Of the layout's
  // controls, only those listed below are bound to a model.
  return {
      {
          {&at::kCategoryLabel, &inputs.categoryLabel()},
          {&at::kCategoryList, &inputs.categoryList()},
          {&at::kLossLabel, &inputs.lossLabel()},
          {&at::kLossField, &inputs.lossField()},
          {&at::kPressureLabel, &inputs.pressureLabel()},
          {&at::kPressureUnitLabel, &inputs.pressureUnitLabel()},
          {&at::kPressureField, &inputs.pressureField()},
          {&at::kFlowLabel, &inputs.flowLabel()},
          {&at::kFlowField, &inputs.flowField()},
          {&at::kMaterialLabel, &inputs.materialLabel()},
          {&at::kMaterialList, &inputs.materialList()},
          {&at::kDensityLabel, &inputs.densityLabel()},
          {&at::kDensityField, &inputs.densityField()},
          {&at::kLengthLabel, &inputs.lengthLabel()},
          {&at::kLengthField, &inputs.lengthField()},
          {&at::kDesignDiameterLabel, &results.designDiameterLabel()},
          {&at::kDesignDiameterField, &results.designDiameterField()},
          {&at::kStandardDiameterLabel, &results.standardDiameterLabel()},
          {&at::kStandardDiameterField, &results.standardDiameterField()},
          {&at::kSpecificLossCaption, &results.specificLossCaption()},
          {&at::kSpecificLossField, &results.specificLossField()},
          {&at::kVelocityLabel, &results.velocityLabel()},
          {&at::kVelocityField, &results.velocityField()},
          {&at::kReynoldsLabel, &results.reynoldsLabel()},
          {&at::kReynoldsField, &results.reynoldsField()},
          {&at::kPressureDropCaption, &results.pressureDropCaption()},
          {&at::kPressureDropField, &results.pressureDropField()},
      },
      {{"blink", &page.blinkTimer()}},
  };
}

}  // namespace gaspipe
