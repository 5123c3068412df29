"use strict";

// The network window, opened by «Сеть…» in the main window's menu: the
// network settings, the sections and nodes tables, the schematic, the
// calculations, files and the report, all on the program's network model.
// The last network is kept in the page's storage as typed, unfinished cells
// and all.

const networkStorageKey = "gaspipe.network";
// The decimal mark the window shows numbers with, "comma" or "point".
const networkDecimalMarkKey = "gaspipe.networkDecimalMark";

window.gaspipe.network = (document, mode) => {
  if (!Module.consoleNetwork) throw new Error("gaspipe is still loading: await gaspipe.ready first");
  return JSON.parse(Module.consoleNetwork(document, mode));
};

function addNetworkMenuItem(page, menu) {
  const item = createElement("button", "", menu);
  item.type = "button";
  item.tabIndex = -1;
  item.id = "networkMenuItem";
  item.setAttribute("role", "menuitem");
  item.textContent = "Сеть…";
  item.addEventListener("click", () => openNetworkWindow(page));
  page.menuItems.push(item);
}

function openNetworkWindow(page) {
  if (!page.network) {
    page.network = buildNetworkWindow(page);
    // A window built on a narrow screen is fitted to it as the others were.
    fitWindowsToWidth(page);
  }
  const net = page.network;
  net.previousFocus = document.activeElement;
  net.frame.classList.remove("hidden", "minimised");
  activateWindow(net.frame);
  net.refresh();
  // The sections table's active cell takes the focus, or the table itself while it is empty.
  const cell = activeCellElement(net.tables[0]);
  (cell || net.tables[0].element).focus();
}

function buildNetworkWindow(page) {
  const net = {page, window: new Module.NetworkWindow(), state: null, revision: -1};
  const rect = [8, 8, Math.min(innerWidth - 16, 1350), Math.min(innerHeight - 16, 752)];
  const frame = buildWindow({
    id: "networkWindow",
    className: "networkWindow hidden",
    caption: "Сеть",
    rect,
    icon: page.layout.mainWindow.icon,
    buttons: {
      minimise: () => toggleMinimised(frame),
      maximise: () => toggleMaximised(frame),
      close: () => closeNetworkWindow(net),
    },
  });
  net.frame = frame;
  const client = createElement("div", "networkClient", frame);

  const toolbar = createElement("div", "networkToolbar", client);
  toolbar.setAttribute("role", "toolbar");
  toolbar.setAttribute("aria-label", "Сеть");
  const button = (text, action) => {
    const element = createElement("button", "", toolbar);
    element.type = "button";
    element.textContent = text;
    element.addEventListener("click", action);
    return element;
  };
  const opener = createElement("input", "", client);
  opener.type = "file";
  // A network file, or a table exported as CSV, which fills that table.
  opener.accept = ".json,application/json,.csv,text/csv";
  opener.hidden = true;
  opener.addEventListener("change", async () => {
    const file = opener.files[0];
    opener.value = "";
    if (!file) return;
    const text = await file.text();
    net.schematic.fit = null;
    net.act((w) => w.load(text));
  });
  // The network file downloaded; false when the document is not a network
  // yet, and the status line says why.
  const save = () => {
    const text = net.window.fileText();
    if (text) downloadBlob("Сеть.gpnet.json", new Blob([text], {type: "application/json"}));
    net.refresh();
    return Boolean(text);
  };
  button("Новая сеть", async () => {
    if (net.window.hasUnsavedWork()) {
      const answer = await askToSaveNetwork(net);
      if (answer === "cancel" || (answer === "save" && !save())) return;
    }
    net.schematic.fit = null;
    net.act((w) => w.newNetwork());
  });
  button("Открыть…", () => opener.click());
  button("Сохранить", save);
  button("Участки в CSV", () => net.window.downloadTableCsv(0));
  button("Узлы в CSV", () => net.window.downloadTableCsv(1));
  net.markChoice = buildDecimalMarkChoice(net, toolbar);
  net.undoButton = button("Отменить", () => net.act((w) => w.undo()));
  net.redoButton = button("Повторить", () => net.act((w) => w.redo()));
  button("Подобрать диаметры", () => calculateNetwork(net, 0));
  net.acceptButton = button("Принять диаметры", () => net.act((w) => w.acceptDiameters()));
  net.acceptButton.title = "Записать внутренние диаметры подобранных труб в столбец «Диаметр, мм»";
  net.addNodesButton = button("Добавить узлы", () => net.act((w) => w.addMissingNodes()));
  net.addNodesButton.title = "Добавить в таблицу узлов с нагрузкой 0 все узлы, которые названы в участках, но не перечислены";
  button("Проверить сеть", () => calculateNetwork(net, 1));
  net.reportButton = button("Отчет по сети", () => {
    net.window.downloadReport(Boolean(page.state && page.state.settings.reportTrail));
  });

  net.settings = buildNetworkSettings(net, client);
  const main = createElement("div", "networkMain", client);
  const tables = createElement("div", "networkTables", main);
  net.tables = [buildNetworkTable(net, 0, tables, "Участки"), buildNetworkTable(net, 1, tables, "Узлы")];
  net.schematic = buildNetworkSchematic(net, main);
  const lines = createElement("div", "networkStatus", client);
  lines.id = "networkAnnouncement";
  lines.setAttribute("role", "status");
  lines.setAttribute("aria-live", "polite");
  net.statusLine = createElement("div", "statusLine", lines);
  net.statusLine.id = "networkStatusLine";
  net.summaryLine = createElement("div", "summaryLine", lines);
  net.summaryLine.id = "networkSummary";
  // The refusal, the violations and the added nodes, each at its row: a
  // click selects the row.
  net.notesList = createElement("ul", "networkNotes", client);
  net.notesList.id = "networkNotes";
  net.notesList.setAttribute("aria-label", "Замечания");
  net.notesList.addEventListener("click", (event) => {
    const item = event.target.closest("li[data-table]");
    if (!item) return;
    const table = Number(item.dataset.table);
    if (table >= 0) setActiveCell(net.tables[table], Number(item.dataset.row), Math.max(0, Number(item.dataset.column)));
  });

  net.act = (action) => {
    action(net.window);
    net.refresh();
    keepNetworkSoon(net);
  };
  net.refresh = () => showNetwork(net);
  net.selected = (table, row) => markSchematicSelection(net.schematic, [table, row]);
  net.selectFromSchematic = (table, row) => setActiveCell(net.tables[table], row, 0);

  frame.addEventListener("keydown", (event) => networkWindowKey(net, event));
  let stored = null;
  try {
    stored = localStorage.getItem(networkStorageKey);
  } catch (error) {
    stored = null;
  }
  if (stored) net.window.takeUpDraft(stored);
  let mark = null;
  try {
    mark = localStorage.getItem(networkDecimalMarkKey);
  } catch (error) {
    mark = null;
  }
  if (mark) net.window.setDecimalMark(mark);
  return net;
}

// Comma or point for every number the window shows and the CSV it writes,
// kept in the page's storage for the next visit.
function buildDecimalMarkChoice(net, parent) {
  const label = createElement("label", "decimalMark", parent);
  createElement("span", "", label).textContent = "Десятичный знак";
  const choice = createElement("select", "", label);
  choice.id = "networkDecimalMark";
  for (const [value, text] of [["comma", "запятая: 15,5"], ["point", "точка: 15.5"]]) {
    const option = createElement("option", "", choice);
    option.value = value;
    option.textContent = text;
  }
  choice.addEventListener("change", () => {
    net.act((w) => w.setDecimalMark(choice.value));
    try {
      localStorage.setItem(networkDecimalMarkKey, choice.value);
    } catch (error) {
      // Kept for this visit only.
    }
  });
  return choice;
}

// The network goes to the page's storage once the user pauses, so that a
// large network is not written out again at every keystroke.
// Leaving the page writes what is still waiting.
function keepNetworkSoon(net) {
  clearTimeout(net.keepTimer);
  net.keepTimer = setTimeout(() => keepNetwork(net), 300);
  if (!net.keepOnLeaving) {
    net.keepOnLeaving = () => {
      if (net.keepTimer !== null) keepNetwork(net);
    };
    addEventListener("pagehide", net.keepOnLeaving);
  }
}

function keepNetwork(net) {
  clearTimeout(net.keepTimer);
  net.keepTimer = null;
  try {
    localStorage.setItem(networkStorageKey, net.window.draftText());
  } catch (error) {
    // A full or forbidden storage keeps nothing; the window works on.
  }
}

function buildNetworkSettings(net, parent) {
  const box = createElement("fieldset", "networkSettings", parent);
  createElement("legend", "", box).textContent = "Параметры сети";
  const state = JSON.parse(net.window.state());
  net.settingCaptions = [];
  return state.settings.map((setting, index) => {
    const label = createElement("label", "", box);
    const caption = createElement("span", "", label);
    caption.textContent = setting.caption;
    net.settingCaptions.push(caption);
    let input;
    if (setting.key === "category" || setting.key === "method") {
      input = createElement("select", "", label);
      const choices = setting.key === "category" ? state.categories : state.methods;
      choices.forEach((caption, value) => {
        const option = createElement("option", "", input);
        option.value = setting.key === "category" ? String(value) : ["program", "code"][value];
        option.textContent = caption;
      });
    } else {
      input = createElement("input", "", label);
      input.type = "text";
      input.spellcheck = false;
      input.autocomplete = "off";
    }
    input.id = `networkSetting_${setting.key}`;
    input.addEventListener("change", () => net.act((w) => w.setSetting(index, input.value)));
    return input;
  });
}

function calculateNetwork(net, mode) {
  net.act((w) => w.calculate(mode));
}

function showNetwork(net) {
  const state = JSON.parse(net.window.state());
  const changed = state.revision !== net.revision;
  net.state = state;
  net.revision = state.revision;
  state.settings.forEach((setting, index) => {
    const input = net.settings[index];
    if (document.activeElement !== input || changed) update(input, "value", setting.text);
    // The unit follows the category; an empty permissible loss shows the category's own, greyed.
    update(net.settingCaptions[index], "textContent", setting.caption);
    if (input.tagName === "INPUT") update(input, "placeholder", setting.placeholder);
    input.classList.toggle("invalid", Boolean(setting.hint));
    update(input, "title", setting.hint || setting.note || "");
    if (setting.hint) {
      input.setAttribute("aria-invalid", "true");
      input.setAttribute("aria-description", setting.hint);
    } else {
      input.removeAttribute("aria-invalid");
      input.removeAttribute("aria-description");
    }
  });
  update(net.markChoice, "value", state.decimalMark);
  update(net.undoButton, "disabled", !state.canUndo);
  update(net.redoButton, "disabled", !state.canRedo);
  update(net.undoButton, "title", state.undoName);
  update(net.redoButton, "title", state.redoName);
  update(net.reportButton, "disabled", !state.hasResults);
  update(net.acceptButton, "disabled", !state.hasSizing);
  update(net.addNodesButton, "disabled", state.missingNodes === 0);
  for (const grid of net.tables) showNetworkTable(grid, state);
  // The schematic follows once the tables are on the screen.
  if (changed) {
    cancelAnimationFrame(net.schematicFrame);
    net.schematicFrame = requestAnimationFrame(() => setTimeout(() => {
      drawNetworkSchematic(net.schematic, JSON.parse(net.window.schematic()));
    }, 0));
  }
  update(net.statusLine, "textContent", state.status);
  net.statusLine.classList.toggle("fault", Boolean(state.status) && !state.hasResults);
  update(net.summaryLine, "textContent", state.summary);
  showNetworkNotes(net, state.notes);
}

function showNetworkNotes(net, notes) {
  const key = JSON.stringify(notes);
  if (net.notesShown === key) return;
  net.notesShown = key;
  net.notesList.replaceChildren(...notes.map(([text, table, row, column]) => {
    const item = document.createElement("li");
    item.textContent = text;
    item.dataset.table = table;
    item.dataset.row = row;
    item.dataset.column = column;
    if (table >= 0 && row >= 0) {
      item.classList.add("atRow");
      item.tabIndex = 0;
      item.addEventListener("keydown", (event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          item.click();
        }
      });
    }
    return item;
  }));
  net.notesList.hidden = notes.length === 0;
}

// «Сохранить изменения в сети?» with «Да», «Нет» and «Отмена», as the desktop
// asks before unsaved work is dropped; resolves to "save", "discard" or
// "cancel" (Escape too).
function askToSaveNetwork(net) {
  if (!net.saveQuestion) {
    const dialog = createElement("dialog", "messageBox", document.body);
    dialog.id = "networkSaveQuestion";
    const caption = createElement("span", "caption", createElement("div", "titleBar", dialog));
    caption.textContent = "Сеть";
    caption.id = "networkSaveQuestionCaption";
    dialog.setAttribute("aria-labelledby", caption.id);
    const body = createElement("div", "body", dialog);
    const icon = createElement("span", "icon", body);
    icon.innerHTML = questionIcon;
    const text = createElement("span", "text", body);
    text.id = "networkSaveQuestionText";
    text.textContent = "Сохранить изменения в сети?";
    dialog.setAttribute("aria-describedby", text.id);
    const buttons = createElement("div", "buttons", dialog);
    for (const [caption, answer] of [["Да", "save"], ["Нет", "discard"], ["Отмена", "cancel"]]) {
      const answerButton = createElement("button", "", buttons);
      answerButton.type = "button";
      answerButton.textContent = caption;
      answerButton.addEventListener("click", () => dialog.close(answer));
    }
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      dialog.close("cancel");
    });
    net.saveQuestion = dialog;
  }
  const dialog = net.saveQuestion;
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => resolve(dialog.returnValue), {once: true});
    dialog.showModal();
    dialog.querySelector("button").focus();
  });
}

function closeNetworkWindow(net) {
  net.frame.classList.add("hidden");
  if (net.previousFocus && net.previousFocus.isConnected) net.previousFocus.focus();
}

function networkWindowKey(net, event) {
  const editing = event.target.classList.contains("cellEditor") ||
    (event.target.tagName === "INPUT" && event.target.type === "text");
  if (event.ctrlKey && !event.altKey && !editing) {
    const key = event.key.toLowerCase();
    if (key === "z" || key === "я" || key === "y" || key === "н") {
      event.preventDefault();
      const redo = key === "y" || key === "н" || event.shiftKey;
      net.act((w) => (redo ? w.redo() : w.undo()));
      return;
    }
  }
  if (event.key === "Escape" && !editing) {
    closeNetworkWindow(net);
  } else if (event.key === "Tab" && !event.defaultPrevented) {
    // The focus goes round inside the window.
    const chain = [...net.frame.querySelectorAll("button:not([tabindex='-1']), input:not([hidden]), select, [tabindex='0']")]
      .filter((element) => !element.disabled && element.offsetParent !== null);
    const at = chain.indexOf(document.activeElement);
    if (at === chain.length - 1 && !event.shiftKey) {
      event.preventDefault();
      chain[0].focus();
    } else if (at === 0 && event.shiftKey) {
      event.preventDefault();
      chain[chain.length - 1].focus();
    }
  }
}
