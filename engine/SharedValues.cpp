#include "engine/SharedValues.h"

namespace gaspipe {

namespace {

// Only Latin letters are lowered; Cyrillic bytes must match exactly.
bool sameKey(std::string_view key, std::string_view name) {
  if (key.size() != name.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (key[i] != c) return false;
  }
  return true;
}

}  // namespace

SharedValues::Entry& SharedValues::bind(std::string_view name) {
  for (Entry& entry : m_entries)
    if (sameKey(entry.key, name)) return entry;
  Text key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  m_entries.push_back(Entry{std::move(key), Value()});
  return m_entries.back();
}

const SharedValues::Entry* SharedValues::find(std::string_view name) const {
  for (const Entry& entry : m_entries)
    if (sameKey(entry.key, name)) return &entry;
  return nullptr;
}

SharedValue::SharedValue(SharedValues& table, std::string_view name) {
  if (!name.empty()) m_entry = &table.bind(name);
}

SharedValue::SharedValue(SharedValues& table, std::string_view name, const Value& initialValue)
    : SharedValue(table, name) {
  write(initialValue);
}

void SharedValue::write(const Value& value) {
  if (m_entry) m_entry->value = value;
}

Value SharedValue::read() const { return m_entry ? m_entry->value : Value(); }

}  // namespace gaspipe
