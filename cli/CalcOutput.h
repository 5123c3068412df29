#pragma once

#include <optional>
#include <string>

#include "cli/CalcOutcome.h"

namespace gaspipe::cli {

// One JSON object; with a row number, "row" comes first (batch).
std::string toJson(const CalcOutcome& outcome, std::optional<int> row = std::nullopt);
// The readable block: the window's captions and the values.
std::string toReadable(const CalcOutcome& outcome);

// The batch's CSV table.
std::string csvHeader();
std::string toCsvLine(int row, const CalcOutcome& outcome);
std::string toCsvErrorLine(int row, const std::string& error);
std::string csvField(const std::string& text);

}  // namespace gaspipe::cli
