"use strict";

// The main window's controls: built once from the layout, then shown from the
// program's state after every action. Nothing here decides anything; user
// actions go straight to the program.

function createElement(tag, className, parent) {
  const created = document.createElement(tag);
  if (className) created.className = className;
  if (parent) parent.appendChild(created);
  return created;
}

// Writes a property only when it changes: the page is shown again after every
// action and timer tick, and rewriting an unchanged style or state still costs
// the browser a new layout.
function update(target, property, value) {
  if (target[property] !== value) target[property] = value;
}

function updateAttribute(target, name, value) {
  if (target.getAttribute(name) !== value) target.setAttribute(name, value);
}

function placeAt(target, [left, top, width, height]) {
  Object.assign(target.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
}

// What kind of model stands behind a field decides the element: a number or
// text field is an input, a coloured-text field a read-only box of lines.
function fieldElement(place, model, parentElement) {
  if (model && model.lines) {
    const box = createElement("div", "control colouredField", parentElement);
    box.setAttribute("role", "textbox");
    box.setAttribute("aria-readonly", "true");
    box.tabIndex = 0;
    return box;
  }
  const input = createElement("input", "control", parentElement);
  input.type = "text";
  input.spellcheck = false;
  input.autocomplete = "off";
  return input;
}

function buildControl(page, place, parentElement, model) {
  let built;
  switch (place.look) {
    case "tabControl":
      built = buildTabControl(page, parentElement);
      break;
    case "page":
      built = createElement("div", "control page", parentElement);
      built.setAttribute("role", "tabpanel");
      break;
    case "group":
      built = createElement("div", "control group", parentElement);
      built.setAttribute("role", "group");
      createElement("span", "groupCaption", built).textContent = place.caption;
      built.setAttribute("aria-label", place.caption);
      break;
    case "label":
      built = createElement("div", "control label", parentElement);
      built.addEventListener("click", () => page.act((program) => program.press(place.name)));
      break;
    case "inputField":
    case "resultField":
      built = fieldElement(place, model, parentElement);
      built.classList.add(place.look);
      if (built.tagName === "INPUT") {
        built.addEventListener("input", () => {
          const caret = built.selectionStart;
          page.act((program) => program.edit(place.name, built.value.slice(0, caret), built.value.slice(caret)));
        });
      }
      break;
    case "list":
      built = createElement("select", "control inputField", parentElement);
      for (const item of model.items) createElement("option", "", built).textContent = item;
      built.addEventListener("change", () => page.act((program) => program.choose(place.name, built.selectedIndex)));
      break;
    case "helpBox":
      // Editable, as on the desktop; what is typed there is never read.
      built = createElement("textarea", "control helpBox", parentElement);
      built.value = page.layout.velocityHelp;
      built.spellcheck = false;
      built.setAttribute("aria-label", page.layout.tabs[1].trim());
      break;
    case "printButton":
    case "flatButton": {
      built = createElement("button", `control ${place.look}`, parentElement);
      built.type = "button";
      createElement("span", "", built).textContent = place.caption;
      built.addEventListener("click", () => page.act((program) => program.press(place.name)));
      break;
    }
    case "progressBar":
      built = createElement("div", "control progressBar", parentElement);
      built.setAttribute("role", "progressbar");
      built.setAttribute("aria-valuemin", "0");
      createElement("div", "", built);
      break;
    default:
      throw new Error(`no look ${place.look}`);
  }
  built.id = place.name;
  placeAt(built, place.rect);
  if (place.pointSize) built.style.fontSize = `${place.pointSize}pt`;
  if (place.bold) built.style.fontWeight = "bold";
  if (place.hint) attachTooltip(built, place.hint);
  if (place.namedBy) built.setAttribute("aria-labelledby", place.namedBy);
  return built;
}

function buildTabControl(page, parentElement) {
  const control = createElement("div", "control tabControl", parentElement);
  const bar = createElement("div", "tabBar", control);
  bar.setAttribute("role", "tablist");
  page.tabs = page.layout.tabs.map((caption, index) => {
    const tab = createElement("button", "", bar);
    tab.type = "button";
    tab.id = `tab${index}`;
    tab.setAttribute("role", "tab");
    createElement("span", "", tab).textContent = caption;
    tab.addEventListener("click", () => page.act((program) => program.selectTab(index)));
    return tab;
  });
  createElement("div", "tabFrame", control);
  return control;
}

// Builds every control of the layout into the main window's client area, in
// the layout's order, so that later controls lie above earlier ones.
function buildControls(page, client, state) {
  page.controls = new Map();
  for (const place of page.layout.controls) {
    const parentElement = place.parent ? page.controls.get(place.parent) : client;
    page.controls.set(place.name, buildControl(page, place, parentElement, state.controls[place.name]));
  }
  page.controls.get("hydraulicPage").setAttribute("aria-labelledby", "tab0");
  page.controls.get("velocityPage").setAttribute("aria-labelledby", "tab1");
}

function showLabel(label, model) {
  update(label, "textContent", model.caption);
  if (label.classList.contains("fits") !== model.sizesToText) label.classList.toggle("fits", model.sizesToText);
}

function showInput(input, model) {
  update(input, "value", model.text);
  update(input, "disabled", !model.enabled);
  update(input, "readOnly", model.readOnly);
  // Only the focused field shows a caret; reading a selection costs a layout.
  if (document.activeElement !== input || model.caret === undefined) return;
  if (input.selectionStart !== model.caret || input.selectionEnd !== model.caret) {
    input.setSelectionRange(model.caret, model.caret);
  }
}

function showLines(box, model) {
  const shown = JSON.stringify(model);
  if (box.dataset.shown === shown) return;
  box.dataset.shown = shown;
  box.replaceChildren(...model.lines.map(([text, colour], index) => {
    const line = createElement("div", "");
    line.textContent = text;
    line.style.color = model.enabled ? colour : "GrayText";
    // Only the first line is in view; the rest is kept out of reading too.
    if (index > 0) line.setAttribute("aria-hidden", "true");
    return line;
  }));
  box.classList.toggle("disabled", !model.enabled);
}

function showProgress(bar, model) {
  const width = parseInt(bar.style.width, 10);
  update(bar.firstChild.style, "width", `${Math.floor(model.position * width / model.maximum)}px`);
  updateAttribute(bar, "aria-valuemax", String(model.maximum));
  updateAttribute(bar, "aria-valuenow", String(model.position));
}

function showControls(page, state) {
  for (const [name, model] of Object.entries(state.controls)) {
    const shown = page.controls.get(name);
    if (!shown) continue;
    if (model.caption !== undefined) showLabel(shown, model);
    else if (model.lines) showLines(shown, model);
    else if (model.items) update(shown, "selectedIndex", model.index);
    else if (model.position !== undefined) showProgress(shown, model);
    else showInput(shown, model);
  }
  page.tabs.forEach((tab, index) => {
    const selected = index === state.selectedTab;
    updateAttribute(tab, "aria-selected", String(selected));
    update(tab, "tabIndex", selected ? 0 : -1);
  });
  // The page on top is the one in view; the one below can be neither reached
  // nor read.
  for (const name of ["hydraulicPage", "velocityPage"]) {
    const onTop = name === state.topPage;
    update(page.controls.get(name).style, "zIndex", onTop ? "2" : "1");
    update(page.controls.get(name), "inert", !onTop);
  }
  for (const name of ["calculateButton", "siteButton"]) update(page.controls.get(name).style, "zIndex", "3");
}
