"use strict";

// Windows inside the page: a frame with a title bar that moves the window, its
// buttons, and a client area. The last window the user worked in is active.

let topWindowLayer = 10;

function activateWindow(frame) {
  for (const other of document.querySelectorAll(".window.active")) other.classList.remove("active");
  frame.classList.add("active");
  frame.style.zIndex = String(++topWindowLayer);
}

function makeDraggable(frame, handle) {
  handle.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest("button")) return;
    const startX = event.clientX - frame.offsetLeft;
    const startY = event.clientY - frame.offsetTop;
    handle.setPointerCapture(event.pointerId);
    const move = (moved) => {
      frame.style.left = `${moved.clientX - startX}px`;
      frame.style.top = `${Math.max(0, moved.clientY - startY)}px`;
    };
    const stop = () => {
      handle.removeEventListener("pointermove", move);
      handle.removeEventListener("pointerup", stop);
    };
    handle.addEventListener("pointermove", move);
    handle.addEventListener("pointerup", stop);
  });
}

// buttons: any of "minimise", "maximise", "close", with their handlers.
function buildWindow({id, className, caption, rect, icon, buttons}) {
  const frame = createElement("div", `window ${className || ""}`, document.getElementById("desktop"));
  frame.id = id;
  placeAt(frame, rect);
  frame.setAttribute("role", "dialog");
  frame.setAttribute("aria-label", caption);
  const titleBar = createElement("div", "titleBar", frame);
  if (icon) {
    const image = createElement("img", "", titleBar);
    image.src = icon;
    image.alt = "";
  }
  createElement("span", "caption", titleBar).textContent = caption;
  const glyphs = {minimise: "_", maximise: "□", close: "×"};
  const names = {minimise: "Свернуть", maximise: "Развернуть", close: "Закрыть"};
  for (const [kind, handler] of Object.entries(buttons)) {
    const button = createElement("button", kind, titleBar);
    button.type = "button";
    button.tabIndex = -1;
    button.textContent = glyphs[kind];
    button.title = names[kind];
    button.setAttribute("aria-label", names[kind]);
    button.addEventListener("click", handler);
  }
  makeDraggable(frame, titleBar);
  frame.addEventListener("pointerdown", () => activateWindow(frame), true);
  frame.addEventListener("focusin", () => activateWindow(frame));
  return frame;
}

function toggleMinimised(frame) {
  frame.classList.toggle("minimised");
}

function toggleMaximised(frame) {
  if (frame.dataset.restore) {
    frame.style.cssText = frame.dataset.restore;
    delete frame.dataset.restore;
    return;
  }
  frame.dataset.restore = frame.style.cssText;
  Object.assign(frame.style, {left: "0px", top: "0px", width: `${innerWidth}px`, height: `${innerHeight}px`});
}

// The help and the licence window: a read-only text that fills the window.
// Closing only hides it, so its place, size and scroll position stay.
function buildInfoWindow(page, name, info) {
  const frame = buildWindow({
    id: `${name}Window`,
    className: "infoWindow hidden",
    caption: info.caption,
    rect: info.rect,
    icon: page.layout.mainWindow.icon,
    buttons: {
      minimise: () => toggleMinimised(frame),
      maximise: () => toggleMaximised(frame),
      close: () => closeChildWindow(page, name),
    },
  });
  const text = createElement("textarea", "", frame);
  text.readOnly = true;
  text.value = info.text;
  // The caret waits at the start: a window too small for the text opens at its top.
  text.setSelectionRange(0, 0);
  text.spellcheck = false;
  text.setAttribute("aria-label", info.caption);
  return {frame, focusTarget: text, shown: 0};
}

function buildSettingsWindow(page, settings) {
  const frame = buildWindow({
    id: "settingsWindow",
    className: "settingsWindow hidden",
    caption: settings.caption,
    rect: settings.rect,
    icon: page.layout.mainWindow.icon,
    buttons: {minimise: () => toggleMinimised(frame), close: () => closeChildWindow(page, "settings")},
  });
  const client = createElement("div", "client", frame);
  const checkBox = (control, className) => {
    const label = createElement("label", className, client);
    placeAt(label, control.rect);
    const box = createElement("input", "", label);
    box.type = "checkbox";
    box.id = control.id;
    createElement("span", "", label).textContent = control.caption;
    // The program keeps the box's state; the page shows it again after the click.
    box.addEventListener("click", () => page.act((program) => program.press(control.id)));
    return box;
  };
  const box = checkBox(settings.box, "");
  // The switches of the calculation, the first with a caption over two lines.
  const codeMethod = checkBox(settings.codeMethodBox, "wraps");
  const reportTrail = checkBox(settings.reportTrailBox, "");
  const catalogueSizes = checkBox(settings.catalogueSizesBox, "wraps");
  return {frame, focusTarget: box, codeMethod, reportTrail, catalogueSizes, shown: 0};
}

function closeChildWindow(page, name) {
  page.act((program) => program.closeWindow(name));
  const child = page.childWindows[name];
  // The window that was active before gets the focus back.
  if (child.previousFocus && child.previousFocus.isConnected) child.previousFocus.focus();
}

function showChildWindows(page, state) {
  for (const [name, child] of Object.entries(page.childWindows)) {
    const model = state[name];
    if (child.frame.classList.contains("hidden") === model.visible) child.frame.classList.toggle("hidden", !model.visible);
    if (model.shown !== child.shown) {
      // Asked to show itself: in front, with the focus.
      child.shown = model.shown;
      if (!child.frame.contains(document.activeElement)) child.previousFocus = document.activeElement;
      child.frame.classList.remove("minimised");
      activateWindow(child.frame);
      // The text keeps the place it was read to, wherever its caret is.
      child.focusTarget.focus({preventScroll: true});
    }
  }
  const settings = page.childWindows.settings;
  update(settings.focusTarget, "checked", state.settings.checked);
  update(settings.codeMethod, "checked", state.settings.codeMethod);
  update(settings.reportTrail, "checked", state.settings.reportTrail);
  update(settings.catalogueSizes, "checked", state.settings.catalogueSizes);
}
