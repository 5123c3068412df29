#include "engine/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

// The portable extended arithmetic against the x87 unit, operation by
// operation, over generated operands: where the x87 long double exists both
// are built side by side.
namespace gaspipe {
namespace {

#if defined(GASPIPE_HAS_X87_EXTENDED) && defined(__SIZEOF_INT128__)

using Portable = portable::Extended;
using Random = std::mt19937_64;

// A million operands per operation; fewer where sanitizers or a build
// without optimisation make every step many times slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int kOperands = 20'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr int kOperands = 20'000;
#else
constexpr int kOperands = 1'000'000;
#endif
#else
constexpr int kOperands = 1'000'000;
#endif

// The same value from the 80 bits: 64 of significand, then sign and biased
// exponent.
Portable toPortable(long double x) {
  if (std::isnan(x)) return Portable::notANumber();
  if (std::isinf(x)) return Portable::infinity(x < 0);
  if (x == 0) return std::signbit(x) ? -Portable() : Portable();
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand, sizeof signAndExponent);
  const int biased = signAndExponent & 0x7FFF;
  return Portable::fromParts((signAndExponent >> 15) != 0, significand, (biased == 0 ? 1 : biased) - 16383);
}

bool sameBits(long double x87, const Portable& portable) {
  const Portable x = toPortable(x87);
  if (x.isNaN() || portable.isNaN()) return x.isNaN() && portable.isNaN();
  if (x.isNegative() != portable.isNegative() || x.isInfinite() != portable.isInfinite()) return false;
  if (x.isZero() || portable.isZero() || x.isInfinite()) return x.isZero() == portable.isZero();
  return x.significand() == portable.significand() && x.exponent() == portable.exponent();
}

std::string describe(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}
std::string describe(const Portable& x) {
  if (x.isNaN()) return "nan";
  if (x.isInfinite()) return x.isNegative() ? "-inf" : "inf";
  if (x.isZero()) return x.isNegative() ? "-0" : "0";
  char text[64];
  std::snprintf(text, sizeof text, "%s0x%016llxp%d", x.isNegative() ? "-" : "", static_cast<unsigned long long>(x.significand()),
                x.exponent() - 63);
  return text;
}

// Operand shapes.
long double make(std::uint64_t significand, int exponent, bool negative = false) {
  const long double x = std::ldexp(static_cast<long double>(significand | std::uint64_t{1} << 63), exponent - 63);
  return negative ? -x : x;
}
std::uint64_t anyBits(Random& r) { return r() | std::uint64_t{1} << 63; }
std::uint64_t doubleBits(Random& r) { return anyBits(r) & ~std::uint64_t{0x7FF}; }
int between(Random& r, int low, int high) { return low + static_cast<int>(r() % static_cast<std::uint64_t>(high - low + 1)); }
bool coin(Random& r) { return (r() & 1u) != 0; }
// A double with random bits in its exponent range (no infinities or NaNs).
double anyDouble(Random& r) {
  for (;;) {
    const double d = std::bit_cast<double>(r());
    if (std::isfinite(d)) return d;
  }
}
// A value of a double or 64-bit significand with its exponent in [low, high].
long double anyValue(Random& r, int low, int high) {
  return make(coin(r) ? anyBits(r) : doubleBits(r), between(r, low, high), coin(r));
}

struct Operands {
  long double a;
  long double b;
};

// Pairs for sums: close and distant exponents, halfway cases (an odd
// significand just below the last place of the other), cancellation.
Operands forSum(Random& r) {
  const int e = between(r, -8000, 8200);
  switch (r() % 4) {
    case 0: {
      const int distance = r() % 2 ? between(r, 0, 3) : between(r, 60, 132);
      return {anyValue(r, e, e), make(anyBits(r) | 1u, e - distance, coin(r))};
    }
    case 1: {
      const int distance = between(r, 1, 3) + (r() % 3 == 0 ? 63 : 0);
      const std::uint64_t top = coin(r) ? std::uint64_t{1} << 63 : anyBits(r);
      return {make(top, e, coin(r)), make(anyBits(r) | 1u, e - distance, coin(r))};
    }
    case 2: {
      const long double a = anyValue(r, e, e);
      return {a, -(a + std::ldexp(static_cast<long double>(between(r, -4, 4)), e - 63))};
    }
    default:
      return {anyDouble(r), anyDouble(r)};
  }
}

// Pairs for products: a small odd factor makes exact halfway products often;
// exponents reach past the x87 range, where products become infinite.
Operands forProduct(Random& r) {
  switch (r() % 4) {
    case 0: return {make(anyBits(r) | 1u, between(r, -60, 60), coin(r)), static_cast<long double>(2 * between(r, 1, 40) + 1)};
    case 1: return {anyValue(r, -8000, 8200), anyValue(r, -8000, 8200)};
    case 2: return {anyDouble(r), coin(r) ? anyDouble(r) : 0.0L};
    default: return {anyValue(r, -100, 100), anyValue(r, -100, 100)};
  }
}

// Pairs for quotients, among them the step-rounding ones: a double over 0.01
// or 0.000001.
Operands forQuotient(Random& r) {
  switch (r() % 4) {
    case 0: return {anyDouble(r), coin(r) ? 0.01 : 0.000001};
    case 1: return {anyValue(r, -8000, 8200), anyValue(r, -8000, 8200)};
    case 2: return {anyDouble(r), r() % 64 == 0 ? 0.0 : anyDouble(r)};
    default: return {anyValue(r, -70, 70), anyValue(r, -70, 70)};
  }
}

// Values for the conversion to double: on and next to the halfway point
// between doubles, through the subnormal doubles and past the largest one.
Operands forConversion(Random& r) {
  static constexpr std::uint64_t kLowBits[] = {0x400, 0x3FF, 0x401, 0x000, 0x7FF, 0x001};
  std::uint64_t bits = anyBits(r);
  if (r() % 4 != 0) bits = (bits & ~std::uint64_t{0x7FF}) | kLowBits[r() % 6];
  const int e = r() % 3 == 0 ? between(r, -1090, -1015) : r() % 2 ? between(r, 1015, 1030) : between(r, -1100, 1100);
  if (r() % 8 == 0) {
    // Halfway and nearby for a subnormal of fewer bits.
    const int kept = between(r, 1, 52);
    const std::uint64_t half = std::uint64_t{1} << (63 - kept);
    bits = (bits & ~((half << 1) - 1)) | half;
    if (coin(r)) bits += coin(r) ? 1 : -1;
    return {make(bits, -1022 - (53 - kept), coin(r)), 0};
  }
  return {make(bits, e, coin(r)), 0};
}

// Values for rounding to an integer: halves and values a little off them.
Operands forInteger(Random& r) {
  const long double whole = std::ldexp(static_cast<long double>(r() >> between(r, 1, 63)), 0);
  switch (r() % 3) {
    case 0: return {(coin(r) ? -1 : 1) * (whole + 0.5L), 0};
    case 1: return {(coin(r) ? -1 : 1) * (whole + 0.5L + std::ldexp(coin(r) ? 1.0L : -1.0L, -between(r, 2, 62))), 0};
    default: return {anyValue(r, -3, 66), 0};
  }
}

// Values for the square root, among them values whose root lies next to the
// halfway point between 64-bit values: (j + 1/2)^2 rounded to 64 bits.
Operands forRoot(Random& r) {
  if (coin(r)) {
    const std::uint64_t j = anyBits(r) >> 1;  // 63 bits, so j + 1/2 needs 64
    const unsigned __int128 odd = (static_cast<unsigned __int128>(j) << 1) | 1u;
    const unsigned __int128 square = odd * odd;  // (2j + 1)^2, 128 bits
    const auto top = static_cast<std::uint64_t>(square >> 64);
    const auto below = static_cast<std::uint64_t>(square);
    const std::uint64_t nearest = top + (below >> 63);
    return {make(nearest, 2 * between(r, -4000, 4000) + between(r, 0, 1)), 0};
  }
  return {std::fabs(anyValue(r, -8000, 8200)), 0};
}

struct ArithmeticCase {
  const char* name;
  Operands (*operands)(Random&);
  std::function<long double(long double, long double)> x87;
  std::function<Portable(const Portable&, const Portable&)> portable;
};

class ExactOperation : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ExactOperation, givesTheX87BitsForEveryOperand) {
  const ArithmeticCase& c = GetParam();
  Random random(20240611);
  int differing = 0;
  for (int i = 0; i < kOperands; ++i) {
    const Operands o = c.operands(random);
    const long double expected = c.x87(o.a, o.b);
    const Portable actual = c.portable(toPortable(o.a), toPortable(o.b));
    if (!sameBits(expected, actual) && ++differing <= 5)
      ADD_FAILURE() << c.name << "(" << describe(o.a) << ", " << describe(o.b) << "): x87 " << describe(expected)
                    << ", portable " << describe(actual);
  }
  EXPECT_EQ(differing, 0) << "of " << kOperands;
}

// toDouble returns a double; it travels in the long double slot exactly.
INSTANTIATE_TEST_SUITE_P(
    Extended, ExactOperation,
    testing::Values(
        ArithmeticCase{"Sum", forSum, [](long double a, long double b) { return a + b; },
                       [](const Portable& a, const Portable& b) { return a + b; }},
        ArithmeticCase{"Difference", forSum, [](long double a, long double b) { return a - b; },
                       [](const Portable& a, const Portable& b) { return a - b; }},
        ArithmeticCase{"Product", forProduct, [](long double a, long double b) { return a * b; },
                       [](const Portable& a, const Portable& b) { return a * b; }},
        ArithmeticCase{"Quotient", forQuotient, [](long double a, long double b) { return a / b; },
                       [](const Portable& a, const Portable& b) { return a / b; }},
        ArithmeticCase{"ConversionToDouble", forConversion,
                       [](long double a, long double) { return static_cast<long double>(x87::toDouble(a)); },
                       [](const Portable& a, const Portable&) { return Portable(portable::toDouble(a)); }},
        ArithmeticCase{"NearestInteger", forInteger, [](long double a, long double) { return x87::nearbyint(a); },
                       [](const Portable& a, const Portable&) { return portable::nearbyint(a); }},
        ArithmeticCase{"IntegerPart", forInteger, [](long double a, long double) { return x87::trunc(a); },
                       [](const Portable& a, const Portable&) { return portable::trunc(a); }},
        ArithmeticCase{"SquareRoot", forRoot, [](long double a, long double) { return x87::sqrt(a); },
                       [](const Portable& a, const Portable&) { return portable::sqrt(a); }}),
    [](const testing::TestParamInfo<ArithmeticCase>& info) { return std::string(info.param.name); });

TEST(ExtendedConstants, portableBitsAreTheX87Literals) {
  EXPECT_TRUE(sameBits(x87::kTenth, portable::kTenth));
  EXPECT_TRUE(sameBits(x87::kLog2E, portable::kLog2E));
  EXPECT_TRUE(sameBits(x87::kLog2Ten, portable::kLog2Ten));
}

// Unsigned integers of any length, least significant 32-bit limb first.
struct Natural {
  std::vector<std::uint32_t> limbs;

  int bitLength() const {
    for (std::size_t i = limbs.size(); i-- > 0;)
      if (limbs[i] != 0) return static_cast<int>(32 * i) + 32 - std::countl_zero(limbs[i]);
    return 0;
  }
  bool bit(int i) const {
    return i >= 0 && static_cast<std::size_t>(i / 32) < limbs.size() && ((limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u) != 0;
  }
  bool anyBitBelow(int i) const {
    for (int k = 0; k < i; ++k)
      if (bit(k)) return true;
    return false;
  }
  void multiplyBy(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t t = static_cast<std::uint64_t>(limb) * m + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  // Divides in place and says whether the remainder was zero.
  bool divideBy(std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const std::uint64_t t = (rest << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(t / d);
      rest = t % d;
    }
    return rest == 0;
  }
};

// n * 2^scale (plus something below it unless exact) rounded to 64 bits,
// ties to even, as significand and exponent.
Portable roundedNatural(const Natural& n, int scale, bool exact) {
  const int length = n.bitLength();
  std::uint64_t significand = 0;
  for (int i = 0; i < 64; ++i) significand = (significand << 1) | (n.bit(length - 1 - i) ? 1u : 0u);
  const bool roundBit = n.bit(length - 65);
  const bool below = n.anyBitBelow(length - 65) || !exact;
  int exponent = length - 1 + scale;
  if (roundBit && (below || (significand & 1u) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return Portable::fromParts(false, significand, exponent);
}

bool sameValue(const Portable& a, const Portable& b) {
  if (a.isInfinite() || b.isInfinite() || a.isZero() || b.isZero())
    return a.isInfinite() == b.isInfinite() && a.isZero() == b.isZero();
  return a.significand() == b.significand() && a.exponent() == b.exponent();
}

// Every exponent of the range and past it, against exact integer arithmetic:
// 10^k as an integer, and 2^M / 10^k by repeated division by 10.
TEST(ExtendedPowerOfTen, isTheNearest64BitValueForEveryExponent) {
  int differing = 0;
  Natural power{{1}};
  for (int k = 0; k <= 4940; ++k) {
    if (k > 0) power.multiplyBy(10);
    const Portable expected = k > 4932 ? Portable::infinity(false) : roundedNatural(power, 0, true);
    if (!sameValue(portable::pow10(k), expected) && ++differing <= 5) ADD_FAILURE() << "10^" << k;
  }
  constexpr int kScale = 16600;  // 2^kScale / 10^4960 still has more than 64 bits
  Natural fraction{std::vector<std::uint32_t>(kScale / 32 + 1, 0)};
  fraction.limbs.back() = 1u << (kScale % 32);
  bool exact = true;
  for (int k = 1; k <= 4960; ++k) {
    exact = fraction.divideBy(10) && exact;
    const Portable expected = k > 4951 ? Portable() : roundedNatural(fraction, -kScale, exact);
    const Portable actual = portable::pow10(-k);
    // 10^-k below 2^-16445 is zero in both.
    if (!(sameValue(actual, expected) || (actual.isZero() && expected.exponent() < Portable::kMinExponent)) && ++differing <= 5)
      ADD_FAILURE() << "10^-" << k;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(portable::pow10(2'147'483'647).isInfinite());
  EXPECT_TRUE(portable::pow10(-2'147'483'647 - 1).isZero());
}

TEST(ExtendedPowerOfTen, x87ValueIsThePortableOneInTheNormalRange) {
  for (int k = -4931; k <= 4932; ++k) ASSERT_TRUE(sameBits(x87::pow10(k), portable::pow10(k))) << k;
  EXPECT_TRUE(std::isinf(x87::pow10(4933)));
}

TEST(ExtendedWideIntegers, halvesGiveTheNativeResults) {
  Random random(7);
  int differing = 0;
  for (int i = 0; i < kOperands; ++i) {
    const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
    const portable::U128 p = portable::wide::multiplyByHalves(a, b);
    const unsigned __int128 expected = static_cast<unsigned __int128>(a) * b;
    if (p.hi != static_cast<std::uint64_t>(expected >> 64) || p.lo != static_cast<std::uint64_t>(expected)) ++differing;
    const std::uint64_t d = (random() >> (random() % 64)) | 1u;
    const portable::U128 n{random() % d, random()};
    std::uint64_t remainder = 0;
    const std::uint64_t q = portable::wide::divideByHalves(n, d, remainder);
    const unsigned __int128 wideN = (static_cast<unsigned __int128>(n.hi) << 64) | n.lo;
    if (q != static_cast<std::uint64_t>(wideN / d) || remainder != static_cast<std::uint64_t>(wideN % d)) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

// The functions: the library's long double functions are not always
// correctly rounded in the last of the 64 bits (the portable ones are, to
// about 2^-100), so the two may differ there. A double the calculation stores
// differs only where that last bit decides the rounding to 53 bits: rarely,
// and then by one unit. Measured over the million operands of each case below
// (glibc 2.36, x86-64), stored doubles that differ: 17 natural logarithms, 15
// decimal ones, 11 to base three, 16 area sines, 27 exponentials, 32
// hyperbolic cosines, 3 sines, 6 cosines, 50 tangents, 1 arc tangent, 10 arc
// cosines. The bounds allow about twice that for another version of the
// library.
struct Use {
  const char* name;
  // The extended value the calculation rounds to double, from the function's
  // value v at the operand x.
  long double (*x87)(long double v, long double x);
  Portable (*portable)(const Portable& v, const Portable& x);
  int maxDifferingDoubles;  // per million operands
};

struct FunctionCase {
  const char* name;
  long double (*operand)(Random&);
  long double (*x87)(long double x);
  Portable (*portable)(const Portable& x);
  std::vector<Use> uses;
};

double ulpDistance(double a, double b) {
  const auto x = std::bit_cast<std::int64_t>(a), y = std::bit_cast<std::int64_t>(b);
  return std::fabs(static_cast<double>(x) - static_cast<double>(y));
}

class TranscendentalFunction : public testing::TestWithParam<FunctionCase> {};

TEST_P(TranscendentalFunction, storesTheX87DoubleButForRareOneUnitCases) {
  const FunctionCase& c = GetParam();
  Random random(20240611);
  int differing64 = 0;
  std::vector<int> differingDoubles(c.uses.size(), 0);
  for (int i = 0; i < kOperands; ++i) {
    const long double x = c.operand(random);
    const Portable portableX = toPortable(x);
    const long double expected = c.x87(x);
    const Portable actual = c.portable(portableX);
    if (!sameBits(expected, actual)) ++differing64;
    for (std::size_t u = 0; u < c.uses.size(); ++u) {
      const double stored = x87::toDouble(c.uses[u].x87(expected, x));
      const double portableStored = portable::toDouble(c.uses[u].portable(actual, portableX));
      if (std::bit_cast<std::uint64_t>(stored) == std::bit_cast<std::uint64_t>(portableStored)) continue;
      ++differingDoubles[u];
      EXPECT_LE(ulpDistance(stored, portableStored), 1.0)
          << c.uses[u].name << " of " << describe(x) << ": " << stored << " and " << portableStored;
    }
  }
  std::cout << c.name << ": of " << kOperands << " operands " << differing64 << " differ in the 64-bit value\n";
  for (std::size_t u = 0; u < c.uses.size(); ++u) {
    std::cout << "  " << c.uses[u].name << ": " << differingDoubles[u] << " stored doubles differ\n";
    EXPECT_LE(static_cast<double>(differingDoubles[u]), c.uses[u].maxDifferingDoubles * (kOperands / 1e6) + 1)
        << c.uses[u].name;
  }
}

// Operands as the functions meet them: doubles.
long double positiveDouble(Random& r) {
  const double d = std::fabs(anyDouble(r));
  return d == 0 ? 1.0 : d;
}
long double nearOne(Random& r) { return 1.0 + std::ldexp(static_cast<double>(static_cast<std::int64_t>(r()) >> 11), -between(r, 52, 110)); }
long double logOperand(Random& r) { return r() % 4 == 0 ? nearOne(r) : positiveDouble(r); }
long double exponentOperand(Random& r) {
  return r() % 4 == 0 ? std::ldexp(static_cast<double>(static_cast<std::int64_t>(r()) >> 11), -between(r, 53, 120))
                      : -745.0 + 1455.0 * std::ldexp(static_cast<double>(r() >> 11), -53);
}
// Angles of every size up to 2^63, and doubles next to multiples of pi/2.
long double angleOperand(Random& r) {
  if (r() % 4 == 0)
    return static_cast<double>(between(r, -1000000, 1000000)) * 1.5707963267948966 +
           std::ldexp(static_cast<double>(between(r, -8, 8)), -40);
  const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(r() >> 12), -52), between(r, -40, 62));
  return coin(r) ? -magnitude : magnitude;
}
long double slopeOperand(Random& r) {
  const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(r() >> 12), -52), between(r, -80, 80));
  return coin(r) ? -magnitude : magnitude;
}
long double unitOperand(Random& r) { return -1.0 + 2.0 * std::ldexp(static_cast<double>(r() >> 11), -53); }

// The function's value itself.
Use stored(int maxDifferingDoubles) {
  return {"value", [](long double v, long double) { return v; }, [](const Portable& v, const Portable&) { return v; },
          maxDifferingDoubles};
}

INSTANTIATE_TEST_SUITE_P(
    Extended, TranscendentalFunction,
    testing::Values(
        FunctionCase{"Log2", logOperand, [](long double x) { return x87::log2(x); },
                     [](const Portable& x) { return portable::log2(x); },
                     {Use{"ln", [](long double v, long double) { return v / x87::kLog2E; },
                          [](const Portable& v, const Portable&) { return v / portable::kLog2E; }, 40},
                      Use{"lg", [](long double v, long double) { return v / x87::kLog2Ten; },
                          [](const Portable& v, const Portable&) { return v / portable::kLog2Ten; }, 40},
                      Use{"log(3, x)", [](long double v, long double) { return v / x87::log2(3.0L); },
                          [](const Portable& v, const Portable&) {
                            static const Portable log2Three = portable::log2(Portable(3.0));
                            return v / log2Three;
                          },
                          40}}},
        FunctionCase{"Log2OfExtendedSum", slopeOperand,
                     [](long double x) { return x87::log2(x + x87::sqrt(x * x + 1.0L)); },
                     [](const Portable& x) { return portable::log2(x + portable::sqrt(x * x + Portable(1.0))); },
                     {Use{"arcsh", [](long double v, long double) { return v / x87::kLog2E; },
                          [](const Portable& v, const Portable&) { return v / portable::kLog2E; }, 40}}},
        FunctionCase{"Exp", exponentOperand, [](long double x) { return x87::exp(x); },
                     [](const Portable& x) { return portable::exp(x); },
                     {stored(60), Use{"ch", [](long double c, long double) { return (c + 1.0L / c) / 2.0L; },
                                      [](const Portable& c, const Portable&) {
                                        return (c + Portable(1.0) / c) / Portable(2.0);
                                      },
                                      60}}},
        FunctionCase{"Sin", angleOperand, [](long double x) { return x87::sin(x); },
                     [](const Portable& x) { return portable::sin(x); }, {stored(20)}},
        FunctionCase{"Cos", angleOperand, [](long double x) { return x87::cos(x); },
                     [](const Portable& x) { return portable::cos(x); }, {stored(20)}},
        FunctionCase{"Tan", angleOperand, [](long double x) { return x87::tan(x); },
                     [](const Portable& x) { return portable::tan(x); }, {stored(100)}},
        FunctionCase{"Atan", slopeOperand, [](long double x) { return x87::atan(x); },
                     [](const Portable& x) { return portable::atan(x); }, {stored(10)}},
        FunctionCase{"Atan2", unitOperand, [](long double x) { return x87::atan2(x87::sqrt(1.0L - x * x), x); },
                     [](const Portable& x) { return portable::atan2(portable::sqrt(Portable(1.0) - x * x), x); },
                     {Use{"arccos", [](long double v, long double) { return v; },
                          [](const Portable& v, const Portable&) { return v; }, 25}}}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return std::string(info.param.name); });

#else

TEST(Extended, needsTheX87UnitToCompareWith) { GTEST_SKIP() << "no x87 long double on this machine"; }

#endif

}  // namespace
}  // namespace gaspipe
