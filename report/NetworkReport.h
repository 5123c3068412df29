#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "ui/PlatformServices.h"

namespace gaspipe::report {

// Where the schematic draws a node, y growing downwards.
struct SchematicPlace {
  double x;
  double y;
};

// What the network report is made of: the network, what the sizing or the
// check found, the node places of the schematic and the day of the report.
struct NetworkReportInput {
  const network::Network& network;
  const network::NetworkResult& result;
  std::vector<SchematicPlace> places;  // one per node
  LocalDate date;
};

// The network report, «Отчет по сети.doc»: Word-compatible HTML in
// Windows-1251 with the head and styles of «Отчет.doc»; the opening words in
// a borderless table (so that LibreOffice prints them on page 1), the
// settings, the main direction with its R, the violations in words, a table
// per way of the gas (the main direction and each branch: design length,
// pipe, drop, drop from the source and its share of the permissible loss),
// the sections and the nodes tables (with the lowest allowed pressure;
// figures that break a limit in red), the schematic as an embedded PNG
// picture, the method, the signature with the date and, when the result holds
// them, each section's steps. The same input gives the same bytes everywhere.
Text networkReport(const NetworkReportInput& input);

const std::string& networkReportFileName();

}  // namespace gaspipe::report
