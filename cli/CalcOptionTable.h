#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/CalcOptions.h"

namespace gaspipe::cli {

// One option of a calculation, as `calc` takes it on the command line and a
// batch file in a column.
struct CalcOption {
  enum class Kind {
    Choice,  // a list item 0..last: --category 2, a cell "2"
    Text,    // a field's text as given, untrimmed
    Switch,  // a flag on the command line; a cell 0 or 1
    Method,  // program or code
  };

  std::string_view flag;    // "--velocity-pressure"
  std::string_view column;  // "velocity_pressure"; empty for what only `calc` takes
  Kind kind;
  int last = 0;  // the highest item of a choice
  std::optional<int> CalcOptions::*choice = nullptr;
  std::optional<std::string> CalcOptions::*text = nullptr;
  bool CalcOptions::*on = nullptr;  // a switch, or true for the code method
};

// Every option, in the order the help lists them.
std::span<const CalcOption> calcOptionTable();

// The option of a `calc` flag or of a batch column; none when there is no such.
const CalcOption* optionOfFlag(std::string_view flag);
const CalcOption* optionOfColumn(std::string_view column);

}  // namespace gaspipe::cli
