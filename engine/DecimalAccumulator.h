#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Extended.h"

namespace gaspipe {

namespace decimal {

constexpr double nextPlace(double place) { return ext::toDouble(ext::Extended(place) * ext::kTenth); }

// The place values of the first fractional digits, worked out once by the
// same rule as nextPlace.
constexpr std::array<double, 24> makePlaces() {
  std::array<double, 24> places{};
  double place = 1.0;
  for (double& p : places) p = place = nextPlace(place);
  return places;
}
inline constexpr std::array<double, 24> kPlaces = makePlaces();

}  // namespace decimal

// The digit-by-digit decimal conversion shared by the text conversion and the
// formula scanner (whose number tokens may have blanks inside the exponent, so
// it feeds the pieces instead of one contiguous text). Value and place value
// are doubles; every step is computed in extended precision and rounded to
// double once.
class DecimalAccumulator {
public:
  void addDigit(int digit) {
    if (m_inFraction)
      addFractionDigit(digit);
    else
      addIntegerDigit(digit);
  }
  // A digit before the point.
  void addIntegerDigit(int digit) {
    if (m_value < kExactLimit)
      m_value = m_value * 10.0 + digit;  // exact in double, hence equal to the extended step
    else
      m_value = ext::toDouble(ext::Extended(m_value) * 10.0 + ext::Extended(digit));
  }
  // A digit after the point.
  void addFractionDigit(int digit) {
    m_place = m_places < decimal::kPlaces.size() ? decimal::kPlaces[m_places] : decimal::nextPlace(m_place);
    ++m_places;
    // Adding zero leaves the value as it is. Onto a zero value the digit's
    // product is exact in extended precision, so rounding it once equals the
    // double product. Other sums need the extended step.
    if (digit == 0) return;
    if (m_value == 0.0)
      m_value = digit * m_place;
    else
      m_value = ext::toDouble(ext::Extended(m_value) + ext::Extended(digit) * m_place);
  }
  void startFraction() { m_inFraction = true; }
  bool inFraction() const { return m_inFraction; }
  double value() const { return m_value; }

  // value * 10^exponent, with 10^exponent the 64-bit value nearest to it. A
  // zero value stays zero whatever the exponent, so an exponent beyond the
  // extended range cannot turn it into 0 * inf.
  double scaled(std::int32_t exponent) const {
    if (exponent == 0 || m_value == 0.0) return m_value;
    return ext::toDouble(ext::Extended(m_value) * ext::pow10(exponent));
  }

private:
  // Below this, value * 10 + digit stays an integer under 2^53.
  static constexpr double kExactLimit = 900719925474099.0;

  double m_value = 0.0;
  double m_place = 1.0;
  std::size_t m_places = 0;
  bool m_inFraction = false;
};

}  // namespace gaspipe
