#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gaspipe::web {

// How a control is drawn in the page.
enum class Look {
  TabControl,     // the tab bar and the frame below it
  Page,           // a white panel laid over the tab control
  Group,          // a group box with a navy caption
  Label,          // caption text on white; its model says whether it sizes itself
  InputField,     // a green field the user types into or chooses from
  ResultField,    // a sky-blue read-only result field
  List,           // a green drop-down list without typing
  HelpBox,        // the velocity page's help text
  PrintButton,    // a push button in the desktop's face colour
  FlatButton,     // a cream button with a blue frame, drawn by the program
  ProgressBar,    // the report progress bar
};

// One control of the main window: where it lies within its parent's client
// area, its fixed caption where it has one, its hint and font.
struct ControlPlace {
  std::string_view name;
  std::string_view parent;  // empty: the main window's client area
  Look look;
  int left;
  int top;
  int width;
  int height;
  std::string_view caption = {};  // fixed captions; labels show their model's
  std::string_view hint = {};
  double pointSize = 8;
  bool bold = false;
  std::string_view namedBy = {};  // the label whose caption names this control
};

// The main window's controls in the order they are built, so later ones lie
// above earlier ones.
std::span<const ControlPlace> controlPlaces();

// The whole layout for the page's view, as JSON: windows, menu, tabs,
// controls, fixed texts and icons. Texts are UTF-8.
std::string layoutJson();

}  // namespace gaspipe::web
