// The hydraulic and velocity pages in the browser: choices, typing, "Рассчитать"
// and its message boxes, checked against the native program's `calc --json`
// for the same steps.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, openPage, shownText, shownResults, takeMessages, nativeJson} = require("./browser.js");

const hydraulicFields = {
  loss: "hydraulicLossField",
  pressure: "hydraulicPressureField",
  flow: "hydraulicFlowField",
  density: "hydraulicDensityField",
  length: "hydraulicLengthField",
};

// Each case is what a user does, in the order `calc` does it.
const cases = [
  {name: "low pressure and steel as they start", category: 0, material: 0},
  {name: "distribution pipes in polyethylene", category: 1, material: 1, fields: {flow: "2000", length: "120"},
   velocity: {}},
  {name: "medium and high pressure in steel", category: 3, material: 0, fields: {pressure: "0.6", density: "0.8"},
   velocity: {diameter: "100", pressure: "0.3"}},
  {name: "polyethylene beyond its series asks a question", category: 0, material: 1, fields: {flow: "1e9"}},
  {name: "nothing chosen fails with data-error boxes"},
  {name: "zero average pressure fails at the calculation", category: 3, material: 1, fields: {pressure: "0"}},
  {name: "zero diameter fails on the velocity page", category: 2, material: 0, velocity: {diameter: "0"}},
];

function nativeArgs(testCase) {
  const args = ["calc"];
  if (testCase.category !== undefined) args.push("--category", String(testCase.category));
  if (testCase.material !== undefined) args.push("--material", String(testCase.material));
  for (const [name, text] of Object.entries(testCase.fields || {})) args.push(`--${name}`, text);
  if (testCase.velocity) {
    args.push("--velocity");
    if (testCase.velocity.diameter) args.push("--diameter", testCase.velocity.diameter);
    if (testCase.velocity.pressure) args.push("--velocity-pressure", testCase.velocity.pressure);
  }
  return args;
}

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

for (const testCase of cases) {
  test(`the page shows what the program computes: ${testCase.name}`, async () => {
    const page = await openPage(browser);
    const messages = [];
    if (testCase.category !== undefined) {
      await page.selectOption("#hydraulicCategoryList", {index: testCase.category});
      messages.push(...await takeMessages(page));
    }
    if (testCase.material !== undefined) {
      await page.selectOption("#hydraulicMaterialList", {index: testCase.material});
      messages.push(...await takeMessages(page));
    }
    for (const [name, id] of Object.entries(hydraulicFields)) {
      if (!testCase.fields || testCase.fields[name] === undefined) continue;
      await page.fill(`#${id}`, testCase.fields[name]);
      messages.push(...await takeMessages(page));
    }
    await page.click("#calculateButton");
    messages.push(...await takeMessages(page));
    const hydraulic = await shownResults(page, "hydraulic");

    let velocity;
    if (testCase.velocity) {
      await page.click("#tab1");
      // The velocity page took the diameter and the flow just found.
      assert.equal(await shownText(page, "velocityDiameterField"), hydraulic.standard_diameter);
      assert.equal(await shownText(page, "velocityFlowField"), await shownText(page, "hydraulicFlowField"));
      if (testCase.velocity.diameter) await page.fill("#velocityDiameterField", testCase.velocity.diameter);
      if (testCase.velocity.pressure) await page.fill("#velocityPressureField", testCase.velocity.pressure);
      await page.click("#calculateButton");
      messages.push(...await takeMessages(page));
      velocity = await shownResults(page, "velocity");
    }

    const expected = nativeJson(nativeArgs(testCase));
    assert.deepEqual(hydraulic, expected.hydraulic);
    assert.deepEqual(velocity, expected.velocity);
    assert.deepEqual(messages, expected.messages);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test("the category sets the loss, its caption and the pressure field", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 3});
  assert.equal(await shownText(page, "hydraulicLossField"), "0.18");
  assert.equal(await page.textContent("#hydraulicLossLabel"), "Допустимые потери давления в сети (МПа)");
  assert.equal(await page.isEnabled("#hydraulicPressureField"), true);
  assert.equal(await page.textContent("#hydraulicSpecificLossCaption"), "Удельные потери (МПа/м)");
  await page.selectOption("#hydraulicCategoryList", {index: 1});
  assert.equal(await shownText(page, "hydraulicLossField"), "120");
  assert.equal(await page.isEnabled("#hydraulicPressureField"), false);
  assert.equal(await page.textContent("#velocityPressureDropCaption"), "Падение давления на расч. длине газ-да (Па)");
  await page.context().close();
});

test("keystrokes the number rule rejects are put back, caret and all", async () => {
  const page = await openPage(browser);
  const field = page.locator("#hydraulicFlowField");
  const caret = () => field.evaluate((input) => input.selectionStart);
  await field.click();
  await page.keyboard.press("End");
  await page.keyboard.type("a");
  assert.equal(await field.inputValue(), "1144");
  assert.equal(await caret(), 4);
  // A text that becomes a number with a "0" appended is kept.
  await page.keyboard.type(".");
  assert.equal(await field.inputValue(), "1144.");
  await page.keyboard.type("5");
  assert.equal(await field.inputValue(), "1144.5");
  // Put back to the last number typed, with its caret.
  await page.keyboard.press("Home");
  await page.keyboard.type("x");
  assert.equal(await field.inputValue(), "1144.5");
  assert.equal(await caret(), 6);
  await page.keyboard.press("Home");
  await page.keyboard.type("2");
  assert.equal(await field.inputValue(), "21144.5");
  assert.equal(await caret(), 1);
  // The velocity page's flow field cannot be typed into.
  await page.click("#tab1");
  await page.locator("#velocityFlowField").click();
  await page.keyboard.type("9");
  assert.equal(await shownText(page, "velocityFlowField"), "1144");
  await page.context().close();
});

test("the timers' ticks leave the user's selection in a field alone", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.click("#calculateButton");
  // The standard diameter blinks every 250 ms meanwhile.
  await page.locator("#hydraulicLengthField").click();
  await page.keyboard.press("Control+A");
  await page.waitForTimeout(800);
  await page.keyboard.type("75");
  assert.equal(await shownText(page, "hydraulicLengthField"), "75");
  await page.context().close();
});

test("while a message box is open the window behind it takes no clicks", async () => {
  const page = await openPage(browser);
  await page.click("#calculateButton");
  assert.equal(await page.isVisible("#messageBox"), true);
  const lines = () => page.locator("#hydraulicPressureDropField > div").count();
  const linesBefore = await lines();
  const button = await page.locator("#calculateButton").boundingBox();
  await page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
  assert.equal(await page.evaluate(() => document.activeElement.closest("dialog") !== null), true);
  const messages = await takeMessages(page);
  assert.ok(messages.length > 0);
  assert.equal(await lines(), linesBefore);
  await page.context().close();
});

test("the standard diameter blinks after a calculation and ends enabled", async () => {
  const page = await openPage(browser);
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await page.click("#calculateButton");
  const field = page.locator("#hydraulicStandardDiameterField");
  await page.waitForFunction(() => document.getElementById("hydraulicStandardDiameterField").disabled);
  await page.waitForFunction(() => !document.getElementById("hydraulicStandardDiameterField").disabled);
  await page.waitForFunction(() => document.getElementById("hydraulicStandardDiameterField").disabled);
  // Eleven ticks of 250 ms: from rest it ends enabled and stays so.
  await page.waitForTimeout(3000);
  assert.equal(await field.isEnabled(), true);
  assert.equal(await field.inputValue(), "150");
  await page.context().close();
});
