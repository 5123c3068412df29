#pragma once

#include <ostream>
#include <string_view>

namespace gaspipe::cli {

// Exit statuses: 1 a run that failed (a batch row, the report, the output),
// 2 a usage error or a FILE that cannot be read.
inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

// The overview printed by `gaspipe --help`.
std::string_view overviewHelp();
// The help of one subcommand, empty for an unknown name.
std::string_view commandHelp(std::string_view command);

// Writes "gaspipe COMMAND: MESSAGE" and a hint to standard error; returns 2.
int usageError(std::ostream& err, std::string_view command, std::string_view message);

}  // namespace gaspipe::cli
