// The network window on the screens engineers use: every column of both
// tables in view at 1366 × 768 once sized, and on a phone or a browser zoomed
// to 200 % the window within the width, its buttons reachable, the tables
// scrolling inside their boxes and the schematic below them.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, openPage} = require("./browser.js");
const {openNetwork} = require("./network-page.js");
const networks = require("./network-samples.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// The window opened on the screen, a street network of 13 side streets opened and sized.
async function sizedStreets(screen) {
  const page = await openPage(browser, {screen});
  await page.click("#networkMenuItem");
  await page.waitForSelector("#networkWindow:not(.hidden)");
  await openNetwork(page, networks.streets(13));
  await page.getByRole("button", {name: "Подобрать диаметры"}).click();
  await page.waitForFunction(() => document.getElementById("networkSummary").textContent !== "");
  return page;
}

// Where the window's parts are drawn, in the page's pixels.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const {left, right, top, bottom} = element.getBoundingClientRect();
      return {left, right, top, bottom};
    };
    const scrollers = [...document.querySelectorAll("#networkWindow .networkTableScroll")];
    return {
      width: innerWidth,
      sideways: document.scrollingElement.scrollWidth > innerWidth,
      window: box(document.getElementById("networkWindow")),
      tables: scrollers.map((scroller) => ({...box(scroller), hidden: scroller.scrollWidth - scroller.clientWidth})),
      schematic: box(document.getElementById("networkSvg")),
      buttons: [...document.querySelectorAll("#networkWindow .networkToolbar button")].map(box),
    };
  });
}

test("every column of both tables is in view at 1366 × 768 once sized", async () => {
  const page = await sizedStreets({viewport: {width: 1366, height: 768}});
  const drawn = await layout(page);
  assert.deepEqual(drawn.tables.map((table) => table.hidden), [0, 0]);
  assert.equal(drawn.sideways, false);
  // The result columns are among those shown, with their units.
  const headers = await page.locator("#networkWindow th").allTextContents();
  // (a header's unit is on its second line, hence «ПотериМПа» as one text)
  for (const header of ["Re", "λ", "ПотериМПа"]) {
    assert.ok(headers.includes(header), `${header} in ${JSON.stringify(headers)}`);
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

const narrowScreens = [
  {name: "a phone 390 px wide", screen: {viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true, deviceScaleFactor: 3}},
  {name: "1366 × 768 at 200 %", screen: {viewport: {width: 683, height: 384}, deviceScaleFactor: 2}},
];

for (const {name, screen} of narrowScreens) {
  test(`the network window fits ${name}`, async () => {
    const page = await sizedStreets(screen);
    const drawn = await layout(page);
    assert.equal(drawn.width, screen.viewport.width);
    assert.equal(drawn.sideways, false);
    assert.ok(drawn.window.left >= 0 && drawn.window.right <= drawn.width, JSON.stringify(drawn.window));
    for (const button of drawn.buttons) assert.ok(button.right <= drawn.width, JSON.stringify(button));
    // The sections table is wider than the screen and scrolls inside its box.
    assert.ok(drawn.tables[0].hidden > 0);
    for (const table of drawn.tables) assert.ok(table.right <= drawn.window.right, JSON.stringify(table));
    assert.ok(drawn.schematic.top >= drawn.tables[1].bottom, JSON.stringify(drawn));
    assert.ok(drawn.schematic.right <= drawn.width && drawn.schematic.bottom > drawn.schematic.top + 100,
              JSON.stringify(drawn.schematic));

    // «Проверить сеть» is reached by scrolling down, and answers.
    await page.getByRole("button", {name: "Проверить сеть"}).click();
    await page.waitForFunction(() => document.getElementById("networkStatusLine").textContent !== "");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test("a wide screen again gives the window back its desktop layout", async () => {
  const page = await sizedStreets({viewport: {width: 390, height: 844}});
  await page.setViewportSize({width: 1366, height: 768});
  await page.waitForFunction(() => !document.getElementById("desktop").classList.contains("narrow"));
  const drawn = await layout(page);
  // The schematic beside the tables again, the window no longer stretched down the page.
  assert.ok(drawn.schematic.left >= drawn.tables[0].right, JSON.stringify(drawn));
  assert.ok(drawn.window.bottom <= 768, JSON.stringify(drawn.window));
  await page.context().close();
});
