/*
 * Builds the network file text by hand rather than through a JSON document, so the key order and
 * the line layout stay fixed: the settings first, then the source object, then one node and one
 * section per line. Strings are quoted through jsonText, numbers are written through
 * shortestNumber, and each extra key is appended after the known keys with its value text
 * unchanged. Optional fields (permissible loss, node x and y, section diameter) are written only
 * when set, never as null.
 */
#include "netedit/NetworkFileWriter.h"

#include <nlohmann/json.hpp>

#include "netedit/CsvText.h"

namespace gaspipe::netedit {
namespace {

// Quotes and escapes a string as JSON. With the replace handler, invalid UTF-8 becomes the
// replacement character instead of throwing, and non-ASCII text is kept as it is rather than
// escaped.
std::string jsonText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only the key is quoted; the value text is appended unchanged. The leading comma means an extra
// key must follow at least one other key.
void appendExtra(std::string& out, const network::ExtraKeys& extra) {
  for (const auto& [key, value] : extra) out += ", " + jsonText(key) + ": " + value;
}

void appendNumber(std::string& out, std::string_view key, double value) {
  out += ", \"";
  out += key;
  out += "\": " + shortestNumber(value);
}

}  // namespace

std::string networkFileText(const network::Network& network) {
  std::string out = "{\"format\": \"gaspipe-network\", \"version\": 1,\n";
  out += " \"category\": " + std::to_string(network.category);
  // Any method other than Code is written as "program".
  out += std::string(", \"method\": ") + (network.method == FrictionMethod::Code ? "\"code\"" : "\"program\"");
  appendNumber(out, "density", network.density);
  appendNumber(out, "alpha", network.alpha);
  appendNumber(out, "local_losses", network.localLosses);
  out += ",\n \"source\": {\"node\": " + jsonText(network.sourceNode);
  appendNumber(out, "pressure", network.sourcePressure);
  appendExtra(out, network.sourceExtra);
  out += "}";
  if (network.permissibleLoss) appendNumber(out, "permissible_loss", *network.permissibleLoss);
  appendExtra(out, network.extra);
  out += ",\n \"nodes\": [";
  for (std::size_t i = 0; i < network.nodes.size(); ++i) {
    const auto& node = network.nodes[i];
    // The first element gets no leading comma. Each element starts on a new line, indented two
    // spaces.
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"id\": " + jsonText(node.id);
    appendNumber(out, "demand", node.demand);
    if (node.x) appendNumber(out, "x", *node.x);
    if (node.y) appendNumber(out, "y", *node.y);
    appendExtra(out, node.extra);
    out += "}";
  }
  out += "],\n \"sections\": [";
  for (std::size_t i = 0; i < network.sections.size(); ++i) {
    const auto& section = network.sections[i];
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"id\": " + jsonText(section.id) + ", \"from\": " + jsonText(section.from) +
           ", \"to\": " + jsonText(section.to);
    appendNumber(out, "length", section.length);
    appendNumber(out, "path_flow", section.pathFlow);
    out += ", \"material\": \"" + std::string(flow::pipeMaterialName(section.material)) + "\"";
    if (section.diameter) appendNumber(out, "diameter", *section.diameter);
    appendExtra(out, section.extra);
    out += "}";
  }
  out += "]}\n";
  return out;
}

}  // namespace gaspipe::netedit
