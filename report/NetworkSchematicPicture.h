#pragma once

#include <string>
#include <vector>

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "report/NetworkReport.h"

namespace gaspipe::report {

// The schematic drawn for the report: the places fitted into the picture with
// a margin, sections as lines (the main direction thicker, red where a section
// fails), nodes as squares (red below the lowest allowed pressure, the source
// larger). A PNG file's bytes.
std::string schematicPng(const network::Network& network, const network::NetworkResult& result,
                         const std::vector<SchematicPlace>& places, int width, int height);

}  // namespace gaspipe::report
