#include "network/NetworkJsonWriter.h"

#include <nlohmann/json.hpp>

#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

void appendText(std::string& out, const std::string& text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendNumber(std::string& out, double value) {
  out += flow::formatPlainNumber(value);
}

void appendKey(std::string& out, const char* key) {
  out += ", \"";
  out += key;
  out += "\": ";
}

void appendExtra(std::string& out, const ExtraKeys& extra) {
  for (const auto& [key, json] : extra) {
    out += ", ";
    appendText(out, key);
    out += ": ";
    out += json;
  }
}

}  // namespace

std::string writeNetworkJson(const Network& network) {
  std::string out = "{\"format\": \"gaspipe-network\", \"version\": 1";
  appendKey(out, "category");
  out += std::to_string(network.category);
  appendKey(out, "method");
  out += network.method == FrictionMethod::Code ? "\"code\"" : "\"program\"";
  appendKey(out, "density");
  appendNumber(out, network.density);
  appendKey(out, "alpha");
  appendNumber(out, network.alpha);
  appendKey(out, "local_losses");
  appendNumber(out, network.localLosses);
  appendKey(out, "source");
  out += "{\"node\": ";
  appendText(out, network.sourceNode);
  appendKey(out, "pressure");
  appendNumber(out, network.sourcePressure);
  appendExtra(out, network.sourceExtra);
  out += '}';
  if (network.permissibleLoss) {
    appendKey(out, "permissible_loss");
    appendNumber(out, *network.permissibleLoss);
  }
  appendExtra(out, network.extra);
  appendKey(out, "nodes");
  if (!network.nodesFile.empty()) {
    appendText(out, network.nodesFile);
  } else {
    out += "[";
    for (std::size_t i = 0; i < network.nodes.size(); ++i) {
      const NetworkNode& node = network.nodes[i];
      out += i > 0 ? ",\n  {\"id\": " : "\n  {\"id\": ";
      appendText(out, node.id);
      appendKey(out, "demand");
      appendNumber(out, node.demand);
      if (node.x) {
        appendKey(out, "x");
        appendNumber(out, *node.x);
      }
      if (node.y) {
        appendKey(out, "y");
        appendNumber(out, *node.y);
      }
      appendExtra(out, node.extra);
      out += '}';
    }
    out += "]";
  }
  appendKey(out, "sections");
  if (!network.sectionsFile.empty()) {
    appendText(out, network.sectionsFile);
  } else {
    out += "[";
    for (std::size_t i = 0; i < network.sections.size(); ++i) {
      const NetworkSection& section = network.sections[i];
      out += i > 0 ? ",\n  {\"id\": " : "\n  {\"id\": ";
      appendText(out, section.id);
      appendKey(out, "from");
      appendText(out, section.from);
      appendKey(out, "to");
      appendText(out, section.to);
      appendKey(out, "length");
      appendNumber(out, section.length);
      appendKey(out, "path_flow");
      appendNumber(out, section.pathFlow);
      appendKey(out, "material");
      appendText(out, std::string(flow::pipeMaterialName(section.material)));
      if (section.diameter) {
        appendKey(out, "diameter");
        appendNumber(out, *section.diameter);
      }
      appendExtra(out, section.extra);
      out += '}';
    }
    out += "]";
  }
  out += "}\n";
  return out;
}

}  // namespace gaspipe::network
