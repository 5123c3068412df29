#pragma once

#include <cstdint>

namespace gaspipe {

// A colour carried as a value: 0x00BBGGRR, so 255 is red and 0 black.
using ColourValue = std::uint32_t;
inline constexpr ColourValue kRed = 255;
inline constexpr ColourValue kBlack = 0;

// A result that breaks its limit is shown red, any other black.
inline constexpr ColourValue alarmColour(bool broken) { return broken ? kRed : kBlack; }

}  // namespace gaspipe
