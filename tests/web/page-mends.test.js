// What an engineer hands in from the page: a decimal comma, units that match
// their numbers, results only from the click's inputs, impossible inputs
// refused, the pressure drop against its budget, a report that says what it
// prints, and pipes from the catalogue when the settings ask for them. The
// page runs the program's models, so each case is checked against the native
// `calc --json` where one exists.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const {launchBrowser, openPage, shownText, shownColour, shownResults, takeMessages, nativeJson} =
  require("./browser.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

async function choose(page, category, material) {
  await page.selectOption("#hydraulicCategoryList", {index: category});
  await page.selectOption("#hydraulicMaterialList", {index: material});
}

async function calculate(page) {
  await page.click("#calculateButton");
  return takeMessages(page);
}

const dataError = {caption: "ОШИБКА!", text: "Проверьте правильность исходных данных!"};

test("a typed decimal comma is the decimal point", async () => {
  const page = await openPage(browser);
  await choose(page, 0, 0);
  const density = page.locator("#hydraulicDensityField");
  await density.fill("");
  await density.type("0,5");
  assert.equal(await density.inputValue(), "0.5");
  assert.deepEqual(await calculate(page), []);
  const expected = nativeJson(["calc", "--category", "0", "--material", "0", "--density", "0.5"]);
  assert.deepEqual(await shownResults(page, "hydraulic"), expected.hydraulic);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("medium and high pressure: sized from the loss in MPa/m, the same unit on both pages", async () => {
  const page = await openPage(browser);
  await choose(page, 3, 0);
  assert.deepEqual(await calculate(page), []);
  const hydraulic = await shownResults(page, "hydraulic");
  assert.equal(hydraulic.specific_loss, "0.003991");
  assert.equal(hydraulic.design_diameter, "39.91");
  assert.equal(hydraulic.standard_diameter, "40");
  await page.click("#tab1");
  assert.equal(await page.textContent("#velocitySpecificLossLabel"), "Удельные потери (МПа/м)");
  assert.deepEqual(await calculate(page), []);
  const velocity = await shownResults(page, "velocity");
  assert.equal(velocity.specific_loss, "0.003991");
  const expected = nativeJson(["calc", "--category", "3", "--material", "0", "--velocity"]);
  assert.deepEqual({hydraulic, velocity}, {hydraulic: expected.hydraulic, velocity: expected.velocity});
  await page.context().close();
});

test("a click shows only what its own inputs gave", async () => {
  const page = await openPage(browser);
  await choose(page, 0, 0);
  await calculate(page);
  assert.equal(await shownText(page, "hydraulicStandardDiameterField"), "150");
  // No steel pipe for 1317.86 mm: the checks of the 150 mm pipe go.
  await page.fill("#hydraulicFlowField", "400000");
  const messages = await calculate(page);
  assert.equal(messages.length, 2);
  assert.equal(await shownText(page, "hydraulicDesignDiameterField"), "1317.86");
  for (const id of ["hydraulicStandardDiameterField", "hydraulicVelocityField", "hydraulicReynoldsField",
                    "hydraulicPressureDropField"]) {
    assert.equal(await shownText(page, id), "", id);
  }
  await page.context().close();
});

test("inputs no section can have give one box and no results", async () => {
  const page = await openPage(browser);
  await choose(page, 0, 0);
  await calculate(page);
  await page.fill("#hydraulicFlowField", "-1144");
  assert.deepEqual(await calculate(page), [dataError]);
  assert.equal(await shownText(page, "hydraulicVelocityField"), "", "not -17.98 in black");
  assert.equal(await shownText(page, "hydraulicSpecificLossField"), "");
  // A zero left in the disabled pressure field is not checked.
  await page.fill("#hydraulicFlowField", "1144");
  await page.selectOption("#hydraulicCategoryList", {index: 3});
  await page.fill("#hydraulicPressureField", "0");
  await page.selectOption("#hydraulicCategoryList", {index: 0});
  assert.deepEqual(await calculate(page), []);
  assert.equal(await shownText(page, "hydraulicVelocityField"), "17.98");
  await page.context().close();
});

test("the pressure drop is red over the permissible loss, with the excess in its hint", async () => {
  const page = await openPage(browser);
  await choose(page, 0, 1);
  await calculate(page);
  assert.equal(await shownText(page, "hydraulicPressureDropField"), "2235.589838");
  assert.equal(await shownColour(page, "hydraulicPressureDropField"), "red");
  assert.equal(await page.getAttribute("#hydraulicPressureDropField", "aria-description"),
               "Падение давления больше допустимого (1800 Па) на 435.589838 Па");
  await page.selectOption("#hydraulicMaterialList", {index: 0});
  await calculate(page);
  assert.equal(await shownColour(page, "hydraulicPressureDropField"), "black");
  assert.equal(await page.getAttribute("#hydraulicPressureDropField", "aria-description"), null);
  await page.context().close();
});

test("a report printed before the velocity page calculated says what is missing, with units", async () => {
  const page = await openPage(browser);
  await choose(page, 0, 0);
  await calculate(page);
  await page.click("#tab1");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#velocityPrintButton")]);
  assert.deepEqual(await takeMessages(page), []);
  const report = fs.readFileSync(await download.path());
  assert.ok(report.includes(windows1251("не рассчитано")), "no blank values");
  assert.ok(report.includes(windows1251("Падение давления на расчетной длине")));
  assert.ok(report.includes(windows1251("Допустимые удельные потери давления")));
  assert.ok(report.includes(windows1251("180</b>\r\nдаПа<o:p>")), "the permissible loss has its one unit");
  assert.ok(!report.includes(windows1251("(даПа) МПа")));
  await page.context().close();
});

test("the catalogue switch picks the polyethylene pipe by its inner diameter", async () => {
  const page = await openPage(browser);
  await page.getByRole("menuitem", {name: "Настройки"}).click();
  const catalogue = page.getByRole("checkbox", {name: "Подбирать трубы по сортаменту (наружный диаметр × стенка)"});
  assert.equal(await catalogue.isChecked(), false);
  await catalogue.click();
  assert.equal(await catalogue.isChecked(), true);
  await page.click("#settingsWindow button.close");
  await choose(page, 0, 1);
  assert.deepEqual(await calculate(page), []);
  const expected = nativeJson(["calc", "--category", "0", "--material", "1", "--catalogue-sizes"]);
  assert.deepEqual(await shownResults(page, "hydraulic"), expected.hydraulic);
  assert.equal(expected.hydraulic.standard_diameter, "130.8");
  assert.equal(await page.getAttribute("#hydraulicStandardDiameterField", "aria-description"),
               "Труба 160х14.6: внутренний диаметр 130.8 мм");
  // The console takes it as a batch column.
  const answer = await page.evaluate(() => window.gaspipe.calc({category: 0, material: 1, catalogue_sizes: true}));
  assert.deepEqual(answer.hydraulic, expected.hydraulic);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The bytes a Windows-1251 text has in the report.
function windows1251(text) {
  const bytes = [];
  for (const character of text) {
    const code = character.codePointAt(0);
    if (code < 0x80) bytes.push(code);
    else if (code >= 0x410 && code <= 0x44f) bytes.push(code - 0x410 + 0xc0);
    else if (code === 0x401) bytes.push(0xa8);
    else if (code === 0x451) bytes.push(0xb8);
    else throw new Error(`no Windows-1251 byte for ${character}`);
  }
  return Buffer.from(bytes);
}
