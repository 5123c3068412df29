#include "network/ExtraKeys.h"

#include <nlohmann/json.hpp>

#include "json/JsonText.h"

namespace gaspipe::network {

std::size_t ExtraKeys::size() const {
  std::size_t count = 0;
  forEachMember([&count](std::string_view, std::string_view) { ++count; });
  return count;
}

void ExtraKeys::add(std::string_view name, std::string_view json) {
  if (!m_text) m_text = std::make_unique<std::string>();
  if (!m_text->empty()) *m_text += ',';
  json::appendString(*m_text, name);
  *m_text += ':';
  *m_text += json;
}

void ExtraKeys::addMember(std::string_view member) {
  if (!m_text) m_text = std::make_unique<std::string>();
  if (!m_text->empty()) *m_text += ',';
  *m_text += member;
}

std::size_t ExtraKeys::stringEnd(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '"') return text.size();
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') ++at;
    else if (text[at] == '"') return at + 1;
  }
  return text.size();
}

std::size_t ExtraKeys::memberValueEnd(std::string_view text, std::size_t at) {
  int depth = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      at = stringEnd(text, at);
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    else if (c == ']' || c == '}') --depth;
    else if (c == ',' && depth <= 0) return at;
    ++at;
  }
  return text.size();
}

std::string ExtraKeys::decodeKey(std::string_view json) {
  if (json.size() >= 2 && json.find('\\') == std::string_view::npos) return std::string(json.substr(1, json.size() - 2));
  const auto decoded = nlohmann::json::parse(json, nullptr, false);
  return decoded.is_string() ? decoded.get<std::string>() : std::string(json);
}

void ExtraKeys::Iterator::load() {
  if (m_at >= m_text.size()) {
    m_at = m_next = m_text.size();
    return;
  }
  const std::size_t keyEnd = stringEnd(m_text, m_at);
  if (keyEnd >= m_text.size() || m_text[keyEnd] != ':') {
    m_at = m_next = m_text.size();
    return;
  }
  const std::size_t valueEnd = memberValueEnd(m_text, keyEnd + 1);
  m_key.first = decodeKey(m_text.substr(m_at, keyEnd - m_at));
  m_key.second = std::string(m_text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
  m_next = valueEnd + 1;
}

}  // namespace gaspipe::network
