"use strict";

// The schematic beside the tables: the program's node places (y downwards) as
// an SVG drawing, sections labelled with their pipe and flow, red where a
// limit breaks, the main direction thicker. The wheel and the buttons zoom,
// dragging pans, a click selects the section's or the node's table row.

const svgNamespace = "http://www.w3.org/2000/svg";

function buildNetworkSchematic(net, parent) {
  const view = {net, box: null, fit: null, selected: null};
  const panel = createElement("section", "networkSchematic", parent);
  panel.setAttribute("aria-label", "Схема сети");
  const tools = createElement("div", "networkRowTools", panel);
  const tool = (text, action) => {
    const button = createElement("button", "", tools);
    button.type = "button";
    button.textContent = text;
    button.addEventListener("click", action);
  };
  tool("Крупнее", () => zoomSchematic(view, 1 / 1.25));
  tool("Мельче", () => zoomSchematic(view, 1.25));
  tool("Вся схема", () => setViewBox(view, view.fit));
  tool("Схема в SVG", () => downloadBlob("Схема сети.svg", new Blob([schematicSvgText(view)], {type: "image/svg+xml"})));
  tool("Схема в PNG", () => exportSchematicPng(view));
  const svg = document.createElementNS(svgNamespace, "svg");
  svg.id = "networkSvg";
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", "Схема сети");
  panel.appendChild(svg);
  view.svg = svg;
  svg.addEventListener("wheel", (event) => {
    event.preventDefault();
    const rect = svg.getBoundingClientRect();
    zoomSchematic(view, event.deltaY > 0 ? 1.15 : 1 / 1.15,
                  (event.clientX - rect.left) / rect.width, (event.clientY - rect.top) / rect.height);
  }, {passive: false});
  svg.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !view.box) return;
    const start = {x: event.clientX, y: event.clientY, box: [...view.box]};
    // Under the pointer's capture the release is aimed at the drawing itself: the press says what was hit.
    const pressed = event.target;
    let moved = false;
    const move = (drag) => {
      const rect = svg.getBoundingClientRect();
      const scale = Math.max(start.box[2] / rect.width, start.box[3] / rect.height);
      if (Math.abs(drag.clientX - start.x) + Math.abs(drag.clientY - start.y) > 3) moved = true;
      if (!moved) return;
      setViewBox(view, [start.box[0] - (drag.clientX - start.x) * scale, start.box[1] - (drag.clientY - start.y) * scale,
                        start.box[2], start.box[3]]);
    };
    const stop = () => {
      svg.removeEventListener("pointermove", move);
      svg.removeEventListener("pointerup", stop);
      if (!moved) {
        const target = pressed.closest("[data-row]");
        if (target) net.selectFromSchematic(target.dataset.kind === "node" ? 1 : 0, Number(target.dataset.row));
      }
    };
    svg.setPointerCapture(event.pointerId);
    svg.addEventListener("pointermove", move);
    svg.addEventListener("pointerup", stop);
  });
  return view;
}

function setViewBox(view, box) {
  if (!box) return;
  view.box = box;
  view.svg.setAttribute("viewBox", box.map((value) => +value.toFixed(3)).join(" "));
  cancelAnimationFrame(view.labelFrame);
  view.labelFrame = requestAnimationFrame(() => drawSchematicLabels(view));
}

// At most this many labels are drawn: a large network is labelled where it is
// zoomed in on, where the labels can be read.
const schematicLabelLimit = 1500;

// The labels of the sections and nodes in view: each section's pipe and flow
// along it, each node's id beside it.
function drawSchematicLabels(view) {
  if (!view.data || !view.box) return;
  const {nodes, sections} = view.data;
  const [left, top, width, height] = view.box;
  const inView = (x, y) => x >= left && x <= left + width && y >= top && y <= top + height;
  const font = view.font;
  const radius = view.radius;
  const parts = [];
  let count = 0;
  for (const [from, to, row, label, bad] of sections) {
    const [, x1, y1] = nodes[from];
    const [, x2, y2] = nodes[to];
    const mx = (x1 + x2) / 2;
    const my = (y1 + y2) / 2;
    if (!inView(mx, my)) continue;
    if (++count > schematicLabelLimit) break;
    let angle = Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI;
    if (angle > 90) angle -= 180;
    if (angle < -90) angle += 180;
    parts.push(`<text class="label${bad ? " bad" : ""}" data-kind="section" data-row="${row}" transform="translate(${mx} ${my}) rotate(${+angle.toFixed(2)})" y="${-font * 0.35}">${escapeXml(label)}</text>`);
  }
  for (const [id, x, y] of nodes) {
    if (count > schematicLabelLimit) break;
    if (!inView(x, y)) continue;
    ++count;
    parts.push(`<text class="nodeLabel" x="${x + radius * 1.3}" y="${y - radius * 1.3}">${escapeXml(id)}</text>`);
  }
  view.labels.innerHTML = count > schematicLabelLimit ? "" : parts.join("");
}

// at: the point kept in place, as shares of the drawing's width and height.
function zoomSchematic(view, factor, atX = 0.5, atY = 0.5) {
  if (!view.box) return;
  const [x, y, width, height] = view.box;
  setViewBox(view, [x + width * atX * (1 - factor), y + height * atY * (1 - factor), width * factor, height * factor]);
}

function escapeXml(text) {
  return text.replace(/[&<>"]/g, (c) => ({"&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;"})[c]);
}

function drawNetworkSchematic(view, data) {
  const nodes = data.nodes;
  const sections = data.sections;
  if (nodes.length === 0) {
    view.svg.innerHTML = "";
    view.box = view.fit = null;
    view.svg.removeAttribute("viewBox");
    return;
  }
  // bottom and top: the least and the greatest y.
  let left = Infinity, right = -Infinity, bottom = Infinity, top = -Infinity;
  for (const [, x, y] of nodes) {
    left = Math.min(left, x); right = Math.max(right, x);
    bottom = Math.min(bottom, y); top = Math.max(top, y);
  }
  // Sizes follow a typical section, so labels read at any scale of the places.
  const lengths = sections.slice(0, 200).map(([a, b]) => Math.hypot(nodes[a][1] - nodes[b][1], nodes[a][2] - nodes[b][2]))
    .filter((length) => length > 0).sort((a, b) => a - b);
  const step = lengths.length ? lengths[lengths.length >> 1] : Math.max(right - left, top - bottom, 1);
  const radius = step * 0.07;
  const font = step * 0.13;
  // Tooltips while the whole network can be labelled; a large one would pay for them in every redraw.
  const titled = sections.length <= schematicLabelLimit;
  const title = (text) => (titled ? `<title>${escapeXml(text)}</title>` : "");
  const parts = ['<g class="sections">'];
  for (const [from, to, row, label, bad, main] of sections) {
    const [, x1, y1] = nodes[from];
    const [, x2, y2] = nodes[to];
    const kind = `section${main ? " main" : ""}${bad ? " bad" : ""}`;
    parts.push(`<line class="${kind}" data-kind="section" data-row="${row}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">${title(label)}</line>`);
  }
  parts.push('</g><g class="nodes">');
  nodes.forEach(([id, x, y, row, low, source]) => {
    const kind = `node${low ? " bad" : ""}${source ? " source" : ""}`;
    parts.push(`<circle class="${kind}" data-kind="node" data-row="${row}" cx="${x}" cy="${y}" r="${source ? radius * 1.6 : radius}">${title(id)}</circle>`);
  });
  parts.push(`</g><g class="labels" style="font-size:${font}px"></g>`);
  view.svg.innerHTML = parts.join("");
  view.labels = view.svg.lastChild;
  view.data = data;
  view.font = font;
  view.radius = radius;
  const pad = step * 0.6;
  const fit = [left - pad, bottom - pad, right - left + 2 * pad, top - bottom + 2 * pad];
  const sameNetwork = view.fit && view.nodeCount === nodes.length;
  view.fit = fit;
  view.nodeCount = nodes.length;
  if (!sameNetwork || !view.box) setViewBox(view, fit);
  else drawSchematicLabels(view);
  markSchematicSelection(view, view.selected);
}

// selected: [table, row] or null.
function markSchematicSelection(view, selected) {
  view.selected = selected;
  for (const element of view.svg.querySelectorAll(".selected")) element.classList.remove("selected");
  if (!selected) return;
  const kind = selected[0] === 0 ? "section" : "node";
  for (const element of view.svg.querySelectorAll(`[data-kind="${kind}"][data-row="${selected[1]}"]`)) {
    element.classList.add("selected");
  }
}

// The drawing as a file of its own, styled inline.
function schematicSvgText(view) {
  const copy = view.svg.cloneNode(true);
  copy.setAttribute("xmlns", svgNamespace);
  const style = document.createElementNS(svgNamespace, "style");
  style.textContent = schematicStyleText;
  copy.insertBefore(style, copy.firstChild);
  const [, , width, height] = view.box || [0, 0, 800, 600];
  copy.setAttribute("width", "1200");
  copy.setAttribute("height", String(Math.round(1200 * height / width)));
  return new XMLSerializer().serializeToString(copy);
}

const schematicStyleText = `
  line.section { stroke: #202020; stroke-width: 2px; vector-effect: non-scaling-stroke; }
  line.section.main { stroke-width: 4px; }
  line.section.bad, circle.node.bad { stroke: #e01010; fill: #e01010; }
  circle.node { fill: #505050; }
  circle.node.source { fill: #000080; }
  text { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; fill: #202020; text-anchor: middle; }
  text.nodeLabel { text-anchor: start; fill: #000080; }
  text.label.bad { fill: #e01010; }
  .selected { stroke: #ff9900 !important; fill: #ff9900; }
`;

function exportSchematicPng(view) {
  const text = schematicSvgText(view);
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.fillStyle = "white";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0);
    canvas.toBlob((blob) => downloadBlob("Схема сети.png", blob), "image/png");
  };
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(text)}`;
}

function downloadBlob(name, blob) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
