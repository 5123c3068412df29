#include "network/NetworkJsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gaspipe::network {
namespace {

using Json = nlohmann::json;

// What an object or array of the document holds.
enum class Where { Root, Source, Nodes, Node, Sections, Section, Other };

struct Frame {
  Where where;
  bool array;
  std::string token;   // this container's key or index in its parent
  std::size_t index = 0;  // the next item's index, in an array
  std::string key;     // the key whose value comes next, in an object
  std::uint32_t seen = 0;  // the known keys read, by their place in knownKeys, for the required ones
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
    if (m_capture) {
      captureSeparator();
      m_captured += Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
      m_captured += ':';
      m_captureFirst.back() = true;  // the value follows without a comma
      return true;
    }
    m_frames.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    const auto bracket = what.find("] ");
    if (bracket != std::string::npos) what.erase(0, bracket + 2);
    return fail(m_frames.empty() ? std::string() : pointer(), NetworkMessage{MessageKind::SyntaxError}.withDetail(what));
  }


private:
  std::vector<Frame> m_frames;
  // An unknown key's value being copied as JSON text.
  int m_capture = 0;
  std::string m_captured;
  std::vector<bool> m_captureFirst;  // per open container: nothing written in it yet
  std::vector<char> m_captureClosers;
  ExtraKeys* m_captureInto = nullptr;
  std::string m_captureKey;

  bool fail(std::string place, NetworkMessage message) {
    message.place = MessagePlace::at(std::move(place));
    if (!error) error = std::move(message);
    return false;
  }

  // The pointer of the value read next.
  std::string pointer() const {
    std::string out;
    for (std::size_t i = 1; i < m_frames.size(); ++i) out += '/' + m_frames[i].token;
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

  void captureSeparator() {
    if (!m_captureFirst.back()) m_captured += ',';
    m_captureFirst.back() = false;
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
    if (m_capture > 0) {
      captureSeparator();
      m_captured += array ? '[' : '{';
      m_captureClosers.push_back(array ? ']' : '}');
      m_captureFirst.push_back(true);
      ++m_capture;
      return depthOk();
    }
    if (m_frames.empty()) {
      if (array) return fail("", {MessageKind::NotJsonObject});
      m_frames.push_back(Frame{Where::Root, false, "", 0, {}, 0});
      return true;
    }
    Frame& parent = m_frames.back();
    const std::string token = parent.array ? std::to_string(parent.index) : pointerToken(parent.key);
    std::optional<Where> where;
    if (parent.where == Where::Root && !parent.array) {
      if (parent.key == "source" && !array) where = Where::Source;
      else if (parent.key == "nodes" && array) where = Where::Nodes;
      else if (parent.key == "sections" && array) where = Where::Sections;
      else if (isKnown(parent.where, parent.key)) return fail(pointer(), {expected(parent.where, parent.key)});
    } else if (parent.where == Where::Nodes || parent.where == Where::Sections) {
      if (array) return fail(pointer(), {MessageKind::MustBeObject});
      where = parent.where == Where::Nodes ? Where::Node : Where::Section;
      if (*where == Where::Node) network.nodes.emplace_back();
      else network.sections.emplace_back();
    } else if (isKnown(parent.where, parent.key)) {
      return fail(pointer(), {expected(parent.where, parent.key)});
    }
    if (!where) {
      // An unknown key holding an object or array: kept as text.
      m_captureInto = extraOf(parent.where);
      m_captureKey = parent.key;
      m_capture = 1;
      m_captured = array ? "[" : "{";
      m_captureFirst.assign(1, true);
      m_captureClosers.assign(1, array ? ']' : '}');
      return depthOk();
    }
    if (parent.array) ++parent.index;
    markSeen(parent);
    m_frames.push_back(Frame{*where, array, token, 0, {}, 0});
    return depthOk();
  }

  bool depthOk() {
    if (static_cast<int>(m_frames.size()) + m_capture > kMaxJsonDepth) {
      return fail(pointer(), NetworkMessage{MessageKind::TooDeep}.withNumber(kMaxJsonDepth));
    }
    return true;
  }

  bool close() {
    if (m_capture > 0) {
      m_captured += m_captureClosers.back();
      m_captureClosers.pop_back();
      m_captureFirst.pop_back();
      if (--m_capture == 0) {
        if (m_captureInto) m_captureInto->emplace_back(m_captureKey, std::move(m_captured));
        m_captured.clear();
      }
      return true;
    }
    const Frame frame = std::move(m_frames.back());
    m_frames.pop_back();
    return checkRequired(frame);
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
    if (m_capture > 0) {
      captureSeparator();
      m_captured += value.kind == Scalar::String
                        ? Json(value.text).dump(-1, ' ', false, Json::error_handler_t::replace)
                        : value.text;
      return true;
    }
    if (m_frames.empty()) return fail("", {MessageKind::NotJsonObject});
    Frame& frame = m_frames.back();
    if (frame.array) {
      if (frame.where == Where::Nodes || frame.where == Where::Sections) return fail(pointer(), {MessageKind::MustBeObject});
      ++frame.index;
      return true;
    }
    const std::string& key = frame.key;
    if (!isKnown(frame.where, key)) {
      if (ExtraKeys* extra = extraOf(frame.where)) {
        extra->emplace_back(key, value.kind == Scalar::String
                                     ? Json(value.text).dump(-1, ' ', false, Json::error_handler_t::replace)
                                     : value.text);
      }
      return true;
    }
    markSeen(frame);
    switch (frame.where) {
      case Where::Root: return rootValue(key, value);
      case Where::Source: return sourceValue(key, value);
      case Where::Node: return nodeValue(key, value);
      case Where::Section: return sectionValue(key, value);
      default: return true;
    }
  }

  // Reads a number; check says what else it must be, or nothing.
  std::optional<double> number(const Scalar& value, std::string_view key, bool (*check)(double), MessageKind rule) {
    if (value.kind != Scalar::Number) {
      fail(pointer(), {expected(m_frames.back().where, key)});
      return std::nullopt;
    }
    if (!std::isfinite(value.number)) {
      fail(pointer(), {MessageKind::MustBeFinite});
      return std::nullopt;
    }
    if (check && !check(value.number)) {
      fail(pointer(), {rule});
      return std::nullopt;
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

  static bool positive(double v) { return v > 0.0; }
  static bool notNegative(double v) { return v >= 0.0; }
  static bool share(double v) { return v >= 0.0 && v <= 1.0; }

  bool rootValue(std::string_view key, const Scalar& value) {
    if (key == "format") {
      const auto format = text(value, key);
      if (!format) return false;
      if (*format != "gaspipe-network") return fail(pointer(), {MessageKind::MustBeFormat});
    } else if (key == "version") {
      const auto version = number(value, key, nullptr, MessageKind::MustBeNumber);
      if (!version) return false;
      if (*version != 1.0) return fail(pointer(), NetworkMessage{MessageKind::UnknownVersion}.withValue(value.text));
    } else if (key == "category") {
      const auto category = number(value, key, nullptr, MessageKind::MustBeNumber);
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
      const bool isAlpha = key == "alpha";
      const bool isLocal = key == "local_losses";
      const auto v = number(value, key, isAlpha ? share : isLocal ? notNegative : positive,
                            isAlpha ? MessageKind::MustBeShare : isLocal ? MessageKind::MustNotBeNegative : MessageKind::MustBeAboveZero);
      if (!v) return false;
      if (key == "density") network.density = *v;
      else if (isAlpha) network.alpha = *v;
      else if (isLocal) network.localLosses = *v;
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
    const auto pressure = number(value, key, positive, MessageKind::MustBeAboveZero);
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
      const auto demand = number(value, key, notNegative, MessageKind::MustNotBeNegative);
      if (!demand) return false;
      node.demand = *demand;
    } else {
      const auto place = number(value, key, nullptr, MessageKind::MustBeNumber);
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
      const auto pathFlow = number(value, key, notNegative, MessageKind::MustNotBeNegative);
      if (!pathFlow) return false;
      section.pathFlow = *pathFlow;
    } else {
      const auto v = number(value, key, positive, MessageKind::MustBeAboveZero);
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
  NetworkSax sax;
  const std::size_t sections = keyCount(text, "from\"");
  const std::size_t ids = keyCount(text, "id\"");
  sax.network.sections.reserve(sections);
  sax.network.nodes.reserve(ids > sections ? ids - sections : 0);
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &sax);
  if (!parsed || sax.error) {
    return sax.error.value_or(NetworkError{MessageKind::NotNetworkDocument});
  }
  return std::move(sax.network);
}

}  // namespace gaspipe::network
