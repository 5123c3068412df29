// Shared by the page tests: Debian's Chromium driven by playwright-core, the
// page opened from disk, what the user sees read back from it, and the native
// program run for comparison.
"use strict";

const {spawnSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {pathToFileURL} = require("url");
const {chromium} = require("playwright-core");

// ctest names the browser build (GASPIPE_WEB_DIR in the native build's cache).
const webDir = process.env.GASPIPE_WEB_DIR;
if (!webDir) throw new Error("GASPIPE_WEB_DIR is not set: run the page tests through ctest");
const pageFile = path.join(webDir, "gaspipe.html");
const nativeProgram = process.env.GASPIPE_NATIVE;

// As root, and with no network to reach: no sandbox, no background traffic.
const chromiumFlags = [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

async function launchBrowser() {
  if (!fs.existsSync(pageFile)) throw new Error(`${pageFile} is missing: build it with scripts/build-web.sh`);
  // Every launch gets a fresh profile folder of its own.
  return chromium.launch({executablePath: "/usr/bin/chromium", args: chromiumFlags});
}

// A fresh context (empty storage) with the page loaded and started. With
// `date`, the page's clock stands at that day; `screen` gives the context's
// viewport and device in place of a desktop's.
async function openPage(browser, {date, screen} = {}) {
  const context = await browser.newContext({acceptDownloads: true, viewport: {width: 1000, height: 720}, ...screen});
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  if (date) await page.clock.setFixedTime(date);
  await page.goto(pathToFileURL(pageFile).href);
  await page.evaluate(() => window.gaspipe.ready);
  page.errors = errors;
  return page;
}

// The text a field shows: an input's value or a result box's first line.
function shownText(page, id) {
  return page.evaluate((name) => {
    const field = document.getElementById(name);
    return field.tagName === "INPUT" ? field.value : field.firstElementChild.textContent;
  }, id);
}

// "red" or "black": the colour of a result box's first line.
async function shownColour(page, id) {
  const colour = await page.evaluate(
    (name) => getComputedStyle(document.getElementById(name).firstElementChild).color, id);
  return {"rgb(255, 0, 0)": "red", "rgb(0, 0, 0)": "black"}[colour] || colour;
}

// Presses OK on every message box as it comes, and returns them in order.
async function takeMessages(page) {
  const messages = [];
  for (let shown = 0; shown < 50; ++shown) {
    const box = await page.evaluate(() => {
      const dialog = document.getElementById("messageBox");
      if (!dialog.open) return null;
      return {
        caption: document.getElementById("messageBoxCaption").textContent,
        text: document.getElementById("messageBoxText").textContent,
        question: dialog.querySelector(".icon svg") !== null,
      };
    });
    if (!box) return messages;
    const message = {caption: box.caption, text: box.text};
    if (box.question) message.icon = "question";
    messages.push(message);
    await page.click("#messageBox button");
  }
  throw new Error("message boxes keep coming");
}

// What `calc --json` would print for the hydraulic or the velocity page, read
// from the page.
async function shownResults(page, which) {
  const colourAndText = async (id) => [await shownText(page, id), await shownColour(page, id)];
  if (which === "hydraulic") {
    const [velocity, velocityColour] = await colourAndText("hydraulicVelocityField");
    const [reynolds, reynoldsColour] = await colourAndText("hydraulicReynoldsField");
    return {
      design_diameter: await shownText(page, "hydraulicDesignDiameterField"),
      standard_diameter: await shownText(page, "hydraulicStandardDiameterField"),
      specific_loss: await shownText(page, "hydraulicSpecificLossField"),
      velocity, velocity_colour: velocityColour, reynolds, reynolds_colour: reynoldsColour,
      pressure_drop: await shownText(page, "hydraulicPressureDropField"),
      pressure_drop_colour: await shownColour(page, "hydraulicPressureDropField"),
    };
  }
  const [velocity, velocityColour] = await colourAndText("velocityVelocityField");
  const [reynolds, reynoldsColour] = await colourAndText("velocityReynoldsField");
  return {
    velocity, velocity_colour: velocityColour, reynolds, reynolds_colour: reynoldsColour,
    pressure_drop: await shownText(page, "velocityPressureDropField"),
    pressure_drop_colour: await shownColour(page, "velocityPressureDropField"),
    specific_loss: await shownText(page, "velocitySpecificLossField"),
  };
}

// Runs the native program in a fresh folder; returns its output and the files
// it left there.
function runNative(args, {stdin = ""} = {}) {
  if (!nativeProgram) throw new Error("GASPIPE_NATIVE names no native gaspipe");
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gaspipe-native-"));
  try {
    // The page speaks English in the network's messages; so must the native program here.
    const result = spawnSync(nativeProgram, args, {cwd: folder, input: stdin, env: {...process.env, LANG: "C.UTF-8"}});
    const files = Object.fromEntries(fs.readdirSync(folder).map((name) => [name, fs.readFileSync(path.join(folder, name))]));
    return {stdout: result.stdout.toString("utf8"), status: result.status, files};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

function nativeJson(args) {
  const {stdout, status} = runNative([...args, "--json"]);
  if (status !== 0) throw new Error(`gaspipe ${args.join(" ")} exited ${status}`);
  return JSON.parse(stdout);
}

module.exports = {
  launchBrowser, openPage, shownText, shownColour, shownResults, takeMessages, runNative, nativeJson,
  pageFile,
};
