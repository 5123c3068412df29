/*
 * Implements a tagged value that holds an integer, real, text, collection handle, or nothing, with
 * conversions and comparisons between kinds. The factories set the kind and one payload. The to*
 * methods convert on demand, with kinds that have no conversion yielding zero or empty text.
 * compareData converts the right operand to the left operand's kind before testing a Relation. A
 * math error is a Null-kind value marked by reserved text, with the error code kept in the integer
 * slot.
 */
#include "engine/Value.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/NumberText.h"

namespace gaspipe {

namespace {

// Marker stored in the text slot of a Null value so that isMathError can tell a math error apart
// from a plain null.
constexpr const char* kMathErrorText = "MathParse Exception";

// Nearest integer (ties to even), then its low 32 bits.
std::int32_t lowBitsOfRounded(double value) {
  // NaN and infinities have no integer, so they map to 0.
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);
  // Below 2^63 the int64 cast is exact, and narrowing to uint32 keeps the low 32 bits; for
  // example, 4294967297.0 gives 1 and 2.5 rounds to 2.
  if (std::fabs(rounded) < 9223372036854775808.0)
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded)));
  // Larger magnitudes would overflow int64, so reduce modulo 2^32 directly; fmod is exact for
  // doubles.
  double low = std::fmod(rounded, 4294967296.0);  // exact
  if (low < 0) low += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

// Only ASCII lowercase letters are changed, so other bytes compare as they are.
char raised(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Byte order after raising Latin letters; a prefix comes first.
int compareTexts(const Text& a, const Text& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(raised(a[i]));
    const auto y = static_cast<unsigned char>(raised(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

template <typename T>
bool holds(const T& a, const T& b, Relation relation) {
  switch (relation) {
    case Relation::Equal: return a == b;
    case Relation::Less: return a < b;
    case Relation::Greater: return a > b;
    case Relation::LessEqual: return a <= b;
    case Relation::GreaterEqual: return a >= b;
    case Relation::NotEqual: return a != b;
  }
  return false;
}

}  // namespace

// The base collection has no items, so every index lookup is empty.
std::optional<Value> IndexedCollection::item(int, int) const { return std::nullopt; }

Value Value::integer(std::int32_t value) {
  Value d;
  d.m_kind = DataKind::Integer;
  d.m_int = value;
  return d;
}

Value Value::text(Text value) {
  Value d;
  d.m_kind = DataKind::Text;
  d.m_text = std::move(value);
  return d;
}

Value Value::collection(std::shared_ptr<IndexedCollection> handle) {
  Value d;
  d.m_kind = DataKind::Collection;
  d.m_collection = std::move(handle);
  return d;
}

Value Value::unconnected() {
  Value d;
  d.m_kind = DataKind::Unconnected;
  return d;
}

// The kind is left at its default; isMathError needs that kind to be Null.
Value Value::mathError(int errorKind) {
  Value d;
  d.m_int = errorKind;
  d.m_text = kMathErrorText;
  return d;
}

bool Value::isMathError() const { return m_kind == DataKind::Null && m_text == kMathErrorText; }

int Value::mathErrorKind() const { return m_int; }

std::int32_t Value::toInt() const {
  switch (m_kind) {
    case DataKind::Integer: return m_int;
    case DataKind::Text: return integerFromText(m_text);
    case DataKind::Real: return lowBitsOfRounded(m_real);
    default: return 0;
  }
}

double Value::toReal() const {
  switch (m_kind) {
    case DataKind::Integer: return m_int;
    case DataKind::Text: return decimalFromText(m_text);
    case DataKind::Real: return m_real;
    default: return 0.0;
  }
}

Text Value::toText() const {
  switch (m_kind) {
    case DataKind::Integer: return formatInteger(m_int);
    case DataKind::Text: return m_text;
    case DataKind::Real: return formatReal(m_real);
    default: return Text();
  }
}

// Only an integer zero is false, so a Real 0.0, empty text, or a Null value is true.
bool Value::toBool() const { return !(m_kind == DataKind::Integer && m_int == 0); }

bool compareData(const Value& a, const Value& b, Relation relation) {
  switch (a.kind()) {
    // The relation is ignored, and the result is true exactly when both values are null.
    case DataKind::Null: return b.isNull();
    case DataKind::Integer: return holds(a.intPayload(), b.toInt(), relation);
    case DataKind::Real: return holds(a.realPayload(), b.toReal(), relation);
    case DataKind::Text: {
      const Text other = b.toText();
      // Equality is case-sensitive, but ordering below is not, so "abc" vs "ABC" gives Equal false
      // and LessEqual true.
      if (relation == Relation::Equal) return a.textPayload() == other;
      if (relation == Relation::NotEqual) return a.textPayload() != other;
      return holds(compareTexts(a.textPayload(), other), 0, relation);
    }
    default: return false;
  }
}

}  // namespace gaspipe
