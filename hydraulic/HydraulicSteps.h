#pragma once

#include "pipeflow/FlowSteps.h"

namespace gaspipe::hydraulic {

// How the trail names the steps of the hydraulic page before the standard
// diameter is checked.

inline constexpr StepQuantity kCoefficientA{"A", "коэффициент A", ""};

inline constexpr StepDescription kCoefficientAStep{"Коэффициент A", kCoefficientA, {flow::kPressure}};
inline constexpr StepDescription kDesignDiameterStep{
    "Расчетный диаметр",
    {"d", "расчетный внутренний диаметр", "мм"},
    {kCoefficientA,
     {"B", "коэффициент B", ""},
     flow::kDensity,
     flow::kFlow,
     {"m", "показатель степени m", ""},
     flow::kSpecificLoss,
     {"m1", "показатель степени m1", ""}}};

}  // namespace gaspipe::hydraulic
