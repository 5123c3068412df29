#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Value.h"

namespace gaspipe {

// The table of named shared values: one per program instance, owned by the
// program object and handed to the pages.
class SharedValues {
public:
  struct Entry {
    Text key;  // the name with Latin A-Z lowered
    Value value;
  };

  SharedValues() = default;
  // The places point into the entries, so a copy would point into its original.
  SharedValues(const SharedValues&) = delete;
  SharedValues& operator=(const SharedValues&) = delete;

  // Finds the entry of the name (Latin letters matched in any case, every
  // other byte exactly) or creates it holding the null value.
  Entry& bind(std::string_view name);
  const Entry* find(std::string_view name) const;
  std::size_t size() const { return m_entries.size(); }

private:
  std::deque<Entry> m_entries;  // stable addresses, creation order
  // The entries by a hash of the key's length and first bytes, each in the
  // first free place from its own on; at most half of the places are taken.
  std::vector<Entry*> m_places;

  std::size_t placeOf(std::string_view name) const;
  void growPlaces();
};

// A named shared value: every element of one name reads and writes one entry of the table.
class SharedValue {
public:
  SharedValue(SharedValues& table, std::string_view name);
  // Binds and stores the initial value, as the creating group does.
  SharedValue(SharedValues& table, std::string_view name, const Value& initialValue);

  void write(const Value& value);
  Value read() const;
  bool isBound() const { return m_entry != nullptr; }

private:
  SharedValues::Entry* m_entry = nullptr;
};

}  // namespace gaspipe
