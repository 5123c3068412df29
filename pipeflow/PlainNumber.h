#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gaspipe::flow {

// Numbers of data files (catalogues, network files and tables): a decimal
// point whatever the user's locale, and the same digits on every platform.

// The whole text as a finite number; none for anything else.
std::optional<double> parsePlainNumber(std::string_view text);
// The shortest text (up to 17 significant digits) that reads back as value.
std::string formatPlainNumber(double value);
// The same text appended to out.
void appendPlainNumber(std::string& out, double value);

}  // namespace gaspipe::flow
