// window.gaspipe.calc(options) in the page's console: the object that
// `gaspipe calc --json` prints for the same options, given by the batch
// file's column names, on a fresh program; the window on the page stays as it
// was.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, openPage, runNative} = require("./browser.js");

const cases = [
  {category: 0, material: 0},
  {category: 0, material: 0, flow: "1144", velocity: true, velocity_pressure: "0.3"},
  {category: 1, material: 1, flow: 2000, length: 120, velocity: 1},
  {category: 3, material: 0, pressure: 0.6, density: "0.8", diameter: "100", velocity_pressure: "0.3"},
  {category: 3, material: 1, pressure: "0"},
  {category: 0, material: 1, flow: 1e9},
  {category: 2, material: 0, loss: "abc", velocity: false, length: null},
  {},
  {category: 9},
  {colour: "red"},
];

// The same options as one row of a batch file.
function batchFile(options) {
  const cell = (value) => {
    if (value === null || value === undefined) return "";
    if (typeof value === "boolean") return value ? "1" : "0";
    const text = String(value);
    return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
  };
  return `${Object.keys(options).join(",")}\n${Object.values(options).map(cell).join(",")}\n`;
}

function nativeRow(options) {
  // No options at all: no columns to name, so a plain `calc`.
  if (Object.keys(options).length === 0) return JSON.parse(runNative(["calc", "--json"]).stdout);
  const {stdout} = runNative(["batch", "-"], {stdin: batchFile(options)});
  const {row, ...result} = JSON.parse(stdout);
  assert.equal(row, 1);
  return result;
}

// Everything the window shows: field texts, result lines, lists, tab, captions.
function shownWindow(page) {
  return page.evaluate(() => {
    const shown = {};
    for (const control of document.querySelectorAll("#mainWindow .control[id]")) {
      shown[control.id] = control.value ?? control.textContent;
      if (control.tagName === "SELECT") shown[control.id] = control.selectedIndex;
    }
    shown.tab = document.querySelector('[role="tab"][aria-selected="true"]').id;
    return shown;
  });
}

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

test("gaspipe.calc answers as calc --json does, and leaves the window alone", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 3});
  await page.fill("#hydraulicFlowField", "777");
  const before = await shownWindow(page);
  for (const options of cases) {
    const answer = await page.evaluate((given) => window.gaspipe.calc(given), options);
    assert.deepEqual(answer, nativeRow(options), JSON.stringify(options));
  }
  assert.deepEqual(await shownWindow(page), before);
  assert.equal(await page.isVisible("#messageBox"), false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
