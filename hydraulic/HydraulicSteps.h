#pragma once

#include "pipeflow/FlowSteps.h"

namespace gaspipe::hydraulic {

// How the trail names the steps of the hydraulic page before the standard
// diameter is checked.

inline constexpr StepQuantity kCoefficientA{"A", "коэффициент A", ""};
inline constexpr StepQuantity kSpecificLoss{"q", "удельные потери давления", "Па/м", "МПа/м"};

inline constexpr StepDescription kCoefficientAStep{"Коэффициент A", kCoefficientA, {flow::kPressure}};
inline constexpr StepDescription kSpecificLossStep{
    "Удельные потери давления", kSpecificLoss, {flow::kPermissibleLoss, flow::kLength}};
inline constexpr StepDescription kDesignDiameterStep{
    "Расчетный диаметр",
    {"d", "расчетный внутренний диаметр", "мм"},
    {kCoefficientA,
     {"B", "коэффициент B", ""},
     flow::kDensity,
     flow::kFlow,
     {"m", "показатель степени m", ""},
     kSpecificLoss,
     {"m1", "показатель степени m1", ""}}};

}  // namespace gaspipe::hydraulic
