"use strict";

// The console's calculation: window.gaspipe.calc({category: 0, material: 0,
// flow: "1144", velocity: true}) runs the options, named as a batch file's
// columns, on a fresh program and returns what `gaspipe calc --json` prints.
// The window on the page is not touched.

let markConsoleReady;
window.gaspipe = {
  ready: new Promise((resolve) => {
    markConsoleReady = resolve;
  }),
  calc(options) {
    if (!Module.consoleCalc) throw new Error("gaspipe is still loading: await gaspipe.ready first");
    return JSON.parse(Module.consoleCalc(options || {}));
  },
};
