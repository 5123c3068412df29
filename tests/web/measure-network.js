// Measures the network window in headless Chromium: «Подобрать диаметры» on a
// 1 000-section network from the click to the tables filled (and painted),
// one cell typed on it from the key to the painted frame, opening a
// 10 000-section file to the schematic drawn, and the page file's size.
// With --busy, another process keeps one core busy the whole time, as a
// build or a second program would. The native `gaspipe network --size` of the same 1 000 sections, process
// start included, is timed in the same run as the yardstick. Not a test: run
// it by hand, with GASPIPE_NATIVE naming the native program,
//   GASPIPE_WEB_DIR=build-web NODE_PATH=build-web/test-packages/node_modules node tests/web/measure-network.js [--busy] [screenshot.png]
"use strict";

const {spawn, spawnSync} = require("child_process");
const fs = require("fs");
const {pathToFileURL} = require("url");
const {launchBrowser, pageFile} = require("./browser.js");
const {networkFile} = require("./network-page.js");
const networks = require("./network-samples.js");

const runs = 10;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Opens a network through the window's file input; resolves when the
// schematic holds every section and a frame has been painted after it.
function openTimed(page, text, sections) {
  return page.evaluate(async ([fileText, count]) => {
    const input = document.querySelector("#networkWindow input[type=file]");
    const transfer = new DataTransfer();
    transfer.items.add(new File([fileText], "network.json"));
    const start = performance.now();
    input.files = transfer.files;
    input.dispatchEvent(new Event("change"));
    while (document.querySelectorAll("#networkSvg line.section").length !== count) {
      await new Promise((resolve) => setTimeout(resolve, 0));
    }
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return performance.now() - start;
  }, [text, sections]);
}

async function main() {
  const options = process.argv.slice(2);
  const busy = options.includes("--busy")
    ? spawn(process.execPath, ["-e", "for (;;) {}"], {stdio: "ignore"}) : null;
  const screenshot = options.find((option) => option !== "--busy");
  const browser = await launchBrowser();
  const context = await browser.newContext({viewport: {width: 1366, height: 768}});
  const page = await context.newPage();
  await page.goto(pathToFileURL(pageFile).href);
  await page.evaluate(() => window.gaspipe.ready);
  await page.click("#networkMenuItem");

  const thousand = JSON.stringify(networks.streets(1000));
  await openTimed(page, thousand, 1000);
  const sizing = [];
  for (let i = 0; i < runs; ++i) {
    sizing.push(await page.evaluate(async () => {
      const button = [...document.querySelectorAll("#networkWindow button")].find((b) => b.textContent === "Подобрать диаметры");
      const start = performance.now();
      button.click();
      if (!document.querySelector("#sectionsTable tr[data-row='0'] td[data-column='7']").textContent) {
        throw new Error("the tables were not filled");
      }
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      return performance.now() - start;
    }));
  }
  // A length typed into a cell and Enter, pressed as a user does: the
  // browser's own event timing, from the key to the next frame painted after
  // its handlers (rounded to 8 ms; under 16 ms it is not reported). The
  // schematic follows in a later frame.
  await page.evaluate(() => {
    window.keyTimes = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (entry.name === "keydown") window.keyTimes.push(entry.duration);
    }).observe({type: "event", durationThreshold: 16});
  });
  const editing = [];
  for (let i = 0; i < runs; ++i) {
    await page.click("#sectionsTable tr[data-row='3'] td[data-column='3']");
    await page.keyboard.type(String(50 + i));
    await page.evaluate(() => { window.keyTimes = []; });
    await page.keyboard.press("Enter");
    await page.waitForTimeout(400);
    editing.push(await page.evaluate(() => Math.max(0, ...window.keyTimes)));
  }
  const file = networkFile(networks.streets(1000));
  const native = [];
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    const run = spawnSync(process.env.GASPIPE_NATIVE, ["network", file, "--size", "--json"]);
    if (run.status !== 0) throw new Error(String(run.stderr));
    native.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  if (screenshot) await page.screenshot({path: screenshot});

  const big = JSON.stringify(networks.streets(10000));
  const opening = [];
  for (let i = 0; i < 5; ++i) {
    await page.evaluate(() => [...document.querySelectorAll("#networkWindow button")]
      .find((b) => b.textContent === "Новая сеть").click());
    // The edits above are not saved: «Нет» to the question.
    if (await page.locator("#networkSaveQuestion[open]").count()) await page.click("#networkSaveQuestion button:text('Нет')");
    opening.push(await openTimed(page, big, 10000));
  }
  await browser.close();
  if (busy) busy.kill();

  const size = fs.statSync(pageFile).size;
  console.log(`gaspipe.html: ${size} bytes (${(size / 1048576).toFixed(2)} MiB)`);
  console.log(`sizing 1 000 sections, click to tables filled: median ${median(sizing).toFixed(1)} ms ` +
              `(slowest ${Math.max(...sizing).toFixed(1)} ms) of ${runs}`);
  console.log(`one cell typed on the sized 1 000 sections, Enter to painted (event timing, 0 = under 16 ms): median ${median(editing).toFixed(1)} ms ` +
              `(slowest ${Math.max(...editing).toFixed(1)} ms) of ${runs}`);
  console.log(`native gaspipe network --size of the same file, process included: median ${median(native).toFixed(1)} ms`);
  console.log(`opening 10 000 sections to the schematic drawn: median ${median(opening).toFixed(0)} ms ` +
              `(slowest ${Math.max(...opening).toFixed(0)} ms) of ${opening.length}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
