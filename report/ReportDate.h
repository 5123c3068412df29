#pragma once

#include <string_view>

#include "engine/Value.h"
#include "ui/PlatformServices.h"

namespace gaspipe::report {

// The report's date text: in format, every "Y" becomes the full year, then
// every "M" the month and every "D" the day, both with a leading zero below
// 10 ("D.M.Y" gives 07.03.2024). Letters are matched case-sensitively.
Text formatDate(std::string_view format, const LocalDate& date);

}  // namespace gaspipe::report
