#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gaspipe {

// Texts of the program are Windows-1251 byte strings.
using Text = std::string;

// An indexed collection handle (text lists read item by item). The formula
// element reads items of one- and two-dimensional collections by index.
class IndexedCollection {
public:
  virtual ~IndexedCollection() = default;
  virtual std::optional<class Value> item(int index) const = 0;
  // Item (row, column) of a two-dimensional collection; none for a list.
  virtual std::optional<class Value> item(int row, int column) const;
};

enum class DataKind : std::uint8_t { Null, Integer, Text, Real, Collection, Unconnected };

// Relations of value comparison, coded as the program codes them.
enum class Relation : std::uint8_t { Equal = 0, Less = 1, Greater = 2, LessEqual = 3, GreaterEqual = 4, NotEqual = 5 };

// The dynamic value (null, integer, text, real, collection) every notification carries; passed by copy.
class Value {
public:
  Value() = default;  // the null value

  static Value integer(std::int32_t value);
  static Value text(Text value);
  static Value real(double value) {  // defined here: every formula argument and result is one
    Value d;
    d.m_kind = DataKind::Real;
    d.m_real = value;
    return d;
  }
  static Value collection(std::shared_ptr<IndexedCollection> handle);
  // The answer of a pull connection whose far end is not connected.
  static Value unconnected();
  // The error value of a failed formula element: a null value carrying the
  // error kind (0 syntax, 1 calculation) and the text "MathParse Exception".
  static Value mathError(int errorKind);

  DataKind kind() const { return m_kind; }
  bool isNull() const { return m_kind == DataKind::Null; }
  bool isText() const { return m_kind == DataKind::Text; }
  bool isReal() const { return m_kind == DataKind::Real; }
  bool isInteger() const { return m_kind == DataKind::Integer; }
  bool isUnconnected() const { return m_kind == DataKind::Unconnected; }
  bool isMathError() const;
  int mathErrorKind() const;  // meaningful only for the error value

  std::int32_t toInt() const;  // integer reading
  double toReal() const;       // real reading
  Text toText() const;         // text reading ("showing a value")
  bool toBool() const;         // truth reading
  const std::shared_ptr<IndexedCollection>& collectionHandle() const { return m_collection; }

  // Raw payloads, for tests and diagnostics.
  std::int32_t intPayload() const { return m_int; }
  double realPayload() const { return m_real; }
  const Text& textPayload() const { return m_text; }

private:
  DataKind m_kind = DataKind::Null;
  std::int32_t m_int = 0;
  double m_real = 0.0;
  Text m_text;
  std::shared_ptr<IndexedCollection> m_collection;
};

// Value comparison: the kind of the first value decides how.
bool compareData(const Value& a, const Value& b, Relation relation);

}  // namespace gaspipe
