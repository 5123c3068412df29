/*
 * Writes JSON text into a string, either whole or in pieces. Each open pushes a frame holding the
 * bracket kind and layout. separate reads the top frame to write nothing before a first item and
 * ", " before later ones, or a line end plus two spaces per row in Rows layout, and then marks the
 * frame as not empty. Keys go through separate as well, so objects and arrays share one comma
 * rule. With a sink, close and rawMember hand the buffer over once it holds at least kPiece bytes,
 * while finish always hands it over.
 */
#include "json/JsonStream.h"

namespace gaspipe::json {

namespace {

// Text held before it goes to the sink: large enough for few writes, small
// enough that the output never costs memory of its own.
constexpr std::size_t kPiece = 1 << 16;

}  // namespace

JsonStream::JsonStream(std::string& out, NumberWriter numbers) : m_out(out), m_numbers(numbers) {}

JsonStream::JsonStream(std::string& buffer, std::ostream& sink, NumberWriter numbers)
    : m_out(buffer), m_sink(&sink), m_numbers(numbers) {}

void JsonStream::separate() {
  // At the top level there is no separator to write.
  if (m_frames.empty()) return;
  Frame& frame = m_frames.back();
  if (frame.layout == Layout::Rows) {
    // Rows layout gives "\n  " before the first item and ",\n  " before later ones; the closing
    // bracket follows the last row with no line end of its own.
    m_out += frame.empty ? "\n  " : ",\n  ";
  } else if (!frame.empty) {
    m_out += ", ";
  }
  frame.empty = false;
}

void JsonStream::key(std::string_view name) {
  separate();
  appendString(m_out, name);
  m_out += ": ";
}

void JsonStream::open(char bracket, bool array, Layout layout) {
  m_out += bracket;
  m_frames.push_back({array, layout});
}

void JsonStream::openObject() {
  separate();
  open('{', false, Layout::Inline);
}

void JsonStream::openObject(std::string_view name) {
  key(name);
  open('{', false, Layout::Inline);
}

void JsonStream::openArray(Layout layout) {
  separate();
  open('[', true, layout);
}

void JsonStream::openArray(std::string_view name, Layout layout) {
  key(name);
  open('[', true, layout);
}

void JsonStream::close() {
  // close does not call separate, so an empty container is written as {} or [].
  m_out += m_frames.back().array ? ']' : '}';
  m_frames.pop_back();
  // Draining only happens at the end of a container or raw member, so each piece handed over ends
  // after a complete value.
  drain(false);
}

void JsonStream::value(const Json& value) {
  separate();
  write(value);
}

void JsonStream::text(std::string_view text) {
  separate();
  appendString(m_out, text);
}

void JsonStream::number(double value) {
  separate();
  m_numbers(m_out, value);
}

void JsonStream::member(std::string_view name, const Json& value) {
  key(name);
  write(value);
}

void JsonStream::text(std::string_view name, std::string_view text) {
  key(name);
  appendString(m_out, text);
}

void JsonStream::number(std::string_view name, double value) {
  key(name);
  m_numbers(m_out, value);
}

void JsonStream::integer(std::string_view name, std::int64_t value) {
  key(name);
  m_out += std::to_string(value);
}

void JsonStream::boolean(std::string_view name, bool value) {
  key(name);
  m_out += value ? "true" : "false";
}

void JsonStream::null(std::string_view name) {
  key(name);
  m_out += "null";
}

void JsonStream::raw(std::string_view name, std::string_view json) {
  key(name);
  m_out += json;
}

void JsonStream::rawMember(std::string_view keyJson, std::string_view json) {
  separate();
  m_out += keyJson;
  m_out += ": ";
  m_out += json;
  drain(false);
}

// finish hands everything over, even a small remainder, once the tail is added.
void JsonStream::finish(std::string_view tail) {
  m_out += tail;
  drain(true);
}

// Nested values are written here at once: they are whole already.
void JsonStream::write(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      m_out += '{';
      bool first = true;
      // Recurses into nested values; members come out in ordered_json's insertion order.
      for (auto member = value.begin(); member != value.end(); ++member) {
        if (!first) m_out += ", ";
        first = false;
        appendString(m_out, member.key());
        m_out += ": ";
        write(member.value());
      }
      m_out += '}';
      break;
    }
    case Json::value_t::array: {
      m_out += '[';
      bool first = true;
      for (const Json& item : value) {
        if (!first) m_out += ", ";
        first = false;
        write(item);
      }
      m_out += ']';
      break;
    }
    case Json::value_t::string: appendString(m_out, value.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: m_out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: m_out += std::to_string(value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: m_out += std::to_string(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: m_numbers(m_out, value.get<double>()); break;
    default: m_out += "null"; break;  // null, and binary data, which JSON text cannot hold
  }
}

void JsonStream::drain(bool always) {
  // Without a sink the buffer simply grows. With one, kPiece is 65536: after a close, 70000
  // waiting bytes are written and cleared, while 60000 stay until later.
  if (m_sink == nullptr || (!always && m_out.size() < kPiece)) return;
  m_sink->write(m_out.data(), static_cast<std::streamsize>(m_out.size()));
  m_out.clear();
}

std::string toText(const Json& value, NumberWriter numbers) {
  std::string out;
  // A temporary stream with no sink never drains, so out ends up holding the whole text.
  JsonStream(out, numbers).value(value);
  return out;
}

}  // namespace gaspipe::json
