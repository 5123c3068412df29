#pragma once

#include <string>
#include <string_view>

namespace gaspipe::network {

// Appends one comma-separated cell, quoted only where it holds a comma, a
// quote or a line break, as the network's CSV tables are read back.
void appendCsvCell(std::string& out, std::string_view text);

}  // namespace gaspipe::network
