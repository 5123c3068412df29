"use strict";

// "Рассчитать", pressed by its button, by Enter in a field, or again when the
// friction method is switched. Afterwards the page knows whether the page in
// view shows results of this press, and a screen reader is told them.

function buildResultsAnnouncer(page, client) {
  const region = createElement("div", "screenReaderOnly", client);
  region.id = "resultsAnnouncer";
  region.setAttribute("role", "status");
  region.setAttribute("aria-live", "polite");
  region.setAttribute("aria-atomic", "true");
  page.announcer = region;
  page.resultsShown = Object.fromEntries(page.layout.tabPages.map((pageName) => [pageName, false]));
}

function calculate(page) {
  const pageName = page.state.topPage;
  // The field the page fills last: a press that changed it to a value has
  // shown a calculation.
  const field = page.layout.pages[pageName].find((control) => control.lastResult).id;
  const before = JSON.stringify(page.state.controls[field]);
  page.act((program) => program.press(page.layout.buttons.calculate));
  const after = page.state.controls[field];
  const shown = JSON.stringify(after) !== before && after.lines.length > 0 && after.lines[0][0] !== "";
  page.resultsShown[pageName] = shown;
  // A new element each time, so that the same results read out again.
  const spoken = createElement("p", "");
  if (shown) spoken.textContent = resultsText(page, pageName);
  page.announcer.replaceChildren(spoken);
}

// "Результат расчета. Расчетный диаметр (мм): 126.6; …", each value with its
// hint and its red mark where it has them.
function resultsText(page, pageName) {
  const fields = page.layout.pages[pageName].filter((control) => control.showsResults && control.namedBy);
  const group = page.layout.pages[pageName].find((control) => control.id === fields[0].parent);
  const values = fields.map((control) => {
    const model = page.state.controls[control.id];
    const [text, colour] = model.lines ? model.lines[0] || ["", ""] : [model.text, ""];
    const caption = document.getElementById(control.namedBy).textContent.trim();
    const notes = [colour === "#ff0000" ? "выделено красным" : "", model.hint || ""].filter(Boolean);
    return `${caption}: ${text}${notes.length ? ` (${notes.join("; ")})` : ""}`;
  });
  return `${group.caption}. ${values.join("; ")}`;
}
