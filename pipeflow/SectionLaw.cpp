#include "pipeflow/SectionLaw.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/FormulaOperation.h"
#include "engine/FormulaScanner.h"
#include "engine/Value.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe::flow {
namespace {

using formula::Operation;

// A number written in a formula text, read as the formula engine reads it.
double literal(std::string_view text) {
  std::string marked(text);
  marked += formula::kEndMarker;
  formula::FormulaScanner scanner(marked.c_str());
  scanner.next();
  return scanner.number();
}

// A number handed to a formula as a text value, or compared with one.
double textNumber(std::string_view text) { return Value::text(Text(text)).toReal(); }

// Every number the chain's texts hold, read once.
struct Numbers {
  double pi = std::numbers::pi;  // the engine's "pi"
  double quarterPi = pi / literal("4");  // "(pi / 4)", folded by the engine as it compiles
  double reynoldsFactor = literal("0.0354");
  double ten = literal("10");
  double tenth = literal("0.1");
  double thousandth = literal("0.001");
  double secondsPerHour = literal("3600");
  double turbulentSlope = literal("1.82");
  double turbulentShift = literal("1.64");
  double blasiusFactor = literal("0.3164");
  double quarter = literal("0.25");
  double laminarFactor = literal("64");
  double criticalFactor = literal("0.0025");
  double criticalPower = literal("0.333");
  double roughFactor = literal("0.11");
  double roughReynolds = literal("68");
  double lowDropFactor = literal("626.1");
  double mediumHighDivisor = literal("81");
  // Arguments the chain hands over as texts, and the thresholds it compares with.
  double viscosity = textNumber(kKinematicViscosity);
  double atmospheric = textNumber(kAtmosphericPressure);
  double steelRoughness = textNumber(kSteelRoughness);
  double polyethyleneRoughness = textNumber(kPolyethyleneRoughness);
  double regimeThreshold = textNumber(kRegimeThreshold);
  double laminarUpTo = textNumber(kLaminarUpTo);
  double criticalUpTo = textNumber(kCriticalUpTo);
  double roughFrom = textNumber(kRoughFrom);
};

const Numbers& numbers() {
  static const Numbers kNumbers;
  return kNumbers;
}

// The operations the engine computes in its extended precision or by its own
// correctly rounded power, called as its programs call them.
double power(double base, double exponent) { return formula::applyBinary(Operation::Power, base, exponent); }
double lg(double x) { return formula::applyUnary(Operation::Lg, x); }

// A chain of steps, each of which fails the whole when its value is not
// finite, as the formula element tests every operation.
class Steps {
public:
  double operator()(double value) {
    m_ok = m_ok && std::isfinite(value);
    return value;
  }
  bool ok() const { return m_ok; }

private:
  bool m_ok = true;
};

enum class Friction { Laminar, Critical, Blasius, Turbulent, Rough, Unknown };

Friction frictionOf(std::string_view formula) {
  // The chosen formulas are the constants themselves; a held one is one of them too.
  if (formula.data() == kTurbulentFriction.data() || formula == kTurbulentFriction) return Friction::Turbulent;
  if (formula.data() == kBlasiusFriction.data() || formula == kBlasiusFriction) return Friction::Blasius;
  if (formula.data() == kLaminarFriction.data() || formula == kLaminarFriction) return Friction::Laminar;
  if (formula.data() == kCriticalFriction.data() || formula == kCriticalFriction) return Friction::Critical;
  if (formula.data() == kRoughFriction.data() || formula == kRoughFriction) return Friction::Rough;
  return Friction::Unknown;
}

std::string_view textOf(Friction friction) {
  switch (friction) {
    case Friction::Laminar: return kLaminarFriction;
    case Friction::Critical: return kCriticalFriction;
    case Friction::Blasius: return kBlasiusFriction;
    case Friction::Turbulent: return kTurbulentFriction;
    case Friction::Rough: return kRoughFriction;
    case Friction::Unknown: break;
  }
  return {};
}

}  // namespace

SectionLaw::SectionLaw(PressureMode mode, FrictionMethod method) : m_mode(mode), m_method(method) { numbers(); }

SectionFlowResult SectionLaw::run(const SectionFlowInput& input) const {
  const Numbers& k = numbers();
  SectionFlowResult result;
  if (input.flow == 0.0) return result;
  Steps step;
  // Each argument is read by the first formula that uses it.
  const double q = step(input.flow);
  const double d = step(input.innerMm);

  // "(0.0354 * %1) / (%2/10) / %3"
  const double re = step(step(step(k.reynoldsFactor * q) / step(d / k.ten)) / k.viscosity);
  if (!step.ok()) return SectionFlowResult::failedAt(FailedStep::Reynolds);

  // The friction rule on the unrounded number, as chooseFriction reads it.
  Friction friction = Friction::Unknown;
  std::optional<CodeRegime> code;
  const double roughness =
      input.material == PipeMaterial::Polyethylene ? k.polyethyleneRoughness : k.steelRoughness;
  if (!input.heldFriction.empty()) {
    friction = frictionOf(input.heldFriction);
    if (friction == Friction::Unknown) return SectionFlowResult::failedAt(FailedStep::Friction);
  } else if (m_method == FrictionMethod::Program) {
    friction = re > k.regimeThreshold ? Friction::Turbulent : Friction::Blasius;
  } else {
    CodeRegime regime{FrictionRegime::Smooth, roughness, d, 0.0};
    regime.roughnessNumber = regime.roughness * re / (regime.diameter / 10);
    if (re < k.laminarUpTo) {
      regime.regime = FrictionRegime::Laminar;
      friction = Friction::Laminar;
    } else if (!(re > k.criticalUpTo)) {
      regime.regime = FrictionRegime::Critical;
      friction = Friction::Critical;
    } else if (regime.roughnessNumber < k.roughFrom) {
      friction = re > k.regimeThreshold ? Friction::Turbulent : Friction::Blasius;
    } else {
      regime.regime = FrictionRegime::Rough;
      friction = Friction::Rough;
    }
    code = regime;
  }

  double lambda = 0.0;
  switch (friction) {
    case Friction::Laminar:  // "64/%1"
      lambda = step(k.laminarFactor / re);
      break;
    case Friction::Critical:  // "0.0025*%1^0.333"
      lambda = step(k.criticalFactor * step(power(re, k.criticalPower)));
      break;
    case Friction::Blasius:  // "0.3164/%1^0.25"
      lambda = step(k.blasiusFactor / step(power(re, k.quarter)));
      break;
    case Friction::Turbulent:  // "1/((1.82*lg(%1)-1.64)^2)"
      lambda = step(1.0 / step(power(step(step(k.turbulentSlope * step(lg(re))) - k.turbulentShift), 2.0)));
      break;
    case Friction::Rough:  // "0.11*(%2/(%3/10)+68/%1)^0.25"
      lambda = step(k.roughFactor *
                    step(power(step(step(roughness / step(d / k.ten)) + step(k.roughReynolds / re)), k.quarter)));
      break;
    case Friction::Unknown: break;
  }
  if (!step.ok()) return SectionFlowResult::failedAt(FailedStep::Friction);

  const double flowSquared = step(power(q, 2.0));
  const double density = step(input.density);
  const double length = step(input.designLength);
  double drop = 0.0;
  if (m_mode == PressureMode::Low) {
    // kLowPressureDrop: 626.1·λ·Q²·ρ·L / (d/10)^5
    const double numerator = step(step(step(step(k.lowDropFactor * lambda) * flowSquared) * density) * length);
    drop = step(numerator / step(power(step(d / k.ten), 5.0)));
  } else {
    // "%6 * %1 * %2^2 * %3 * %4 / 81 /pi/pi/((%5*0.1)^5)"
    const double numerator = step(step(step(step(k.atmospheric * lambda) * flowSquared) * density) * length);
    drop = step(step(step(step(numerator / k.mediumHighDivisor) / k.pi) / k.pi) / step(power(step(d * k.tenth), 5.0)));
  }
  if (!step.ok()) return SectionFlowResult::failedAt(FailedStep::Drop);

  result.reynolds = re;
  result.friction = lambda;
  result.drop = drop;
  result.frictionFormula = input.heldFriction.empty() ? textOf(friction) : input.heldFriction;
  result.codeRegime = input.heldFriction.empty() ? code : std::nullopt;
  return result;
}

std::optional<double> SectionLaw::velocity(double flow, double innerMm, double meanAbsolutePressure) const {
  if (flow == 0.0) return 0.0;
  const Numbers& k = numbers();
  Steps step;
  // "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)", at medium/high pressure then "/ 10 / %3"
  const double area = step(step(k.quarterPi * step(power(step(innerMm * k.thousandth), 2.0))) * k.secondsPerHour);
  double v = step(step(flow) / area);
  if (m_mode == PressureMode::MediumHigh) v = step(step(v / k.ten) / step(meanAbsolutePressure));
  if (!step.ok()) return std::nullopt;
  return v;
}

}  // namespace gaspipe::flow
