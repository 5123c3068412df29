"use strict";

// Message boxes: modal dialogs with their caption, icon and OK, shown one at a
// time in the order the program raised them.

const questionIcon =
  '<svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true">' +
  '<circle cx="16" cy="16" r="14" fill="rgb(0, 90, 200)" stroke="rgb(0, 50, 140)"/>' +
  '<text x="16" y="23" text-anchor="middle" font-family="Arial, sans-serif" font-size="20" font-weight="bold" ' +
  'fill="white">?</text></svg>';

function buildMessageBox(page) {
  const dialog = createElement("dialog", "messageBox", document.body);
  dialog.id = "messageBox";
  const titleBar = createElement("div", "titleBar", dialog);
  const caption = createElement("span", "caption", titleBar);
  caption.id = "messageBoxCaption";
  dialog.setAttribute("aria-labelledby", caption.id);
  const body = createElement("div", "body", dialog);
  const icon = createElement("span", "icon", body);
  const text = createElement("span", "text", body);
  text.id = "messageBoxText";
  dialog.setAttribute("aria-describedby", text.id);
  const buttons = createElement("div", "buttons", dialog);
  const ok = createElement("button", "", buttons);
  ok.type = "button";
  ok.textContent = "OK";
  const dismiss = () => {
    dialog.close();
    page.act((program) => program.dismissMessage());
  };
  ok.addEventListener("click", dismiss);
  // Escape answers a box that has only OK as OK does.
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    dismiss();
  });
  page.messageBox = {dialog, caption, icon, text, ok};
}

function showMessages(page, messages) {
  const {dialog, caption, icon, text, ok} = page.messageBox;
  if (messages.length === 0 || dialog.open) return;
  const [first] = messages;
  caption.textContent = first.caption;
  text.textContent = first.text;
  icon.innerHTML = first.icon === "question" ? questionIcon : "";
  icon.hidden = first.icon !== "question";
  dialog.showModal();
  ok.focus();
}
