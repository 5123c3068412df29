/*
 * Chooses the friction formula for a Reynolds number and supplies the texts that go with the
 * choice. Under the program method, the regime shown for the rounded number decides the formula.
 * Under the code method, the unrounded number is tested against the laminar and critical limits,
 * and then a roughness number picks smooth or rough flow. The other functions give the method's
 * name and tooltip in Windows-1251, and map a material name to its wall roughness text.
 */
#include "pipeflow/FrictionRule.h"

#include "engine/Cp1251.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowRegime.h"

namespace gaspipe {
namespace {

// The limit stays a text value, and compareData compares it with the number, so no threshold is
// converted here.
bool below(double value, std::string_view limit) {
  return compareData(Value::real(value), Value::text(Text(limit)), Relation::Less);
}

bool above(double value, std::string_view limit) {
  return compareData(Value::real(value), Value::text(Text(limit)), Relation::Greater);
}

}  // namespace

FrictionChoice chooseFriction(FrictionMethod method, const Value& reynolds, const Value& rounded,
                              const Value& roughness, const Value& diameter) {
  const FlowRegime shown = regimeOf(rounded);
  // The program method returns the rounded number as the Reynolds value and no CodeRegime.
  if (method == FrictionMethod::Program) return {method, shown.frictionFormula, shown.turbulent, rounded, std::nullopt};

  const double re = reynolds.toReal();
  CodeRegime code{FrictionRegime::Smooth, roughness.toReal(), diameter.toReal(), 0.0};
  // Dividing d (mm) by 10 gives cm, matching n. For example, n 0.01 cm, Re 50000 and d 100 mm give
  // 0.01·50000/10 = 50.
  code.roughnessNumber = code.roughness * re / (code.diameter / 10);
  std::string_view formula;
  if (below(re, flow::kLaminarUpTo)) {
    code.regime = FrictionRegime::Laminar;
    formula = flow::kLaminarFriction;
  } else if (!above(re, flow::kCriticalUpTo)) {
    code.regime = FrictionRegime::Critical;
    formula = flow::kCriticalFriction;
  } else if (below(code.roughnessNumber, flow::kRoughFrom)) {
    // The regime stays Smooth from its initial value, while the formula still splits at the regime
    // threshold.
    formula = above(re, flow::kRegimeThreshold) ? flow::kTurbulentFriction : flow::kBlasiusFriction;
  } else {
    code.regime = FrictionRegime::Rough;
    formula = flow::kRoughFriction;
  }
  // The code method returns the unrounded number, but turbulent is still read from the rounded
  // one.
  return {method, formula, shown.turbulent, reynolds, code};
}

Text frictionMethodName(FrictionMethod method) {
  return toCp1251(method == FrictionMethod::Code ? "по СП 42-101-2003" : "как в программе");
}

Text frictionMethodHint(FrictionMethod method) {
  if (method == FrictionMethod::Program) return Text();
  return toCp1251("Рассчитано по СП 42-101-2003: коэффициент трения по режиму течения и шероховатости труб");
}

std::string_view roughnessOf(const Value& material) {
  static const Text kPolyethylene = toCp1251("Полиэтилен");
  // Any text other than this exact name, empty included, gets the steel roughness.
  return material.toText() == kPolyethylene ? flow::kPolyethyleneRoughness : flow::kSteelRoughness;
}

}  // namespace gaspipe
