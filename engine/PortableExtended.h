#pragma once

#include "engine/BitCast.h"
#include <cstdint>

// Extended precision in plain integer arithmetic: a 64-bit significand
// rounded to nearest, ties to even, after every operation, as the x87 unit
// rounds its 80-bit numbers. Sums, products, quotients, square roots and the
// conversion to double are exact before their one rounding, so they give the
// x87 results bit for bit on any machine. The transcendental functions are
// computed in double-double arithmetic (about 104 bits) and then rounded to
// 64 bits.
//
// The exponent range is the x87 range: a result of 2^16384 or more becomes
// infinity. Below the smallest x87 normal number (2^-16382) the x87 unit keeps
// fewer bits while this type keeps 64 down to 2^-16445 and flushes to zero
// beneath; the calculations of the program never meet numbers that small
// except on the way to a double zero.
namespace gaspipe::portable {

using gaspipe::bitCast;

// Unsigned 128-bit integers as two 64-bit halves.
struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

namespace wide {

// The exact product, from four 32-bit partial products.
constexpr U128 multiplyByHalves(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// (n.hi:n.lo) / d and its remainder, for n.hi < d (so the quotient fits 64
// bits): long division in 32-bit digits by the normalised divisor, each
// quotient digit estimated from the top digit of the divisor and corrected.
constexpr std::uint64_t divideByHalves(U128 n, std::uint64_t d, std::uint64_t& remainder) {
  const int shift = std::countl_zero(d);
  d <<= shift;
  std::uint64_t partial = shift == 0 ? n.hi : (n.hi << shift) | (n.lo >> (64 - shift));
  const std::uint64_t lo = n.lo << shift;
  const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
  const std::uint64_t digits[2] = {lo >> 32, lo & 0xFFFFFFFFu};
  std::uint64_t quotient = 0;
  for (const std::uint64_t digit : digits) {
    // partial * 2^32 + digit, which is below d * 2^32, divided by d.
    std::uint64_t q = partial / d1;
    std::uint64_t r = partial - q * d1;
    while (q > 0xFFFFFFFFu || q * d0 > ((r << 32) | digit)) {
      --q;
      r += d1;
      if (r > 0xFFFFFFFFu) break;
    }
    partial = ((partial << 32) | digit) - q * d;  // wraps to the true remainder, which is below d
    quotient = (quotient << 32) | q;
  }
  remainder = partial >> shift;
  return quotient;
}

constexpr U128 multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return multiplyByHalves(a, b);
#endif
}

constexpr std::uint64_t divide(U128 n, std::uint64_t d, std::uint64_t& remainder) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 wideN = (static_cast<unsigned __int128>(n.hi) << 64) | n.lo;
  remainder = static_cast<std::uint64_t>(wideN % d);
  return static_cast<std::uint64_t>(wideN / d);
#else
  return divideByHalves(n, d, remainder);
#endif
}

}  // namespace wide

class Extended {
public:
  // Largest and smallest exponents e of a finite nonzero value in [2^e, 2^(e+1)).
  static constexpr int kMaxExponent = 16383;
  static constexpr int kMinExponent = -16445;

  constexpr Extended() = default;  // +0
  // Every double is exact.
  constexpr Extended(double x) {  // NOLINT: converts implicitly, as a double converts to long double
    const auto bits = bitCast<std::uint64_t>(x);
    m_negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    if (biased == 0x7FF) {
      m_kind = fraction == 0 ? Kind::Infinite : Kind::NaN;
      return;
    }
    if (biased == 0) {
      if (fraction == 0) return;
      const int shift = std::countl_zero(fraction);
      m_significand = fraction << shift;
      m_exponent = -1074 + 63 - shift;
      return;
    }
    m_significand = ((fraction | (std::uint64_t{1} << 52)) << 11);
    m_exponent = biased - 1023;
  }

  // (-1)^negative * significand * 2^(exponent - 63); significand nonzero, any
  // bit pattern (it is normalised, which is exact).
  static constexpr Extended fromParts(bool negative, std::uint64_t significand, int exponent) {
    Extended x;
    x.m_negative = negative;
    if (significand == 0) return x;
    const int shift = std::countl_zero(significand);
    return finish(negative, significand << shift, exponent - shift);
  }
  static constexpr Extended infinity(bool negative) {
    Extended x;
    x.m_kind = Kind::Infinite;
    x.m_negative = negative;
    return x;
  }
  static constexpr Extended notANumber() {
    Extended x;
    x.m_kind = Kind::NaN;
    return x;
  }

  constexpr bool isFinite() const { return m_kind == Kind::Finite; }
  constexpr bool isInfinite() const { return m_kind == Kind::Infinite; }
  constexpr bool isNaN() const { return m_kind == Kind::NaN; }
  constexpr bool isZero() const { return m_kind == Kind::Finite && m_significand == 0; }
  constexpr bool isNegative() const { return m_negative; }
  // Meaningful for finite nonzero values: bit 63 is set, the value lies in
  // [2^exponent, 2^(exponent + 1)).
  constexpr std::uint64_t significand() const { return m_significand; }
  constexpr int exponent() const { return m_exponent; }

  friend constexpr Extended operator-(Extended x) {
    x.m_negative = !x.m_negative;
    return x;
  }
  friend constexpr Extended operator+(const Extended& a, const Extended& b) { return add(a, b, b.m_negative); }
  friend constexpr Extended operator-(const Extended& a, const Extended& b) { return add(a, b, !b.m_negative); }
  friend constexpr Extended operator*(const Extended& a, const Extended& b) {
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNaN() || b.isNaN()) return notANumber();
    if (a.isInfinite() || b.isInfinite()) return (a.isZero() || b.isZero()) ? notANumber() : infinity(negative);
    if (a.isZero() || b.isZero()) return fromParts(negative, 0, 0);
    const U128 p = wide::multiply(a.m_significand, b.m_significand);
    // p lies in [2^126, 2^128).
    if ((p.hi >> 63) != 0) return round(negative, p.hi, p.lo, false, a.m_exponent + b.m_exponent + 1);
    return round(negative, (p.hi << 1) | (p.lo >> 63), p.lo << 1, false, a.m_exponent + b.m_exponent);
  }
  friend constexpr Extended operator/(const Extended& a, const Extended& b) {
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNaN() || b.isNaN()) return notANumber();
    if (a.isInfinite()) return b.isInfinite() ? notANumber() : infinity(negative);
    if (b.isInfinite()) return fromParts(negative, 0, 0);
    if (b.isZero()) return a.isZero() ? notANumber() : infinity(negative);
    if (a.isZero()) return fromParts(negative, 0, 0);
    // The quotient of the significands scaled into [2^63, 2^64), with its
    // remainder deciding the rounding.
    const bool atLeastOne = a.m_significand >= b.m_significand;
    const U128 n = atLeastOne ? U128{a.m_significand >> 1, a.m_significand << 63} : U128{a.m_significand, 0};
    std::uint64_t remainder = 0;
    std::uint64_t q = wide::divide(n, b.m_significand, remainder);
    int exponent = a.m_exponent - b.m_exponent - (atLeastOne ? 0 : 1);
    const std::uint64_t rest = b.m_significand - remainder;  // compares 2 * remainder with the divisor without overflow
    if (remainder > rest || (remainder == rest && (q & 1) != 0)) {
      if (++q == 0) {
        q = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    return finish(negative, q, exponent);
  }
  constexpr Extended& operator+=(const Extended& b) { return *this = *this + b; }
  constexpr Extended& operator-=(const Extended& b) { return *this = *this - b; }
  constexpr Extended& operator*=(const Extended& b) { return *this = *this * b; }
  constexpr Extended& operator/=(const Extended& b) { return *this = *this / b; }

  friend constexpr bool operator==(const Extended& a, const Extended& b) { return compare(a, b) == 0; }
  friend constexpr bool operator!=(const Extended& a, const Extended& b) { return !(a == b); }
  friend constexpr bool operator<(const Extended& a, const Extended& b) { return compare(a, b) == -1; }
  friend constexpr bool operator>(const Extended& a, const Extended& b) { return compare(a, b) == 1; }
  friend constexpr bool operator<=(const Extended& a, const Extended& b) {
    const int c = compare(a, b);
    return c == -1 || c == 0;
  }
  friend constexpr bool operator>=(const Extended& a, const Extended& b) {
    const int c = compare(a, b);
    return c == 1 || c == 0;
  }

private:
  enum class Kind : std::uint8_t { Finite, Infinite, NaN };

  std::uint64_t m_significand = 0;  // bit 63 set unless the value is zero
  std::int32_t m_exponent = 0;      // value = significand * 2^(exponent - 63)
  bool m_negative = false;
  Kind m_kind = Kind::Finite;

  // A normalised significand with its exponent, checked against the range.
  static constexpr Extended finish(bool negative, std::uint64_t significand, int exponent) {
    if (exponent > kMaxExponent) return infinity(negative);
    Extended x;
    x.m_negative = negative;
    if (exponent < kMinExponent) return x;
    x.m_significand = significand;
    x.m_exponent = exponent;
    return x;
  }

  // Rounds (hi:lo) * 2^(exponent - 127), plus a little more when sticky is
  // set, to 64 bits; hi has its top bit set.
  static constexpr Extended round(bool negative, std::uint64_t hi, std::uint64_t lo, bool sticky, int exponent) {
    const bool roundBit = (lo >> 63) != 0;
    const bool below = (lo << 1) != 0 || sticky;
    if (roundBit && (below || (hi & 1) != 0)) {
      if (++hi == 0) {
        hi = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    return finish(negative, hi, exponent);
  }

  // -1, 0, 1, or 2 when unordered.
  static constexpr int compare(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return 2;
    if (a.isZero() && b.isZero()) return 0;
    if (a.m_negative != b.m_negative) return a.m_negative ? -1 : 1;
    const int magnitude = compareMagnitude(a, b);
    return a.m_negative ? -magnitude : magnitude;
  }
  static constexpr int compareMagnitude(const Extended& a, const Extended& b) {
    if (a.isInfinite() || b.isInfinite()) return a.isInfinite() == b.isInfinite() ? 0 : a.isInfinite() ? 1 : -1;
    if (a.isZero() || b.isZero()) return a.isZero() == b.isZero() ? 0 : a.isZero() ? -1 : 1;
    if (a.m_exponent != b.m_exponent) return a.m_exponent < b.m_exponent ? -1 : 1;
    if (a.m_significand != b.m_significand) return a.m_significand < b.m_significand ? -1 : 1;
    return 0;
  }

  // a + b with b's sign replaced by bNegative: the exact sum in 192 bits, then
  // one rounding.
  static constexpr Extended add(Extended a, Extended b, bool bNegative) {
    b.m_negative = bNegative;
    if (a.isNaN() || b.isNaN()) return notANumber();
    if (a.isInfinite() || b.isInfinite()) {
      if (a.isInfinite() && b.isInfinite() && a.m_negative != b.m_negative) return notANumber();
      return a.isInfinite() ? a : b;
    }
    if (a.isZero() && b.isZero()) return fromParts(a.m_negative && b.m_negative, 0, 0);
    if (b.isZero()) return a;
    if (a.isZero()) return b;
    if (compareMagnitude(a, b) < 0) {
      const Extended t = a;
      a = b;
      b = t;
    }
    const int distance = a.m_exponent - b.m_exponent;
    // b below 2^-65 units in the last place of a cannot move the rounding.
    if (distance > 128) return a;
    // Limbs from the top: a at [2], b shifted right by distance.
    std::uint64_t x[3] = {a.m_significand, 0, 0};
    std::uint64_t y[3] = {0, 0, 0};
    const int limb = distance / 64, bit = distance % 64;
    y[limb] = b.m_significand >> bit;
    if (bit != 0 && limb + 1 < 3) y[limb + 1] = b.m_significand << (64 - bit);
    std::uint64_t s[3] = {0, 0, 0};
    int exponent = a.m_exponent;
    if (a.m_negative == b.m_negative) {
      std::uint64_t carry = 0;
      for (int i = 2; i >= 0; --i) {
        const std::uint64_t t = x[i] + y[i];
        const std::uint64_t c1 = t < x[i] ? 1 : 0;
        s[i] = t + carry;
        carry = c1 | (s[i] < t ? 1 : 0);
      }
      if (carry != 0) {
        const bool lost = (s[2] & 1) != 0;
        s[2] = (s[2] >> 1) | (s[1] << 63);
        s[1] = (s[1] >> 1) | (s[0] << 63);
        s[0] = (s[0] >> 1) | (std::uint64_t{1} << 63);
        ++exponent;
        return round(a.m_negative, s[0], s[1], s[2] != 0 || lost, exponent);
      }
    } else {
      std::uint64_t borrow = 0;
      for (int i = 2; i >= 0; --i) {
        const std::uint64_t t = x[i] - y[i];
        const std::uint64_t b1 = x[i] < y[i] ? 1 : 0;
        s[i] = t - borrow;
        borrow = b1 | (t < borrow ? 1 : 0);
      }
      if ((s[0] | s[1] | s[2]) == 0) return Extended();  // exact cancellation gives +0
    }
    // Normalise so that the top bit of s[0] is set.
    int shift = 0;
    while (s[0] == 0) {
      s[0] = s[1];
      s[1] = s[2];
      s[2] = 0;
      shift += 64;
    }
    const int bits = std::countl_zero(s[0]);
    if (bits != 0) {
      s[0] = (s[0] << bits) | (s[1] >> (64 - bits));
      s[1] = (s[1] << bits) | (s[2] >> (64 - bits));
      s[2] <<= bits;
    }
    return round(a.m_negative, s[0], s[1], s[2] != 0, exponent - shift - bits);
  }
};

// The double nearest to x, ties to even, with gradual underflow; infinity
// beyond the double range.
constexpr double toDouble(const Extended& x) {
  const std::uint64_t sign = x.isNegative() ? std::uint64_t{1} << 63 : 0;
  if (x.isNaN()) return bitCast<double>(std::uint64_t{0x7FF8000000000000u});
  if (x.isInfinite()) return bitCast<double>(sign | 0x7FF0000000000000u);
  if (x.isZero()) return bitCast<double>(sign);
  int exponent = x.exponent();
  // Bits kept: 53 for a normal double, fewer below 2^-1022.
  const int kept = exponent >= -1022 ? 53 : 53 - (-1022 - exponent);
  if (kept < 0) return bitCast<double>(sign);  // below half the smallest subnormal
  std::uint64_t value = 0;
  if (kept == 0) {
    // In [2^-1075, 2^-1074): above the halfway point unless exactly on it.
    value = x.significand() == std::uint64_t{1} << 63 ? 0 : 1;
  } else {
    const int dropped = 64 - kept;
    value = x.significand() >> dropped;
    const std::uint64_t rest = x.significand() & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (value & 1) != 0)) ++value;
  }
  if (exponent < -1022) {
    // A subnormal; rounding up may reach the smallest normal, whose bits
    // follow on naturally.
    return bitCast<double>(sign | value);
  }
  if (value == std::uint64_t{1} << 53) {
    value >>= 1;
    ++exponent;
  }
  if (exponent > 1023) return bitCast<double>(sign | 0x7FF0000000000000u);
  return bitCast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                               (value & 0xFFFFFFFFFFFFFu));
}

// The nearest integer, ties to even.
constexpr Extended nearbyint(const Extended& x) {
  if (!x.isFinite() || x.isZero() || x.exponent() >= 63) return x;
  if (x.exponent() <= -2) return Extended::fromParts(x.isNegative(), 0, 0);
  if (x.exponent() == -1) return Extended::fromParts(x.isNegative(), x.significand() == std::uint64_t{1} << 63 ? 0 : 1, 63);
  const int fractionBits = 63 - x.exponent();
  std::uint64_t whole = x.significand() >> fractionBits;
  const std::uint64_t fraction = x.significand() & ((std::uint64_t{1} << fractionBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
  if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
  return Extended::fromParts(x.isNegative(), whole, 63);
}
// The integer part, toward zero.
constexpr Extended trunc(const Extended& x) {
  if (!x.isFinite() || x.isZero() || x.exponent() >= 63) return x;
  if (x.exponent() < 0) return Extended::fromParts(x.isNegative(), 0, 0);
  const int fractionBits = 63 - x.exponent();
  return Extended::fromParts(x.isNegative(), x.significand() >> fractionBits << fractionBits, x.exponent());
}

// The 64-bit values of constants the calculations divide by, and of 0.1.
inline constexpr Extended kTenth = Extended::fromParts(false, 0xCCCCCCCCCCCCCCCDu, -4);
inline constexpr Extended kLog2E = Extended::fromParts(false, 0xB8AA3B295C17F0BCu, 0);
inline constexpr Extended kLog2Ten = Extended::fromParts(false, 0xD49A784BCD1B8AFEu, 1);

// Correctly rounded square root.
Extended sqrt(const Extended& x);
// The functions below are the value computed to about 104 bits and rounded
// to 64; arguments are finite.
Extended log2(const Extended& x);
Extended exp(const Extended& x);
Extended sin(const Extended& x);
Extended cos(const Extended& x);
Extended tan(const Extended& x);
Extended atan(const Extended& x);
Extended atan2(const Extended& y, const Extended& x);
// The 64-bit value nearest to 10^k; infinity or zero beyond the range.
Extended pow10(std::int32_t k);

}  // namespace gaspipe::portable
