// The network window's files and console in Chromium: window.gaspipe.network
// answers as `gaspipe network --json`, a saved network comes back after a
// reload and when opened, and the report downloads and renders in LibreOffice
// with its schematic.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {spawnSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {launchBrowser, openPage, runNative} = require("./browser.js");
const {openNetworkPage, openNetwork, clickCell, pasteText, tableTexts, networkFile} = require("./network-page.js");
const networks = require("./network-samples.js");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

test("window.gaspipe.network returns what gaspipe network --json prints", async () => {
  const page = await openPage(browser);
  const cases = [
    ["tree sized", networks.tree, "size"],
    ["tree without a mode", networks.tree, undefined],
    ["looped grid checked", networks.grid(5), "check"],
    ["medium-pressure streets", networks.streets(60), "size"],
    ["medium-pressure grid", networks.grid(4, {category: 3, pressure: 0.3, diameter: 50}), "check"],
  ];
  for (const [name, network, mode] of cases) {
    const native = runNative(["network", networkFile(network), "--json", ...(mode ? [`--${mode}`] : [])]);
    const console = await page.evaluate(([document, runMode]) => window.gaspipe.network(document, runMode),
                                        [network, mode]);
    assert.deepEqual(console, JSON.parse(native.stdout), name);
    // A document given as its text answers the same.
    const fromText = await page.evaluate(([document, runMode]) => window.gaspipe.network(JSON.stringify(document), runMode),
                                         [network, mode]);
    assert.deepEqual(fromText, console, `${name}, as text`);
  }
  const refused = await page.evaluate((document) => window.gaspipe.network(document, "size"), networks.withLoop);
  assert.match(refused.error, /^\/sections: sizing needs a tree, but sections '6', /);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("a saved network comes back after a reload and when opened", async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  await page.fill("#networkSetting_density", "0,8");
  await page.press("#networkSetting_density", "Enter");
  // A cell not finished yet: kept as typed, with its mark.
  await page.click("#nodesTable tr[data-row='2'] td[data-column='1']");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Control+a");
  await page.keyboard.type("-3");
  await page.keyboard.press("Enter");
  const shownDraft = {sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")};

  // The page's storage keeps the last network across a reload, as typed.
  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  await page.click("#networkMenuItem");
  assert.deepEqual({sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")},
                   shownDraft);
  assert.equal(await page.getAttribute("#nodesTable tr[data-row='2'] td[data-column='1']", "title"),
               "должно быть от 0 до 10000000 нм³/ч");
  await page.click("#nodesTable tr[data-row='2'] td[data-column='1']");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Control+a");
  await page.keyboard.type("35");
  await page.keyboard.press("Enter");

  const [download] = await Promise.all([page.waitForEvent("download"), page.click("text=Сохранить")]);
  assert.equal(download.suggestedFilename(), "Сеть.gpnet.json");
  const saved = fs.readFileSync(await download.path(), "utf8");
  const savedNetwork = JSON.parse(saved);
  assert.equal(savedNetwork.density, 0.8);
  assert.deepEqual(savedNetwork.project, networks.tree.project);
  const shown = {sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")};

  await page.reload();
  await page.evaluate(() => window.gaspipe.ready);
  await page.click("#networkMenuItem");
  assert.deepEqual({sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")}, shown);
  assert.equal(await page.inputValue("#networkSetting_density"), "0,8");

  // «Новая сеть», then the saved file opened through the file picker. The
  // work taken up after the reload may never have been saved: «Нет» drops it.
  await page.click("text=Новая сеть");
  await page.click("#networkSaveQuestion button:text('Нет')");
  assert.equal((await tableTexts(page, "sectionsTable")).length, 0);
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("text=Открыть…")]);
  await chooser.setFiles(await download.path());
  await page.waitForFunction(() => document.querySelectorAll("#networkSvg line.section").length === 5);
  assert.deepEqual({sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")}, shown);
  const [again] = await Promise.all([page.waitForEvent("download"), page.click("text=Сохранить")]);
  assert.equal(fs.readFileSync(await again.path(), "utf8"), saved);

  // The tables for a Russian spreadsheet: a byte-order mark, semicolons, decimal commas.
  const [csv] = await Promise.all([page.waitForEvent("download"), page.click("text=Участки в CSV")]);
  assert.equal(csv.suggestedFilename(), "Участки.csv");
  const csvLines = fs.readFileSync(await csv.path(), "utf8").split("\r\n");
  assert.equal(csvLines[0], "\uFEFFid;from;to;length;path_flow;material;diameter");
  assert.equal(csvLines[1], "1;ГРП;У1;150;44,4;steel;");
  const [nodesCsv] = await Promise.all([page.waitForEvent("download"), page.click("text=Узлы в CSV")]);
  // Both open again through «Открыть…», each into its table, after «Новая сеть».
  await page.click("text=Новая сеть");
  for (const table of [nodesCsv, csv]) {
    const [tableChooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("text=Открыть…")]);
    await tableChooser.setFiles(await table.path());
  }
  await page.waitForFunction(() => document.querySelectorAll("#networkSvg line.section").length === 5);
  assert.deepEqual({sections: await tableTexts(page, "sectionsTable"), nodes: await tableTexts(page, "nodesTable")}, shown);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

const libreOffice = ["libreoffice", "soffice"].find((name) => spawnSync("which", [name]).status === 0);

test("the report downloads and renders in LibreOffice with the schematic", {skip: !libreOffice && "no LibreOffice"},
     async () => {
  const page = await openNetworkPage(browser);
  await openNetwork(page, networks.tree);
  await page.click("text=Подобрать диаметры");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("text=Отчет по сети")]);
  assert.equal(download.suggestedFilename(), "Отчет по сети.doc");
  const bytes = fs.readFileSync(await download.path());
  // The same bytes as the native program's report of the same file, on the same day.
  const native = runNative(["network", networkFile(networks.tree), "--size", "--report"]);
  assert.ok(bytes.equals(native.files["Отчет по сети.doc"]), "the native program's report");

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gaspipe-report-"));
  fs.writeFileSync(path.join(folder, "report.doc"), bytes);
  // Printed as LibreOffice opens it, a web page: the opening words on page 1.
  const direct = spawnSync(libreOffice, ["--headless", "--convert-to", "pdf", "--outdir", folder, path.join(folder, "report.doc")],
                           {timeout: 120000, env: {...process.env, HOME: folder}});
  assert.equal(direct.status, 0, String(direct.stderr));
  const firstPage = spawnSync("pdftotext", ["-f", "1", "-l", "1", path.join(folder, "report.pdf"), "-"]).stdout.toString("utf8");
  assert.ok(firstPage.replace(/\s+/g, " ").includes("Гидравлический расчет газовой сети выполнен в соответствии с"),
            "the opening words on page 1");
  // Through LibreOffice's own document format, as a user opening it would see it.
  for (const target of ["odt", "pdf"]) {
    const source = target === "odt" ? "report.doc" : "report.odt";
    const run = spawnSync(libreOffice, ["--headless", "--convert-to", target, "--outdir", folder, path.join(folder, source)],
                          {timeout: 120000, env: {...process.env, HOME: folder}});
    assert.equal(run.status, 0, String(run.stderr));
  }
  const text = spawnSync("pdftotext", [path.join(folder, "report.pdf"), "-"]).stdout.toString("utf8");
  for (const part of ["Главное направление:", "Участки:", "Узлы:", "Схема сети:", "159×4.5"]) {
    assert.ok(text.includes(part), `${part} in the rendered report`);
  }
  const images = spawnSync("pdfimages", ["-list", path.join(folder, "report.pdf")]).stdout.toString("utf8");
  assert.match(images, /\n\s*\d+\s+0\s+image\s+640\s+420\s/, "the schematic is one picture of 640 × 420 pixels");
  fs.rmSync(folder, {recursive: true, force: true});
  await page.context().close();
});

test("«Новая сеть» asks before it drops unsaved work", async () => {
  const page = await openNetworkPage(browser);
  const question = () => page.locator("#networkSaveQuestion[open]").count();
  const newNetwork = () => page.click("#networkWindow button:text('Новая сеть')");
  // A length changed in a network just opened.
  const openAndEdit = async (length) => {
    await openNetwork(page, networks.tree);
    await clickCell(page, "sectionsTable", 0, 3);
    await pasteText(page, length);
  };
  // A fresh window, and a network just opened, have nothing to lose.
  await newNetwork();
  assert.equal(await question(), 0);
  await openNetwork(page, networks.tree);
  await newNetwork();
  assert.equal(await question(), 0);

  await openAndEdit("321");
  const typed = await tableTexts(page, "sectionsTable");
  await newNetwork();
  assert.equal(await question(), 1);
  assert.equal(await page.textContent("#networkSaveQuestionText"), "Сохранить изменения в сети?");
  await page.click("#networkSaveQuestion button:text('Отмена')");
  assert.deepEqual(await tableTexts(page, "sectionsTable"), typed);

  // «Да» saves the file and then starts afresh.
  await newNetwork();
  const [download] = await Promise.all([page.waitForEvent("download"),
                                        page.click("#networkSaveQuestion button:text('Да')")]);
  assert.equal(JSON.parse(fs.readFileSync(await download.path(), "utf8")).sections[0].length, 321);
  assert.deepEqual(await tableTexts(page, "sectionsTable"), []);

  // «Нет» drops the work; a network saved after its edit goes without a question.
  await openAndEdit("322");
  await newNetwork();
  await page.click("#networkSaveQuestion button:text('Нет')");
  assert.deepEqual(await tableTexts(page, "sectionsTable"), []);
  await openAndEdit("323");
  await Promise.all([page.waitForEvent("download"), page.click("#networkWindow button:text('Сохранить')")]);
  await newNetwork();
  assert.equal(await question(), 0);
  assert.deepEqual(await tableTexts(page, "sectionsTable"), []);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
