#pragma once

#include <cmath>
#include <numbers>

// The flow formulas written out in C++ arithmetic, apart from the formula
// texts the program evaluates, so that tests can check those texts and the
// branch chosen against an independent computation. d in mm as the pages
// take it, n in cm.
namespace gaspipe::test::closed {

inline double reynolds(double flow, double diameter, double viscosity = 0.0000145) {
  return 0.0354 * flow / (diameter / 10) / viscosity;
}

inline double smoothFriction(double re) {
  return re <= 100000 ? 0.3164 / std::pow(re, 0.25) : 1 / std::pow(1.82 * std::log10(re) - 1.64, 2);
}

inline double altshulFriction(double re, double roughness, double diameter) {
  return 0.11 * std::pow(roughness / (diameter / 10) + 68 / re, 0.25);
}

// The rules of СП 42-101-2003 on the unrounded Reynolds number.
inline double codeFriction(double re, double roughness, double diameter) {
  if (re < 2000) return 64 / re;
  if (re <= 4000) return 0.0025 * std::pow(re, 0.333);
  if (roughness * re / (diameter / 10) < 23) return smoothFriction(re);
  return altshulFriction(re, roughness, diameter);
}

// Pa over the length l (m) at low pressure; MPa2 at medium and high pressure.
inline double lowPressureDrop(double friction, double flow, double density, double length, double diameter) {
  return 626.1 * friction * flow * flow * density * length / std::pow(diameter / 10, 5);
}

inline double mediumHighPressureDrop(double friction, double flow, double density, double length, double diameter) {
  return 0.101325 * friction * flow * flow * density * length * 1.1 / 81 / (std::numbers::pi * std::numbers::pi) /
         std::pow(diameter / 10, 5);
}

}  // namespace gaspipe::test::closed
