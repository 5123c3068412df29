// Networks the browser tests and the command-line cases share, as network
// file objects.
"use strict";

// A tree from "ГРП": У1 tees off to У2–У3 and to У4–У5, the longer way.
const tree = {
  format: "gaspipe-network", version: 1, category: 0, method: "program", density: 0.73, alpha: 0.55,
  local_losses: 10, source: {node: "ГРП", pressure: 3000}, permissible_loss: 1200, project: {name: "Улица Мира"},
  nodes: [{id: "ГРП", demand: 0, x: 0, y: 0}, {id: "У1", demand: 12.5}, {id: "У2", demand: 30},
          {id: "У3", demand: 40}, {id: "У4", demand: 0}, {id: "У5", demand: 55.5}],
  sections: [
    {id: "1", from: "ГРП", to: "У1", length: 150, path_flow: 44.4, material: "steel"},
    {id: "2", from: "У1", to: "У2", length: 150, path_flow: 20},
    {id: "3", from: "У2", to: "У3", length: 300, path_flow: 10, material: "polyethylene"},
    {id: "4", from: "У1", to: "У4", length: 250, path_flow: 34.16},
    {id: "5", from: "У4", to: "У5", length: 280, path_flow: 5, diameter: 100},
  ],
};

// The tree with a section closing a loop: refused by the sizing.
const withLoop = {...tree, sections: [...tree.sections, {id: "6", from: "У3", to: "У5", length: 100}]};

// A side × side grid of given steel pipes fed at a corner, consumers at every node.
function grid(side, {category = 0, pressure = 3000, diameter = 150} = {}) {
  const nodes = [];
  const sections = [];
  const id = (row, column) => `${row}.${column}`;
  for (let row = 0; row < side; ++row) {
    for (let column = 0; column < side; ++column) {
      nodes.push({id: id(row, column), demand: row + column === 0 ? 0 : 2 + ((row * 7 + column * 3) % 5),
                  x: column * 100, y: -row * 100});
      if (column + 1 < side) {
        sections.push({id: `${id(row, column)}-${id(row, column + 1)}`, from: id(row, column), to: id(row, column + 1),
                       length: 100 + (row % 3) * 10, path_flow: 1, diameter});
      }
      if (row + 1 < side) {
        sections.push({id: `${id(row, column)}|${id(row + 1, column)}`, from: id(row, column), to: id(row + 1, column),
                       length: 120, path_flow: 0.5, diameter});
      }
    }
  }
  return {format: "gaspipe-network", version: 1, category, source: {node: id(0, 0), pressure}, nodes, sections};
}

// A tree of `count` sections to be sized: a main street with side streets of five sections each.
function streets(count) {
  const nodes = [{id: "ГРП"}];
  const sections = [];
  let street = 0;
  let previousTee = "ГРП";
  while (sections.length < count) {
    const tee = `Т${street}`;
    nodes.push({id: tee, demand: 1});
    sections.push({id: `м${street}`, from: previousTee, to: tee, length: 80 + (street % 4) * 15, path_flow: 2});
    for (let k = 0; k < 5 && sections.length < count; ++k) {
      const from = k === 0 ? tee : `У${street}.${k - 1}`;
      const to = `У${street}.${k}`;
      nodes.push({id: to, demand: 0.5 + (k % 3)});
      sections.push({id: `${street}.${k}`, from, to, length: 40 + ((street + k) % 6) * 10, path_flow: 1.5,
                     material: k % 2 ? "polyethylene" : "steel"});
    }
    previousTee = tee;
    ++street;
  }
  return {format: "gaspipe-network", version: 1, category: 3, source: {node: "ГРП", pressure: 0.6},
          permissible_loss: 0.3, nodes, sections};
}

module.exports = {tree, withLoop, grid, streets};
