"use strict";

// The main window's keyboard: Tab goes through the enabled controls of the
// page in view in reading order, then "Рассчитать" and the site button, then
// the tab bar; Shift+Tab goes back. Ctrl+Tab switches tabs, as do the arrow
// keys on the tab bar; F10 goes to the menu; Enter in a field calculates.

function canTakeFocus(control) {
  return !control.disabled && control.tabIndex >= 0;
}

// The page's controls are listed in reading order.
function focusChain(page) {
  const pageControls = page.layout.pages[page.state.topPage]
    .filter((control) => control.takesFocus)
    .map((control) => page.controls.get(control.id))
    .filter(canTakeFocus);
  return [
    ...pageControls,
    page.controls.get(page.layout.buttons.calculate),
    page.controls.get(page.layout.buttons.site),
    page.tabs[page.state.selectedTab],
  ];
}
function moveFocus(page, backwards) {
  const chain = focusChain(page);
  const at = chain.indexOf(document.activeElement);
  const next = at < 0 ? (backwards ? chain.length - 1 : 0) : (at + (backwards ? chain.length - 1 : 1)) % chain.length;
  chain[next].focus();
}

function switchTab(page, step) {
  const count = page.tabs.length;
  const index = (page.state.selectedTab + step + count) % count;
  page.act((program) => program.selectTab(index));
  return index;
}

// Keys reach the main window when the focus is in it, or nowhere at all (a
// control that was focused went out of view with its page).
function inMainWindow(page, target) {
  return page.mainWindow.contains(target) || target === document.body;
}

function attachKeyboard(page) {
  document.addEventListener("keydown", (event) => {
    if (!inMainWindow(page, event.target) || document.querySelector("dialog:modal")) return;
    if (event.key === "Tab" && event.ctrlKey) {
      event.preventDefault();
      page.tabs[switchTab(page, event.shiftKey ? -1 : 1)].focus();
    } else if (event.key === "Tab" && !event.altKey) {
      event.preventDefault();
      moveFocus(page, event.shiftKey);
    } else if (event.key === "Enter" && event.target.matches("input.control") && !event.isComposing) {
      event.preventDefault();
      calculate(page);
    } else if (event.key === "F10") {
      event.preventDefault();
      page.menuItems[0].focus();
    }
  });
  page.tabs.forEach((tab) => {
    tab.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
      event.preventDefault();
      page.tabs[switchTab(page, event.key === "ArrowLeft" ? -1 : 1)].focus();
    });
  });
  page.menuItems.forEach((item, index) => {
    item.addEventListener("keydown", (event) => {
      const count = page.menuItems.length;
      if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
        event.preventDefault();
        page.menuItems[(index + (event.key === "ArrowLeft" ? count - 1 : 1)) % count].focus();
      } else if (event.key === "Escape") {
        item.blur();
      }
    });
  });
}
