#pragma once

#include <span>
#include <string>
#include <string_view>

#include "network/NetworkResult.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe::report {

// A section's figures as the network window and its report show them.
enum class SectionFigure { Pipe, Flow, Velocity, Reynolds, Friction, Loss };
inline constexpr int kSectionFigureCount = 6;

// Fixed decimals per quantity, pressures and losses in the network's unit
// (Pa, or MPa at medium/high pressure), "—" where a value does not exist.
std::string sectionFigureText(const network::SectionResult& result, SectionFigure figure, PressureMode mode);
std::string pressureText(double pressure, PressureMode mode);
std::string fixedText(double value, int decimals);
// The main direction's specific loss, four significant digits, no exponent.
std::string specificLossText(double value);
std::string_view pressureUnit(PressureMode mode);

// The choices of the category and the friction method, as the hydraulic page
// and the settings window name them.
std::span<const std::string_view> categoryCaptions();
std::span<const std::string_view> methodCaptions();

std::string_view sectionFigureCaption(SectionFigure figure, PressureMode mode);
std::string_view nodePressureCaption(PressureMode mode);

}  // namespace gaspipe::report
