"use strict";

// A screen narrower than the desktop (a phone, or a browser zoomed in): the
// windows are scaled down together until the main window fits the width, and
// each window is kept inside it, so the page scrolls only up and down. A text
// window too wide even so is narrowed and wraps its text; the splash, a
// picture, is scaled on its own. On a wide screen nothing changes.

const screenMargin = 2;
const desktopWidth = 940;

function fitWindowsToWidth(page) {
  const available = document.documentElement.clientWidth;
  const narrow = available < desktopWidth;
  const room = available - 2 * screenMargin;
  const scale = narrow ? Math.min(1, room / page.layout.mainWindow.rect[2]) : 1;
  document.getElementById("desktop").classList.toggle("narrow", narrow);
  for (const frame of document.querySelectorAll(".window, #splashWindow, .reopenOffer")) {
    const own = frame.id === "splashWindow" ? Math.min(scale, room / frame.offsetWidth) : scale;
    frame.style.transform = own < 1 ? `scale(${own})` : "";
    frame.style.maxWidth = narrow && frame.classList.contains("infoWindow") ? `${room / own}px` : "";
    keepInside(frame, narrow ? available - screenMargin : Infinity, frame.offsetWidth * own);
  }
}

// Moves the frame left until its right edge is at `right`; the place it had is
// given back once there is room again, unless the user has moved it since.
function keepInside(frame, right, width) {
  const left = parseFloat(frame.style.left);
  const restoring = frame.dataset.movedFrom !== undefined && frame.style.left === frame.dataset.movedTo;
  const wanted = restoring ? parseFloat(frame.dataset.movedFrom) : left;
  const fitting = wanted + width > right ? Math.max(screenMargin, right - width) : wanted;
  delete frame.dataset.movedFrom;
  delete frame.dataset.movedTo;
  if (fitting !== wanted) {
    frame.dataset.movedFrom = String(wanted);
    frame.dataset.movedTo = `${fitting}px`;
  }
  if (fitting !== left) frame.style.left = `${fitting}px`;
}

function attachFitToWidth(page) {
  fitWindowsToWidth(page);
  addEventListener("resize", () => fitWindowsToWidth(page));
}
