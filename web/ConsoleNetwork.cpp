/*
 * Runs a network document given from the page's console. The value is turned into JSON text and
 * read, then checked to list its tables itself. It is then sized or checked against the standard
 * pipe catalogue and written as the command line's JSON. Each refusal along the way returns one
 * {"error": ...} object with the message in English.
 */
#include "web/ConsoleNetwork.h"

#include <sstream>
#include <variant>

#include "cli/NetworkOutput.h"
#include "json/JsonStream.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"

namespace gaspipe::web {

std::string consoleNetwork(const emscripten::val& document, const emscripten::val& mode) {
  // A string is taken as the document's JSON text; any other value goes through JSON.stringify
  // first.
  const std::string text = document.typeOf().as<std::string>() == "string"
                               ? document.as<std::string>()
                               : emscripten::val::global("JSON").call<std::string>("stringify", document);
  auto read = network::readNetworkJson(text);
  if (const auto* error = std::get_if<network::NetworkError>(&read)) {
    return json::toText({{"error", network::renderMessage(*error, network::Language::English)}});
  }
  const network::Network& net = std::get<network::Network>(read);
  if (!net.nodesFile.empty() || !net.sectionsFile.empty()) {
    return json::toText({{"error", "the tables must be listed in the document, not named as CSV files"}});
  }
  network::NetworkMode runMode = network::NetworkMode::Check;
  if (mode.isString()) {
    const std::string name = mode.as<std::string>();
    // Any other string is refused; a mode that is not a string at all falls through to the choice
    // below.
    if (name != "size" && name != "check") return json::toText({{"error", R"(the mode is "size" or "check")"}});
    runMode = name == "size" ? network::NetworkMode::Size : network::NetworkMode::Check;
  } else {
    // Check is kept unless some section has no diameter; one such section is enough to size the
    // whole network.
    for (const auto& section : net.sections) {
      if (!section.diameter) runMode = network::NetworkMode::Size;
    }
  }
  auto run = network::runNetwork(net, runMode, flow::PipeCatalogue::standard(), false);
  if (const auto* error = std::get_if<network::NetworkError>(&run)) {
    return json::toText({{"error", network::renderMessage(*error, network::Language::English)}});
  }
  std::ostringstream out;
  cli::writeNetworkJson(out, net, std::get<network::NetworkResult>(run), false, network::Language::English);
  return out.str();
}

}  // namespace gaspipe::web
