#include "engine/SharedValues.h"

#include <cstdint>
#include <cstring>

namespace gaspipe {

namespace {

// Only Latin letters are lowered; Cyrillic bytes must match exactly. Keys
// are lowered already, so a name without capital Latin letters matches its
// key byte for byte.
bool sameKey(std::string_view key, std::string_view name) {
  if (key.size() != name.size()) return false;
  if (key == name) return true;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (key[i] != c) return false;
  }
  return true;
}

// Mixes the length and the first eight bytes of the name, Latin letters
// lowered; names differ mostly in their length or their first words.
std::uint64_t hashOf(std::string_view name) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  std::uint64_t head = 0;
  if (!name.empty()) std::memcpy(&head, name.data(), name.size() < 8 ? name.size() : 8);
  // The bytes 'A' to 'Z' get the bit 0x20, all eight at once: a byte's high
  // bit marks it as at least 'A', not above 'Z' and below 0x80.
  const std::uint64_t low = head & (0x7F * kOnes);
  const std::uint64_t capital = (low + (0x80 - 'A') * kOnes) & ~(low + (0x80 - 'Z' - 1) * kOnes) & ~head & (0x80 * kOnes);
  head |= capital >> 2;
  return (head ^ name.size()) * 0x9E3779B97F4A7C15u;
}

constexpr std::size_t kFirstPlaces = 64;

}  // namespace

// The place of the name's entry, or the free place where it would go.
std::size_t SharedValues::placeOf(std::string_view name) const {
  const std::size_t mask = m_places.size() - 1;  // a power of two
  for (std::size_t i = static_cast<std::size_t>(hashOf(name) >> 32) & mask;; i = (i + 1) & mask)
    if (m_places[i] == nullptr || sameKey(m_places[i]->key, name)) return i;
}

void SharedValues::growPlaces() {
  m_places.assign(m_places.size() * 2, nullptr);
  for (Entry& entry : m_entries) m_places[placeOf(entry.key)] = &entry;
}

SharedValues::Entry& SharedValues::bind(std::string_view name) {
  if (m_places.empty()) m_places.assign(kFirstPlaces, nullptr);
  const std::size_t at = placeOf(name);
  if (m_places[at] != nullptr) return *m_places[at];
  Text key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  Entry& entry = m_entries.emplace_back(Entry{std::move(key), Value()});
  m_places[at] = &entry;
  if (2 * m_entries.size() > m_places.size()) growPlaces();
  return entry;
}

const SharedValues::Entry* SharedValues::find(std::string_view name) const {
  return m_places.empty() ? nullptr : m_places[placeOf(name)];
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
