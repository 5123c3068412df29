#pragma once

#include <string>
#include <string_view>

namespace gaspipe::cli {

// A JSON string literal for a UTF-8 text.
std::string jsonString(std::string_view text);

}  // namespace gaspipe::cli
