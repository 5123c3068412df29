"use strict";

// One table of the network window: a grid that draws only the rows in view,
// cells with the program's texts, a red mark and the core's message as the
// hint on a cell the network file would refuse, result columns filled after a
// calculation. Arrow keys move the active cell, Enter edits it, Escape
// cancels the edit, Delete clears it; a block pasted from a spreadsheet goes
// in at the active cell. Every change goes to the program.

const networkRowHeight = 20;

function buildNetworkTable(net, table, parent, caption) {
  const grid = {net, table, active: {row: 0, column: 0}, rows: [], editing: null};
  const box = createElement("section", "networkTableBox", parent);
  box.setAttribute("aria-label", caption);
  const title = createElement("h2", "", box);
  title.textContent = caption;
  const tools = createElement("div", "networkRowTools", box);
  const tool = (text, action) => {
    const button = createElement("button", "", tools);
    button.type = "button";
    button.textContent = text;
    button.addEventListener("click", () => {
      action();
      focusActiveCell(grid);
    });
    return button;
  };
  tool("Добавить строку", () => {
    const at = Math.min(grid.active.row + 1, grid.rowCount);
    grid.active.row = at;
    net.act((w) => w.insertRows(table, at, 1));
  });
  tool("Удалить строку", () => {
    if (grid.rowCount > 0) net.act((w) => w.removeRows(table, grid.active.row, 1));
  });
  tool("Строку выше", () => {
    const row = grid.active.row;
    if (row > 0) {
      grid.active.row = row - 1;
      net.act((w) => w.moveRow(table, row, row - 1));
    }
  });
  tool("Строку ниже", () => {
    const row = grid.active.row;
    if (row + 1 < grid.rowCount) {
      grid.active.row = row + 1;
      net.act((w) => w.moveRow(table, row, row + 1));
    }
  });
  const scroller = createElement("div", "networkTableScroll", box);
  const element = createElement("table", "networkTable", scroller);
  element.id = table === 0 ? "sectionsTable" : "nodesTable";
  element.setAttribute("role", "grid");
  element.setAttribute("aria-label", caption);
  grid.head = createElement("tr", "", createElement("thead", "", element));
  grid.body = createElement("tbody", "", element);
  grid.scroller = scroller;
  grid.element = element;
  scroller.addEventListener("scroll", () => drawNetworkRows(grid));
  element.addEventListener("keydown", (event) => tableKey(grid, event));
  element.addEventListener("click", (event) => {
    const cell = event.target.closest("td[data-column]");
    if (!cell || grid.editing) return;
    setActiveCell(grid, Number(cell.parentElement.dataset.row), Number(cell.dataset.column));
  });
  element.addEventListener("dblclick", (event) => {
    if (event.target.closest("td[data-column]")) startEdit(grid);
  });
  element.addEventListener("paste", (event) => {
    if (grid.editing) return;
    event.preventDefault();
    const text = event.clipboardData.getData("text/plain");
    if (text && grid.active.column < grid.inputColumns) {
      net.act((w) => w.paste(table, grid.active.row, grid.active.column, text));
    }
  });
  return grid;
}

function showNetworkTable(grid, state) {
  const captions = state.columns[grid.table];
  grid.inputColumns = state.inputColumns[grid.table];
  grid.rowCount = state.rowCounts[grid.table];
  if (grid.captions !== captions.join("|")) {
    grid.captions = captions.join("|");
    grid.head.replaceChildren(...captions.map((text, column) => {
      const header = document.createElement("th");
      header.scope = "col";
      // The unit on a line of its own, so a column is as wide as its figures.
      const unit = text.lastIndexOf(", ");
      if (unit < 0) {
        header.textContent = text;
      } else {
        header.append(text.slice(0, unit), document.createElement("br"), text.slice(unit + 2));
        header.title = text;
      }
      if (column >= grid.inputColumns) {
        header.className = "result";
        // The pressures' unit and basis explained.
        const note = state.resultNotes[grid.table][column - grid.inputColumns];
        if (note) header.title = `${text}
${note}`;
      }
      return header;
    }));
  }
  grid.active.row = Math.max(0, Math.min(grid.active.row, grid.rowCount - 1));
  grid.element.setAttribute("aria-rowcount", String(grid.rowCount + 1));
  grid.fault = state.fault && state.fault[0] === grid.table ? state.fault : null;
  drawNetworkRows(grid);
}

// The rows in view, and a few around them, between two spacers that keep the
// scroll bar true to the whole table.
function drawNetworkRows(grid) {
  const headHeight = grid.head.offsetHeight || networkRowHeight;
  const top = Math.max(0, grid.scroller.scrollTop - headHeight);
  const first = Math.max(0, Math.floor(top / networkRowHeight) - 5);
  const shown = Math.ceil((grid.scroller.clientHeight || 400) / networkRowHeight) + 10;
  const rows = JSON.parse(grid.net.window.rows(grid.table, first, shown));
  const columns = grid.captions.split("|").length;
  const body = [];
  const spacer = (height) => {
    const row = document.createElement("tr");
    row.className = "spacer";
    row.setAttribute("aria-hidden", "true");
    row.style.height = `${height}px`;
    return row;
  };
  if (first > 0) body.push(spacer(first * networkRowHeight));
  rows.forEach((data, index) => {
    const rowIndex = first + index;
    const row = document.createElement("tr");
    row.dataset.row = String(rowIndex);
    row.setAttribute("aria-rowindex", String(rowIndex + 2));
    if (rowIndex === grid.active.row) row.classList.add("selected");
    if (data.main) row.classList.add("main");
    for (let column = 0; column < columns; ++column) {
      const cell = document.createElement("td");
      cell.dataset.column = String(column);
      cell.tabIndex = -1;
      const input = column < grid.inputColumns;
      cell.textContent = input ? data.cells[column] : data.results[column - grid.inputColumns];
      if (input) {
        const hint = data.hints[column];
        if (hint) {
          cell.classList.add("invalid");
          cell.title = hint;
          cell.setAttribute("aria-invalid", "true");
          cell.setAttribute("aria-description", hint);
        }
      } else {
        cell.classList.add("result");
        const figure = column - grid.inputColumns;
        const red = grid.table === 0 ? (figure === 2 && data.velocityOver) || (figure === 0 && data.failing)
                                     : data.pressureLow;
        if (red) cell.classList.add("overLimit");
      }
      if (grid.fault && grid.fault[1] === rowIndex && grid.fault[2] === column) cell.classList.add("invalid");
      if (rowIndex === grid.active.row && column === grid.active.column) {
        cell.tabIndex = 0;
        cell.classList.add("active");
      }
      row.appendChild(cell);
    }
    body.push(row);
  });
  const after = grid.rowCount - first - rows.length;
  if (after > 0) body.push(spacer(after * networkRowHeight));
  // An empty table takes the focus itself, so that a block can be pasted into it.
  grid.element.tabIndex = grid.rowCount === 0 ? 0 : -1;
  const hadFocus = grid.element.contains(document.activeElement) && !grid.editing;
  grid.body.replaceChildren(...body);
  grid.editing = null;
  if (hadFocus) activeCellElement(grid)?.focus({preventScroll: true});
}

function activeCellElement(grid) {
  return grid.body.querySelector(`tr[data-row="${grid.active.row}"] td[data-column="${grid.active.column}"]`);
}

function setActiveCell(grid, row, column, {focus = true} = {}) {
  placeActiveCell(grid, row, column);
  drawNetworkRows(grid);
  if (focus) focusActiveCell(grid);
  grid.net.selected(grid.table, grid.active.row);
}

// The active cell moved and scrolled into view; drawn by the caller.
function placeActiveCell(grid, row, column) {
  const columns = grid.captions.split("|").length;
  grid.active.row = Math.max(0, Math.min(row, grid.rowCount - 1));
  grid.active.column = Math.max(0, Math.min(column, columns - 1));
  // Brought into view, then drawn.
  const rowTop = grid.active.row * networkRowHeight;
  const headHeight = grid.head.offsetHeight || networkRowHeight;
  const view = grid.scroller.clientHeight - headHeight;
  if (rowTop < grid.scroller.scrollTop) grid.scroller.scrollTop = rowTop;
  else if (rowTop + networkRowHeight > grid.scroller.scrollTop + view) {
    grid.scroller.scrollTop = rowTop + networkRowHeight - view;
  }
}

function focusActiveCell(grid) {
  const cell = activeCellElement(grid);
  if (cell) cell.focus({preventScroll: true});
}

function startEdit(grid, typed) {
  if (grid.active.column >= grid.inputColumns || grid.rowCount === 0) return;
  const cell = activeCellElement(grid);
  if (!cell) return;
  const editor = document.createElement("input");
  editor.type = "text";
  editor.className = "cellEditor";
  editor.spellcheck = false;
  editor.value = typed === undefined ? cell.textContent : typed;
  editor.setAttribute("aria-label", grid.captions.split("|")[grid.active.column]);
  const original = cell.textContent;
  cell.replaceChildren(editor);
  grid.editing = editor;
  editor.focus();
  editor.addEventListener("keydown", (event) => {
    event.stopPropagation();
    if (event.key === "Enter") {
      event.preventDefault();
      commitEdit(grid, editor, [grid.active.row + 1, grid.active.column]);
    } else if (event.key === "Escape") {
      event.preventDefault();
      grid.editing = null;
      cell.textContent = original;
      focusActiveCell(grid);
    } else if (event.key === "Tab") {
      event.preventDefault();
      commitEdit(grid, editor, [grid.active.row, grid.active.column + (event.shiftKey ? -1 : 1)]);
    }
  });
  editor.addEventListener("blur", () => {
    if (grid.editing === editor) commitEdit(grid, editor);
  });
}

// The typed text goes to the cell; with `next`, the active cell moves there
// before the window is drawn, so the tables are drawn once for both.
function commitEdit(grid, editor, next) {
  if (grid.editing !== editor) return;
  grid.editing = null;
  const {row, column} = grid.active;
  if (next) placeActiveCell(grid, ...next);
  grid.net.act((w) => w.setCell(grid.table, row, column, editor.value));
  if (next) {
    focusActiveCell(grid);
    grid.net.selected(grid.table, grid.active.row);
  }
}

function tableKey(grid, event) {
  if (grid.editing) return;
  const {row, column} = grid.active;
  const page = Math.max(1, Math.floor(grid.scroller.clientHeight / networkRowHeight) - 1);
  const moves = {
    ArrowUp: [row - 1, column], ArrowDown: [row + 1, column],
    ArrowLeft: [row, column - 1], ArrowRight: [row, column + 1],
    PageUp: [row - page, column], PageDown: [row + page, column],
    Home: [row, 0], End: [row, grid.captions.split("|").length - 1],
  };
  if (moves[event.key] && !event.altKey) {
    event.preventDefault();
    const [toRow, toColumn] = event.ctrlKey && (event.key === "Home" || event.key === "End")
      ? [event.key === "Home" ? 0 : grid.rowCount - 1, column] : moves[event.key];
    setActiveCell(grid, toRow, toColumn);
  } else if (event.key === "Enter" || event.key === "F2") {
    event.preventDefault();
    startEdit(grid);
  } else if (event.key === "Delete" && column < grid.inputColumns) {
    event.preventDefault();
    grid.net.act((w) => w.setCell(grid.table, row, column, ""));
    focusActiveCell(grid);
  } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
    event.preventDefault();
    startEdit(grid, event.key);
  }
}
