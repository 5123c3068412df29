#pragma once

namespace gaspipe {

// The two kinds of network the category list distinguishes: the three
// low-pressure categories and the medium/high-pressure one.
enum class PressureMode { Low, MediumHigh };

}  // namespace gaspipe
