#pragma once

#include <string>
#include <string_view>

#include "engine/Value.h"

// Conversion between UTF-8 (sources, terminal, Qt edge) and the program's
// Windows-1251 texts. A character without a Windows-1251 byte becomes "?".
namespace gaspipe {

Text toCp1251(std::string_view utf8);
std::string fromCp1251(std::string_view cp1251);

}  // namespace gaspipe
