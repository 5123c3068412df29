#pragma once

#include <string_view>

namespace gaspipe {

// The two kinds of network the category list distinguishes: the three
// low-pressure categories and the medium/high-pressure one.
enum class PressureMode { Low, MediumHigh };

// What a pressure mode sets on both pages.
struct PressureModeFormulas {
  std::string_view velocity;
  std::string_view velocityLimit;
  std::string_view pressureDrop;
  std::string_view specificLoss;
  // The captions of the specific-loss and pressure-drop fields, UTF-8.
  std::string_view specificLossCaption;
  std::string_view pressureDropCaption;
};

PressureModeFormulas formulasOf(PressureMode mode);

}  // namespace gaspipe
