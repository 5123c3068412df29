// "Вывод на печать" in the browser: the progress bar runs and the report comes
// as the download "Отчет.doc", byte for byte what the native program writes
// for the same steps on the same day.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const {launchBrowser, openPage, takeMessages, runNative} = require("./browser.js");

const reportDay = new Date(2024, 2, 5, 10, 30);
const reportDayText = "05.03.2024";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

function todayText() {
  const today = new Date();
  const two = (number) => String(number).padStart(2, "0");
  return `${two(today.getDate())}.${two(today.getMonth() + 1)}.${today.getFullYear()}`;
}

async function printReport(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#velocityPrintButton")]);
  const messages = await takeMessages(page);
  const bytes = fs.readFileSync(await download.path());
  return {name: download.suggestedFilename(), bytes, messages};
}

test("the downloaded report is the native program's report for the same steps", async () => {
  const page = await openPage(browser, {date: reportDay});
  await page.selectOption("#hydraulicCategoryList", {index: 1});
  await page.selectOption("#hydraulicMaterialList", {index: 1});
  await page.fill("#hydraulicFlowField", "2000");
  await page.click("#calculateButton");
  await page.click("#tab1");
  await page.fill("#velocityDiameterField", "100");
  await page.click("#calculateButton");
  assert.deepEqual(await takeMessages(page), []);

  const report = await printReport(page);
  assert.equal(report.name, "Отчет.doc");
  assert.deepEqual(report.messages, []);
  // The bar ends full: 28 of 28, the whole 390 pixels.
  await page.waitForFunction(() => document.getElementById("velocityReportProgress").getAttribute("aria-valuenow") === "28");
  assert.equal(await page.evaluate(() => document.querySelector("#velocityReportProgress > div").offsetWidth), 390);

  const native = runNative(["calc", "--category", "1", "--material", "1", "--flow", "2000", "--diameter", "100",
                            "--report"]);
  const nativeReport = native.files["Отчет.doc"];
  assert.ok(nativeReport, "the native program wrote its report");
  const expected = Buffer.from(nativeReport.toString("latin1").replaceAll(todayText(), reportDayText), "latin1");
  assert.ok(report.bytes.includes(Buffer.from(`${reportDayText}\xe3.`, "latin1")), "dated by the page's clock");
  assert.ok(report.bytes.equals(expected), "the same bytes as the native report");
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("printing before any calculation reports the start values after the data-error boxes", async () => {
  const page = await openPage(browser, {date: reportDay});
  await page.click("#tab1");
  const report = await printReport(page);
  assert.ok(report.messages.length > 0);
  assert.ok(report.messages.every((message) => message.caption.startsWith("ОШИБКА!")));
  const text = report.bytes.toString("latin1");
  // "Максимальный расход газа – [1]" takes the flow 1144; "[8]", the diameter, is still 0.
  assert.match(text, /<b[^>]*>1144<\/b>/);
  assert.ok(report.bytes.includes(Buffer.from("\xd1\xf2\xe0\xeb\xfc", "latin1")), "the material Сталь in Windows-1251");
  assert.ok(text.endsWith("</html>\r\n\r\n"));
  await page.context().close();
});
