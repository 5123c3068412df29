// Shared by the network window's page tests: the window opened from the menu,
// blocks pasted into a table, and the tables and status lines read back.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {openPage} = require("./browser.js");

// The window must be usable on a 1366 × 768 screen.
async function openNetworkPage(browser, options = {}) {
  const page = await openPage(browser, options);
  await page.setViewportSize({width: 1366, height: 768});
  await page.click("#networkMenuItem");
  await page.waitForSelector("#networkWindow:not(.hidden)");
  return page;
}

// Makes a table cell the active one, by a click.
async function clickCell(page, table, row, column) {
  await page.click(`#${table} tr[data-row="${row}"] td[data-column="${column}"]`);
}

// What a spreadsheet puts on the clipboard, pasted at the focused cell.
async function pasteText(page, text) {
  await page.evaluate((block) => {
    const data = new DataTransfer();
    data.setData("text/plain", block);
    document.activeElement.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true, cancelable: true}));
  }, text);
}

// The texts of the rows drawn, column by column.
function tableTexts(page, table) {
  return page.evaluate((id) => [...document.querySelectorAll(`#${id} tbody tr[data-row]`)]
    .map((row) => [...row.children].map((cell) => cell.textContent)), table);
}

function statusText(page) {
  return page.evaluate(() => ({
    status: document.getElementById("networkStatusLine").textContent,
    summary: document.getElementById("networkSummary").textContent,
  }));
}

// A network opened through the window's file input, as the file picker hands
// it over; resolves when the schematic has drawn its sections.
async function openNetwork(page, network) {
  await page.evaluate((text) => {
    const input = document.querySelector("#networkWindow input[type=file]");
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], "network.json", {type: "application/json"}));
    input.files = transfer.files;
    input.dispatchEvent(new Event("change"));
  }, JSON.stringify(network));
  await page.waitForFunction((count) => document.querySelectorAll("#networkSvg line.section").length === count,
                             network.sections.length);
}

// A network object written to a file of its own, for the native program.
function networkFile(network) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gaspipe-network-"));
  const file = path.join(folder, "network.json");
  fs.writeFileSync(file, JSON.stringify(network));
  return file;
}

module.exports = {openNetworkPage, openNetwork, clickCell, pasteText, tableTexts, statusText, networkFile};
