#include "network/NetworkJsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "network/ValueRanges.h"

namespace gaspipe::network {
namespace {

using Json = nlohmann::json;

// What an object or array of the document holds. Other is a value under a
// key this program does not read, kept as its text.
enum class Where { Root, Source, Nodes, Node, Sections, Section, Other };

struct Frame {
  Frame(Where where, bool array, std::string token) : where(where), array(array), token(std::move(token)) {}

  Where where;
  bool array;
  std::string token;   // this container's key or index in its parent
  // The item or member being read: in an array, from its opening bracket or
  // a comma to the item's end; in an object, from a key to its value's end.
  bool reading = false;
  std::size_t index = 0;  // the next item's index, in an array
  std::string key;     // the key whose value comes next, in an object
  std::uint32_t keyStart = 0;  // that key's opening quote, a byte of the text
  std::uint32_t keyEnd = 0;    // just past its closing quote
  std::uint32_t seen = 0;  // the known keys read, by their place in knownKeys
  std::size_t keysFrom = 0;  // where this object's keys to compare start in the key list
};

std::string pointerToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// FNV-1a: a key's hash, the same on every platform.
std::uint32_t nameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isNumberByte(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

// A value's JSON text without the blanks between its tokens, so that a kept
// value stays on its row's line when written back.
void appendCompact(std::string& out, std::string_view json) {
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < json.size()) out += json[++i];
      else if (c == '"') inString = false;
    } else if (!isBlank(c)) {
      out += c;
      inString = c == '"';
    }
  }
}

// Hands the parser the text a byte at a time and keeps where it has read to
// in the reader's sight: a value the parser reports ends there (a number one
// byte further, the byte that ended it), so the reader copies kept values
// from the text itself and names the place of a syntax error.
class TrackedIterator {
public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedIterator(const char* at, const char** mirror) : m_at(at), m_mirror(mirror) {}
  reference operator*() const { return *m_at; }
  TrackedIterator& operator++() {
    *m_mirror = ++m_at;
    return *this;
  }
  TrackedIterator operator++(int) {
    TrackedIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const TrackedIterator& a, const TrackedIterator& b) { return a.m_at == b.m_at; }

private:
  const char* m_at;
  const char** m_mirror;
};

// A scalar as the parser hands it over.
struct Scalar {
  enum Kind { Null, Boolean, Number, String } kind;
  double number = 0.0;
  std::string text;  // a string's value, or the JSON text of anything else
};

class NetworkSax {
public:
  std::optional<NetworkError> error;
  Network network;
  const char* read = nullptr;  // how far the parser has read, kept by TrackedIterator

  explicit NetworkSax(std::string_view text) : read(text.data()), m_text(text) {
    // Room for a key at every colon, made at once: memory not written to is
    // not taken, while a list that doubles holds its old and new copies.
    m_keys.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')));
  }

  bool null() { return scalar({Scalar::Null, 0.0, "null"}); }
  bool boolean(bool value) { return scalar({Scalar::Boolean, 0.0, value ? "true" : "false"}); }
  bool number_integer(Json::number_integer_t value) {
    return scalar({Scalar::Number, static_cast<double>(value), std::to_string(value)});
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return scalar({Scalar::Number, static_cast<double>(value), std::to_string(value)});
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return scalar({Scalar::Number, value, text});
  }
  bool string(Json::string_t& value) { return scalar({Scalar::String, 0.0, std::move(value)}); }
  bool binary(Json::binary_t&) { return fail(pointer(), {MessageKind::BinaryValue}); }

  bool start_object(std::size_t) { return open(false); }
  bool start_array(std::size_t) { return open(true); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(Json::string_t& name) {
    Frame& frame = m_frames.back();
    const std::size_t end = readTo();
    frame.keyStart = static_cast<std::uint32_t>(m_text.find('"', m_lastEnd));
    frame.keyEnd = static_cast<std::uint32_t>(end);
    frame.reading = true;
    m_lastEnd = end;
    const int known = keyIndex(frame.where, name);
    frame.key = std::move(name);
    if (known < 0) m_keys.push_back(std::uint64_t{nameHash(frame.key)} << 32 | frame.keyStart);
    else if ((frame.seen >> known & 1u) != 0) return fail(pointer(), {MessageKind::KeyGivenTwice});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    const auto bracket = what.find("] ");
    if (bracket != std::string::npos) what.erase(0, bracket + 2);
    // The parser's line and column become the record's numbers, its words after them the detail.
    NetworkMessage message{MessageKind::SyntaxError};
    constexpr std::string_view kAt = "parse error at line ";
    int line = 0;
    int column = 0;
    const char* const end = what.data() + what.size();
    if (what.starts_with(kAt)) {
      const auto [lineEnd, lineOk] = std::from_chars(what.data() + kAt.size(), end, line);
      constexpr std::string_view kColumn = ", column ";
      if (lineOk == std::errc() && std::string_view(lineEnd, static_cast<std::size_t>(end - lineEnd)).starts_with(kColumn)) {
        const auto [columnEnd, columnOk] = std::from_chars(lineEnd + kColumn.size(), end, column);
        if (columnOk == std::errc() && std::string_view(columnEnd, static_cast<std::size_t>(end - columnEnd)).starts_with(": ")) {
          message.numbers = {{static_cast<double>(line)}, {static_cast<double>(column)}};
          what.erase(0, static_cast<std::size_t>(columnEnd + 2 - what.data()));
        }
      }
    }
    return fail(faultPlace(), std::move(message).withDetail(what));
  }

private:
  std::string_view m_text;
  std::vector<Frame> m_frames;
  std::size_t m_lastEnd = 0;  // the end of the last token the reader was told of
  // The keys of the open objects whose repeats are looked for when each
  // closes: the unknown keys of the network's objects and every key of a
  // kept value, each as its name's hash above the byte of its opening quote.
  std::vector<std::uint64_t> m_keys;
  // The frame of an unknown key's object or array being kept, 0 when none,
  // and where its text starts.
  std::size_t m_keptFrame = 0;
  std::size_t m_keptStart = 0;

  bool fail(std::string place, NetworkMessage message) {
    message.place = MessagePlace::at(std::move(place));
    if (!error) error = std::move(message);
    return false;
  }

  std::size_t readTo() const { return static_cast<std::size_t>(read - m_text.data()); }

  // The pointer of the value read next.
  std::string pointer() const {
    std::string out = objectPointer();
    if (!m_frames.empty()) {
      const Frame& top = m_frames.back();
      out += '/' + (top.array ? std::to_string(top.index) : pointerToken(top.key));
    }
    return out;
  }
  std::string objectPointer() const {
    std::string out;
    for (std::size_t i = 1; i < m_frames.size(); ++i) out += '/' + m_frames[i].token;
    return out;
  }

  // Where the parser stopped: the value it was reading, or the object or
  // array itself between its values (a missing comma, a bad key).
  std::string faultPlace() const {
    if (m_frames.empty()) return "";
    const Frame& top = m_frames.back();
    bool inValue = top.reading;
    if (top.array && !inValue) {
      // After an item, a comma starts the next one.
      std::size_t at = m_lastEnd;
      while (at < m_text.size() && isBlank(m_text[at])) ++at;
      inValue = at < m_text.size() && m_text[at] == ',';
    }
    return inValue ? pointer() : objectPointer();
  }

  // The value under the top frame's key or index has ended at end.
  void valueRead(std::size_t end) {
    m_lastEnd = end;
    if (m_frames.empty()) return;
    Frame& frame = m_frames.back();
    frame.reading = false;
    if (frame.array) ++frame.index;
  }

  // The JSON text of a value under the top object's key, from its first byte to end.
  std::string_view valueText(std::size_t end) const {
    std::size_t at = m_frames.back().keyEnd;
    while (at < end && (isBlank(m_text[at]) || m_text[at] == ':')) ++at;
    return m_text.substr(at, end - at);
  }

  // Keeps an unknown key and its value's text in the object's extra keys.
  void keep(ExtraKeys& extra, const Frame& object, std::string_view value) {
    std::string& member = extra.newMember();
    const std::string_view key = m_text.substr(object.keyStart, object.keyEnd - object.keyStart);
    // Room for the member at once: a large value is not grown by doubling.
    member.reserve(member.size() + key.size() + 1 + value.size());
    member += key;
    member += ':';
    appendCompact(member, value);
  }

  ExtraKeys* extraOf(Where where) {
    switch (where) {
      case Where::Root: return &network.extra;
      case Where::Source: return &network.sourceExtra;
      case Where::Node: return &network.nodes.back().extra;
      case Where::Section: return &network.sections.back().extra;
      default: return nullptr;
    }
  }

  bool open(bool array) {
    m_lastEnd = readTo();
    if (m_frames.empty()) {
      if (array) return fail("", {MessageKind::NotJsonObject});
      m_frames.emplace_back(Where::Root, false, "");
      return true;
    }
    Frame& parent = m_frames.back();
    const std::string token = parent.array ? std::to_string(parent.index) : pointerToken(parent.key);
    Where where = Where::Other;
    if (parent.where == Where::Root && !parent.array) {
      if (parent.key == "source" && !array) where = Where::Source;
      else if (parent.key == "nodes" && array) where = Where::Nodes;
      else if (parent.key == "sections" && array) where = Where::Sections;
      else if (isKnown(parent.where, parent.key)) return fail(pointer(), {expected(parent.where, parent.key)});
    } else if (parent.where == Where::Nodes || parent.where == Where::Sections) {
      if (array) return fail(pointer(), {MessageKind::MustBeObject});
      where = parent.where == Where::Nodes ? Where::Node : Where::Section;
      if (where == Where::Node) network.nodes.emplace_back();
      else network.sections.emplace_back();
    } else if (parent.where != Where::Other && isKnown(parent.where, parent.key)) {
      return fail(pointer(), {expected(parent.where, parent.key)});
    }
    if (where == Where::Other && m_keptFrame == 0) {
      // An unknown key holding an object or array: kept as its text.
      m_keptFrame = m_frames.size();
      m_keptStart = m_lastEnd - 1;
    }
    markSeen(parent);
    Frame& frame = m_frames.emplace_back(where, array, token);
    frame.reading = array;
    frame.keysFrom = m_keys.size();
    if (static_cast<int>(m_frames.size()) > kMaxJsonDepth) {
      return fail(pointer(), NetworkMessage{MessageKind::TooDeep}.withNumber(kMaxJsonDepth));
    }
    return true;
  }

  bool close() {
    const std::size_t end = readTo();
    if (!m_frames.back().array && !keysOnce(m_frames.back())) return false;
    const Frame frame = std::move(m_frames.back());
    m_keys.resize(frame.keysFrom);
    m_frames.pop_back();
    if (m_keptFrame != 0 && m_frames.size() == m_keptFrame) {
      m_keptFrame = 0;
      if (ExtraKeys* extra = extraOf(m_frames.back().where)) {
        keep(*extra, m_frames.back(), m_text.substr(m_keptStart, end - m_keptStart));
      }
    }
    valueRead(end);
    return checkRequired(frame);
  }

  // The key's text between its quotes, from its opening quote at, and
  // whether it holds an escape (its text is then not its name).
  std::pair<std::string_view, bool> keyText(std::uint32_t at) const {
    std::size_t end = at + 1;
    bool escaped = false;
    while (end < m_text.size() && m_text[end] != '"') {
      if (m_text[end] == '\\') {
        escaped = true;
        ++end;
      }
      ++end;
    }
    return {m_text.substr(at + 1, end - at - 1), escaped};
  }
  std::string keyName(std::uint32_t at) const {
    const auto [text, escaped] = keyText(at);
    return escaped ? ExtraKeys::decodeKey(m_text.substr(at, text.size() + 2)) : std::string(text);
  }

  static std::uint32_t place(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

  // No key of the closing object is repeated; the known ones were checked as
  // read. Its keys to compare, sorted by hash and place, are compared by name
  // only where hashes meet. Of several repeated keys, the one repeated first
  // in the text is named, whatever the hashes' order.
  bool keysOnce(const Frame& object) {
    const auto first = m_keys.begin() + static_cast<std::ptrdiff_t>(object.keysFrom);
    if (m_keys.end() - first < 2) return true;
    std::sort(first, m_keys.end());
    std::uint32_t repeat = std::numeric_limits<std::uint32_t>::max();  // the earliest second occurrence
    for (auto run = first; run != m_keys.end();) {
      const std::uint64_t hash = *run >> 32;
      const auto runEnd = std::find_if(run + 1, m_keys.end(), [hash](std::uint64_t key) { return key >> 32 != hash; });
      if (runEnd - run >= 2) {
        if (keyName(place(run[0])) == keyName(place(run[1]))) {
          // The run's two first keys in the text: no other repeat in it comes sooner.
          repeat = std::min(repeat, place(run[1]));
        } else {
          // Different names of one hash: sorted by name, then by place.
          std::sort(run, runEnd, [this](std::uint64_t a, std::uint64_t b) {
            const std::string nameA = keyName(place(a));
            const std::string nameB = keyName(place(b));
            return nameA != nameB ? nameA < nameB : place(a) < place(b);
          });
          for (auto key = run + 1; key != runEnd; ++key) {
            if (keyName(place(key[-1])) == keyName(place(*key))) repeat = std::min(repeat, place(*key));
          }
        }
      }
      run = runEnd;
    }
    if (repeat == std::numeric_limits<std::uint32_t>::max()) return true;
    return fail(objectPointer() + "/" + pointerToken(keyName(repeat)), {MessageKind::KeyGivenTwice});
  }

  bool checkRequired(const Frame& frame) {
    auto has = [&frame](std::string_view key) { return (frame.seen >> keyIndex(frame.where, key) & 1u) != 0; };
    const std::string at = objectPointer() + (m_frames.empty() ? "" : "/" + frame.token);
    auto require = [&](std::initializer_list<std::string_view> keys) {
      for (std::string_view key : keys) {
        if (!has(key)) return fail(at + "/" + pointerToken(key), {MessageKind::Missing});
      }
      return true;
    };
    switch (frame.where) {
      case Where::Root: return require({"format", "version", "category", "source", "nodes", "sections"});
      case Where::Source: return require({"node", "pressure"});
      case Where::Node: return require({"id"});
      case Where::Section: return require({"id", "from", "to", "length"});
      default: return true;
    }
  }

  // The keys this program reads in each object.
  static std::span<const std::string_view> knownKeys(Where where) {
    static constexpr std::array<std::string_view, 11> kRoot = {
        "format", "version", "category", "method", "density", "alpha", "local_losses", "source", "permissible_loss",
        "nodes", "sections"};
    static constexpr std::array<std::string_view, 2> kSource = {"node", "pressure"};
    static constexpr std::array<std::string_view, 4> kNode = {"id", "demand", "x", "y"};
    static constexpr std::array<std::string_view, 7> kSection = {"id", "from", "to", "length", "path_flow",
                                                                  "material", "diameter"};
    switch (where) {
      case Where::Root: return kRoot;
      case Where::Source: return kSource;
      case Where::Node: return kNode;
      case Where::Section: return kSection;
      default: return {};
    }
  }
  // The key's place among the known ones, or -1.
  static int keyIndex(Where where, std::string_view key) {
    const auto keys = knownKeys(where);
    const auto at = std::find(keys.begin(), keys.end(), key);
    return at == keys.end() ? -1 : static_cast<int>(at - keys.begin());
  }
  static bool isKnown(Where where, std::string_view key) { return keyIndex(where, key) >= 0; }
  static void markSeen(Frame& frame) {
    const int index = keyIndex(frame.where, frame.key);
    if (index >= 0) frame.seen |= 1u << index;
  }

  static MessageKind expected(Where where, std::string_view key) {
    if (where == Where::Root && key == "source") return MessageKind::MustBeSourceObject;
    if (where == Where::Root && (key == "nodes" || key == "sections")) return MessageKind::MustBeTableOrFile;
    if (key == "id" || key == "from" || key == "to" || key == "node" || key == "format") return MessageKind::MustBeText;
    if (key == "method") return MessageKind::MustBeMethod;
    if (key == "material") return MessageKind::MustBeMaterial;
    return MessageKind::MustBeNumber;
  }

  bool scalar(Scalar value) {
    if (m_frames.empty()) return fail("", {MessageKind::NotJsonObject});
    // A number is told of when the byte after it has been read.
    std::size_t end = readTo();
    if (value.kind == Scalar::Number && end > m_lastEnd && !isNumberByte(m_text[end - 1])) --end;
    Frame& frame = m_frames.back();
    if (frame.array) {
      if (frame.where == Where::Nodes || frame.where == Where::Sections) return fail(pointer(), {MessageKind::MustBeObject});
      valueRead(end);
      return true;
    }
    const std::string& key = frame.key;
    if (!isKnown(frame.where, key)) {
      if (ExtraKeys* extra = extraOf(frame.where); extra && m_keptFrame == 0) keep(*extra, frame, valueText(end));
      valueRead(end);
      return true;
    }
    valueRead(end);
    markSeen(frame);
    switch (frame.where) {
      case Where::Root: return rootValue(key, value);
      case Where::Source: return sourceValue(key, value);
      case Where::Node: return nodeValue(key, value);
      case Where::Section: return sectionValue(key, value);
      default: return true;
    }
  }

  // Reads a number, within the physical range of what its key holds (ValueRanges).
  std::optional<double> number(const Scalar& value, std::string_view key) {
    if (value.kind != Scalar::Number) {
      fail(pointer(), {expected(m_frames.back().where, key)});
      return std::nullopt;
    }
    if (!std::isfinite(value.number)) {
      fail(pointer(), {MessageKind::MustBeFinite});
      return std::nullopt;
    }
    if (const auto quantity = quantityOfKey(key)) {
      if (auto problem = rangeProblem(*quantity, value.number)) {
        fail(pointer(), std::move(*problem));
        return std::nullopt;
      }
    }
    return value.number;
  }
  std::optional<std::string> text(const Scalar& value, std::string_view key) {
    if (value.kind != Scalar::String) {
      fail(pointer(), {expected(m_frames.back().where, key)});
      return std::nullopt;
    }
    return value.text;
  }

  bool rootValue(std::string_view key, const Scalar& value) {
    if (key == "source") return fail(pointer(), {MessageKind::MustBeSourceObject});
    if (key == "format") {
      const auto format = text(value, key);
      if (!format) return false;
      if (*format != "gaspipe-network") return fail(pointer(), {MessageKind::MustBeFormat});
    } else if (key == "version") {
      const auto version = number(value, key);
      if (!version) return false;
      if (*version != 1.0) return fail(pointer(), NetworkMessage{MessageKind::UnknownVersion}.withValue(value.text));
    } else if (key == "category") {
      const auto category = number(value, key);
      if (!category) return false;
      if (*category != std::floor(*category) || *category < 0 || *category > 3) {
        return fail(pointer(), {MessageKind::BadCategory});
      }
      network.category = static_cast<int>(*category);
    } else if (key == "method") {
      const auto method = text(value, key);
      if (!method) return false;
      if (*method != "program" && *method != "code") return fail(pointer(), {expected(Where::Root, key)});
      network.method = *method == "code" ? FrictionMethod::Code : FrictionMethod::Program;
    } else if (key == "nodes" || key == "sections") {
      const auto file = text(value, key);
      if (!file) return false;
      if (file->empty()) return fail(pointer(), {expected(Where::Root, key)});
      (key == "nodes" ? network.nodesFile : network.sectionsFile) = *file;
    } else {
      const auto v = number(value, key);
      if (!v) return false;
      if (key == "density") network.density = *v;
      else if (key == "alpha") network.alpha = *v;
      else if (key == "local_losses") network.localLosses = *v;
      else network.permissibleLoss = *v;
    }
    return true;
  }

  bool sourceValue(std::string_view key, const Scalar& value) {
    if (key == "node") {
      const auto node = text(value, key);
      if (!node) return false;
      network.sourceNode = *node;
      return true;
    }
    const auto pressure = number(value, key);
    if (!pressure) return false;
    network.sourcePressure = *pressure;
    return true;
  }

  bool nodeValue(std::string_view key, const Scalar& value) {
    NetworkNode& node = network.nodes.back();
    if (key == "id") {
      auto id = text(value, key);
      if (!id) return false;
      node.id = std::move(*id);
    } else if (key == "demand") {
      const auto demand = number(value, key);
      if (!demand) return false;
      node.demand = *demand;
    } else {
      const auto place = number(value, key);
      if (!place) return false;
      (key == "x" ? node.x : node.y) = *place;
    }
    return true;
  }

  bool sectionValue(std::string_view key, const Scalar& value) {
    NetworkSection& section = network.sections.back();
    if (key == "id" || key == "from" || key == "to") {
      auto name = text(value, key);
      if (!name) return false;
      (key == "id" ? section.id : key == "from" ? section.from : section.to) = std::move(*name);
    } else if (key == "material") {
      const auto name = text(value, key);
      if (!name) return false;
      const auto material = flow::pipeMaterialFromName(*name);
      if (!material) return fail(pointer(), {expected(Where::Section, key)});
      section.material = *material;
    } else if (key == "path_flow") {
      const auto pathFlow = number(value, key);
      if (!pathFlow) return false;
      section.pathFlow = *pathFlow;
    } else {
      const auto v = number(value, key);
      if (!v) return false;
      if (key == "length") section.length = *v;
      else section.diameter = *v;
    }
    return true;
  }
};

// How often a key appears in the text: a count of rows to make room for
// before reading, so the tables grow once instead of doubling (a doubling
// holds the old and the new table at once). The key is looked for without its
// opening quote, whose byte is everywhere in JSON; a text that holds it only
// makes the room larger.
std::size_t keyCount(std::string_view text, std::string_view keyAndQuote) {
  std::size_t count = 0;
  for (std::size_t at = text.find(keyAndQuote); at != std::string_view::npos; at = text.find(keyAndQuote, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

NetworkRead readNetworkJson(std::string_view text) {
  if (text.size() > kMaxNetworkFileBytes) {
    return NetworkError{MessageKind::FileTooLarge}.withNumber(static_cast<double>(kMaxNetworkFileBytes >> 20), Unit::MiB);
  }
  NetworkSax sax(text);
  const std::size_t sections = keyCount(text, "from\"");
  const std::size_t ids = keyCount(text, "id\"");
  sax.network.sections.reserve(sections);
  sax.network.nodes.reserve(ids > sections ? ids - sections : 0);
  const bool parsed = Json::sax_parse(TrackedIterator(text.data(), &sax.read),
                                      TrackedIterator(text.data() + text.size(), &sax.read), &sax);
  if (!parsed || sax.error) {
    return sax.error.value_or(NetworkError{MessageKind::NotNetworkDocument});
  }
  return std::move(sax.network);
}

}  // namespace gaspipe::network
