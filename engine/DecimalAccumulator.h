#pragma once

#include <cmath>
#include <cstdint>

namespace gaspipe {

// The digit-by-digit decimal conversion shared by the text conversion and the
// formula scanner (whose number tokens may have blanks inside the exponent, so
// it feeds the pieces instead of one contiguous text). Value and place value
// are doubles; every step is computed in long double and rounded to double once.
class DecimalAccumulator {
public:
  void addDigit(int digit) {
    if (m_inFraction) {
      m_place = static_cast<double>(m_place * 0.1L);
      m_value = static_cast<double>(m_value + static_cast<long double>(digit) * m_place);
    } else {
      m_value = static_cast<double>(m_value * 10.0L + digit);
    }
  }
  void startFraction() { m_inFraction = true; }
  bool inFraction() const { return m_inFraction; }
  double value() const { return m_value; }

  // value * 10^exponent. A zero value stays zero whatever the exponent, so an
  // exponent beyond the extended range cannot turn it into 0 * inf.
  double scaled(std::int32_t exponent) const {
    if (exponent == 0 || m_value == 0.0) return m_value;
    return static_cast<double>(m_value * std::pow(10.0L, static_cast<long double>(exponent)));
  }

private:
  double m_value = 0.0;
  double m_place = 1.0;
  bool m_inFraction = false;
};

}  // namespace gaspipe
