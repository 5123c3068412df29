#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace gaspipe::network {

// The id of a node or a section: any UTF-8 text, held in 12 bytes. Ids are
// short ("У1", "ГРП-2", "n12_40"), so up to 11 bytes live inside the object
// and only a longer one takes a block of its own. A large network holds
// three per section (its own and its two ends), so the room saved here
// against a std::string's 32 bytes tells.
class IdText {
public:
  IdText() { clearInline(); }
  IdText(std::string_view text) { assign(text); }
  IdText(const std::string& text) : IdText(std::string_view(text)) {}
  IdText(const char* text) : IdText(std::string_view(text)) {}
  IdText(const IdText& other) : IdText(other.view()) {}
  IdText(IdText&& other) noexcept {
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.clearInline();
  }
  ~IdText() { release(); }

  IdText& operator=(const IdText& other) {
    if (this != &other) {
      IdText copy(other);
      swap(copy);
    }
    return *this;
  }
  IdText& operator=(IdText&& other) noexcept {
    if (this != &other) {
      release();
      std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
      other.clearInline();
    }
    return *this;
  }
  IdText& operator=(std::string_view text) {
    IdText copy(text);
    swap(copy);
    return *this;
  }
  IdText& operator=(const std::string& text) { return *this = std::string_view(text); }
  IdText& operator=(const char* text) { return *this = std::string_view(text); }

  std::string_view view() const {
    if (isInline()) return {reinterpret_cast<const char*>(m_bytes), inlineSize()};
    return {heapData(), heapSize()};
  }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  std::string str() const { return std::string(view()); }

  const char* data() const { return view().data(); }
  std::size_t size() const { return isInline() ? inlineSize() : heapSize(); }
  bool empty() const { return size() == 0; }

  void swap(IdText& other) noexcept {
    unsigned char bytes[sizeof m_bytes];
    std::memcpy(bytes, m_bytes, sizeof m_bytes);
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    std::memcpy(other.m_bytes, bytes, sizeof m_bytes);
  }

  friend bool operator==(const IdText& a, const IdText& b) { return a.view() == b.view(); }
  friend bool operator==(const IdText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const IdText& a, const std::string& b) { return a.view() == std::string_view(b); }
  friend bool operator==(const IdText& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator<(const IdText& a, const IdText& b) { return a.view() < b.view(); }

  friend std::ostream& operator<<(std::ostream& out, const IdText& id) { return out << id.view(); }

  friend std::string operator+(std::string a, const IdText& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const IdText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const IdText& a, std::string_view b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const IdText& a, const char* b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const IdText& a, const std::string& b) { return std::string(a.view()).append(b); }

private:
  // Inline: the text, then its length in the last byte (0-11). Held
  // elsewhere: the last byte is kHeld, the first eight bytes point to a block
  // of the length (four bytes) followed by the text.
  static constexpr std::size_t kBytes = 12;
  static constexpr std::size_t kInlineMax = kBytes - 1;
  static constexpr unsigned char kHeld = 0xFF;

  bool isInline() const { return m_bytes[kBytes - 1] != kHeld; }
  std::size_t inlineSize() const { return m_bytes[kBytes - 1]; }
  char* block() const {
    char* pointer;
    std::memcpy(&pointer, m_bytes, sizeof pointer);
    return pointer;
  }
  std::size_t heapSize() const {
    std::uint32_t size;
    std::memcpy(&size, block(), sizeof size);
    return size;
  }
  const char* heapData() const { return block() + sizeof(std::uint32_t); }

  void clearInline() {
    std::memset(m_bytes, 0, sizeof m_bytes);
  }
  void assign(std::string_view text) {
    if (text.size() <= kInlineMax) {
      clearInline();
      std::memcpy(m_bytes, text.data(), text.size());
      m_bytes[kBytes - 1] = static_cast<unsigned char>(text.size());
      return;
    }
    // Network files are at most 64 MiB, so a length fits four bytes.
    const auto size = static_cast<std::uint32_t>(text.size());
    char* pointer = new char[sizeof size + text.size()];
    std::memcpy(pointer, &size, sizeof size);
    std::memcpy(pointer + sizeof size, text.data(), text.size());
    std::memset(m_bytes, 0, sizeof m_bytes);
    std::memcpy(m_bytes, &pointer, sizeof pointer);
    m_bytes[kBytes - 1] = kHeld;
  }
  void release() {
    if (!isInline()) delete[] block();
  }

  alignas(4) unsigned char m_bytes[kBytes];
};

static_assert(sizeof(IdText) == 12);

}  // namespace gaspipe::network

template <>
struct std::hash<gaspipe::network::IdText> {
  std::size_t operator()(const gaspipe::network::IdText& id) const noexcept {
    return std::hash<std::string_view>()(id.view());
  }
};
