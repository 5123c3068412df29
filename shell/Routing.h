#pragma once

#include <array>

namespace gaspipe {

// The parts of the main window that raise or receive routed notifications.
enum class Node {
  Hydraulic,   // the hydraulic page
  Velocity,    // the velocity page
  Settings,    // the settings window
  Splash,      // the splash window
  Help,        // the help window
  Licence,     // the licence window
  Menu,        // the menu bar: its "output" is the index of the chosen item
  MainWindow,  // the main window's own operations
};

// The main window's own operation reachable through a route.
inline constexpr int kMakeOpaque = 0;

struct Route {
  Node from;
  int output;
  Node to;
  int input;
};

// Where each output goes. Rows of one source run in table order, each only
// after the chain set off by the one before has finished.
inline constexpr std::array kRoutes{
    // Print request: recalculate the hydraulic page, then start the report run.
    Route{Node::Velocity, 0, Node::Hydraulic, 1},
    Route{Node::Velocity, 0, Node::Velocity, 2},
    // Flow changed on the velocity page.
    Route{Node::Velocity, 1, Node::Hydraulic, 2},
    // Reynolds number, category switches, average pressure, pressure-drop
    // formula and caption of the hydraulic page.
    Route{Node::Hydraulic, 1, Node::Velocity, 3},
    Route{Node::Hydraulic, 2, Node::Velocity, 4},
    Route{Node::Hydraulic, 3, Node::Velocity, 5},
    Route{Node::Hydraulic, 4, Node::Velocity, 6},
    Route{Node::Hydraulic, 5, Node::Velocity, 7},
    Route{Node::Hydraulic, 6, Node::Velocity, 8},
    Route{Node::Hydraulic, 9, Node::Velocity, 10},
    // Splash switch read at start: run the splash, or show the window at once.
    Route{Node::Settings, 0, Node::Splash, 0},
    Route{Node::Settings, 1, Node::MainWindow, kMakeOpaque},
    // Splash finished.
    Route{Node::Splash, 0, Node::MainWindow, kMakeOpaque},
    // Menu items "О программе", "Лицензионное соглашение", "Настройки".
    Route{Node::Menu, 0, Node::Help, 0},
    Route{Node::Menu, 1, Node::Licence, 0},
    Route{Node::Menu, 2, Node::Settings, 1},
};

}  // namespace gaspipe
