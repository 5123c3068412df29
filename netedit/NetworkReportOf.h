#pragma once

#include "engine/Value.h"
#include "network/NetworkModel.h"
#include "network/NetworkResult.h"
#include "ui/PlatformServices.h"

namespace gaspipe::netedit {

// «Отчет по сети.doc» of a finished run, its schematic laid out as the
// network window draws it, so that the window, the page and `gaspipe network
// --report` write the same bytes. The network must be one the run accepted.
Text networkReportOf(const network::Network& network, const network::NetworkResult& result, const LocalDate& date);

}  // namespace gaspipe::netedit
