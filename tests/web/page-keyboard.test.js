// The page by keyboard and by name: the Tab order, Ctrl+Tab, buttons pressed
// with Space and Enter, and every control named by its caption.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, openPage, shownText, shownResults, takeMessages, nativeJson} = require("./browser.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

async function tabChain(page, count, key = "Tab") {
  const visited = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press(key);
    visited.push(await page.evaluate(() => document.activeElement.id));
  }
  return visited;
}

const hydraulicResults = [
  "hydraulicDesignDiameterField", "hydraulicVelocityField",
  "hydraulicStandardDiameterField", "hydraulicReynoldsField",
  "hydraulicSpecificLossField", "hydraulicPressureDropField",
];
const shellEnd = ["calculateButton", "siteButton"];

test("Tab goes through the page in view in reading order, then the buttons, then the tab bar", async () => {
  const page = await openPage(browser);
  await page.focus("#hydraulicCategoryList");
  // The average-pressure field is disabled in a low-pressure network.
  const lowPressure = ["hydraulicLossField", "hydraulicFlowField", "hydraulicMaterialList", "hydraulicLengthField",
                       "hydraulicDensityField", ...hydraulicResults, ...shellEnd, "tab0", "hydraulicCategoryList"];
  assert.deepEqual(await tabChain(page, lowPressure.length), lowPressure);

  await page.selectOption("#hydraulicCategoryList", {index: 3});
  await page.focus("#hydraulicCategoryList");
  const mediumPressure = ["hydraulicLossField", "hydraulicPressureField", "hydraulicFlowField",
                          "hydraulicMaterialList", "hydraulicLengthField", "hydraulicDensityField"];
  assert.deepEqual(await tabChain(page, mediumPressure.length), mediumPressure);
  assert.deepEqual(await tabChain(page, 3, "Shift+Tab"),
                   ["hydraulicLengthField", "hydraulicMaterialList", "hydraulicFlowField"]);

  await page.keyboard.press("Control+Tab");
  await page.focus("#tab1");
  const velocityPage = ["velocityPressureField", "velocityDiameterField", "velocityFlowField", "velocityHelpBox",
                        "velocityVelocityField", "velocityReynoldsField", "velocitySpecificLossField",
                        "velocityPressureDropField", "velocityPrintButton", ...shellEnd, "tab1"];
  assert.deepEqual(await tabChain(page, velocityPage.length), velocityPage);
  await page.context().close();
});

test("Ctrl+Tab and the arrow keys switch tabs; Space and Enter press the focused button", async () => {
  const page = await openPage(browser);
  const selectedTab = () => page.evaluate(() => document.querySelector('[role="tab"][aria-selected="true"]').id);
  const pageInView = () => page.evaluate(() => document.querySelector(".page:not([inert])").id);
  await page.focus("#hydraulicLossField");
  await page.keyboard.press("Control+Tab");
  assert.deepEqual([await selectedTab(), await pageInView()], ["tab1", "velocityPage"]);
  await page.keyboard.press("Control+Shift+Tab");
  assert.deepEqual([await selectedTab(), await pageInView()], ["tab0", "hydraulicPage"]);
  await page.focus("#tab0");
  await page.keyboard.press("ArrowRight");
  assert.deepEqual([await selectedTab(), await pageInView()], ["tab1", "velocityPage"]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "tab1");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await selectedTab(), "tab0");

  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.focus("#calculateButton");
  await page.keyboard.press("Space");
  assert.equal(await shownText(page, "hydraulicDesignDiameterField"), "126.6");
  await page.keyboard.press("Enter");
  // Every calculation pushes one more pressure drop on top of the "0".
  assert.equal(await page.locator("#hydraulicPressureDropField > div").count(), 3);

  // A message box answers Enter and Escape with OK.
  await page.focus("#tab1");
  await page.keyboard.press("ArrowRight");
  await page.fill("#velocityDiameterField", "0");
  await page.focus("#calculateButton");
  await page.keyboard.press("Enter");
  assert.equal(await page.isVisible("#messageBox"), true);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Enter");
  const rest = await takeMessages(page);
  assert.ok(rest.every((message) => message.caption.startsWith("ОШИБКА!")));
  await page.context().close();
});

// The element's role for assistive technology, as the page builds it.
const roles = {INPUT: "textbox", SELECT: "combobox", TEXTAREA: "textbox", DIV: "textbox", BUTTON: "button"};

async function namedElementIds(page, role, name) {
  return page.getByRole(role, {name, exact: true, includeHidden: true}).evaluateAll((found) => found.map((e) => e.id));
}

test("every control is named by its caption", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 3});
  const captioned = await page.evaluate(() => [...document.querySelectorAll("[aria-labelledby]")]
    .filter((control) => control.closest("#mainWindow") && !control.matches(".page"))
    .map((control) => ({id: control.id, tag: control.tagName,
                        caption: document.getElementById(control.getAttribute("aria-labelledby")).textContent})));
  assert.equal(captioned.length, 20);
  for (const {id, tag, caption} of captioned) {
    assert.ok((await namedElementIds(page, roles[tag], caption)).includes(id), `${id} is named "${caption}"`);
  }
  // The captions themselves, where a category has changed them.
  const byId = Object.fromEntries(captioned.map(({id, caption}) => [id, caption]));
  assert.equal(byId.hydraulicLossField, "Допустимые потери давления в сети (МПа)");
  assert.equal(byId.hydraulicSpecificLossField, "Удельные потери (МПа/м)");
  assert.equal(byId.velocityDiameterField, "Диаметр газопровода (мм)");

  for (const caption of ["Рассчитать", "Ворнекс", "Вывод на печать"]) {
    assert.equal((await namedElementIds(page, "button", caption)).length, 1, caption);
  }
  for (const caption of ["Гидравлический расчет", "Расчет скорости газа"]) {
    assert.equal((await namedElementIds(page, "tab", caption)).length, 1, caption);
  }
  for (const caption of ["О программе", "Лицензионное соглашение", "Настройки"]) {
    assert.equal((await namedElementIds(page, "menuitem", caption)).length, 1, caption);
  }
  assert.equal((await namedElementIds(page, "checkbox", "Отключить загрузочную заставку")).length, 1);
  assert.equal((await namedElementIds(page, "group", "Исходные данные")).length, 2);
  assert.equal((await namedElementIds(page, "group", "Результат расчета")).length, 2);
  await page.context().close();
});

const childWindows = [
  {menu: "О программе", id: "helpWindow"},
  {menu: "Лицензионное соглашение", id: "licenceWindow"},
  {menu: "Настройки", id: "settingsWindow"},
];

for (const {menu, id} of childWindows) {
  test(`Escape closes the window of "${menu}"; Tab goes round it, its close button included`, async () => {
    const page = await openPage(browser);
    const visible = () => page.evaluate((name) => getComputedStyle(document.getElementById(name)).visibility, id);
    const focusedIn = () => page.evaluate(() => document.activeElement.closest(".window")?.id);
    await page.getByRole("menuitem", {name: menu}).click();
    assert.equal(await focusedIn(), id);
    await page.keyboard.press("Escape");
    assert.equal(await visible(), "hidden");
    assert.equal(await focusedIn(), "mainWindow");

    await page.getByRole("menuitem", {name: menu}).click();
    const close = page.locator(`#${id}`).getByRole("button", {name: "Закрыть", exact: true});
    assert.equal(await close.getAttribute("title"), "Закрыть");
    const visited = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => [document.activeElement.closest(".window")?.id,
                                              document.activeElement.matches("button.close")]));
    }
    assert.ok(visited.every(([window]) => window === id), JSON.stringify(visited));
    assert.ok(visited.some(([, onClose]) => onClose), JSON.stringify(visited));
    // The close button answers the keyboard as a button does.
    while (!await close.evaluate((button) => button === document.activeElement)) await page.keyboard.press("Tab");
    await page.keyboard.press("Space");
    assert.equal(await visible(), "hidden");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test("Enter in a field presses \"Рассчитать\" on the field's own page", async () => {
  const page = await openPage(browser);
  const expected = nativeJson(["calc", "--category", "0", "--material", "0", "--velocity"]);
  // The boxes the press raises stay up for the user to answer.
  await page.focus("#hydraulicFlowField");
  await page.keyboard.press("Enter");
  assert.deepEqual(await takeMessages(page), nativeJson(["calc"]).messages);
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.focus("#hydraulicLengthField");
  await page.keyboard.press("Enter");
  assert.deepEqual(await shownResults(page, "hydraulic"), expected.hydraulic);
  const hydraulicLines = await page.locator("#hydraulicPressureDropField > div").count();

  await page.click("#tab1");
  await page.focus("#velocityDiameterField");
  await page.keyboard.press("Enter");
  assert.deepEqual(await shownResults(page, "velocity"), expected.velocity);
  assert.equal(await page.locator("#hydraulicPressureDropField > div").count(), hydraulicLines);
  // A field that cannot be typed into calculates all the same.
  const velocityLines = () => page.locator("#velocityPressureDropField > div").count();
  const before = await velocityLines();
  await page.focus("#velocityFlowField");
  await page.keyboard.press("Enter");
  assert.equal(await velocityLines(), before + 1);
  assert.deepEqual(await takeMessages(page), []);
  await page.context().close();
});

// The value assistive technology gives the text box named `name`.
async function readValue(page, name) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send("Accessibility.getFullAXTree");
  const box = nodes.find((node) => node.role.value === "textbox" && node.name?.value === name);
  return box.value.value;
}

test("results are read out after a calculation, and a field's earlier values are not", async () => {
  const page = await openPage(browser);
  const announced = () => page.textContent("#resultsAnnouncer");
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  for (const flow of ["1144", "2000"]) {
    await page.fill("#hydraulicFlowField", flow);
    await page.click("#calculateButton");
    const {hydraulic} = nativeJson(["calc", "--category", "0", "--material", "0", "--flow", flow]);
    const text = await announced();
    assert.match(text, /^Результат расчета\. Расчетный диаметр \(мм\): /);
    for (const name of ["design_diameter", "standard_diameter", "specific_loss", "pressure_drop"]) {
      assert.ok(text.includes(`: ${hydraulic[name]}`), `${name} ${hydraulic[name]} in "${text}"`);
    }
    for (const name of ["velocity", "reynolds"]) {
      const red = hydraulic[`${name}_colour`] === "red" ? " (выделено красным)" : "";
      assert.ok(text.includes(`: ${hydraulic[name]}${red}`), `${name} ${hydraulic[name]}${red} in "${text}"`);
    }
    assert.equal(await readValue(page, "Падение давления на расч. длине газ-да (Па)"), hydraulic.pressure_drop);
  }
  // A calculation that fails is told by its message box; nothing is read out.
  await page.click("#tab1");
  await page.fill("#velocityDiameterField", "0");
  await page.click("#calculateButton");
  assert.ok((await takeMessages(page)).length > 0);
  assert.equal(await announced(), "");
  await page.context().close();
});
