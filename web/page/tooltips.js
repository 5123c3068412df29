"use strict";

// Hints: shown a while after the mouse comes to rest on a control, hidden a
// while later or when the mouse leaves it, at the timings the layout gives.

let hintTiming = null;
let tooltipBox = null;
let tooltipTimer = 0;

// timing: {showDelayMs, visibleMs}.
function setHintTiming(timing) {
  hintTiming = timing;
}

function hideTooltip() {
  clearTimeout(tooltipTimer);
  if (tooltipBox) tooltipBox.hidden = true;
}

// hint is a text, or a function that gives the text when the hint is due (a
// control whose values call for a hint of their own); an empty text shows none.
function attachTooltip(control, hint) {
  const hintNow = typeof hint === "function" ? hint : () => hint;
  if (typeof hint !== "function") control.setAttribute("aria-description", hint);
  control.addEventListener("mousemove", (event) => {
    if (tooltipBox && !tooltipBox.hidden) return;
    clearTimeout(tooltipTimer);
    const text = hintNow();
    if (!text) return;
    tooltipTimer = setTimeout(() => {
      if (!tooltipBox) {
        tooltipBox = createElement("div", "tooltip", document.body);
        tooltipBox.setAttribute("role", "tooltip");
      }
      tooltipBox.textContent = text;
      tooltipBox.style.left = `${event.clientX}px`;
      tooltipBox.style.top = `${event.clientY + 20}px`;
      tooltipBox.hidden = false;
      tooltipTimer = setTimeout(hideTooltip, hintTiming.visibleMs);
    }, hintTiming.showDelayMs);
  });
  control.addEventListener("mouseleave", hideTooltip);
  control.addEventListener("mousedown", hideTooltip);
}
