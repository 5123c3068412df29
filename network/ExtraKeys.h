#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace gaspipe::network {

// Keys of a file object this program does not read, written back as they were
// when the network is saved. They are kept as one JSON text, the object's
// members without the braces, compact, in the order read:
// "k":0,"x":[1,2],"\u00e9":"t". A key costs its own text and nothing more, so
// a file of millions of such keys takes about its own size again. Most rows
// have none, so an empty list is one null pointer.
class ExtraKeys {
public:
  // A member: its key, decoded, and its value's JSON text.
  using Key = std::pair<std::string, std::string>;

  ExtraKeys() = default;
  ExtraKeys(std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
    for (const auto& [name, json] : keys) add(name, json);
  }
  ExtraKeys(const ExtraKeys& other) { *this = other; }
  ExtraKeys& operator=(const ExtraKeys& other) {
    if (this != &other) m_text = other.empty() ? nullptr : std::make_unique<std::string>(*other.m_text);
    return *this;
  }
  ExtraKeys(ExtraKeys&&) noexcept = default;
  ExtraKeys& operator=(ExtraKeys&&) noexcept = default;

  bool empty() const { return !m_text || m_text->empty(); }
  // The members' JSON text, "" when there are none.
  std::string_view text() const { return m_text ? std::string_view(*m_text) : std::string_view(); }
  std::size_t size() const;

  // A key by its decoded name, with its value's JSON text.
  void add(std::string_view name, std::string_view json);
  // A member as JSON text already ("name":value), copied as it is.
  void addMember(std::string_view member);

  // Calls visit(key, value) for each member: the key's JSON text, quotes
  // included, and the value's. A text that is not a list of members (a
  // damaged draft) is cut where it stops being one.
  template <typename Visit>
  void forEachMember(Visit visit) const {
    const std::string_view text = this->text();
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t keyEnd = stringEnd(text, at);
      if (keyEnd >= text.size() || text[keyEnd] != ':') return;
      const std::size_t valueEnd = memberValueEnd(text, keyEnd + 1);
      visit(text.substr(at, keyEnd - at), text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
      at = valueEnd + 1;
    }
  }

  // Members one by one, as Keys.
  class Iterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Key;
    using difference_type = std::ptrdiff_t;
    using pointer = const Key*;
    using reference = const Key&;

    Iterator() = default;
    Iterator(std::string_view text, std::size_t at) : m_text(text), m_at(at) { load(); }
    const Key& operator*() const { return m_key; }
    const Key* operator->() const { return &m_key; }
    Iterator& operator++() {
      m_at = m_next;
      load();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_at == b.m_at; }

  private:
    void load();

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_next = 0;
    Key m_key;
  };
  Iterator begin() const { return Iterator(text(), 0); }
  Iterator end() const { return Iterator(text(), text().size()); }

  friend bool operator==(const ExtraKeys& a, const ExtraKeys& b) { return a.text() == b.text(); }

  // A JSON string's end, just past its closing quote, from its opening quote at.
  static std::size_t stringEnd(std::string_view text, std::size_t at);
  // The end of the value starting at at: the next comma outside strings and
  // brackets, or the text's end.
  static std::size_t memberValueEnd(std::string_view text, std::size_t at);
  // A key's JSON text, quotes included, decoded.
  static std::string decodeKey(std::string_view json);

private:
  std::unique_ptr<std::string> m_text;
};

}  // namespace gaspipe::network
