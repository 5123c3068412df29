#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "netedit/TableColumns.h"

namespace gaspipe::netedit {

// Judges one cell or one setting the way the core reads the same value from a
// network file or its CSV tables, so the window never accepts what the file
// would refuse; the answer is the core's own message in Russian, or nothing
// for a good value. An empty optional cell is good; an empty required one is
// refused as not given.
class CellRules {
public:
  static std::optional<std::string> tableCell(TableKind kind, int column, std::string_view text);

  // The settings of the network file: "density", "alpha", "local_losses",
  // "permissible_loss" and "pressure" of the source.
  static std::optional<std::string> setting(std::string_view key, std::string_view text);

  // A number as the tables read it (a decimal comma too), or why it is not one.
  static std::optional<double> number(std::string_view text, std::string* problem = nullptr);
};

}  // namespace gaspipe::netedit
