#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "FakePlatform.h"
#include "shell/Program.h"
#include "shell/qt/MainWindow.h"

namespace gaspipe::test {

// A program over the fake platform with its main window, not yet started.
// splash and method are what the splash switch and the friction method's
// switch hold at start.
struct ProgramWorld : FakePlatform {
  explicit ProgramWorld(std::optional<Text> splash = Text("1"), std::optional<Text> method = std::nullopt) {
    splashSwitch = MemorySettingValue(std::move(splash));
    methodSwitch = MemorySettingValue(std::move(method));
    program = std::make_unique<Program>(services);
    window = std::make_unique<MainWindow>(*program);
  }

  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
};

}  // namespace gaspipe::test
