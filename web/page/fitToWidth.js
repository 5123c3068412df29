"use strict";

// A screen narrower than the desktop (a phone, or a browser zoomed in): the
// windows are scaled down together until the main window fits the width, each
// is kept inside it and moved up to the top, so the page scrolls only up and
// down. A text window too wide even so is narrowed and wraps its text, the
// network window takes the whole width and lays its parts out one below the
// other; the splash, a picture, is scaled on its own. On a wide screen nothing changes.

const screenMargin = 2;
const desktopWidth = 940;

function fitWindowsToWidth(page) {
  const available = document.documentElement.clientWidth;
  const narrow = available < desktopWidth;
  const room = available - 2 * screenMargin;
  const [, mainTop, mainWidth] = page.layout.mainWindow.rect;
  const scale = narrow ? Math.min(1, room / mainWidth) : 1;
  // The empty desktop above the main window is not worth a small screen's room.
  const lift = narrow ? mainTop - screenMargin : 0;
  const desktop = document.getElementById("desktop");
  desktop.classList.toggle("narrow", narrow);
  // The width a window that fills a narrow screen takes before it is scaled.
  desktop.style.setProperty("--narrow-window-width", `${room / scale}px`);
  for (const frame of document.querySelectorAll(".window, #splashWindow, .reopenOffer")) {
    const own = frame.id === "splashWindow" ? Math.min(scale, room / widthOf(frame)) : scale;
    frame.style.transform = own < 1 ? `scale(${own})` : "";
    frame.style.maxWidth = narrow && frame.classList.contains("infoWindow") ? `${room / own}px` : "";
    const width = widthOf(frame) * own;
    shiftFrame(frame, "left", (left) => (narrow ? left + width - (available - screenMargin) : 0));
    shiftFrame(frame, "top", () => lift);
  }
}

// A frame not shown yet (the splash before it plays) is as wide as it is placed.
function widthOf(frame) {
  return frame.offsetWidth || parseFloat(frame.style.width) || 0;
}

// Moves the frame toward the desktop's top or left edge by what `wanted` asks
// for its place, no closer than the margin. The place is where the frame would
// be unshifted, so a frame comes back when there is room again, to where the
// user last left it.
function shiftFrame(frame, side, wanted) {
  const key = side === "left" ? "shiftedLeft" : "shiftedUp";
  const before = Number(frame.dataset[key] || 0);
  const place = parseFloat(frame.style[side]) + before;
  const shift = Math.max(0, Math.min(wanted(place), place - screenMargin));
  if (shift === before) return;
  frame.style[side] = `${place - shift}px`;
  frame.dataset[key] = String(shift);
}

function attachFitToWidth(page) {
  fitWindowsToWidth(page);
  addEventListener("resize", () => fitWindowsToWidth(page));
}
