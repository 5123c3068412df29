"use strict";

// The page: the main window with its menu, the child windows, message boxes and
// the splash, all bound to one program. Every user action goes to the program
// and the page then shows the program's state again.

const page = {
  program: null,
  layout: null,
  state: null,

  act(action) {
    action(this.program);
    this.refresh();
  },

  refresh() {
    this.state = JSON.parse(this.program.state());
    showPage(this, this.state);
  },
};

function buildMainWindow(page, state) {
  const main = page.layout.mainWindow;
  const frame = buildWindow({
    id: main.id,
    caption: main.caption,
    rect: main.rect,
    icon: main.icon,
    buttons: {minimise: () => toggleMinimised(frame), close: () => closeProgram(page)},
  });
  const menu = createElement("div", "menuBar", frame);
  menu.setAttribute("role", "menubar");
  page.menuItems = page.layout.menu.map((caption, index) => {
    const item = createElement("button", "", menu);
    item.type = "button";
    item.tabIndex = -1;
    item.setAttribute("role", "menuitem");
    item.textContent = caption;
    item.addEventListener("click", () => page.act((program) => program.chooseMenu(index)));
    return item;
  });
  addNetworkMenuItem(page, menu);
  const client = createElement("div", "client", frame);
  page.mainWindow = frame;
  buildControls(page, client, state);
  buildResultsAnnouncer(page, client);
}

function buildSplash(page) {
  const splash = page.layout.splash;
  const window = createElement("div", "", document.getElementById("desktop"));
  window.id = "splashWindow";
  window.hidden = true;
  placeAt(window, splash.rect);
  const canvas = createElement("canvas", "", window);
  canvas.id = "splashCanvas";
  const [left, top, width, height] = splash.paintBox;
  canvas.width = width;
  canvas.height = height;
  placeAt(canvas, [left, top, width, height]);
  page.splash = window;
}

function showPage(page, state) {
  if (!state.running || page.closed) return;
  showControls(page, state);
  showChildWindows(page, state);
  showMethodMark(page, state);
  update(page.mainWindow.style, "opacity", String(state.opacity / 255));
  update(page.mainWindow, "inert", state.opacity === 0);
  update(page.splash, "hidden", !state.splash.visible);
  syncTimers(page, state.timers);
  showMessages(page, state.messages);
}

function startPage() {
  page.layout = JSON.parse(Module.layout());
  setHintTiming(page.layout.hints);
  page.program = new Module.Program();
  buildSplash(page);
  buildMainWindow(page, JSON.parse(page.program.state()));
  page.childWindows = {
    help: buildInfoWindow(page, "help", page.layout.help),
    licence: buildInfoWindow(page, "licence", page.layout.licence),
    settings: buildSettingsWindow(page, page.layout.settings),
  };
  buildMethodMark(page, page.mainWindow.querySelector(".client"));
  buildMessageBox(page);
  buildReopenOffer(page);
  attachKeyboard(page);
  attachChildWindowKeys(page);
  attachFitToWidth(page);
  const favicon = createElement("link", "", document.head);
  favicon.rel = "icon";
  favicon.href = page.layout.mainWindow.icon;
  page.act((program) => program.start());
  activateWindow(page.mainWindow);
  markConsoleReady();
}

var Module = {onRuntimeInitialized: startPage};
