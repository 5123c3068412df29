// The page on screens narrower than the desktop: a phone and a browser zoomed
// to 200 %. The windows fit the width, their text stays readable without
// zooming, and "Рассчитать" is in view without scrolling. A desktop keeps the
// windows where they are.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {pathToFileURL} = require("url");
const {launchBrowser, openPage, takeMessages, pageFile} = require("./browser.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const phone = {viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true, deviceScaleFactor: 3};

// A zoomed browser is a desktop whose page is that many times narrower.
const screens = [
  {name: "a phone 390 px wide", screen: phone},
  {name: "1280 × 800 at 200 %", screen: {viewport: {width: 640, height: 400}, deviceScaleFactor: 2}},
  {name: "1024 × 768 at 200 %", screen: {viewport: {width: 512, height: 384}, deviceScaleFactor: 2}},
  {name: "a desktop", screen: {viewport: {width: 1000, height: 720}}, place: [20, 105]},
];

// The smallest text the page shows, in CSS pixels as drawn: the program's 8 pt
// shrunk by no more than 15 %.
const readableText = 9;

// Where an element is drawn, and the size its text is drawn at.
function drawn(page, selector) {
  return page.locator(selector).evaluate((element) => {
    const box = element.getBoundingClientRect();
    const scale = box.width / element.offsetWidth;
    const text = parseFloat(getComputedStyle(element).fontSize) * scale;
    return {left: box.left, right: box.right, top: box.top, bottom: box.bottom, text};
  });
}

for (const {name, screen, place} of screens) {
  test(`the windows fit ${name}`, async () => {
    const page = await openPage(browser, {screen});
    const {width, height} = screen.viewport;
    // The viewport is the device's width, not a shrunken desktop page.
    assert.deepEqual(await page.evaluate(() => [innerWidth, visualViewport.scale]), [width, 1]);
    const scrolledSideways = () => page.evaluate(() => document.scrollingElement.scrollWidth > innerWidth);
    assert.equal(await scrolledSideways(), false);

    const main = await drawn(page, "#mainWindow");
    assert.ok(main.left >= 0 && main.right <= width, JSON.stringify(main));
    if (place) assert.deepEqual([main.left, main.top], place);
    const label = await drawn(page, "#hydraulicFlowLabel");
    assert.ok(label.text >= readableText, `text drawn at ${label.text} px`);
    const calculate = await drawn(page, "#calculateButton");
    assert.ok(calculate.right <= width && calculate.bottom <= height, JSON.stringify(calculate));
    await page.locator("#calculateButton").click();
    assert.ok((await takeMessages(page)).length > 0);

    // The help window, wider than a phone, wraps its text within the width
    // and opens at its start.
    await page.getByRole("menuitem", {name: "О программе"}).click();
    const help = await drawn(page, "#helpWindow textarea");
    assert.ok(help.left >= 0 && help.right <= width && help.text >= readableText, JSON.stringify(help));
    assert.equal(await page.locator("#helpWindow textarea").evaluate((text) => text.scrollTop), 0);
    assert.equal(await scrolledSideways(), false);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test("a window moved aside for a narrow screen goes back to its place when there is room again", async () => {
  const page = await openPage(browser, {screen: {viewport: {width: 390, height: 844}}});
  const place = async () => {
    const {left, top} = await drawn(page, "#mainWindow");
    return [left, top];
  };
  assert.deepEqual(await place(), [2, 2]);
  await page.setViewportSize({width: 1000, height: 720});
  await page.waitForFunction(() => document.getElementById("mainWindow").getBoundingClientRect().left === 20);
  assert.deepEqual(await place(), [20, 105]);
  assert.equal(await page.evaluate(() => document.getElementById("mainWindow").style.transform), "");
  await page.context().close();
});

test("the splash plays within a phone's width", async () => {
  const context = await browser.newContext(phone);
  // The splash switch left on by an earlier visit.
  await context.addInitScript(() => localStorage.setItem(
    "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\trolvane4_61.exe", "0"));
  const page = await context.newPage();
  await page.goto(pathToFileURL(pageFile).href);
  await page.evaluate(() => window.gaspipe.ready);
  const splash = await page.evaluate(() => {
    const box = document.getElementById("splashWindow").getBoundingClientRect();
    return {left: box.left, right: box.right, sideways: document.scrollingElement.scrollWidth > innerWidth};
  });
  assert.ok(splash.left >= 0 && splash.right > 0 && splash.right <= phone.viewport.width, JSON.stringify(splash));
  assert.equal(splash.sideways, false);
  await context.close();
});
