#pragma once

#include <string_view>

namespace gaspipe::flow {

// The formula texts and constants of the flow calculation that both pages
// run on a pipe of known diameter. Constants are texts, read as numbers when a
// step uses them.

// Velocity (m/s) of the flow %1 (nm3/h) in a pipe of %2 mm; at medium and
// high pressure divided by ten times the average absolute pressure %3 (MPa).
inline constexpr std::string_view kLowPressureVelocity = "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)";
inline constexpr std::string_view kMediumHighVelocity = "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3";

// Reynolds number of the flow %1 in a pipe of %2 mm at the kinematic
// viscosity %3 (m2/s).
inline constexpr std::string_view kReynolds = "(0.0354 * %1) / (%2/10) / %3";
inline constexpr std::string_view kKinematicViscosity = "0.0000145";

// Friction factor of the Reynolds number %1: above the threshold the
// turbulent formula, otherwise the Blasius one.
inline constexpr std::string_view kRegimeThreshold = "100000";
inline constexpr std::string_view kTurbulentFriction = "1/((1.82*lg(%1)-1.64)^2)";
inline constexpr std::string_view kBlasiusFriction = "0.3164/%1^0.25";

// Pressure drop over the design length: friction %1, flow %2, density %3,
// length %4 (m), diameter %5 (mm); %6 is the atmospheric pressure P0 in MPa,
// so that P0 / (81 pi^2) is the loss coefficient of P_start^2 - P_end^2.
inline constexpr std::string_view kLowPressureDrop = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
inline constexpr std::string_view kMediumHighPressureDrop =
    "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
inline constexpr std::string_view kAtmosphericPressure = "0.101325";

// The permissible gas velocity (m/s) of the low- and medium/high-pressure networks.
inline constexpr std::string_view kLowPressureVelocityLimit = "7";
inline constexpr std::string_view kMediumHighVelocityLimit = "15";

}  // namespace gaspipe::flow
