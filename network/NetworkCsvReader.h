#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "network/NetworkError.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

// The two tables a designer keeps in a spreadsheet, as CSV with a header line
// naming the columns of the network file: nodes id, demand, x, y; sections id,
// from, to, length, path_flow, material, diameter. An empty cell leaves the
// value out; the result columns an export adds (below) are left out, other
// columns are kept as texts. Cells are separated by commas,
// or by semicolons where the header has them, and then a decimal comma reads
// too. RFC 4180 quotes. Errors name the file and line: "nodes.csv line 4".
// The results a table's export writes after its input columns, in order:
// pipe, flow, velocity, reynolds, friction, loss; and pressure.
std::span<const std::string_view> sectionResultColumns();
std::span<const std::string_view> nodeResultColumns();

std::optional<NetworkError> readNodesCsv(std::string_view text, std::string_view fileName,
                                         std::vector<NetworkNode>& nodes);
std::optional<NetworkError> readSectionsCsv(std::string_view text, std::string_view fileName,
                                            std::vector<NetworkSection>& sections);

}  // namespace gaspipe::network
