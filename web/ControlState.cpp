#include "web/ControlState.h"

#include <cstdio>

#include "cli/JsonWriter.h"
#include "engine/Cp1251.h"

namespace gaspipe::web {

namespace {

using cli::jsonString;

std::string text(const Text& cp1251) { return jsonString(fromCp1251(cp1251)); }

std::string flag(bool value) { return value ? "true" : "false"; }

std::string cssColour(ColourValue colour) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>(colour >> 8 & 0xFF), static_cast<unsigned>(colour >> 16 & 0xFF));
  return jsonString(css);
}

}  // namespace

std::string controlState(const Label& label) {
  return "{\"caption\": " + text(label.caption()) + ", \"sizesToText\": " + flag(label.sizesToText()) + "}";
}

std::string controlState(const NumberField& field) {
  // Windows-1251 has one byte per character, so the byte caret is the
  // character caret of the UTF-8 text.
  return "{\"text\": " + text(field.text()) + ", \"caret\": " + std::to_string(field.caret()) +
         ", \"enabled\": " + flag(field.isEnabled()) + ", \"readOnly\": " + flag(field.isReadOnly()) + "}";
}

std::string controlState(const TextField& field) {
  const std::string hint = field.hint().empty() ? std::string() : ", \"hint\": " + text(field.hint());
  return "{\"text\": " + text(field.text()) + ", \"enabled\": " + flag(field.isEnabled()) +
         ", \"readOnly\": " + flag(field.isReadOnly()) + hint + "}";
}

std::string controlState(const ColouredTextField& field) {
  std::string lines;
  for (const ColouredTextField::Line& line : field.lines()) {
    if (!lines.empty()) lines += ", ";
    lines += "[" + text(line.text) + ", " + cssColour(line.colour) + "]";
  }
  // A hint the field's values call for, only where there is one.
  const std::string hint = field.hint().empty() ? std::string() : ", \"hint\": " + text(field.hint());
  return "{\"lines\": [" + lines + "], \"enabled\": " + flag(field.isEnabled()) + ", \"readOnly\": true" + hint + "}";
}

std::string controlState(const DropDownList& list) {
  std::string items;
  for (const Text& item : list.items()) {
    if (!items.empty()) items += ", ";
    items += text(item);
  }
  return "{\"items\": [" + items + "], \"index\": " + std::to_string(list.index()) + "}";
}

std::string controlState(const ProgressBar& bar) {
  return "{\"position\": " + std::to_string(bar.position()) + ", \"maximum\": " + std::to_string(bar.maximum()) +
         "}";
}

}  // namespace gaspipe::web
