#pragma once

#include <ostream>
#include <string>

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::cli {

// `network --json`: one object with the mode, convergence, the nodes, the
// sections, the loops or the main direction, the messages, and with trail
// each section's steps. Numbers are JSON numbers with 17 significant digits,
// as calc's trail gives them; a value that does not exist is null. Written
// in pieces, so a large network's output is never held whole.
void writeNetworkJson(std::ostream& out, const network::Network& network, const network::NetworkResult& result,
                      bool trail, network::Language language);

// The readable output: the messages, then one line per section and per node;
// with trail each section's steps after its line. In Russian with decimal commas.
void writeNetworkText(std::ostream& out, const network::Network& network, const network::NetworkResult& result,
                      bool trail, network::Language language);

// `network --csv`: the sections table, an empty line, the nodes table. A text
// cell that a spreadsheet would take for a formula (=, +, -, @ first) is
// written after a single quote, as spreadsheets mark a text.
void writeNetworkCsv(std::ostream& out, const network::Network& network, const network::NetworkResult& result);

}  // namespace gaspipe::cli
