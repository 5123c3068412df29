#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/PortableExtended.h"

// The extended precision of the calculations: a 64-bit significand, rounded
// to nearest, ties to even, after each operation; a result becomes a double
// by one more rounding. Step rounding, the decimal conversion, the quotients
// of round, frac and trunc, integer powers, logarithms and the other
// functions are computed in it, and their digits must not depend on the
// machine.
//
// Two implementations with the same operations and the same results:
// - x87: long double where the compiler gives it the x87 80-bit format (x86
//   and x86-64 with a 64-bit long double significand), in hardware;
// - portable: integer arithmetic on 64-bit significands (PortableExtended.h)
//   everywhere else, for instance WebAssembly and ARM64 (where long double is
//   binary128) and MSVC (where it is double).
// GASPIPE_PORTABLE_EXTENDED selects the portable one on x86 too.
//
// Each offers: the type Extended, built from a double exactly, with + - * /
// and comparisons; toDouble; nearbyint (ties to even); trunc; sqrt; log2;
// exp; sin; cos; tan; atan; atan2; pow10; and the 64-bit constants kTenth
// (0.1), kLog2E and kLog2Ten. Arithmetic, sqrt, the roundings and pow10 give
// identical bits in both, and so do log2 and exp (the x87 one takes them
// from the portable code); sin, cos, tan, atan and atan2 may differ in the
// last of the 64 bits, which shows in a double rarely and by one unit.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define GASPIPE_HAS_X87_EXTENDED 1
#endif

namespace gaspipe {

#if defined(GASPIPE_HAS_X87_EXTENDED)
namespace x87 {

using Extended = long double;

constexpr double toDouble(Extended x) { return static_cast<double>(x); }
inline Extended nearbyint(Extended x) { return std::nearbyint(x); }
inline Extended trunc(Extended x) { return std::trunc(x); }
inline Extended sqrt(Extended x) { return std::sqrt(x); }
// The logarithm and the exponential are the portable ones, worked out on the
// same 64-bit significand: the library's 80-bit log2l and expl differ from
// them in the last bit now and then, which moved a network check's last digit
// between this build and the others. Values they cannot take (zero, negative,
// infinite, not a number) go to the library, whose answers are exact there.
inline portable::Extended toPortable(Extended x) {
  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
  return portable::Extended::fromParts(std::signbit(x), static_cast<std::uint64_t>(std::ldexp(fraction, 64)),
                                       exponent - 1);
}
inline Extended fromPortable(const portable::Extended& p) {
  if (p.isNaN()) return std::numeric_limits<Extended>::quiet_NaN();
  if (p.isInfinite()) return p.isNegative() ? -HUGE_VALL : HUGE_VALL;
  if (p.isZero()) return p.isNegative() ? -0.0L : 0.0L;
  const Extended magnitude = std::ldexp(static_cast<Extended>(p.significand()), p.exponent() - 63);
  return p.isNegative() ? -magnitude : magnitude;
}
inline Extended log2(Extended x) {
  if (!(x > 0.0L) || !std::isfinite(x)) return std::log2(x);
  return fromPortable(portable::log2(toPortable(x)));
}
inline Extended exp(Extended x) {
  if (!std::isfinite(x) || std::fabs(x) > 20000.0L) return std::exp(x);
  return fromPortable(portable::exp(toPortable(x)));
}
inline Extended sin(Extended x) { return std::sin(x); }
inline Extended cos(Extended x) { return std::cos(x); }
inline Extended tan(Extended x) { return std::tan(x); }
inline Extended atan(Extended x) { return std::atan(x); }
inline Extended atan2(Extended y, Extended x) { return std::atan2(y, x); }
// The nearest 64-bit value to 10^k, the same integer computation as the
// portable one (the library's powl is off by one unit in the last bit for
// about a tenth of the exponents).
inline Extended pow10(std::int32_t k) {
  const portable::Extended p = portable::pow10(k);
  if (p.isInfinite()) return HUGE_VALL;
  if (p.isZero()) return 0.0L;
  return std::ldexp(static_cast<long double>(p.significand()), p.exponent() - 63);
}

inline constexpr Extended kTenth = 0.1L;
inline constexpr Extended kLog2E = 1.442695040888963407359924681001892137L;
inline constexpr Extended kLog2Ten = 3.321928094887362347870319429489390176L;

}  // namespace x87
#endif

#if defined(GASPIPE_HAS_X87_EXTENDED) && !defined(GASPIPE_PORTABLE_EXTENDED)
namespace ext = x87;
#else
namespace ext = portable;
#endif

}  // namespace gaspipe
