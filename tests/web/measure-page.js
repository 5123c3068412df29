// Measures the page in headless Chromium: the time from loading gaspipe.html
// from disk to the first answer of "Рассчитать", the time of one "Рассчитать"
// and the file's size. With a file name, it also saves a screenshot of the
// window after a calculation. Not a test: run it by hand,
//   GASPIPE_WEB_DIR=build-web NODE_PATH=build-web/test-packages/node_modules node tests/web/measure-page.js [screenshot.png]
"use strict";

const fs = require("fs");
const {pathToFileURL} = require("url");
const {launchBrowser, pageFile} = require("./browser.js");

const loads = 10;
const calculations = 200;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const screenshot = process.argv[2];
  const browser = await launchBrowser();
  const context = await browser.newContext({viewport: {width: 1000, height: 720}});
  const page = await context.newPage();

  // Load to first answer: from the start of navigation until "Рассчитать" on
  // the defaults has filled the design diameter, measured by the page's clock.
  const loadTimes = [];
  for (let i = 0; i < loads; ++i) {
    await page.goto("about:blank");
    await page.goto(pathToFileURL(pageFile).href, {waitUntil: "domcontentloaded"});
    loadTimes.push(await page.evaluate(async () => {
      await window.gaspipe.ready;
      document.getElementById("hydraulicCategoryList").selectedIndex = 0;
      document.getElementById("hydraulicCategoryList").dispatchEvent(new Event("change"));
      document.getElementById("hydraulicMaterialList").selectedIndex = 0;
      document.getElementById("hydraulicMaterialList").dispatchEvent(new Event("change"));
      document.getElementById("calculateButton").click();
      if (document.getElementById("hydraulicDesignDiameterField").value !== "126.6") throw new Error("no answer");
      return performance.now();
    }));
  }

  // One "Рассчитать": the click's whole handling, the program's calculation and
  // the page showing its state again.
  const calculationTimes = await page.evaluate((count) => {
    const button = document.getElementById("calculateButton");
    const times = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      button.click();
      times.push(performance.now() - start);
    }
    return times;
  }, calculations);

  const size = fs.statSync(pageFile).size;
  console.log(`gaspipe.html: ${size} bytes (${(size / 1024 / 1024).toFixed(2)} MiB)`);
  console.log(`load from file:// to the first answer: median ${median(loadTimes).toFixed(0)} ms, ` +
              `slowest ${Math.max(...loadTimes).toFixed(0)} ms over ${loads} loads`);
  console.log(`one "Рассчитать": median ${median(calculationTimes).toFixed(2)} ms, ` +
              `slowest ${Math.max(...calculationTimes).toFixed(2)} ms over ${calculations} clicks`);

  if (screenshot) {
    await page.reload();
    await page.evaluate(() => window.gaspipe.ready);
    await page.selectOption("#hydraulicCategoryList", {index: 1});
    await page.selectOption("#hydraulicMaterialList", {index: 1});
    await page.click("#calculateButton");
    await page.waitForFunction(() => !document.getElementById("hydraulicStandardDiameterField").disabled);
    await page.waitForTimeout(3000);
    await page.mouse.move(0, 0);
    await page.locator("#mainWindow").screenshot({path: screenshot});
    console.log(`screenshot: ${screenshot}`);
  }
  await browser.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
