#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gaspipe::network {

// Keys of a file object this program does not read, with their JSON texts,
// written back as they were when the network is saved. Most rows have none,
// so an empty list is one null pointer rather than an empty vector.
class ExtraKeys {
public:
  using Key = std::pair<std::string, std::string>;

  ExtraKeys() = default;
  ExtraKeys(std::initializer_list<Key> keys) {
    if (keys.size() > 0) m_keys = std::make_unique<std::vector<Key>>(keys);
  }
  ExtraKeys(const ExtraKeys& other) { *this = other; }
  ExtraKeys& operator=(const ExtraKeys& other) {
    if (this != &other) m_keys = other.empty() ? nullptr : std::make_unique<std::vector<Key>>(*other.m_keys);
    return *this;
  }
  ExtraKeys(ExtraKeys&&) noexcept = default;
  ExtraKeys& operator=(ExtraKeys&&) noexcept = default;

  bool empty() const { return !m_keys || m_keys->empty(); }
  std::size_t size() const { return m_keys ? m_keys->size() : 0; }
  const Key& operator[](std::size_t i) const { return (*m_keys)[i]; }
  const Key* begin() const { return m_keys ? m_keys->data() : nullptr; }
  const Key* end() const { return m_keys ? m_keys->data() + m_keys->size() : nullptr; }

  template <typename... Args>
  Key& emplace_back(Args&&... args) {
    if (!m_keys) m_keys = std::make_unique<std::vector<Key>>();
    return m_keys->emplace_back(std::forward<Args>(args)...);
  }
  void push_back(Key key) { emplace_back(std::move(key)); }

  friend bool operator==(const ExtraKeys& a, const ExtraKeys& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

private:
  std::unique_ptr<std::vector<Key>> m_keys;
};

}  // namespace gaspipe::network
