"use strict";

// Hints: shown 500 ms after the mouse comes to rest on a control, hidden after
// 5000 ms or when the mouse leaves it.

const tooltipShowDelayMs = 500;
const tooltipVisibleMs = 5000;
let tooltipBox = null;
let tooltipTimer = 0;

function hideTooltip() {
  clearTimeout(tooltipTimer);
  if (tooltipBox) tooltipBox.hidden = true;
}

function attachTooltip(control, hint) {
  control.setAttribute("aria-description", hint);
  control.addEventListener("mousemove", (event) => {
    if (tooltipBox && !tooltipBox.hidden) return;
    clearTimeout(tooltipTimer);
    tooltipTimer = setTimeout(() => {
      if (!tooltipBox) {
        tooltipBox = createElement("div", "tooltip", document.body);
        tooltipBox.setAttribute("role", "tooltip");
      }
      tooltipBox.textContent = hint;
      tooltipBox.style.left = `${event.clientX}px`;
      tooltipBox.style.top = `${event.clientY + 20}px`;
      tooltipBox.hidden = false;
      tooltipTimer = setTimeout(hideTooltip, tooltipVisibleMs);
    }, tooltipShowDelayMs);
  });
  control.addEventListener("mouseleave", hideTooltip);
  control.addEventListener("mousedown", hideTooltip);
}
