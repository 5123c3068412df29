#pragma once

#include <array>

#include "shell/WindowPorts.h"
#include "ui/Page.h"

namespace gaspipe {

// The windows of the main window that raise or receive routed notifications.
// The two pages are connected by the main window itself (MainWindowModel).
enum class Node {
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

// Where each output goes. Rows of one source run in table order, each only
// after the chain set off by the one before has finished.
inline constexpr std::array kRoutes{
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
