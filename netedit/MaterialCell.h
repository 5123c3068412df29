#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeflow/PipeCatalogue.h"

namespace gaspipe::netedit {

// The material column in the designer's words: «сталь» and «полиэтилен» as
// the table shows them, and the network file's "steel" and "polyethylene"
// (or "pe"), each in any case and with spaces about it.
std::optional<flow::PipeMaterial> materialOfCell(std::string_view cell);
// What the table shows for a material.
std::string_view materialCellText(flow::PipeMaterial material);
// A material cell as the network file and its CSV tables write it: the
// file's keyword for a known material, the text as typed otherwise.
std::string materialKeywordOf(std::string_view cell);

}  // namespace gaspipe::netedit
