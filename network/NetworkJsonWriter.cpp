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

// `, "key": value`
void appendNumber(std::string& out, const char* key, double value) {
  appendKey(out, key);
  appendNumber(out, value);
}
void appendText(std::string& out, const char* key, const std::string& value) {
  appendKey(out, key);
  appendText(out, value);
}

void appendExtra(std::string& out, const ExtraKeys& extra) {
  for (const auto& [key, json] : extra) {
    out += ", ";
    appendText(out, key);
    out += ": ";
    out += json;
  }
}

// A table: the name of its CSV file, or its rows, each an object with the id,
// the keys appendFields writes, and the row's kept keys.
template <typename Row, typename Fields>
void appendTable(std::string& out, const char* key, const std::string& file, const std::vector<Row>& rows,
                 Fields appendFields) {
  appendKey(out, key);
  if (!file.empty()) {
    appendText(out, file);
    return;
  }
  out += '[';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out += i > 0 ? ",\n  {\"id\": " : "\n  {\"id\": ";
    appendText(out, rows[i].id);
    appendFields(out, rows[i]);
    appendExtra(out, rows[i].extra);
    out += '}';
  }
  out += ']';
}

}  // namespace

std::string writeNetworkJson(const Network& network) {
  std::string out = "{\"format\": \"gaspipe-network\", \"version\": 1";
  appendKey(out, "category");
  out += std::to_string(network.category);
  appendKey(out, "method");
  out += network.method == FrictionMethod::Code ? "\"code\"" : "\"program\"";
  appendNumber(out, "density", network.density);
  appendNumber(out, "alpha", network.alpha);
  appendNumber(out, "local_losses", network.localLosses);
  appendKey(out, "source");
  out += "{\"node\": ";
  appendText(out, network.sourceNode);
  appendNumber(out, "pressure", network.sourcePressure);
  appendExtra(out, network.sourceExtra);
  out += '}';
  if (network.permissibleLoss) {
    appendNumber(out, "permissible_loss", *network.permissibleLoss);
  }
  appendExtra(out, network.extra);
  appendTable(out, "nodes", network.nodesFile, network.nodes, [](std::string& text, const NetworkNode& node) {
    appendNumber(text, "demand", node.demand);
    for (const auto& [key, place] : {std::pair{"x", &node.x}, std::pair{"y", &node.y}}) {
      if (!*place) continue;
      appendNumber(text, key, **place);
    }
  });
  appendTable(out, "sections", network.sectionsFile,
              network.sections, [](std::string& text, const NetworkSection& section) {
                appendText(text, "from", section.from);
                appendText(text, "to", section.to);
                appendNumber(text, "length", section.length);
                appendNumber(text, "path_flow", section.pathFlow);
                appendText(text, "material", std::string(flow::pipeMaterialName(section.material)));
                if (section.diameter) {
                  appendNumber(text, "diameter", *section.diameter);
                }
              });
  out += "}\n";
  return out;
}

}  // namespace gaspipe::network
