#include "engine/FormulaOperation.h"

#include <cstdint>
#include <optional>

#include "engine/CorrectlyRoundedPower.h"
#include "engine/Extended.h"
#include "engine/NumberText.h"

namespace gaspipe::formula {

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;

bool fitsInt64(double rounded) { return rounded >= -kTwoPow63 && rounded < kTwoPow63; }

// An intermediate value of a function overflows as a result does once it
// lies beyond the double range, though it is kept in extended precision.
bool overflows(const ext::Extended& value) { return std::isinf(ext::toDouble(value)); }

// "div" and "mod" on both operands rounded to 64-bit integers.
double integerDivision(double dividend, double divisor, bool quotient) {
  const double a = std::nearbyint(dividend);
  const double b = std::nearbyint(divisor);
  if (!fitsInt64(a) || !fitsInt64(b)) return kFailed;
  const auto x = static_cast<std::int64_t>(a);
  const auto y = static_cast<std::int64_t>(b);
  if (y == 0) return kFailed;
  if (y == -1) return quotient ? -static_cast<double>(x) : 0.0;  // -2^63 div -1 overflows in 64 bits
  return static_cast<double>(quotient ? x / y : x % y);
}

double raise(double base, double exponent) {
  const double rounded = std::nearbyint(exponent);
  if (!fitsInt64(rounded)) return kFailed;
  // Low 32 bits: m equals b only for an integer b in the 32-bit range.
  const auto m = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));
  if (m == exponent) {
    ext::Extended factor = base;
    if (m <= 0) {
      if (base == 0.0) return kFailed;  // also 0^0: the reciprocal comes first
      factor = 1.0 / factor;
    }
    std::uint64_t count = m < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(m)) : static_cast<std::uint64_t>(m);
    ext::Extended value = 1.0;
    while (count != 0) {
      if (count & 1u) value *= factor;
      count >>= 1;
      if (count != 0) factor *= factor;
    }
    return ext::toDouble(value);
  }
  if (base == 0.0 && exponent > 0.0) return 0.0;
  if (base <= 0.0) return kFailed;
  // e^(b ln a) correctly rounded, computed alike on every machine: the
  // library powers round differently from one library (or processor) to another.
  return portable::pow(base, exponent);
}

// Natural logarithm as a ratio of base-2 logarithms.
double naturalLog(const ext::Extended& x) {
  if (x <= 0.0) return kFailed;
  return ext::toDouble(ext::log2(x) / ext::kLog2E);
}

// round, frac and trunc: the quotient x / step overflows as a result does,
// and round and trunc fail where it leaves the 64-bit integer range.
double toStep(Operation op, double x, double step) {
  if (step == 0.0) return kFailed;
  const ext::Extended quotient = ext::Extended(x) / step;
  if (overflows(quotient)) return kFailed;
  if (op == Operation::Round) {
    const std::optional<double> rounded = roundToMultiple(x, step);
    return rounded ? *rounded : kFailed;
  }
  const ext::Extended whole = ext::trunc(quotient);
  if (op == Operation::Frac) return ext::toDouble(step * (quotient - whole));
  if (!(whole >= -kTwoPow63 && whole < kTwoPow63)) return kFailed;
  return ext::toDouble(step * whole);
}

// log(base, x)
double logarithm(double base, double x) {
  if (base <= 0.0 || x <= 0.0) return kFailed;
  const ext::Extended divisor = ext::log2(base);
  if (divisor == 0.0) return kFailed;
  return ext::toDouble(ext::log2(x) / divisor);
}

}  // namespace

double applyBinary(Operation op, double a, double b) {
  switch (op) {
    case Operation::Add: return a + b;
    case Operation::Subtract: return a - b;
    case Operation::Multiply: return a * b;
    case Operation::Divide: return divide(a, b);
    case Operation::Div: return integerDivision(a, b, true);
    case Operation::Mod: return integerDivision(a, b, false);
    case Operation::Power: return raise(a, b);
    case Operation::Less: return truth(a < b);
    case Operation::Greater: return truth(a > b);
    case Operation::Equal: return truth(a == b);
    case Operation::LessEqual: return truth(a <= b);
    case Operation::GreaterEqual: return truth(a >= b);
    case Operation::And: return truth(a != 0.0 && b != 0.0);
    case Operation::Or: return truth(a != 0.0 || b != 0.0);
    case Operation::Xor: return truth((a != 0.0) != (b != 0.0));
    // Written as each rule reads; they differ only for NaN, which no operand is.
    case Operation::Min: return b < a ? b : a;
    case Operation::Max: return !(a >= b) ? b : a;
    case Operation::Atan: return ext::toDouble(ext::atan2(a, b));
    case Operation::Log: return logarithm(a, b);
    case Operation::Round:
    case Operation::Frac:
    case Operation::Trunc: return toStep(op, a, b);
    default: return kFailed;
  }
}

// The intermediate values of the hyperbolic functions (e^x, its reciprocal,
// e^2x, x^2) overflow as results do.
double applyUnary(Operation op, double a) {
  const ext::Extended x = a;
  switch (op) {
    case Operation::Negate: return -a;
    case Operation::Cos: return ext::toDouble(ext::cos(x));
    case Operation::Sin: return ext::toDouble(ext::sin(x));
    case Operation::Tg: return ext::toDouble(ext::tan(x));
    case Operation::Ctg: {
      const ext::Extended t = ext::tan(x);
      return t == 0.0 ? kFailed : ext::toDouble(1.0 / t);
    }
    case Operation::Arccos:
    case Operation::Arcsin: {
      const ext::Extended rest = 1.0 - x * x;
      if (rest < 0.0) return kFailed;
      const ext::Extended root = ext::sqrt(rest);
      return ext::toDouble(op == Operation::Arccos ? ext::atan2(root, x) : ext::atan2(x, root));
    }
    case Operation::Arctg: return ext::toDouble(ext::atan(x));
    case Operation::Arcctg: return ext::toDouble(ext::atan2(1.0, x));
    case Operation::Ch:
    case Operation::Sh: {
      const ext::Extended c = ext::exp(x);
      const ext::Extended reciprocal = 1.0 / c;  // infinite when c underflows to 0
      if (overflows(c) || overflows(reciprocal)) return kFailed;
      return ext::toDouble(op == Operation::Ch ? (c + reciprocal) / 2.0 : (c - reciprocal) / 2.0);
    }
    case Operation::Th: {
      const ext::Extended c = ext::exp(2.0 * x);
      if (overflows(c)) return kFailed;
      return ext::toDouble((c - 1.0) / (c + 1.0));
    }
    case Operation::Cth: {
      const ext::Extended c = ext::exp(2.0 * x);
      if (overflows(c) || c == 1.0) return kFailed;
      return ext::toDouble((c + 1.0) / (c - 1.0));
    }
    case Operation::Arcch: {
      const ext::Extended square = x * x;
      if (overflows(square) || square < 1.0) return kFailed;
      return naturalLog(x + ext::sqrt(square - 1.0));
    }
    case Operation::Arcsh: {
      const ext::Extended square = x * x;
      if (overflows(square)) return kFailed;
      return naturalLog(x + ext::sqrt(square + 1.0));
    }
    case Operation::Arcth:
    case Operation::Arccth: {
      const ext::Extended below = op == Operation::Arcth ? 1.0 - x : x - 1.0;
      if (below == 0.0) return kFailed;
      return naturalLog((x + 1.0) / below) / 2.0;  // stays not finite if the logarithm failed
    }
    case Operation::Lg:
      if (x <= 0.0) return kFailed;
      return ext::toDouble(ext::log2(x) / ext::kLog2Ten);
    case Operation::Ln: return naturalLog(x);
    case Operation::Exp: return ext::toDouble(ext::exp(x));
    case Operation::Sqr: return ext::toDouble(x * x);
    case Operation::Sqrt: return a < 0.0 ? kFailed : std::sqrt(a);
    case Operation::Abs: return std::fabs(a);
    case Operation::Sign: return a < 0.0 ? -1.0 : a > 0.0 ? 1.0 : a;
    default: return kFailed;
  }
}

}  // namespace gaspipe::formula
