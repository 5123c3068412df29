/*
 * Supplies network files in the editor's JSON format as text for the tests: two fixed networks and
 * a generator for trees of any size. kTree gives a place only to its source node (x 0, y 0) and
 * carries keys such as "note", "project" and "colour" beside the usual fields. kStreet13 and
 * districtTree give no places at all. kStreet13 has 13 nodes and 13 sections, so it holds one
 * loop: У8 is fed both from У2 (section 8) and from У7 (section 13).
 */
#pragma once

#include <string>

// Networks the editor's tests open.
namespace gaspipe::netedit::samples {

// A tree from "ГРП": У1 tees off to У2–У3 and to У4–У5, the longer way.
inline constexpr const char* kTree = R"({"format": "gaspipe-network", "version": 1,
 "category": 0, "method": "program", "density": 0.73, "alpha": 0.55, "local_losses": 10,
 "source": {"node": "ГРП", "pressure": 3000, "note": "ГРП-5"},
 "permissible_loss": 1200, "project": {"name": "Улица Мира"},
 "nodes": [{"id": "ГРП", "demand": 0, "x": 0, "y": 0}, {"id": "У1", "demand": 12.5},
           {"id": "У2", "demand": 30}, {"id": "У3", "demand": 40}, {"id": "У4", "demand": 0},
           {"id": "У5", "demand": 55.5, "colour": "red"}],
 "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 150, "path_flow": 44.4, "material": "steel"},
              {"id": "2", "from": "У1", "to": "У2", "length": 150, "path_flow": 20},
              {"id": "3", "from": "У2", "to": "У3", "length": 300, "path_flow": 10, "material": "polyethylene"},
              {"id": "4", "from": "У1", "to": "У4", "length": 250, "path_flow": 34.16},
              {"id": "5", "from": "У4", "to": "У5", "length": 280, "path_flow": 5, "diameter": 100}]}
)";

// A street of 13 sections from a regulator point, no places given: the
// schematic lays it out itself.
inline constexpr const char* kStreet13 = R"({"format": "gaspipe-network", "version": 1, "category": 0, "method": "program", "density": 0.73, "alpha": 0.55, "local_losses": 10, "source": {"node": "ГРП", "pressure": 3000}, "nodes": [{"id": "ГРП", "demand": 0}, {"id": "У1", "demand": 5}, {"id": "У2", "demand": 12.5}, {"id": "У3", "demand": 0}, {"id": "У4", "demand": 8}, {"id": "У5", "demand": 15}, {"id": "У6", "demand": 3.5}, {"id": "У7", "demand": 20}, {"id": "У8", "demand": 0}, {"id": "У9", "demand": 10}, {"id": "У10", "demand": 6.5}, {"id": "У11", "demand": 4}, {"id": "У12", "demand": 30}], "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 120, "path_flow": 15, "material": "steel", "diameter": 150}, {"id": "2", "from": "У1", "to": "У2", "length": 200, "path_flow": 22.5, "material": "steel", "diameter": 125}, {"id": "3", "from": "У2", "to": "У3", "length": 150, "path_flow": 18, "material": "steel", "diameter": 100}, {"id": "4", "from": "У3", "to": "У4", "length": 180, "path_flow": 12.4, "material": "steel", "diameter": 82}, {"id": "5", "from": "У4", "to": "У5", "length": 250, "path_flow": 20, "material": "steel", "diameter": 69}, {"id": "6", "from": "У1", "to": "У6", "length": 90, "path_flow": 8.5, "material": "steel", "diameter": 50}, {"id": "7", "from": "У6", "to": "У7", "length": 140, "path_flow": 10.2, "material": "steel", "diameter": 50}, {"id": "8", "from": "У2", "to": "У8", "length": 60, "path_flow": 6, "material": "steel", "diameter": 82}, {"id": "9", "from": "У8", "to": "У9", "length": 300, "path_flow": 25, "material": "steel", "diameter": 69}, {"id": "10", "from": "У3", "to": "У10", "length": 45, "path_flow": 4.5, "material": "steel", "diameter": 27.1}, {"id": "11", "from": "У5", "to": "У11", "length": 110, "path_flow": 9.8, "material": "steel", "diameter": 35.9}, {"id": "12", "from": "У9", "to": "У12", "length": 80, "path_flow": 7, "material": "steel", "diameter": 69}, {"id": "13", "from": "У7", "to": "У8", "length": 170, "path_flow": 5, "material": "steel", "diameter": 50}]})";

// A tree of `sections` sections without places, each node fed from the one a
// third of its number: wide and deep, as a district is.
inline std::string districtTree(int sections) {
  // The source N0 has no demand, and every later node is appended with 1.5 and a leading comma, so
  // the list always opens with N0 and needs no first-item check.
  std::string nodes = R"({"id": "N0", "demand": 0})";
  std::string lines;
  // Sections are numbered 1 to `sections`, and section n feeds node Nn; with 0 the network is the
  // source alone with an empty section list.
  for (int n = 1; n <= sections; ++n) {
    nodes += R"(, {"id": "N)" + std::to_string(n) + R"(", "demand": 1.5})";
    // Integer division gives the parent: nodes 1–3 hang off N0, 4–6 off N1 and 7–9 off N2, so each
    // node has up to three children. Every section is 40 long with no path flow, and the comma is
    // left out only before the first.
    lines += (n > 1 ? ", " : "") + (R"({"id": ")" + std::to_string(n) + R"(", "from": "N)" + std::to_string((n - 1) / 3) +
                                     R"(", "to": "N)" + std::to_string(n) + R"(", "length": 40, "path_flow": 0})");
  }
  // The wrapper gives only format, version, category and source, none of the other settings kTree
  // spells out.
  return R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "N0", "pressure": 3000},)"
         R"( "nodes": [)" + nodes + R"(], "sections": [)" + lines + "]}";
}

}  // namespace gaspipe::netedit::samples
