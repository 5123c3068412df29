/*
 * Turns each kind of control into the JSON object the page draws from, converting Windows-1251
 * texts to UTF-8 and colours to CSS; each overload reads only the control's getters.
 */
#include "web/ControlState.h"

#include <cstdio>
#include <string>

#include "engine/Cp1251.h"

namespace gaspipe::web {

namespace {

using json::Json;

std::string text(const Text& cp1251) { return fromCp1251(cp1251); }

// The lowest byte becomes the first pair, so 0x000080 gives "#800000"; eight chars hold the seven
// of "#rrggbb" and the terminating zero.
std::string cssColour(ColourValue colour) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>(colour >> 8 & 0xFF), static_cast<unsigned>(colour >> 16 & 0xFF));
  return css;
}

// A hint the field's values call for, only where there is one.
void addHint(Json& state, const Text& hint) {
  if (!hint.empty()) state["hint"] = text(hint);
}

}  // namespace

Json controlState(const Label& label) {
  return {{"caption", text(label.caption())}, {"sizesToText", label.sizesToText()}};
}

Json controlState(const NumberField& field) {
  // Windows-1251 has one byte per character, so the byte caret is the
  // character caret of the UTF-8 text.
  return {{"text", text(field.text())},
          {"caret", field.caret()},
          {"enabled", field.isEnabled()},
          {"readOnly", field.isReadOnly()}};
}

Json controlState(const TextField& field) {
  Json state = {{"text", text(field.text())}, {"enabled", field.isEnabled()}, {"readOnly", field.isReadOnly()}};
  addHint(state, field.hint());
  return state;
}

Json controlState(const ColouredTextField& field) {
  Json lines = Json::array();
  // Each line becomes a two-item array [text, colour], in the field's order.
  for (const ColouredTextField::Line& line : field.lines()) lines.push_back({text(line.text), cssColour(line.colour)});
  // readOnly is fixed at true here, not read from the control.
  Json state = {{"lines", std::move(lines)}, {"enabled", field.isEnabled()}, {"readOnly", true}};
  addHint(state, field.hint());
  return state;
}

Json controlState(const DropDownList& list) {
  Json items = Json::array();
  for (const Text& item : list.items()) items.push_back(text(item));
  // index is passed on as the list gives it, with no check against the item count.
  return {{"items", std::move(items)}, {"index", list.index()}};
}

Json controlState(const ProgressBar& bar) { return {{"position", bar.position()}, {"maximum", bar.maximum()}}; }

}  // namespace gaspipe::web
