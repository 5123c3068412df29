#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace gaspipe::network {

// A number that may be absent, in the room of the number alone: absence is
// held as a NaN, which no file value can be (they are finite). The model keeps
// one per node and per section, so eight bytes less each tells on large networks.
class OptionalReal {
public:
  constexpr OptionalReal() = default;
  constexpr OptionalReal(std::nullopt_t) {}
  constexpr OptionalReal(double value) : m_value(value) {}
  OptionalReal(const std::optional<double>& value) : m_value(value.value_or(kNone)) {}

  bool has_value() const { return !std::isnan(m_value); }
  explicit operator bool() const { return has_value(); }
  double operator*() const { return m_value; }
  double value_or(double fallback) const { return has_value() ? m_value : fallback; }
  void reset() { m_value = kNone; }
  operator std::optional<double>() const { return has_value() ? std::optional<double>(m_value) : std::nullopt; }

  friend bool operator==(const OptionalReal& a, const OptionalReal& b) {
    return a.has_value() == b.has_value() && (!a.has_value() || a.m_value == b.m_value);
  }
  friend bool operator==(const OptionalReal& a, double b) { return a.has_value() && a.m_value == b; }

private:
  static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  double m_value = kNone;
};

}  // namespace gaspipe::network
