// The network window in Chromium: pasting from a spreadsheet and sizing as the
// native program does, a loop named, the schematic tied to the tables, undo,
// and one pass through the window by keyboard alone.
"use strict";

const fs = require("fs");
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launchBrowser, nativeJson} = require("./browser.js");
const {openNetworkPage, openNetwork, clickCell, pasteText, tableTexts, statusText, networkFile} = require("./network-page.js");
const networks = require("./network-samples.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// Ten sections and their nodes as a spreadsheet holds them, decimal commas and all.
const rows = Array.from({length: 10}, (_, i) => ({
  id: String(i + 1),
  from: i === 0 ? "ГРП" : i <= 5 ? `У${i}` : "У3",
  to: `У${i + 1}`,
  length: 40 + 13 * (i + 1) + 0.5,
  pathFlow: 3 * (i + 1) + 0.25,
  demand: i + 1.5,
}));
const comma = (number) => String(number).replace(".", ",");
const sectionsBlock = rows.map((r) => [r.id, r.from, r.to, comma(r.length), comma(r.pathFlow), "steel"].join("\t"))
  .join("\r\n") + "\r\n";
const nodesBlock = rows.map((r) => `${r.to}\t${comma(r.demand)}`).join("\n");
const sameFile = {
  format: "gaspipe-network", version: 1, category: 0, source: {node: "ГРП", pressure: 3000},
  nodes: [{id: "ГРП"}, ...rows.map((r) => ({id: r.to, demand: r.demand}))],
  sections: rows.map((r) => ({id: r.id, from: r.from, to: r.to, length: r.length, path_flow: r.pathFlow})),
};

test("a pasted block is sized to the pipes of the native program", async () => {
  const page = await openNetworkPage(browser);
  await page.click("text=Новая сеть");
  // The new network has no sections: the block goes into the empty table, and
  // the nodes after the source node, on a row added for them.
  await page.focus("#sectionsTable");
  await pasteText(page, sectionsBlock);
  await clickCell(page, "nodesTable", 0, 0);
  await page.click("section[aria-label='Узлы'] >> text=Добавить строку");
  await clickCell(page, "nodesTable", 1, 0);
  await pasteText(page, nodesBlock);
  await page.click("text=Подобрать диаметры");

  const native = nativeJson(["network", networkFile(sameFile), "--size"]);
  const sections = await tableTexts(page, "sectionsTable");
  assert.equal(sections.length, 10);
  // The window's decimal comma throughout.
  assert.deepEqual(sections.map((cells) => cells[7]), native.sections.map((s) => s.pipe.replaceAll(".", ",")));
  assert.deepEqual(sections.map((cells) => cells[3]), rows.map((r) => comma(r.length)));
  const nodes = await tableTexts(page, "nodesTable");
  assert.deepEqual(nodes.map((cells) => cells[4]), native.nodes.map((n) => comma(n.pressure.toFixed(1))));
  const {summary} = await statusText(page);
  // The demand: the nodes' 60 and the path flows' 167.5, all of it out of the source.
  assert.match(summary,
               /^Наименьшее давление \d+,\d Па в узле «У\d+»; нагрузка сети 227,50 нм3\/ч, из источника 227,50 нм3\/ч; главное направление ГРП – /);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("a loop is named when sizing and nothing is calculated", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.withLoop);
  await page.click("text=Подобрать диаметры");
  const {status, summary} = await statusText(page);
  assert.match(status, /^Участки, строка 6: подбор диаметров возможен только для тупиковой сети, а участки '6', .* образуют кольцо$/);
  assert.equal(summary, "");
  const pipes = (await tableTexts(page, "sectionsTable")).map((cells) => cells[7]);
  assert.deepEqual(pipes, ["", "", "", "", "", ""]);
  // A bad cell is marked at once with the core's message.
  await clickCell(page, "sectionsTable", 2, 3);
  await page.keyboard.press("Enter");
  await page.keyboard.press("Control+a");
  await page.keyboard.type("-5");
  await page.keyboard.press("Enter");
  const cell = page.locator("#sectionsTable tr[data-row='2'] td[data-column='3']");
  assert.equal(await cell.getAttribute("title"), "должно быть от 0,01 до 100000 м");
  assert.equal(await cell.getAttribute("aria-invalid"), "true");
  // One undo takes the typed cell back.
  await page.keyboard.press("Control+z");
  assert.equal(await cell.textContent(), "300");
  assert.equal(await cell.getAttribute("aria-invalid"), null);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("a refused cell gives a Russian status, and its note selects the row", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  await clickCell(page, "nodesTable", 2, 1);
  await page.keyboard.press("Enter");
  await page.keyboard.press("Control+a");
  await page.keyboard.type("-3");
  await page.keyboard.press("Enter");
  assert.equal(await page.getAttribute("#nodesTable tr[data-row='2'] td[data-column='1']", "title"),
               "должно быть от 0 до 10000000 нм³/ч");
  await page.click("text=Подобрать диаметры");
  const {status, summary} = await statusText(page);
  assert.equal(status, "Узлы, строка 3, Нагрузка, нм3/ч: должно быть от 0 до 10000000 нм³/ч");
  assert.equal(summary, "");
  assert.deepEqual(await page.$$eval("#networkNotes li", (items) => items.map((item) => item.textContent)), [status]);
  await clickCell(page, "nodesTable", 5, 0);
  await page.click("#networkNotes li");
  assert.equal(await page.getAttribute("#nodesTable tr.selected", "data-row"), "2");
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("accepted diameters are checked without retyping, the acceptance one undo step", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  const accept = page.locator("#networkWindow button:text('Принять диаметры')");
  assert.ok(await accept.isDisabled());
  await page.click("text=Подобрать диаметры");
  assert.ok(await accept.isEnabled());
  const pipes = (await tableTexts(page, "sectionsTable")).map((cells) => cells[7]);
  await accept.click();
  const accepted = (await tableTexts(page, "sectionsTable")).map((cells) => cells[6]);
  assert.ok(accepted.every((diameter) => /^\d+(,\d+)?$/.test(diameter)), accepted.join(" "));
  assert.equal(accepted[4], "100");
  await page.click("#networkWindow button:text('Отменить')");
  assert.deepEqual((await tableTexts(page, "sectionsTable")).map((cells) => cells[6]), ["", "", "", "", "100"]);
  await page.click("#networkWindow button:text('Повторить')");
  assert.deepEqual((await tableTexts(page, "sectionsTable")).map((cells) => cells[6]), accepted);
  // A section closing a loop, and the check.
  await clickCell(page, "sectionsTable", 4, 0);
  await page.click("section[aria-label='Участки'] >> text=Добавить строку");
  await clickCell(page, "sectionsTable", 5, 0);
  await pasteText(page, "6\tУ3\tУ5\t100\t0\tсталь\t50");
  await page.click("text=Проверить сеть");
  const {status, summary} = await statusText(page);
  assert.match(status, /^Сеть проверена/);
  assert.match(summary, /; итераций: \d+; расчет сошелся$/);
  assert.deepEqual((await tableTexts(page, "sectionsTable")).slice(0, 5).map((cells) => cells[7]), pipes);
  assert.ok(await accept.isDisabled());
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the schematic selects the table row, and the table the schematic's section", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  await page.click("text=Подобрать диаметры");
  await page.waitForSelector("#networkSvg line.main");
  // The main direction is drawn thicker, and labels give pipe and flow.
  assert.deepEqual(await page.$$eval("#networkSvg line.main", (lines) => lines.map((line) => line.dataset.row)),
                   ["0", "3", "4"]);
  await page.waitForSelector("#networkSvg text.label[data-row='2']");
  assert.match(await page.textContent("#networkSvg text.label[data-row='2']"), /^90×8,2 SDR 11, \d+,\d\d нм3\/ч$/);

  const line = page.locator("#networkSvg line[data-row='3']");
  const box = await line.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  assert.equal(await page.getAttribute("#sectionsTable tr.selected", "data-row"), "3");
  assert.equal(await page.evaluate(() => document.activeElement.closest("tr").dataset.row), "3");

  await clickCell(page, "nodesTable", 5, 1);
  assert.deepEqual(await page.$$eval("#networkSvg .selected", (marks) => marks.map((m) => m.dataset.kind + m.dataset.row)),
                   ["node5"]);
  // Zoom keeps the drawing, with a smaller view box.
  const before = (await page.getAttribute("#networkSvg", "viewBox")).split(" ").map(Number);
  await page.click("text=Крупнее");
  const after = (await page.getAttribute("#networkSvg", "viewBox")).split(" ").map(Number);
  assert.ok(after[2] < before[2] && after[3] < before[3]);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("one pass through the window by keyboard alone", async () => {
  const page = await openNetworkPage(browser);
  await page.click("#networkWindow .close");
  // F10 to the menu, right to «Сеть…», Enter.
  await page.click("#mainWindow .client", {position: {x: 5, y: 5}});
  await page.keyboard.press("F10");
  for (let i = 0; i < 3; ++i) await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Сеть…");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#networkWindow:not(.hidden)");
  // Tab reaches every control of the window, and comes round again.
  const names = new Set();
  for (let i = 0; i < 60; ++i) {
    await page.keyboard.press("Tab");
    const name = await page.evaluate(() => {
      const element = document.activeElement;
      if (!element.closest("#networkWindow")) return "outside";
      if (element.closest("table")) return `cell ${element.closest("table").id}`;
      return element.labels && element.labels.length ? element.labels[0].textContent : element.textContent;
    });
    names.add(name);
  }
  assert.ok(!names.has("outside"), "the focus stays in the window");
  for (const name of ["Новая сеть", "Открыть…", "Сохранить", "Подобрать диаметры", "Проверить сеть", "Добавить строку",
                      "Схема в PNG", "cell sectionsTable", "cell nodesTable", "Плотность газа, кг/нм3"]) {
    assert.ok(names.has(name), `${name} is reached by Tab`);
  }
  // A fresh network typed in: a section row, its cells typed and left by Tab.
  await page.focus("#networkWindow button:text('Новая сеть')");
  await page.keyboard.press("Enter");
  const tabTo = async (check, backwards = false) => {
    for (let i = 0; i < 80 && !(await page.evaluate(check)); ++i) await page.keyboard.press(backwards ? "Shift+Tab" : "Tab");
    assert.ok(await page.evaluate(check), `reached by ${backwards ? "Shift+Tab" : "Tab"}: ${check}`);
  };
  await tabTo(() => document.activeElement.textContent === "Добавить строку" &&
                    document.activeElement.closest("section").getAttribute("aria-label") === "Участки");
  await page.keyboard.press("Enter");
  for (const text of ["1", "ГРП", "У1", "120", "10"]) {
    await page.keyboard.press("Enter");
    await page.keyboard.type(text);
    await page.keyboard.press("Tab");
  }
  assert.deepEqual((await tableTexts(page, "sectionsTable"))[0].slice(0, 5), ["1", "ГРП", "У1", "120", "10"]);
  // The node У1: a row added to the nodes table, typed, Enter to end the edit.
  await tabTo(() => document.activeElement.closest("#nodesTable") !== null);
  await tabTo(() => document.activeElement.textContent === "Добавить строку" &&
                    document.activeElement.closest("section").getAttribute("aria-label") === "Узлы", true);
  await page.keyboard.press("Enter");
  await page.keyboard.press("F2");
  await page.keyboard.type("У1");
  await page.keyboard.press("Tab");
  await page.keyboard.type("25");
  await page.keyboard.press("Enter");
  // Escape leaves an edit without a change.
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("Enter");
  await page.keyboard.type("99");
  await page.keyboard.press("Escape");
  assert.deepEqual((await tableTexts(page, "nodesTable")).map((cells) => cells.slice(0, 2)), [["ГРП", "0"], ["У1", "25"]]);
  await tabTo(() => document.activeElement.textContent === "Подобрать диаметры");
  await page.keyboard.press("Enter");
  const {summary} = await statusText(page);
  assert.match(summary, /^Наименьшее давление .* в узле «У1»; нагрузка сети 35,00 нм3\/ч, из источника 35,00 нм3\/ч; главное направление ГРП – У1/);
  assert.equal(await page.getAttribute("#networkAnnouncement", "aria-live"), "polite");
  await page.keyboard.press("Escape");
  assert.ok(await page.evaluate(() => document.getElementById("networkWindow").classList.contains("hidden")));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the pressure fields carry the category's unit and a pressure left outside its range is marked", async () => {
  const page = await openNetworkPage(browser);
  await page.click("text=Новая сеть");
  const caption = (key) => page.textContent(`label:has(#networkSetting_${key}) > span`);
  assert.equal(await caption("pressure"), "Давление в узле питания, Па (изб.)");
  assert.equal(await caption("permissible_loss"), "Допустимые потери давления, Па");
  assert.equal(await page.inputValue("#networkSetting_permissible_loss"), "");
  assert.equal(await page.getAttribute("#networkSetting_permissible_loss", "placeholder"), "1800");
  assert.match(await page.getAttribute("#networkSetting_pressure", "title"), /даПа/);
  // 3000 Pa left in the field as the category goes to medium/high pressure.
  await page.selectOption("#networkSetting_category", "3");
  assert.equal(await caption("pressure"), "Давление в узле питания, МПа (изб.)");
  assert.equal(await caption("permissible_loss"), "Допустимые потери давления, МПа");
  assert.equal(await page.getAttribute("#networkSetting_pressure", "aria-invalid"), "true");
  assert.match(await page.getAttribute("#networkSetting_pressure", "title"), /больше 0,005 и не больше 1,2 МПа/);
  assert.equal(await page.getAttribute("#networkSetting_permissible_loss", "placeholder"), "0,18");
  assert.match(await page.getAttribute("#nodesTable th.result", "title"), /МПа/);
  await page.fill("#networkSetting_pressure", "0,3");
  await page.locator("#networkSetting_pressure").dispatchEvent("change");
  assert.equal(await page.getAttribute("#networkSetting_pressure", "aria-invalid"), null);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("one decimal mark for every number shown and exported, kept across a reload", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  await page.click("text=Подобрать диаметры");
  const figures = async () => {
    const nodes = await tableTexts(page, "nodesTable");
    const sections = await tableTexts(page, "sectionsTable");
    return [nodes[1][1], await page.inputValue("#networkSetting_density"), sections[0][8], nodes[1][4],
            (await statusText(page)).summary];
  };
  const comma = await figures();
  assert.equal(comma[0], "12,5");
  assert.equal(comma[1], "0,73");
  for (const text of comma) assert.doesNotMatch(text, /\d\.\d/, text);
  await page.selectOption("#networkDecimalMark", "point");
  const point = await figures();
  assert.equal(point[0], "12.5");
  assert.equal(point[1], "0.73");
  for (const text of point) assert.doesNotMatch(text, /\d,\d/, text);
  assert.deepEqual(point.map((text) => text.replace(/(\d)\.(\d)/g, "$1,$2")), comma);
  // The export follows: commas and decimal points.
  const [csv] = await Promise.all([page.waitForEvent("download"), page.click("text=Узлы в CSV")]);
  const lines = fs.readFileSync(await csv.path(), "utf8").split("\r\n");
  assert.equal(lines[0], "id,demand,x,y,pressure");
  assert.match(lines[2], /^У1,12\.5,,,\d+\.\d$/);
  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  await page.click("#networkMenuItem");
  assert.equal(await page.inputValue("#networkDecimalMark"), "point");
  assert.equal((await tableTexts(page, "nodesTable"))[1][1], "12.5");
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
