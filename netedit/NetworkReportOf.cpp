/*
 * Lays out the schematic and hands the places, with the network, the result and the date, to the
 * report writer.
 */
#include "netedit/NetworkReportOf.h"

#include <variant>

#include "network/NetworkGraph.h"
#include "network/NetworkLayout.h"
#include "report/NetworkReport.h"

namespace gaspipe::netedit {

Text networkReportOf(const network::Network& network, const network::NetworkResult& result, const LocalDate& date) {
  report::NetworkReportInput input{network, result, {}, date};
  const auto built = network::NetworkGraph::build(network);
  // When the graph cannot be built, places stays empty and the report is written without a layout.
  if (const auto* graph = std::get_if<network::NetworkGraph>(&built)) {
    for (const auto& place : network::layoutNetwork(network, *graph)) input.places.push_back({place.x, place.y});
  }
  return report::networkReport(input);
}

}  // namespace gaspipe::netedit
