#include <emscripten/bind.h>

#include "web/ConsoleCalc.h"
#include "web/PageLayout.h"
#include "web/WebProgram.h"

// What the page's script can reach: the layout, the program behind the window
// and the console calculation.
EMSCRIPTEN_BINDINGS(gaspipe) {
  using gaspipe::web::WebProgram;
  emscripten::function("layout", &gaspipe::web::layoutJson);
  emscripten::function("consoleCalc", &gaspipe::web::consoleCalc);
  emscripten::class_<WebProgram>("Program")
      .constructor<>()
      .function("start", &WebProgram::start)
      .function("close", &WebProgram::close)
      .function("state", &WebProgram::state)
      .function("choose", &WebProgram::choose)
      .function("edit", &WebProgram::edit)
      .function("press", &WebProgram::press)
      .function("selectTab", &WebProgram::selectTab)
      .function("chooseMenu", &WebProgram::chooseMenu)
      .function("closeWindow", &WebProgram::closeWindow)
      .function("dismissMessage", &WebProgram::dismissMessage)
      .function("tick", &WebProgram::tick);
}
