#pragma once

#include <optional>
#include <string_view>

#include "engine/Value.h"

namespace gaspipe {

// How the friction factor is found: the program's own two formulas split at
// Re 100000 (the default), or the regimes and wall roughness of СП 42-101-2003.
enum class FrictionMethod { Program, Code };

// The regimes the code of practice tells apart.
enum class FrictionRegime { Laminar, Critical, Smooth, Rough };

// What the code method read the regime from.
struct CodeRegime {
  FrictionRegime regime;
  double roughness;        // n, cm
  double diameter;         // d, mm
  double roughnessNumber;  // n Re / d, d in cm
};

// The friction formula a calculation evaluates, and why.
struct FrictionChoice {
  FrictionMethod method;
  std::string_view formula;
  // Above the regime threshold, read off the rounded number under either
  // method: the Reynolds field is shown as a warning.
  bool turbulent;
  // The Reynolds number the formula was chosen by and is evaluated on.
  Value reynolds;
  std::optional<CodeRegime> code;  // under the code method
};

// reynolds is the unrounded number, rounded the one the field shows; the
// program method goes by the rounded one. roughness (a number text, cm) and
// diameter (mm) are read under the code method only.
FrictionChoice chooseFriction(FrictionMethod method, const Value& reynolds, const Value& rounded,
                              const Value& roughness, const Value& diameter);

// The method's name: "как в программе" or "по СП 42-101-2003" (Windows-1251).
Text frictionMethodName(FrictionMethod method);
// The tooltip of a pressure-drop field whose newest value the method gave:
// none for the program method, which the fields show without a mark.
Text frictionMethodHint(FrictionMethod method);

// The wall roughness of the pipe material named by "Материал газопровода":
// polyethylene is smooth, anything else is taken for steel.
std::string_view roughnessOf(const Value& material);

}  // namespace gaspipe
