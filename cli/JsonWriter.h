#pragma once

#include <string>
#include <string_view>

namespace gaspipe::cli {

// Appends a JSON string literal for text to out. Valid UTF-8 is kept as it
// is; a byte that is not part of valid UTF-8 becomes U+FFFD, so the output is
// valid UTF-8 JSON whatever the bytes of the text.
void appendJsonString(std::string& out, std::string_view text);

// The JSON string literal for text.
std::string jsonString(std::string_view text);

}  // namespace gaspipe::cli
