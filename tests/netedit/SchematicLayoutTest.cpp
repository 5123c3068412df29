/*
 * Checks the node positions computed for a network's schematic: a plain tree laid out on a grid,
 * given places kept, no two nodes of a looped grid on one point, and the flags and labels of the
 * editor's schematic. layOut runs the JSON reader, the graph builder and schematicPositions in
 * turn; std::get throws if either step returns its other alternative, which fails the test.
 */
#include <gtest/gtest.h>

#include <variant>

#include "netedit/NetworkEditor.h"
#include "netedit/SchematicLayout.h"
#include "network/NetworkGraph.h"
#include "network/NetworkJsonReader.h"
#include "SampleNetworks.h"

namespace gaspipe::netedit {
namespace {

struct Laid {
  network::Network network;
  std::vector<Point> points;
};

Laid layOut(const std::string& file) {
  auto network = std::get<network::Network>(network::readNetworkJson(file));
  const auto graph = std::get<network::NetworkGraph>(network::NetworkGraph::build(network));
  // The tests read the result as one point per node, in the order of network.nodes.
  auto points = schematicPositions(network, graph);
  return {std::move(network), std::move(points)};
}

std::string withoutPlace(std::string file) {
  const std::string place = R"(, "x": 0, "y": 0)";
  // Drops only the first ", "x": 0, "y": 0", which in kTree is the source's place; if the text has
  // none, find gives npos and erase throws std::out_of_range.
  file.erase(file.find(place), place.size());
  return file;
}

TEST(SchematicLayout, drawsATreeTidily) {
  const Laid laid = layOut(withoutPlace(samples::kTree));
  const auto& p = laid.points;
  // ГРП, У1 on top of each other; У2–У3 and У4–У5 in two columns of their own.
  const std::vector<Point> expected = {{50, 0}, {50, -100}, {0, -200}, {0, -300}, {100, -200}, {100, -300}};
  ASSERT_EQ(p.size(), expected.size());
  for (std::size_t n = 0; n < p.size(); ++n) {
    EXPECT_EQ(p[n].x, expected[n].x) << laid.network.nodes[n].id;
    EXPECT_EQ(p[n].y, expected[n].y) << laid.network.nodes[n].id;
  }
}

TEST(SchematicLayout, keepsThePlacesOfAFullyPlacedNetwork) {
  std::string file = samples::kTree;
  for (const char* id : {"У1", "У2", "У3", "У4", "У5"}) {
    const std::string key = std::string("{\"id\": \"") + id + "\"";
    // Inserts right after the id's closing quote, so every node but the source lands on the same
    // point (7, -3), and the test expects such coinciding given places to stay as they are.
    file.insert(file.find(key) + key.size(), R"(, "x": 7, "y": -3)");
  }
  const Laid laid = layOut(file);
  EXPECT_EQ(laid.points[0].x, 0.0);
  EXPECT_EQ(laid.points[5].x, 7.0);
  EXPECT_EQ(laid.points[5].y, -3.0);
}

TEST(SchematicLayout, placesEveryNodeOfALoopedGridApart) {
  // A 4 × 4 grid fed at a corner: 24 sections, 9 of them closing loops.
  std::string file = R"({"format": "gaspipe-network", "version": 1, "category": 0,
    "source": {"node": "0", "pressure": 3000}, "nodes": [)";
  std::string sections;
  for (int n = 0; n < 16; ++n) {
    file += (n ? ", " : "") + std::string("{\"id\": \"") + std::to_string(n) + "\"}";
    auto link = [&](int to) {
      sections += (sections.empty() ? "" : ", ") + std::string("{\"id\": \"") + std::to_string(n) + "-" +
                  std::to_string(to) + "\", \"from\": \"" + std::to_string(n) + "\", \"to\": \"" +
                  std::to_string(to) + "\", \"length\": 100}";
    };
    // Node n is at row n/4, column n%4; it links right unless it is in the last column and down
    // unless it is in the bottom row.
    if (n % 4 < 3) link(n + 1);
    if (n < 12) link(n + 4);
  }
  file += "], \"sections\": [" + sections + "]}";
  const Laid laid = layOut(file);
  for (std::size_t a = 0; a < laid.points.size(); ++a) {
    for (std::size_t b = a + 1; b < laid.points.size(); ++b) {
      EXPECT_FALSE(laid.points[a].x == laid.points[b].x && laid.points[a].y == laid.points[b].y) << a << " " << b;
    }
  }
}

TEST(SchematicLayout, marksWhatTheViewsColour) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  editor.setSetting(Setting::PermissibleLoss, "20");
  ASSERT_TRUE(editor.calculate(network::NetworkMode::Size));
  const Schematic schematic = editor.schematic();
  ASSERT_EQ(schematic.sections.size(), 5u);
  EXPECT_TRUE(schematic.nodes[0].source);
  // This matches the longer run from the source: 150 + 250 + 280 = 680 to У5 against 150 + 150 +
  // 300 = 600 to У3.
  EXPECT_TRUE(schematic.sections[4].mainDirection);
  EXPECT_FALSE(schematic.sections[1].mainDirection);
  // 20 Pa for the whole network: the far end's pressure falls below its limit.
  EXPECT_TRUE(schematic.nodes[5].pressureLow);
  // rfind from position 0 can only match at the start, so the label must begin with the section's
  // pipe text and a comma.
  EXPECT_EQ(schematic.sections[4].label.rfind(editor.sectionResultText(4, SectionResultColumn::Pipe) + ", ", 0), 0u);
}

}  // namespace
}  // namespace gaspipe::netedit
