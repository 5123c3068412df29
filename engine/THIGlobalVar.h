#pragma once

#include <deque>
#include <string_view>
#include <utility>

#include "engine/TData.h"

namespace gaspipe {

// The table of named shared values: one per program instance, owned by the
// program object and handed to the pages.
class GlobalVarTable {
public:
  struct Entry {
    Text key;  // the name with Latin A-Z lowered
    TData value;
  };

  // Finds the entry of the name (Latin letters matched in any case, every
  // other byte exactly) or creates it holding the null value.
  Entry& bind(std::string_view name);
  const Entry* find(std::string_view name) const;
  std::size_t size() const { return m_entries.size(); }

private:
  std::deque<Entry> m_entries;  // stable addresses, creation order
};

// A named shared value: every element of one name reads and writes one entry of the table.
class THIGlobalVar {
public:
  THIGlobalVar(GlobalVarTable& table, std::string_view name);
  // Binds and stores the initial value, as the creating group does.
  THIGlobalVar(GlobalVarTable& table, std::string_view name, const TData& initialValue);

  void write(const TData& value);
  TData read() const;
  bool isBound() const { return m_entry != nullptr; }

private:
  GlobalVarTable::Entry* m_entry = nullptr;
};

}  // namespace gaspipe
