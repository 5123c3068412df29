// The windows around the calculation in the browser: the help and licence
// windows from the menu, the settings window and its splash switch kept in the
// page's storage, and the splash itself.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, openPage, takeMessages, shownResults, nativeJson} = require("./browser.js");

const storageKey = "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\trolvane4_61.exe";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

function windowPlace(page, id) {
  return page.evaluate((name) => {
    const frame = document.getElementById(name);
    const text = frame.querySelector("textarea");
    return {
      left: frame.offsetLeft, top: frame.offsetTop, width: frame.offsetWidth, height: frame.offsetHeight,
      scrolled: text ? text.scrollTop : 0, visible: getComputedStyle(frame).visibility === "visible",
      layer: Number(frame.style.zIndex),
    };
  }, id);
}

async function dragBy(page, selector, dx, dy, where = "centre") {
  const box = await page.locator(selector).boundingBox();
  const x = where === "corner" ? box.x + box.width - 3 : box.x + box.width / 2;
  const y = where === "corner" ? box.y + box.height - 3 : box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, {steps: 5});
  await page.mouse.up();
}

test("the help window is not modal and comes back as it was left", async () => {
  const page = await openPage(browser);
  await page.getByRole("menuitem", {name: "О программе"}).click();
  let help = await windowPlace(page, "helpWindow");
  assert.deepEqual([help.left, help.top, help.width, help.height, help.visible], [35, 105, 643, 496, true]);
  assert.equal(await page.textContent("#helpWindow .caption"), "Помощь");
  assert.match(await page.inputValue("#helpWindow textarea"), /^ {5}Программа предназначена для расчета диаметра/);
  assert.equal(await page.evaluate(() => document.activeElement.closest(".window").id), "helpWindow");

  await dragBy(page, "#helpWindow .titleBar .caption", 120, 40);
  await dragBy(page, "#helpWindow", -200, -150, "corner");
  await page.locator("#helpWindow textarea").hover();
  await page.mouse.wheel(0, 300);
  await page.waitForFunction(() => document.querySelector("#helpWindow textarea").scrollTop > 0);
  help = await windowPlace(page, "helpWindow");
  assert.deepEqual([help.left, help.top], [155, 145]);
  assert.ok(help.width < 643 && help.height < 496, `resized to ${help.width} x ${help.height}`);

  // The main window goes on working meanwhile.
  await page.click("#calculateButton");
  assert.ok((await takeMessages(page)).length > 0);

  await page.click("#helpWindow button.close");
  assert.equal((await windowPlace(page, "helpWindow")).visible, false);
  await page.getByRole("menuitem", {name: "О программе"}).click();
  assert.deepEqual(await windowPlace(page, "helpWindow"), {...help, layer: (await windowPlace(page, "helpWindow")).layer});
  assert.equal(await page.locator(".infoWindow#helpWindow").count(), 1);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the licence window opens beside the help window and each comes to the front when chosen", async () => {
  const page = await openPage(browser);
  // Each window opens over the main window's menu: the user moves it aside.
  await page.getByRole("menuitem", {name: "О программе"}).click();
  await dragBy(page, "#helpWindow .titleBar .caption", 300, 200);
  await page.getByRole("menuitem", {name: "Лицензионное соглашение"}).click();
  const licence = await windowPlace(page, "licenceWindow");
  assert.deepEqual([licence.left, licence.top, licence.width, licence.height], [35, 105, 502, 382]);
  assert.equal(await page.textContent("#licenceWindow .caption"), "Лицензионное соглашение");
  assert.ok((await page.inputValue("#licenceWindow textarea")).length > 100);
  assert.ok(licence.layer > (await windowPlace(page, "helpWindow")).layer);
  await dragBy(page, "#licenceWindow .titleBar .caption", 400, 0);
  await page.getByRole("menuitem", {name: "О программе"}).click();
  assert.ok((await windowPlace(page, "helpWindow")).layer > (await windowPlace(page, "licenceWindow")).layer);
  // The texts can be read and selected, not changed.
  await page.locator("#helpWindow textarea").click();
  await page.keyboard.type("xyz");
  assert.match(await page.inputValue("#helpWindow textarea"), /^ {5}Программа/);
  await page.context().close();
});

test("the splash switch is kept in the page's storage and decides the splash at the next start", async () => {
  const page = await openPage(browser);
  const stored = () => page.evaluate((key) => localStorage.getItem(key), storageKey);
  const opacity = () => page.evaluate(() => getComputedStyle(document.getElementById("mainWindow")).opacity);
  const openSettings = async () => {
    await page.getByRole("menuitem", {name: "Настройки"}).click();
    const settings = await windowPlace(page, "settingsWindow");
    assert.deepEqual([settings.left, settings.top, settings.width, settings.height], [35, 105, 242, 172]);
  };

  // A first start finds nothing stored: the box is ticked, "1" is stored and
  // no splash plays.
  assert.equal(await stored(), "1");
  assert.equal(await opacity(), "1");
  await openSettings();
  const box = page.getByRole("checkbox", {name: "Отключить загрузочную заставку"});
  assert.equal(await box.isChecked(), true);
  await box.click();
  assert.equal(await box.isChecked(), false);
  assert.equal(await stored(), "0");
  assert.equal(await page.isVisible("#splashWindow"), false);

  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  // The splash types its title while the main window stays transparent.
  assert.equal(await page.isVisible("#splashWindow"), true);
  assert.equal(await opacity(), "0");
  await page.waitForFunction(() => document.getElementById("splashWindow").hidden, null, {timeout: 30000});
  assert.equal(await opacity(), "1");
  assert.equal(await stored(), "0");
  await openSettings();
  assert.equal(await box.isChecked(), false);
  await box.click();
  assert.equal(await stored(), "1");

  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  assert.equal(await page.isVisible("#splashWindow"), false);
  assert.equal(await opacity(), "1");
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the switches of the calculation are kept beside the splash switch and rule the next calculation", async () => {
  const page = await openPage(browser);
  const stored = (name) => page.evaluate(
    (key) => localStorage.getItem(key),
    `gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\${name}`);
  // A first start stores both switches off.
  assert.equal(await stored("gaspipe_friction_method"), "0");
  assert.equal(await stored("gaspipe_report_trail"), "0");
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.click("#calculateButton");
  assert.equal(await page.textContent("#hydraulicPressureDropField > div"), "503.819031");
  assert.equal(await page.getAttribute("#hydraulicPressureDropField", "aria-description"), null);

  await page.getByRole("menuitem", {name: "Настройки"}).click();
  const method = page.getByRole("checkbox", {name: "Учитывать режим течения и шероховатость труб (СП 42-101-2003)"});
  const trail = page.getByRole("checkbox", {name: "Добавлять ход расчета в отчет"});
  assert.equal(await method.isChecked(), false);
  // The long caption wraps inside its place.
  const place = await page.locator("#codeMethodBox").evaluate((box) => {
    const label = box.closest("label");
    return {height: label.offsetHeight, text: label.lastChild.offsetHeight, width: label.scrollWidth - label.offsetWidth};
  });
  assert.ok(place.text > 13 && place.text <= place.height && place.width <= 0, JSON.stringify(place));
  await method.click();
  await trail.click();
  assert.equal(await stored("gaspipe_friction_method"), "1");
  assert.equal(await stored("gaspipe_report_trail"), "1");
  await page.click("#settingsWindow button.close");

  await page.click("#calculateButton");
  assert.equal(await page.textContent("#hydraulicPressureDropField > div"), "627.993444");
  assert.match(await page.getAttribute("#hydraulicPressureDropField", "aria-description"), /СП 42-101-2003/);

  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  assert.equal(await method.isChecked(), true);
  assert.equal(await trail.isChecked(), true);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("a storage that refuses the switch shows the registry message and starts all the same", async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("refused", "QuotaExceededError");
    };
  });
  const page = await context.newPage();
  await page.goto(require("url").pathToFileURL(require("./browser.js").pageFile).href);
  await page.evaluate(() => window.gaspipe.ready);
  assert.deepEqual(await takeMessages(page), [{caption: "String-Debug", text: "Не удалось произвести запись в реестр"}]);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("mainWindow")).opacity), "1");
  await context.close();
});

test("closing the main window offers to open it again with the inputs kept", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 1});
  await page.selectOption("#hydraulicMaterialList", {index: 1});
  await page.fill("#hydraulicFlowField", "2000");
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  await page.click("#mainWindow button.close");
  for (const id of ["mainWindow", "settingsWindow"]) assert.equal((await windowPlace(page, id)).visible, false, id);
  assert.equal(await page.textContent("#reopenOffer span"), "Окно программы закрыто.");
  const reopen = page.getByRole("button", {name: "Открыть снова"});
  assert.equal(await reopen.evaluate((button) => button === document.activeElement), true);

  await page.keyboard.press("Enter");
  assert.equal(await page.isVisible("#reopenOffer"), false);
  assert.equal((await windowPlace(page, "mainWindow")).visible, true);
  assert.equal(await page.inputValue("#hydraulicFlowField"), "2000");
  await page.click("#calculateButton");
  const expected = nativeJson(["calc", "--category", "1", "--material", "1", "--flow", "2000"]);
  assert.deepEqual(await shownResults(page, "hydraulic"), expected.hydraulic);
  assert.deepEqual(await takeMessages(page), expected.messages);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the code method is named under the tabs and switching it recalculates the results in view", async () => {
  const page = await openPage(browser);
  const mark = page.locator("#methodMark");
  const drop = () => page.textContent("#hydraulicPressureDropField > div");
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  const method = page.locator("#codeMethodBox");
  // Nothing calculated yet: the switch calculates nothing and raises no box.
  await method.click();
  assert.equal(await mark.isVisible(), true);
  assert.equal(await mark.textContent(), "Метод расчета: по СП 42-101-2003");
  assert.equal(await page.locator("#hydraulicPressureDropField > div").count(), 1);
  assert.deepEqual(await takeMessages(page), []);
  await method.click();
  assert.equal(await mark.isVisible(), false);

  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.click("#calculateButton");
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  for (const [codeMethod, shown] of [[true, "627.993444"], [false, "503.819031"]]) {
    await method.click();
    assert.equal(await mark.isVisible(), codeMethod);
    assert.equal(await drop(), shown);
  }
  // The velocity page, never calculated, is left alone.
  await page.keyboard.press("Escape");
  await page.click("#tab1");
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  const velocityLines = await page.locator("#velocityPressureDropField > div").count();
  await method.click();
  assert.equal(await page.locator("#velocityPressureDropField > div").count(), velocityLines);
  assert.deepEqual(await takeMessages(page), []);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("a field's hint comes half a second after the mouse rests on it and goes five seconds later", async () => {
  const page = await openPage(browser);
  await page.clock.install();
  await page.clock.pauseAt(new Date(Date.now() + 60 * 60 * 1000));
  const field = await page.locator("#hydraulicDensityField").boundingBox();
  await page.mouse.move(field.x + 5, field.y + 5);
  const shownHint = () => page.evaluate(() => {
    const tooltip = document.querySelector(".tooltip");
    return tooltip && !tooltip.hidden ? tooltip.textContent : null;
  });
  // Milliseconds the clock moves on, and the hint in view afterwards.
  const steps = [[499, null], [1, "Плотность газа"], [4999, "Плотность газа"], [1, null]];
  for (const [milliseconds, hint] of steps) {
    await page.clock.runFor(milliseconds);
    assert.equal(await shownHint(), hint, `after ${milliseconds} ms more`);
  }
  assert.deepEqual(page.errors, []);
});
