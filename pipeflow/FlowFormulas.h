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

// The friction rules of СП 42-101-2003, chosen by the unrounded Reynolds
// number %1, the wall roughness n %2 (cm) of the pipe material and the inner
// diameter %3 (mm): laminar below 2000, critical up to 4000, then the
// smooth-wall formulas above while n Re / d (d in cm) stays below 23, and
// Altshul's rough-wall formula from there on.
inline constexpr std::string_view kLaminarUpTo = "2000";
inline constexpr std::string_view kCriticalUpTo = "4000";
inline constexpr std::string_view kRoughFrom = "23";
inline constexpr std::string_view kLaminarFriction = "64/%1";
inline constexpr std::string_view kCriticalFriction = "0.0025*%1^0.333";
inline constexpr std::string_view kRoughFriction = "0.11*(%2/(%3/10)+68/%1)^0.25";
inline constexpr std::string_view kSteelRoughness = "0.01";
inline constexpr std::string_view kPolyethyleneRoughness = "0.0007";

// Pressure drop over the design length: friction %1, flow %2, density %3,
// length %4 (m), diameter %5 (mm); %6 is the atmospheric pressure P0 in MPa,
// so that P0 / (81 pi^2) is the loss coefficient of P_start^2 - P_end^2.
inline constexpr std::string_view kLowPressureDrop = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
inline constexpr std::string_view kMediumHighPressureDrop =
    "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
inline constexpr std::string_view kAtmosphericPressure = "0.101325";

// The permissible loss %1 spread over the design length %2 with 10 % added
// for local resistances. At low pressure the loss is in daPa and the result in
// Pa/m; at medium and high pressure both are in MPa, the unit of the diameter
// formula's coefficient A there.
inline constexpr std::string_view kLowPressureSpecificLoss = "%1 *10 / (1.1 * %2)";
inline constexpr std::string_view kMediumHighSpecificLoss = "%1 / (1.1 * %2)";

// The steps the results are rounded to before their fields show them.
inline constexpr double kDiameterRounding = 0.01;  // design diameter, mm
inline constexpr double kVelocityRounding = 0.01;  // m/s
inline constexpr double kReynoldsRounding = 0.01;
inline constexpr double kLossRounding = 0.000001;  // specific loss and pressure drop

// The permissible gas velocity (m/s) of the low- and medium/high-pressure networks.
inline constexpr std::string_view kLowPressureVelocityLimit = "7";
inline constexpr std::string_view kMediumHighVelocityLimit = "15";

}  // namespace gaspipe::flow
