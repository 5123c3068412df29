"use strict";

// The program's timers run on browser timers: each period steps the program's
// timer once, as the desktop's timer events do.

const runningTimers = new Map();

function syncTimers(page, timers) {
  for (const {name, interval, running} of timers) {
    const handle = runningTimers.get(name);
    if (running && handle === undefined) {
      runningTimers.set(name, setInterval(() => page.act((program) => program.tick(name)), interval));
    } else if (!running && handle !== undefined) {
      clearInterval(handle);
      runningTimers.delete(name);
    }
  }
}

function stopTimers() {
  for (const handle of runningTimers.values()) clearInterval(handle);
  runningTimers.clear();
}
