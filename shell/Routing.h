#pragma once

#include <array>

#include "hydraulic/HydraulicPorts.h"
#include "shell/WindowPorts.h"
#include "ui/Page.h"
#include "velocity/VelocityPorts.h"

namespace gaspipe {

// The parts of the main window that raise or receive routed notifications.
enum class Node {
  Hydraulic,   // the hydraulic page
  Velocity,    // the velocity page
  Settings,    // the settings window
  Splash,      // the splash window
  Help,        // the help window
  Licence,     // the licence window
  Menu,        // the menu bar: its output is the item chosen
  MainWindow,  // the main window's own operations
};

struct Route {
  Node from;
  int output;
  Node to;
  int input;
};

template <typename Output, typename Input>
constexpr Route route(Node from, Output output, Node to, Input input) {
  return {from, portNumber(output), to, portNumber(input)};
}

using HO = HydraulicOutput;
using VI = VelocityInput;

// Where each output goes. Rows of one source run in table order, each only
// after the chain set off by the one before has finished.
inline constexpr std::array kRoutes{
    // Print request: recalculate the hydraulic page, then start the report run.
    route(Node::Velocity, VelocityOutput::PrintRequest, Node::Hydraulic, HydraulicInput::CalculateForReport),
    route(Node::Velocity, VelocityOutput::PrintRequest, Node::Velocity, VI::StartReport),
    route(Node::Velocity, VelocityOutput::FlowChanged, Node::Hydraulic, HydraulicInput::SetFlow),
    // The hydraulic page's category switches, pressure and formulas.
    route(Node::Hydraulic, HO::ReynoldsNumber, Node::Velocity, VI::ReynoldsNumber),
    route(Node::Hydraulic, HO::LowPressureChosen, Node::Velocity, VI::LowPressureMode),
    route(Node::Hydraulic, HO::MediumHighChosen, Node::Velocity, VI::MediumHighMode),
    route(Node::Hydraulic, HO::AveragePressure, Node::Velocity, VI::Pressure),
    route(Node::Hydraulic, HO::Reserved, Node::Velocity, VI::Reserved),
    route(Node::Hydraulic, HO::PressureDropFormula, Node::Velocity, VI::PressureDropFormula),
    route(Node::Hydraulic, HO::PressureDropCaption, Node::Velocity, VI::PressureDropCaption),
    // Splash switch read at start: run the splash, or show the window at once.
    route(Node::Settings, SettingsOutput::SplashOn, Node::Splash, SplashInput::Advance),
    route(Node::Settings, SettingsOutput::SplashOff, Node::MainWindow, MainWindowOperation::MakeOpaque),
    route(Node::Splash, SplashOutput::Finished, Node::MainWindow, MainWindowOperation::MakeOpaque),
    route(Node::Menu, MenuItem::About, Node::Help, InfoWindowInput::Show),
    route(Node::Menu, MenuItem::Licence, Node::Licence, InfoWindowInput::Show),
    route(Node::Menu, MenuItem::Settings, Node::Settings, SettingsInput::Show),
    route(Node::Menu, MenuItem::Network, Node::MainWindow, MainWindowOperation::OpenNetwork),
};

}  // namespace gaspipe
