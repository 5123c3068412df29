"use strict";

// Closing the main window puts the program away: its windows go, its timers
// stop, and the page offers to open the window again as it was left, every
// input and choice kept.

const closedText = "Окно программы закрыто.";
const reopenCaption = "Открыть снова";

function buildReopenOffer(page) {
  const offer = createElement("div", "reopenOffer", document.getElementById("desktop"));
  offer.id = "reopenOffer";
  offer.hidden = true;
  offer.setAttribute("role", "region");
  offer.setAttribute("aria-label", closedText);
  const [left, top] = page.layout.mainWindow.rect;
  Object.assign(offer.style, {left: `${left}px`, top: `${top}px`});
  createElement("span", "", offer).textContent = closedText;
  const button = createElement("button", "", offer);
  button.type = "button";
  button.textContent = reopenCaption;
  button.addEventListener("click", () => reopenProgram(page));
  page.reopenOffer = offer;
}

function closeProgram(page) {
  for (const name of Object.keys(page.childWindows)) page.act((program) => program.closeWindow(name));
  page.closed = true;
  stopTimers();
  hideTooltip();
  page.mainWindow.classList.add("hidden");
  page.splash.hidden = true;
  page.reopenOffer.hidden = false;
  page.reopenOffer.querySelector("button").focus();
}

function reopenProgram(page) {
  page.closed = false;
  page.reopenOffer.hidden = true;
  page.mainWindow.classList.remove("hidden", "minimised");
  activateWindow(page.mainWindow);
  page.refresh();
  page.tabs[page.state.selectedTab].focus();
}
