/*
 * Names the quantities and steps of the flow calculation for the trail, as UTF-8 texts that
 * CalculationContext converts when it records. Each StepDescription lists its arguments in the
 * order of the formula's placeholders, so entry k-1 describes %k. Reordering a list would attach
 * the recorded values to the wrong names.
 */
#pragma once

#include "pipeflow/CalculationContext.h"

namespace gaspipe::flow {

// How the trail names the flow steps both pages run and their arguments.

inline constexpr StepQuantity kFlow{"Q", "расход газа при нормальных условиях", "нм3/ч"};
inline constexpr StepQuantity kDiameter{"d", "внутренний диаметр газопровода", "мм"};
inline constexpr StepQuantity kPressure{"P", "усредненное абсолютное давление газа", "МПа"};
inline constexpr StepQuantity kViscosity{"nu", "кинематическая вязкость газа", "м2/с"};
inline constexpr StepQuantity kReynoldsNumber{"Re", "число Рейнольдса", ""};
inline constexpr StepQuantity kRoughness{"n", "эквивалентная шероховатость стенки", "см"};
inline constexpr StepQuantity kFriction{"lambda", "коэффициент гидравлического трения", ""};
inline constexpr StepQuantity kDensity{"rho", "плотность газа при нормальных условиях", "кг/м3"};
inline constexpr StepQuantity kLength{"l", "расчетная длина газопровода", "м"};
inline constexpr StepQuantity kAtmospheric{"P0", "атмосферное давление", "МПа"};
// Carries a second unit, so its recorded unit follows the pressure mode of the calculation.
inline constexpr StepQuantity kPermissibleLoss{"dPдоп", "допустимые потери давления", "даПа", "МПа"};

inline constexpr StepQuantity kSpecificLoss{"q", "удельные потери давления", "Па/м", "МПа/м"};

// %1 is the loss and %2 the length, matching the specific-loss formulas; the remaining slots are
// value-initialised and stay empty.
inline constexpr StepDescription kSpecificLossStep{
    "Удельные потери давления", kSpecificLoss, {kPermissibleLoss, kLength}};
// The result is written in place with no medium/high unit, so it reads м/сек in both modes.
inline constexpr StepDescription kVelocityStep{
    "Скорость газа", {"v", "скорость газа", "м/сек"}, {kFlow, kDiameter, kPressure}};
inline constexpr StepDescription kReynoldsStep{
    "Число Рейнольдса", kReynoldsNumber, {kFlow, kDiameter, kViscosity}};
inline constexpr StepDescription kFrictionStep{
    "Коэффициент гидравлического трения", kFriction, {kReynoldsNumber, kRoughness, kDiameter}};
// At medium/high pressure the unit switches to МПа2, since that formula gives a difference of
// squared pressures.
inline constexpr StepDescription kPressureDropStep{
    "Падение давления на расчетной длине",
    {"dP", "падение давления на расчетной длине", "Па", "МПа2"},
    {kFriction, kFlow, kDensity, kLength, kDiameter, kAtmospheric}};

}  // namespace gaspipe::flow
