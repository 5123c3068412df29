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

function inputElement(parentElement) {
  const input = createElement("input", "control", parentElement);
  input.type = "text";
  input.spellcheck = false;
  input.autocomplete = "off";
  return input;
}

function buildControl(page, control, parentElement, model) {
  let built;
  switch (control.kind) {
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
      built.setAttribute("aria-label", control.caption);
      createElement("span", "groupCaption", built).textContent = control.caption;
      break;
    case "label":
    case "sizingLabel":
      built = createElement("div", `control label${control.kind === "sizingLabel" ? " fits" : ""}`, parentElement);
      built.addEventListener("click", () => page.act((program) => program.press(control.id)));
      break;
    case "numberField":
    case "textField":
      built = inputElement(parentElement);
      built.addEventListener("input", () => {
        const caret = built.selectionStart;
        page.act((program) => program.edit(control.id, built.value.slice(0, caret), built.value.slice(caret)));
      });
      break;
    case "resultField":
      built = createElement("div", "control colouredField", parentElement);
      built.setAttribute("role", "textbox");
      built.setAttribute("aria-readonly", "true");
      built.tabIndex = 0;
      break;
    case "dropDownList":
      built = createElement("select", "control", parentElement);
      for (const item of model.items) createElement("option", "", built).textContent = item;
      built.addEventListener("change", () => page.act((program) => program.choose(control.id, built.selectedIndex)));
      break;
    case "textBox":
      // The help box: editable, as on the desktop; what is typed there is
      // never read.
      built = createElement("textarea", "control helpBox", parentElement);
      built.value = page.layout.velocityHelp;
      built.spellcheck = false;
      built.setAttribute("aria-label", page.layout.tabs[1].trim());
      break;
    case "pushButton":
    case "flatButton":
      built = createElement("button", `control ${control.kind}`, parentElement);
      built.type = "button";
      createElement("span", "", built).textContent = control.caption;
      if (control.id === page.layout.buttons.calculate) built.addEventListener("click", () => calculate(page));
      else built.addEventListener("click", () => page.act((program) => program.press(control.id)));
      break;
    case "progressBar":
      built = createElement("div", "control progressBar", parentElement);
      built.setAttribute("role", "progressbar");
      built.setAttribute("aria-valuemin", "0");
      createElement("div", "", built);
      break;
    default:
      throw new Error(`no element for a ${control.kind}`);
  }
  if (["numberField", "textField", "resultField", "dropDownList"].includes(control.kind)) {
    built.classList.add(control.showsResults ? "resultColour" : "inputColour");
  }
  built.id = control.id;
  placeAt(built, control.rect);
  if (control.pointSize) built.style.fontSize = `${control.pointSize}pt`;
  if (control.bold) built.style.fontWeight = "bold";
  // A field's values may call for a hint of their own (the method a pressure
  // drop was found by, the catalogue pipe chosen); its fixed hint stands otherwise.
  if (["textField", "resultField"].includes(control.kind)) {
    built.dataset.fixedHint = control.hint || "";
    attachTooltip(built, () => built.dataset.hint || built.dataset.fixedHint);
    if (control.hint) built.setAttribute("aria-description", control.hint);
  } else if (control.hint) {
    attachTooltip(built, control.hint);
  }
  if (control.namedBy) built.setAttribute("aria-labelledby", control.namedBy);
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

// Builds the main window's controls into its client area in the order they
// are built, each page with its own controls, so later controls lie above
// earlier ones; controls laid over a sibling are stacked above it.
function buildControls(page, client, state) {
  page.controls = new Map();
  page.places = new Map();
  const build = (control) => {
    const parentElement = control.parent === page.layout.mainWindow.id ? client : page.controls.get(control.parent);
    page.places.set(control.id, control);
    page.controls.set(control.id, buildControl(page, control, parentElement, state.controls[control.id]));
  };
  for (const control of page.layout.mainControls) {
    build(control);
    for (const child of page.layout.pages[control.id] || []) build(child);
  }
  for (const [upper] of page.layout.overlaps) page.controls.get(upper).style.zIndex = "1";
  page.layout.tabPages.forEach((name, index) => page.controls.get(name).setAttribute("aria-labelledby", page.tabs[index].id));
}

function showLabel(label, model) {
  update(label, "textContent", model.caption);
}

function showInput(input, model) {
  update(input, "disabled", !model.enabled);
  update(input, "readOnly", model.readOnly);
  showHint(input, model);
  if (input.value === model.text) return;
  input.value = model.text;
  // A text put back comes with its caret; a field that is not focused shows
  // none, and the user's own selection is left alone.
  if (document.activeElement === input && model.caret !== undefined) input.setSelectionRange(model.caret, model.caret);
}

function showLines(box, model) {
  const shown = JSON.stringify(model);
  if (box.dataset.shown === shown) return;
  box.dataset.shown = shown;
  box.replaceChildren(...model.lines.map(([text, colour], index) => {
    const line = createElement("div", "");
    line.textContent = text;
    line.style.color = model.enabled ? colour : "GrayText";
    // Only the first line is in view; the earlier values are kept out of
    // reading, finding and copying too.
    if (index > 0) line.hidden = true;
    return line;
  }));
  box.classList.toggle("disabled", !model.enabled);
  showHint(box, model);
}

// The hint the field's values call for, or its fixed one while they call for none.
function showHint(field, model) {
  const hint = model.hint || "";
  if (field.dataset.hint === hint || (!hint && field.dataset.hint === undefined)) return;
  const described = hint || field.dataset.fixedHint || "";
  if (described) field.setAttribute("aria-description", described);
  else field.removeAttribute("aria-description");
  field.dataset.hint = hint;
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
  for (const name of page.layout.tabPages) {
    const onTop = name === state.topPage;
    update(page.controls.get(name).style, "zIndex", onTop ? "2" : "1");
    update(page.controls.get(name), "inert", !onTop);
  }
  for (const name of Object.values(page.layout.buttons)) update(page.controls.get(name).style, "zIndex", "3");
}
