#include "network/NetworkJsonWriter.h"

#include "json/JsonStream.h"
#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

void writeExtra(json::JsonStream& out, const ExtraKeys& extra) {
  extra.forEachMember([&out](std::string_view key, std::string_view value) { out.rawMember(key, value); });
}

// A table: the name of its CSV file, or its rows one a line, each an object
// with the id, the keys writeFields writes, and the row's kept keys.
template <typename Row, typename Fields>
void writeTable(json::JsonStream& out, const char* key, const std::string& file, const std::vector<Row>& rows,
                Fields writeFields) {
  if (!file.empty()) {
    out.text(key, file);
    return;
  }
  out.openArray(key, json::Layout::Rows);
  for (const Row& row : rows) {
    out.openObject();
    out.text("id", row.id);
    writeFields(row);
    writeExtra(out, row.extra);
    out.close();
  }
  out.close();
}

}  // namespace

std::string writeNetworkJson(const Network& network) {
  std::string text;
  // A data file's numbers: the shortest text that reads back as the value.
  json::JsonStream out(text, flow::appendPlainNumber);
  out.openObject();
  out.text("format", "gaspipe-network");
  out.integer("version", 1);
  out.integer("category", network.category);
  out.text("method", network.method == FrictionMethod::Code ? "code" : "program");
  out.number("density", network.density);
  out.number("alpha", network.alpha);
  out.number("local_losses", network.localLosses);
  out.openObject("source");
  out.text("node", network.sourceNode);
  out.number("pressure", network.sourcePressure);
  writeExtra(out, network.sourceExtra);
  out.close();
  if (network.permissibleLoss) out.number("permissible_loss", *network.permissibleLoss);
  writeExtra(out, network.extra);
  writeTable(out, "nodes", network.nodesFile, network.nodes, [&out](const NetworkNode& node) {
    out.number("demand", node.demand);
    if (node.x) out.number("x", *node.x);
    if (node.y) out.number("y", *node.y);
  });
  writeTable(out, "sections", network.sectionsFile, network.sections, [&out](const NetworkSection& section) {
    out.text("from", section.from);
    out.text("to", section.to);
    out.number("length", section.length);
    out.number("path_flow", section.pathFlow);
    out.text("material", flow::pipeMaterialName(section.material));
    if (section.diameter) out.number("diameter", *section.diameter);
  });
  out.close();
  out.finish("\n");
  return text;
}

}  // namespace gaspipe::network
