#include "engine/PortableExtended.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/CorrectlyRoundedPower.h"

// The double-double steps below rely on every double operation being rounded
// on its own: no fused multiply-add, no wider evaluation.
#if defined(__clang__)
#pragma clang fp contract(off)
#endif
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "double-double arithmetic needs doubles evaluated in double precision"
#endif

namespace gaspipe::portable {

namespace {

// A double-double: the unevaluated sum hi + lo, |lo| at most half an ulp of hi.
struct DD {
  double hi = 0.0;
  double lo = 0.0;
};

constexpr DD twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
constexpr DD quickTwoSum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}
constexpr DD splitDouble(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double hi = t - (t - a);
  return {hi, a - hi};
}
constexpr DD twoProduct(double a, double b) {
  const double p = a * b;
  const DD x = splitDouble(a);
  const DD y = splitDouble(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr DD operator+(DD a, DD b) {
  DD s = twoSum(a.hi, b.hi);
  const DD t = twoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = quickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return quickTwoSum(s.hi, s.lo);
}
constexpr DD operator-(DD a) { return {-a.hi, -a.lo}; }
constexpr DD operator-(DD a, DD b) { return a + -b; }
constexpr DD operator*(DD a, DD b) {
  DD p = twoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quickTwoSum(p.hi, p.lo);
}
constexpr DD operator*(DD a, double b) {
  DD p = twoProduct(a.hi, b);
  p.lo += a.lo * b;
  return quickTwoSum(p.hi, p.lo);
}
constexpr DD operator/(DD a, DD b) {
  const double q1 = a.hi / b.hi;
  DD r = a - b * q1;
  const double q2 = r.hi / b.hi;
  r = r - b * q2;
  const double q3 = r.hi / b.hi;
  return quickTwoSum(q1, q2) + DD{q3, 0.0};
}
DD sqrt(DD a) {
  const double s = std::sqrt(a.hi);
  const DD rest = a - twoProduct(s, s);
  return quickTwoSum(s, rest.hi / (2.0 * s));
}
// a * 2^k for a result in the double range.
DD scaled(DD a, int k) { return {std::ldexp(a.hi, k), std::ldexp(a.lo, k)}; }

constexpr DD kLog2EWide{0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};
constexpr DD kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi{2 * 0x1.921fb54442d18p+0, 2 * 0x1.1a62633145c07p-54};
// ln 2 in three parts, for reducing exponents of up to 2^15.
constexpr double kLn2[3] = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111};

// 1/n for odd n, and alternating 1/n!, in double-double.
template <std::size_t N>
constexpr std::array<DD, N> reciprocalsOfOdd() {
  std::array<DD, N> c{};
  for (std::size_t k = 0; k < N; ++k) c[k] = DD{1.0, 0.0} / DD{static_cast<double>(2 * k + 1), 0.0};
  return c;
}
template <std::size_t N>
constexpr std::array<DD, N> reciprocalFactorials() {
  std::array<DD, N> c{};
  DD f{1.0, 0.0};
  for (std::size_t n = 0; n < N; ++n) {
    if (n > 0) f = f / DD{static_cast<double>(n), 0.0};
    c[n] = f;
  }
  return c;
}
constexpr auto kOddReciprocals = reciprocalsOfOdd<24>();
constexpr auto kFactorials = reciprocalFactorials<32>();

// The significand of a finite nonzero x as a double-double in [1, 2),
// exactly, with the sign of x.
DD significandOf(const Extended& x) {
  const std::uint64_t s = x.significand();
  const DD d = quickTwoSum(std::ldexp(static_cast<double>(s >> 11), -52), std::ldexp(static_cast<double>(s & 0x7FF), -63));
  return x.isNegative() ? -d : d;
}
// x as a double-double, for x in the normal double range.
DD toDD(const Extended& x) {
  if (x.isZero()) return {};
  return scaled(significandOf(x), x.exponent());
}
// The 64-bit value nearest to hi + lo, times 2^k.
Extended fromDD(DD d, int k = 0) {
  const Extended x = Extended(d.hi) + Extended(d.lo);
  if (k == 0 || x.isZero() || !x.isFinite()) return x;
  return Extended::fromParts(x.isNegative(), x.significand(), x.exponent() + k);
}

// sin r and cos r for |r| up to about pi/4: Taylor series with alternating
// signs, to about 2^-110.
DD sinKernel(DD r) {
  const DD z = r * r;
  DD sum = kFactorials[27];
  for (int n = 25; n >= 1; n -= 2) sum = kFactorials[static_cast<std::size_t>(n)] - sum * z;
  return sum * r;
}
DD cosKernel(DD r) {
  const DD z = r * r;
  DD sum = kFactorials[28];
  for (int n = 26; n >= 0; n -= 2) sum = kFactorials[static_cast<std::size_t>(n)] - sum * z;
  return sum;
}

// atan t for t in [2^-70, 1]: three halvings of the angle,
// atan t = 2 atan(t / (1 + sqrt(1 + t^2))), then the odd series.
DD atanKernel(DD t) {
  for (int i = 0; i < 3; ++i) t = t / (DD{1.0, 0.0} + sqrt(DD{1.0, 0.0} + t * t));
  const DD z = t * t;
  DD sum = kOddReciprocals[17];
  for (int k = 16; k >= 0; --k) sum = kOddReciprocals[static_cast<std::size_t>(k)] - sum * z;
  return sum * t * 8.0;
}

// 2/pi in binary, enough bits to reduce any double argument.
constexpr std::uint64_t kTwoOverPi[20] = {
    0xa2f9836e4e441529u, 0xfc2757d1f534ddc0u, 0xdb6295993c439041u, 0xfe5163abdebbc561u, 0xb7246e3a424dd2e0u,
    0x06492eea09d1921cu, 0xfe1deb1cb129a73eu, 0xe88235f52ebb4484u, 0xe99c7026b45f7e41u, 0x3991d639835339f4u,
    0x9c845f8bbdf9283bu, 0x1ff897ffde05980fu, 0xef2f118b5a0a6d1fu, 0x6d367ecf27cb09b7u, 0x4f463f669e5fea2du,
    0x7527bac7ebe5f17bu, 0x3d0739f78a5292eau, 0x6bfb5fb11f8d5d08u, 0x56033046fc7b6babu, 0xf0cfbc209af4361du};

// 64 bits of 2/pi starting at bit i.
std::uint64_t twoOverPiBits(int i) {
  std::uint64_t word = 0;
  const int index = i - 1;
  const int limb = index / 64, bit = index % 64;
  if (limb < 20) word = kTwoOverPi[limb] << bit;
  if (bit != 0 && limb + 1 < 20) word |= kTwoOverPi[limb + 1] >> (64 - bit);
  return word;
}

// |x| = quadrant * pi/2 + r with |r| at most about pi/4, for finite x of at
// least 2^-33 in magnitude: x * 2/pi worked out with 256 bits of 2/pi from the
// first bit that does not only add multiples of 4.
struct Reduced {
  unsigned quadrant = 0;
  DD r;
};
Reduced reduce(const Extended& x) {
  const DD magnitude = x.exponent() < 1000 ? toDD(x) : DD{INFINITY, 0.0};
  if (magnitude.hi < 0.785 && magnitude.hi > -0.785) return {0, magnitude};
  const int e = x.exponent() - 63;  // |x| = significand * 2^e
  const int first = e - 1 > 1 ? e - 1 : 1;
  // Window of 256 bits of 2/pi, most significant limb first.
  std::uint64_t w[4];
  for (int i = 0; i < 4; ++i) w[i] = twoOverPiBits(first + 64 * i);
  // p = significand * window, 320 bits, most significant limb first.
  std::uint64_t p[5] = {0, 0, 0, 0, 0};
  for (int i = 3; i >= 0; --i) {
    const U128 part = wide::multiply(x.significand(), w[i]);
    // add part at limbs i (hi) and i + 1 (lo)
    std::uint64_t carry = 0;
    std::uint64_t sum = p[i + 1] + part.lo;
    carry = sum < part.lo ? 1 : 0;
    p[i + 1] = sum;
    sum = p[i] + part.hi + carry;
    carry = (sum < p[i] || (carry != 0 && sum == p[i])) ? 1 : 0;
    p[i] = sum;
    for (int j = i - 1; j >= 0 && carry != 0; --j) carry = ++p[j] == 0 ? 1 : 0;
  }
  // The value is p * 2^(e - first - 255): bit point = e - first - 255 below
  // bit 0, so the units bit is at position point.
  const int point = first + 255 - e;  // from 254 up to 320
  auto bitAt = [&p](int position) -> unsigned {
    if (position >= 320) return 0;
    return static_cast<unsigned>((p[4 - position / 64] >> (position % 64)) & 1u);
  };
  unsigned quadrant = bitAt(point) | (bitAt(point + 1) << 1);
  // The fraction: the bits below the point, moved to the top of 320 bits.
  const int shift = 320 - point;  // 0 to 66
  std::uint64_t f[5];
  for (int i = 0; i < 5; ++i) {
    const int from = i * 64 + shift;  // bit offset from the top of p
    const int limb = from / 64, bit = from % 64;
    std::uint64_t word = limb < 5 ? p[limb] << bit : 0;
    if (bit != 0 && limb + 1 < 5) word |= p[limb + 1] >> (64 - bit);
    f[i] = word;
  }
  bool negative = false;
  if ((f[0] >> 63) != 0) {
    // A fraction of one half or more counts from the next quadrant down.
    ++quadrant;
    negative = true;
    std::uint64_t borrow = 1;
    for (int i = 4; i >= 0; --i) {
      f[i] = ~f[i] + borrow;
      borrow = (borrow != 0 && f[i] == 0) ? 1 : 0;
    }
  }
  // Normalise the fraction and keep its first 106 bits.
  int zeros = 0;
  int limb = 0;
  while (limb < 4 && f[limb] == 0) {
    ++limb;
    zeros += 64;
  }
  if (f[limb] == 0) return {quadrant & 3u, DD{}};  // no double lies this close to a multiple of pi/2
  const int bits = std::countl_zero(f[limb]);
  zeros += bits;
  const std::uint64_t top = (f[limb] << bits) | (bits != 0 && limb + 1 < 5 ? f[limb + 1] >> (64 - bits) : 0);
  const std::uint64_t nextWord = limb + 1 < 5 ? f[limb + 1] : 0;
  const std::uint64_t afterWord = limb + 2 < 5 ? f[limb + 2] : 0;
  const std::uint64_t next = (nextWord << bits) | (bits != 0 ? afterWord >> (64 - bits) : 0);
  const double hi = std::ldexp(static_cast<double>(top >> 11), -53 - zeros);
  const std::uint64_t lowBits = ((top & 0x7FF) << 42) | (next >> 22);
  const double lo = std::ldexp(static_cast<double>(lowBits), -53 - 53 - zeros);
  DD r = quickTwoSum(hi, lo) * kHalfPi;
  if (negative) r = -r;
  if (x.isNegative()) {
    // -x = -quadrant * pi/2 - r
    quadrant = 0u - quadrant;
    r = -r;
  }
  return {quadrant & 3u, r};
}

// 10^(2^i) for i = 0 .. 12 with 128-bit significands cut off after 128 bits,
// and the same for 10^-(2^i): value = (hi:lo) * 2^(exponent - 127).
struct Wide {
  std::uint64_t hi;
  std::uint64_t lo;
  int exponent;
};
constexpr Wide kPowersOfTen[13] = {
    {0xa000000000000000u, 0x0000000000000000u, 3},     {0xc800000000000000u, 0x0000000000000000u, 6},
    {0x9c40000000000000u, 0x0000000000000000u, 13},    {0xbebc200000000000u, 0x0000000000000000u, 26},
    {0x8e1bc9bf04000000u, 0x0000000000000000u, 53},    {0x9dc5ada82b70b59du, 0xf020000000000000u, 106},
    {0xc2781f49ffcfa6d5u, 0x3cbf6b71c76b25fbu, 212},   {0x93ba47c980e98cdfu, 0xc66f336c36b10137u, 425},
    {0xaa7eebfb9df9de8du, 0xddbb901b98feeab7u, 850},   {0xe319a0aea60e91c6u, 0xcc655c54bc5058f8u, 1700},
    {0xc976758681750c17u, 0x650d3d28f18b50ceu, 3401},  {0x9e8b3b5dc53d5de4u, 0xa74d28ce329ace52u, 6803},
    {0xc46052028a20979au, 0xc94c153f804a4a92u, 13606}};
constexpr Wide kPowersOfTenth[13] = {
    {0xccccccccccccccccu, 0xccccccccccccccccu, -4},    {0xa3d70a3d70a3d70au, 0x3d70a3d70a3d70a3u, -7},
    {0xd1b71758e219652bu, 0xd3c36113404ea4a8u, -14},   {0xabcc77118461cefcu, 0xfdc20d2b36ba7c3du, -27},
    {0xe69594bec44de15bu, 0x4c2ebe687989a9b3u, -54},   {0xcfb11ead453994bau, 0x67de18eda5814af2u, -107},
    {0xa87fea27a539e9a5u, 0x3f2398d747b36224u, -213},  {0xddd0467c64bce4a0u, 0xac7cb3f6d05ddbdeu, -426},
    {0xc0314325637a1939u, 0xfa911155fefb5308u, -851},  {0x9049ee32db23d21cu, 0x7132d332e3f204d4u, -1701},
    {0xa2a682a5da57c0bdu, 0x87a601586bd3f698u, -3402}, {0xceae534f34362de4u, 0x492512d4f2ead2cbu, -6804},
    {0xa6dd04c8d2ce9fdeu, 0x2de38123a1c3cffcu, -13607}};
// The first five positive powers (up to 10^16) and 10^32 are exact.
constexpr int kExactPowers = 6;

}  // namespace

Extended sqrt(const Extended& x) {
  if (x.isNaN() || x.isZero()) return x;
  if (x.isNegative()) return Extended::notANumber();
  if (x.isInfinite()) return x;
  // n = significand * 2^shift with an even exponent left over and n in
  // [2^126, 2^128), whose integer root has 64 bits.
  const int shift = (x.exponent() % 2 == 0) ? 63 : 64;
  U128 n = shift == 63 ? U128{x.significand() >> 1, x.significand() << 63} : U128{x.significand(), 0};
  // Digit-by-digit root: two bits of n per bit of the root.
  U128 rest{0, 0};
  std::uint64_t root = 0;
  for (int i = 0; i < 64; ++i) {
    // rest = rest * 4 + top two bits of n
    rest.hi = (rest.hi << 2) | (rest.lo >> 62);
    rest.lo = (rest.lo << 2) | (n.hi >> 62);
    n.hi = (n.hi << 2) | (n.lo >> 62);
    n.lo <<= 2;
    // trial = 4 * root + 1, compared with rest
    const U128 trial{root >> 62, (root << 2) | 1u};
    root <<= 1;
    if (rest.hi > trial.hi || (rest.hi == trial.hi && rest.lo >= trial.lo)) {
      const std::uint64_t borrow = rest.lo < trial.lo ? 1 : 0;
      rest.lo -= trial.lo;
      rest.hi -= trial.hi + borrow;
      root |= 1u;
    }
  }
  // The square root lies above root + 1/2 exactly when rest > root.
  int exponent = 63 + (x.exponent() - 63 - shift) / 2;
  if (rest.hi != 0 || rest.lo > root) {
    if (++root == 0) {
      root = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return Extended::fromParts(false, root, exponent);
}

namespace {

// e^a = r * 2^k: k = a / ln 2 to the nearest integer, r near 1; for |a| up to about 11000.
DD expReduced(const DD& a, double& k) {
  // a = k ln 2 + r, |r| at most about ln 2 / 2.
  k = std::nearbyint(a.hi * kLog2EWide.hi);
  DD r = a - twoProduct(k, kLn2[0]);
  r = r - twoProduct(k, kLn2[1]);
  r = r - DD{k * kLn2[2], 0.0};
  // e^r = (1 + p)^1024 with p = expm1(r / 1024) from its Taylor series.
  r = scaled(r, -10);
  DD p = kFactorials[11];
  for (int n = 10; n >= 1; --n) p = kFactorials[static_cast<std::size_t>(n)] + p * r;
  p = p * r;
  for (int i = 0; i < 10; ++i) p = p * (DD{2.0, 0.0} + p);  // (1 + p)^2 - 1
  return DD{1.0, 0.0} + p;
}

// (ln m) / 2 for m in [sqrt(2)/2, sqrt(2)]: atanh s with s = (m - 1)/(m + 1),
// |s| < 0.172, from the odd series.
DD halfLnNearOne(const DD& m) {
  const DD s = (m - DD{1.0, 0.0}) / (m + DD{1.0, 0.0});
  const DD z = s * s;
  DD sum = kOddReciprocals[23];
  for (int k = 22; k >= 0; --k) sum = kOddReciprocals[static_cast<std::size_t>(k)] + sum * z;
  return sum * s;
}

// ln x for a positive finite double.
DD lnOf(double x) {
  int e = 0;
  double m = 2.0 * std::frexp(x, &e);  // exact, in [1, 2)
  --e;
  if (m > 0x1.6a09e667f3bcdp+0) {  // above sqrt(2)
    m *= 0.5;
    ++e;
  }
  const double n = static_cast<double>(e);
  const DD eLn2 = twoProduct(n, kLn2[0]) + twoProduct(n, kLn2[1]) + DD{n * kLn2[2], 0.0};
  return eLn2 + halfLnNearOne(DD{m, 0.0}) * 2.0;
}

}  // namespace

Extended log2(const Extended& x) {
  if (x.isNaN() || (x.isNegative() && !x.isZero())) return Extended::notANumber();
  if (x.isZero()) return Extended::infinity(true);
  if (x.isInfinite()) return x;
  int e = x.exponent();
  DD m = significandOf(x);
  if (x.significand() > 0xB504F333F9DE6484u) {  // above sqrt(2)
    m = m * 0.5;
    ++e;
  }
  if (m.hi == 1.0 && m.lo == 0.0) return Extended(static_cast<double>(e));
  const DD log2m = halfLnNearOne(m) * kLog2EWide * 2.0;
  return fromDD(DD{static_cast<double>(e), 0.0} + log2m);
}

Extended exp(const Extended& x) {
  if (x.isNaN()) return x;
  if (x.isInfinite()) return x.isNegative() ? Extended() : x;
  if (x.isZero() || x.exponent() < -66) return Extended(1.0);
  if (x.exponent() >= 14) return x.isNegative() ? Extended() : Extended::infinity(false);  // beyond +-16384
  double k = 0.0;
  const DD r = expReduced(toDD(x), k);
  return fromDD(r, static_cast<int>(k));
}

// The same power the quick way, for exponents of moderate size: ln x from a
// table of 512 logarithms and a short series, e^t from a table of 256 powers
// of two and a short series, to within 2^-68 of the result relatively (the
// error bounds are given at each step below). Where that leaves the rounding
// to double in doubt (the value lies within 2^-9 of the distance to halfway
// between two doubles from halfway, at least 2^-63, about one case in 500)
// the long series above decides, so the result has its bits in every case:
// it is within far less than the margin of the true value, and so is the
// long series' result.
namespace {

// ln 2 = kLn2High + kLn2Low, the high part with 42 significant bits (a
// multiple of 2^-42) so that its product with any binary exponent of a double
// is exact.
constexpr double kLn2High = 0x1.62e42fefa3800p-1;
constexpr double kLn2Low = (kLn2[0] - kLn2High) + kLn2[1];
// ln 2 / 256 the same way, 34 bits in the high part for multiples up to 2^18.
constexpr double kLn2By256High = 0x1.62e42fef8p-9;
constexpr double kLn2By256Low = ((kLn2[0] - 0x1.62e42fef8p-1) + kLn2[1]) / 256;
constexpr double k256ByLn2 = 0x1.71547652b82fep+8;
// Adding it rounds a double below 2^51 in magnitude to an integer.
constexpr double kRoundingShift = 0x1.8p52;
// Adding it rounds a double below 2^9 in magnitude to a multiple of 2^-42.
constexpr double kToMultipleOf2ToMinus42 = 0x1.8p10;

// The significand z in [1, 2) of the base is brought near 1 by a factor c
// with 10 fractional bits: r = z c - 1 is then a multiple of 2^-62 below 2^-9
// in magnitude, exactly a double.
constexpr int kLogCells = 512;
constexpr double logFactor(int cell) {
  // 1 / (the middle of cell i), to the nearest multiple of 1/1024
  const int middle = 1025 + 2 * cell;  // in units of 1/1024
  const int n = (2 * 1048576 + middle) / (2 * middle);
  return n / 1024.0;
}
// -ln c for c in [1/2, 1], from 2 atanh s with s = (1 - c) / (1 + c) in
// [0, 1/3] and its odd series, up to the first power below 2^-112.
constexpr auto kMoreOddReciprocals = reciprocalsOfOdd<40>();
constexpr DD minusLnOf(double c) {
  const DD s = DD{1.0 - c, 0.0} / DD{1.0 + c, 0.0};
  const DD z = s * s;
  DD power = s;
  DD sum{};
  for (std::size_t k = 0; k < kMoreOddReciprocals.size() && power.hi > 0x1p-112; ++k) {
    sum = sum + power * kMoreOddReciprocals[k];
    power = power * z;
  }
  return sum * 2.0;
}
// -ln c = minusLnHigh + minusLnLow, the high part a multiple of 2^-42 like
// e kLn2High, so that their sum is exact; the low part (below 2^-42) is
// within 2^-96 of the rest.
struct LogCell {
  double factor;
  double minusLnHigh;
  double minusLnLow;
};
constexpr std::array<LogCell, kLogCells> makeLogCells() {
  std::array<LogCell, kLogCells> cells{};
  for (int i = 0; i < kLogCells; ++i) {
    const double c = logFactor(i);
    const DD minusLn = minusLnOf(c);
    const double high = (minusLn.hi + kToMultipleOf2ToMinus42) - kToMultipleOf2ToMinus42;
    cells[static_cast<std::size_t>(i)] = {c, high, (minusLn.hi - high) + minusLn.lo};
  }
  return cells;
}
constexpr auto kLogCellTable = makeLogCells();
// The largest |z c - 1| over the ends of every cell.
constexpr bool reducedStaysSmall() {
  for (int i = 0; i < kLogCells; ++i) {
    const double c = kLogCellTable[static_cast<std::size_t>(i)].factor;
    for (const double z : {1.0 + i / 512.0, 1.0 + (i + 1) / 512.0}) {
      const double r = z * c - 1.0;
      if (!(r < 0x1p-9 && r > -0x1p-9)) return false;
    }
  }
  return true;
}
static_assert(reducedStaysSmall(), "the table's factors must keep z c - 1 below 2^-9");

// 2^(j/256) in double-double, from the exponential series of j ln2 / 256,
// with the high part also split into 26 and 27 significant bits, so that its
// exact product with a double needs only the other factor split.
constexpr int kExpCells = 256;
struct ExpCell {
  DD value;
  DD split;  // value.hi = split.hi + split.lo exactly
};
constexpr std::array<ExpCell, kExpCells> makeExpCells() {
  std::array<ExpCell, kExpCells> cells{};
  for (int j = 0; j < kExpCells; ++j) {
    const DD a = DD{kLn2[0], kLn2[1]} * (j / 256.0);
    DD sum = kFactorials[31];
    for (int n = 30; n >= 0; --n) sum = kFactorials[static_cast<std::size_t>(n)] + sum * a;
    cells[static_cast<std::size_t>(j)] = {sum, splitDouble(sum.hi)};
  }
  return cells;
}
constexpr auto kExpCellTable = makeExpCells();

// Beyond this the exponent's own rounding weighs too much against the margin.
constexpr double kTabledExponentLimit = 64.0;
constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;

// For a positive normal base and |exponent| <= kTabledExponentLimit.
std::optional<double> tabledPower(double base, double exponent) {
  const auto bits = bitCast<std::uint64_t>(base);

  // ln base = e ln 2 - ln c + ln(1 + r), base = 2^e z, r = z c - 1.
  const double e = static_cast<int>(bits >> 52) - 1023;
  const LogCell& log = kLogCellTable[static_cast<std::size_t>((bits & kFraction) >> 43)];
  const std::uint64_t zBits = (bits & kFraction) | (std::uint64_t{1023} << 52);
  const double z = bitCast<double>(zBits);
  const double zHigh = bitCast<double>(zBits & ~((std::uint64_t{1} << 26) - 1));  // 27 bits: z c exact
  const double r = (zHigh * log.factor - 1.0) + (z - zHigh) * log.factor;         // exact
  // r^2 = rHigh^2 + rLow (r + rHigh) with rHigh the top 26 bits of r: rHigh^2
  // is exact, the rest is below 2^-42 and rounded within 2^-95.
  const double rHigh = bitCast<double>(bitCast<std::uint64_t>(r) & ~((std::uint64_t{1} << 27) - 1));
  const double squareRest = (r - rHigh) * (r + rHigh);
  // ln(1 + r) = r - r^2/2 + r^3 (1/3 - r/4 + r^2/5 - r^3/6 + r^4/7): the terms
  // left out are below 2^-75 together, the rounding below 2^-79.
  const double tail = r * r * r * (1.0 / 3 + r * (-1.0 / 4 + r * (1.0 / 5 + r * (-1.0 / 6 + r * (1.0 / 7)))));
  // Exact sums: e ln2High - ln c's high part, both multiples of 2^-42 and
  // below 2^11 in magnitude; r - rHigh^2/2 with r^2/2 < |r| / 1024.
  const double s1 = e * kLn2High + log.minusLnHigh;
  const DD s2 = quickTwoSum(r, -0.5 * (rHigh * rHigh));
  const DD s3 = twoSum(s1, s2.hi);
  // Below 2^-28; its terms are rounded within 2^-81.
  const double low = (e * kLn2Low + log.minusLnLow) + (s2.lo + s3.lo) + (tail - 0.5 * squareRest);

  // t = exponent ln base = k ln2 / 256 + u, |u| <= about ln2 / 512: within
  // 64 2^-75 (the series left out) + 2^-74 (the rounding of exponent low,
  // below 2^-22, and of the sums with it) < 2^-68.9 of the true value.
  const DD product = twoProduct(exponent, s3.hi);
  const double tHigh = product.hi;
  const double tLow = product.lo + exponent * low;
  if (!(std::fabs(tHigh) < 690.0)) return std::nullopt;  // near or beyond the normal range
  const double shifted = tHigh * k256ByLn2 + kRoundingShift;
  const auto k = static_cast<std::int64_t>(bitCast<std::uint64_t>(shifted) - bitCast<std::uint64_t>(kRoundingShift));
  const double kd = shifted - kRoundingShift;
  // tHigh - kd ln2High/256 is exact: a difference of doubles below 2^-9 that
  // is a multiple of 2^-62 (tHigh is zero or above 2^-10 wherever k != 0).
  const DD u = twoSum(tHigh - kd * kLn2By256High, tLow - kd * kLn2By256Low);

  // e^u - 1 - u.hi = q: the series to u^6 / 6!, below 2^-79 left out.
  const double uh = u.hi;
  const double q =
      u.lo + uh * u.lo + uh * uh * (0.5 + uh * (1.0 / 6 + uh * (1.0 / 24 + uh * (1.0 / 120 + uh * (1.0 / 720)))));
  // 2^(j/256) e^u = S (1 + uh + q), S uh exactly from the table's split.
  const ExpCell& cell = kExpCellTable[static_cast<std::size_t>(k & (kExpCells - 1))];
  const DD& s = cell.value;
  const DD uSplit = splitDouble(uh);
  const double suHigh = s.hi * uh;
  const double suLow = ((cell.split.hi * uSplit.hi - suHigh) + cell.split.hi * uSplit.lo + cell.split.lo * uSplit.hi) +
                       cell.split.lo * uSplit.lo;
  // The small terms, below 2^-18, each rounded within 2^-71.
  const DD head = quickTwoSum(s.hi, suHigh);
  const double tailSum = s.hi * q + (suLow + head.lo) + s.lo * (1.0 + uh);
  const DD result = quickTwoSum(head.hi, tailSum);

  // result.hi is the rounded result.hi + result.lo when it is also the
  // rounded result.hi + result.lo (1 + 2^-9) (a product and a sum, each
  // rounded on its own, exact or far below the halfway distances): then
  // result.lo lies at least 2^-9 / (1 + 2^-9) of the distance from 0 to the
  // nearest halfway point (half a unit in the last place, or a quarter below
  // a power of two) away from it, at least 2^-63.1 with result.hi in [1/2, 2),
  // far more than the value may be off (2^-68 relatively, below 2^-67).
  if (result.hi + result.lo * (1.0 + 0x1p-9) != result.hi) return std::nullopt;
  const std::int64_t scale = (k >> 8) + 1023;  // e^t in [2^-996, 2^996]: a normal power of two
  return result.hi * bitCast<double>(static_cast<std::uint64_t>(scale) << 52);
}

}  // namespace

double powFromSeries(double base, double exponent) {
  if (!(base > 0.0) || !std::isfinite(base) || !std::isfinite(exponent)) return std::pow(base, exponent);
  // Square roots are correctly rounded in double-double too: the quarter and
  // half powers of the friction formulas need no logarithm.
  if (exponent == 0.5 || exponent == 0.25) {
    DD root = sqrt(DD{base, 0.0});
    if (exponent == 0.25) root = sqrt(root);
    return root.hi + root.lo;
  }
  const DD power = lnOf(base) * exponent;
  // Beyond this the result overflows or leaves the normal range, the same on every machine.
  if (!(std::fabs(power.hi) < 700.0)) return std::pow(base, exponent);
  double k = 0.0;
  const DD r = expReduced(power, k);
  return std::ldexp(r.hi + r.lo, static_cast<int>(k));
}

double pow(double base, double exponent) {
  // A positive normal base has its bits in [2^52, 2046 2^52].
  constexpr std::uint64_t kSmallestNormal = std::uint64_t{1} << 52;
  constexpr std::uint64_t kInfinity = std::uint64_t{2047} << 52;
  if (bitCast<std::uint64_t>(base) - kSmallestNormal < kInfinity - kSmallestNormal &&
      std::fabs(exponent) <= kTabledExponentLimit && bitCast<std::uint64_t>(exponent) != bitCast<std::uint64_t>(0.5) &&
      bitCast<std::uint64_t>(exponent) != bitCast<std::uint64_t>(0.25)) {
    if (const std::optional<double> quick = tabledPower(base, exponent)) return *quick;
  }
  return powFromSeries(base, exponent);
}

Extended sin(const Extended& x) {
  if (!x.isFinite()) return Extended::notANumber();
  if (x.isZero() || x.exponent() < -33) return x;  // sin x rounds to x
  const Reduced a = reduce(x);
  DD v = (a.quadrant % 2 == 0) ? sinKernel(a.r) : cosKernel(a.r);
  if (a.quadrant >= 2) v = -v;
  return fromDD(v);
}

Extended cos(const Extended& x) {
  if (!x.isFinite()) return Extended::notANumber();
  if (x.isZero() || x.exponent() < -33) return Extended(1.0);
  const Reduced a = reduce(x);
  DD v = (a.quadrant % 2 == 0) ? cosKernel(a.r) : sinKernel(a.r);
  if (a.quadrant == 1 || a.quadrant == 2) v = -v;
  return fromDD(v);
}

Extended tan(const Extended& x) {
  if (!x.isFinite()) return Extended::notANumber();
  if (x.isZero() || x.exponent() < -33) return x;  // tan x rounds to x
  const Reduced a = reduce(x);
  const DD s = sinKernel(a.r), c = cosKernel(a.r);
  return fromDD(a.quadrant % 2 == 0 ? s / c : -(c / s));
}

Extended atan(const Extended& x) { return atan2(x, Extended(1.0)); }

Extended atan2(const Extended& y, const Extended& x) {
  if (y.isNaN() || x.isNaN()) return Extended::notANumber();
  const bool negative = y.isNegative();
  auto withSign = [negative](Extended v) { return negative ? -v : v; };
  if (y.isZero()) return x.isNegative() ? withSign(fromDD(kPi)) : y;
  if (x.isZero()) return withSign(fromDD(kHalfPi));
  if (y.isInfinite() || x.isInfinite()) {
    DD angle = !x.isInfinite() ? kHalfPi : !y.isInfinite() ? DD{} : kHalfPi * 0.5;
    if (x.isInfinite() && x.isNegative()) angle = kPi - angle;
    return withSign(fromDD(angle));
  }
  // The angle of (|x|, |y|) from the smaller over the larger, in [0, 1].
  const bool steep = y.exponent() > x.exponent() ||
                     (y.exponent() == x.exponent() && y.significand() > x.significand());
  const Extended& over = steep ? x : y;
  const Extended& under = steep ? y : x;
  const int scale = over.exponent() - under.exponent();
  DD angle{};
  if (scale < -70) {
    // atan t rounds as t itself does.
    if (!steep && !x.isNegative()) return withSign(Extended::fromParts(false, y.significand(), y.exponent()) /
                                                  Extended::fromParts(false, x.significand(), x.exponent()));
  } else {
    DD num = significandOf(over), den = significandOf(under);
    if (num.hi < 0) num = -num;
    if (den.hi < 0) den = -den;
    angle = atanKernel(scaled(num / den, scale));
  }
  if (steep) angle = kHalfPi - angle;
  if (x.isNegative()) angle = kPi - angle;
  return withSign(fromDD(angle));
}

Extended pow10(std::int32_t k) {
  if (k == 0) return Extended(1.0);
  if (k > 4932) return Extended::infinity(false);
  if (k < -4951) return Extended();
  const Wide* table = k > 0 ? kPowersOfTen : kPowersOfTenth;
  std::uint32_t n = k > 0 ? static_cast<std::uint32_t>(k) : 0u - static_cast<std::uint32_t>(k);
  std::uint64_t hi = 0, lo = 0;
  int exponent = 0;
  bool exact = true;
  bool started = false;
  for (int i = 0; n != 0; ++i, n >>= 1) {
    if ((n & 1u) == 0) continue;
    const Wide& f = table[i];
    exact = exact && k > 0 && i < kExactPowers;
    if (!started) {
      hi = f.hi;
      lo = f.lo;
      exponent = f.exponent;
      started = true;
      continue;
    }
    // The 256-bit product of (hi:lo) and (f.hi:f.lo), cut to its top 128 bits.
    const U128 hh = wide::multiply(hi, f.hi), hl = wide::multiply(hi, f.lo);
    const U128 lh = wide::multiply(lo, f.hi), ll = wide::multiply(lo, f.lo);
    std::uint64_t r[4] = {hh.hi, hh.lo, 0, ll.lo};
    auto addAt = [&r](int at, std::uint64_t v) {
      for (int j = at; j >= 0 && v != 0; --j) {
        r[j] += v;
        v = r[j] < v ? 1 : 0;
      }
    };
    addAt(2, ll.hi);
    addAt(2, hl.lo);
    addAt(1, hl.hi);
    addAt(2, lh.lo);
    addAt(1, lh.hi);
    if ((r[0] >> 63) != 0) {
      hi = r[0];
      lo = r[1];
      exact = exact && r[2] == 0 && r[3] == 0;
      exponent += f.exponent + 1;
    } else {
      hi = (r[0] << 1) | (r[1] >> 63);
      lo = (r[1] << 1) | (r[2] >> 63);
      exact = exact && (r[2] << 1) == 0 && r[3] == 0;
      exponent += f.exponent;
    }
  }
  // Cut-off bits make the true value slightly larger than (hi:lo).
  const bool roundBit = (lo >> 63) != 0;
  const bool below = (lo << 1) != 0 || !exact;
  if (roundBit && (below || (hi & 1) != 0)) {
    if (++hi == 0) {
      hi = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return Extended::fromParts(false, hi, exponent);
}

}  // namespace gaspipe::portable
