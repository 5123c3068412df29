/*
 * Registers with embind what the page's script can call: three free functions and two classes.
 * Each class gets a default constructor and the methods listed after it. The string given to each
 * entry is the name the script uses, which can differ from the C++ name.
 */
#include <emscripten/bind.h>

#include "web/ConsoleCalc.h"
#include "web/ConsoleNetwork.h"
#include "web/PageLayout.h"
#include "web/WebNetwork.h"
#include "web/WebProgram.h"

// What the page's script can reach: the layout, the program behind the window,
// the network window and the console calculations.
EMSCRIPTEN_BINDINGS(gaspipe) {
  using gaspipe::web::WebProgram;
  // The script calls layoutJson as "layout".
  emscripten::function("layout", &gaspipe::web::layoutJson);
  emscripten::function("consoleCalc", &gaspipe::web::consoleCalc);
  // Registered as "consoleNetwork".
  emscripten::function("consoleNetwork", &gaspipe::web::consoleNetwork);
  using gaspipe::web::WebNetwork;
  // WebNetwork is reached from the script as "NetworkWindow". Its methods cover editing the table,
  // undo and redo, calculation, loading and saving, drafts and downloads.
  emscripten::class_<WebNetwork>("NetworkWindow")
      .constructor<>()
      .function("state", &WebNetwork::state)
      .function("rows", &WebNetwork::rows)
      .function("schematic", &WebNetwork::schematic)
      .function("setCell", &WebNetwork::setCell)
      .function("setSetting", &WebNetwork::setSetting)
      .function("insertRows", &WebNetwork::insertRows)
      .function("removeRows", &WebNetwork::removeRows)
      .function("moveRow", &WebNetwork::moveRow)
      .function("paste", &WebNetwork::paste)
      .function("undo", &WebNetwork::undo)
      .function("redo", &WebNetwork::redo)
      .function("calculate", &WebNetwork::calculate)
      .function("acceptDiameters", &WebNetwork::acceptDiameters)
      .function("addMissingNodes", &WebNetwork::addMissingNodes)
      .function("load", &WebNetwork::load)
      .function("newNetwork", &WebNetwork::newNetwork)
      .function("fileText", &WebNetwork::fileText)
      .function("hasUnsavedWork", &WebNetwork::hasUnsavedWork)
      .function("draftText", &WebNetwork::draftText)
      .function("takeUpDraft", &WebNetwork::takeUpDraft)
      .function("downloadTableCsv", &WebNetwork::downloadTableCsv)
      .function("setDecimalMark", &WebNetwork::setDecimalMark)
      .function("downloadReport", &WebNetwork::downloadReport);
  // WebProgram is reached as "Program". Its state changes only through the calls listed here, such
  // as edit, press and tick.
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
