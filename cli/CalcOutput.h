#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/CalcOutcome.h"

namespace gaspipe::cli {

// One JSON object; with a row number, "row" comes first (batch).
std::string toJson(const CalcOutcome& outcome, std::optional<int> row = std::nullopt);
void appendJson(std::string& out, const CalcOutcome& outcome, std::optional<int> row);
// A batch row that could not be read: {"row": n, "error": "..."}.
void appendJsonError(std::string& out, int row, std::string_view error);
// The readable block: the window's captions and the values.
std::string toReadable(const CalcOutcome& outcome);

// The batch's CSV table.
std::string csvHeader();
std::string toCsvLine(int row, const CalcOutcome& outcome);
std::string toCsvErrorLine(int row, const std::string& error);
std::string csvField(const std::string& text);

}  // namespace gaspipe::cli
