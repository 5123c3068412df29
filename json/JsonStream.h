#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/JsonText.h"

namespace gaspipe::json {

// A JSON value; objects keep their keys in the order they were added.
using Json = nlohmann::ordered_json;

// How an array sets out its items: on the line, or one row a line indented by
// two spaces, as a table in a file a person may read.
enum class Layout { Inline, Rows };

// Writes JSON text the program's way: ", " between items, ": " after a key,
// numbers by the number writer (17 significant digits unless told). A
// document is written whole with value(), or opened and filled in pieces,
// so that a large output is never held as one document; with a sink, the
// text is handed over whenever a good piece of it is ready.
class JsonStream {
public:
  explicit JsonStream(std::string& out, NumberWriter numbers = appendNumber);
  JsonStream(std::string& buffer, std::ostream& sink, NumberWriter numbers = appendNumber);

  // Containers: at the top, as an array's item, or under a key in an object.
  void openObject();
  void openObject(std::string_view key);
  void openArray(Layout layout = Layout::Inline);
  void openArray(std::string_view key, Layout layout = Layout::Inline);
  void close();

  // An array's items.
  void value(const Json& value);
  void text(std::string_view text);
  void number(double value);

  // An object's members.
  void member(std::string_view key, const Json& value);
  void text(std::string_view key, std::string_view text);
  void number(std::string_view key, double value);
  void integer(std::string_view key, std::int64_t value);
  void boolean(std::string_view key, bool value);
  void null(std::string_view key);
  // A value already written as JSON text, copied as it is.
  void raw(std::string_view key, std::string_view json);
  // A member whose key and value are both JSON text already, copied as they are.
  void rawMember(std::string_view keyJson, std::string_view json);

  // Hands what is left to the sink, with text after it (a line end).
  void finish(std::string_view tail = {});

private:
  struct Frame {
    bool array;
    Layout layout;
    bool empty = true;
  };

  void separate();
  void key(std::string_view name);
  void open(char bracket, bool array, Layout layout);
  void write(const Json& value);
  void drain(bool always);

  std::string& m_out;
  std::ostream* m_sink = nullptr;
  NumberWriter m_numbers;
  std::vector<Frame> m_frames;
};

// A whole value as JSON text, numbers by the number writer.
std::string toText(const Json& value, NumberWriter numbers = appendNumber);

}  // namespace gaspipe::json
