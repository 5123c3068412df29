#pragma once

#include <string_view>
#include <vector>

#include "engine/Value.h"

// The report document as a list of text lines, the way the report run keeps
// its working copy of the template.
namespace gaspipe::report {

// Splits at each CR; an LF directly after a CR is skipped. A CR at the very
// end adds no empty line, and an empty text gives no lines.
std::vector<Text> splitLines(std::string_view text);
// Every line followed by CR LF.
Text joinLines(const std::vector<Text>& lines);
// Replaces every occurrence of key, left to right and case-sensitively; the
// search goes on after each inserted value, so a value is never searched again.
Text replaceAll(std::string_view text, std::string_view key, std::string_view value);

}  // namespace gaspipe::report
