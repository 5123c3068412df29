"use strict";

// The keyboard in the help, licence and settings windows: Escape closes the
// window as its close button does, and Tab goes round the window's own
// controls, the close button among them, without leaving it.

function focusableIn(frame) {
  return [...frame.querySelectorAll("button, textarea, input")].filter(canTakeFocus);
}

function attachChildWindowKeys(page) {
  for (const [name, child] of Object.entries(page.childWindows)) {
    child.frame.querySelector("button.close").tabIndex = 0;
    child.frame.addEventListener("keydown", (event) => {
      if (document.querySelector("dialog:modal")) return;
      if (event.key === "Escape") {
        event.preventDefault();
        closeChildWindow(page, name);
      } else if (event.key === "Tab" && !event.ctrlKey && !event.altKey) {
        event.preventDefault();
        const chain = focusableIn(child.frame);
        const at = chain.indexOf(document.activeElement);
        const step = event.shiftKey ? chain.length - 1 : 1;
        chain[at < 0 ? 0 : (at + step) % chain.length].focus();
      }
    });
  }
}
