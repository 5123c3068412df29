"use strict";

// While the friction rules of СП 42-101-2003 are switched on, a line under the
// tabs says so. Switching the rules recalculates the page in view when it
// shows results, so that what it shows follows the rules the line names; a
// page with nothing calculated yet is left alone rather than answered with
// error boxes for inputs the user has not finished.

const methodMarkText = "Метод расчета: по СП 42-101-2003";
const methodMarkHeight = 14;

function buildMethodMark(page, client) {
  const mark = createElement("div", "methodMark", client);
  mark.id = "methodMark";
  mark.textContent = methodMarkText;
  mark.hidden = true;
  const [left, top, width, height] = page.layout.mainControls.find((control) => control.kind === "tabControl").rect;
  placeAt(mark, [left, top + height + 1, width, methodMarkHeight]);
  page.methodMark = mark;

  page.childWindows.settings.codeMethod.addEventListener("click", () => {
    if (page.resultsShown[page.state.topPage] && page.state.messages.length === 0) calculate(page);
  });
}

function showMethodMark(page, state) {
  update(page.methodMark, "hidden", !state.settings.codeMethod);
}
