// SPDX-License-Identifier: GPL-3.0-or-later
// The page's boxes, modal over the window as the form asks for them: the
// error box and the progress display; and the end of the program.
"use strict";
const heronBoxes = (state) => {
  const {design, words, form, stage, taskbar, element, byId} = state;
  const ended = byId("ended");
  // Modal boxes: while one is open the window takes no input, and the
  // focus comes back afterwards.
  const openModal = (box, focus) => {
    state.modal = {box, before: document.activeElement};
    form.inert = true;
    taskbar.inert = true;
    stage.append(box);
    focus.focus();
  };
  const closeModal = () => {
    if (!state.modal) return;
    const {box, before} = state.modal;
    state.modal = null;
    box.remove();
    form.inert = false;
    taskbar.inert = false;
    if (before && before !== document.body) before.focus();
  };

  // The error box: captioned with the title, the stop icon, the message as
  // it fits the box, one OK button. It lays out only that; Ctrl+C copies the
  // whole text, also of a shortened one, as the desktop's boxes do.
  const showError = (text, shown) => {
    const ok = element("button", {class: "ok", text: words.ok});
    const message = element("p", {id: "error-text", class: "message", text: shown});
    const body = element("div", {class: "body"},
                         element("div", {class: "stop", "aria-hidden": "true"}), message);
    const box = element("div", {id: "error", class: "dialog", role: "alertdialog",
                                "aria-modal": "true", "aria-labelledby": "error-caption",
                                "aria-describedby": "error-text"},
                        element("div", {class: "dialog-title"},
                                element("span", {id: "error-caption", text: design.title})),
                        body);
    box.addEventListener("copy", (event) => {
      if (String(getSelection()) !== "") return;  // what is selected, as selected
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    });
    box.append(element("div", {class: "buttons"}, ok));
    ok.addEventListener("click", closeModal);
    openModal(box, ok);
  };

  let progressBox = null;
  let progressText = null;
  let progressBar = null;
  const openProgress = (text, value) => {
    progressText = element("p", {id: "progress-text", class: "message", text});
    progressBar = element("progress", {"aria-label": design.title, "aria-valuetext": value});
    const cancel = element("button", {class: "cancel", text: words.cancel});
    const closer = element("button", {class: "box close", title: words.close,
                                      "aria-label": words.close, tabindex: "-1"});
    progressBox = element("div", {id: "progress", class: "dialog", role: "dialog",
                                  "aria-modal": "true", "aria-labelledby": "progress-caption",
                                  "aria-describedby": "progress-text"},
                          element("div", {class: "dialog-title"},
                                  element("span", {id: "progress-caption", text: design.title}),
                                  closer),
                          progressText, progressBar,
                          element("div", {class: "buttons"}, cancel));
    for (const control of [cancel, closer]) {
      control.addEventListener("click", () => state.window.cancelRun());
    }
    openModal(progressBox, cancel);
  };
  const updateProgress = (text, value) => {
    if (!progressBox) return;
    progressText.textContent = text;
    progressBar.setAttribute("aria-valuetext", value);
  };
  const closeProgress = () => {
    if (!progressBox) return;
    progressBox = null;
    progressText = null;
    progressBar = null;
    closeModal();
  };

  // The end: the window goes, and the page says so and offers a new start.
  const endProgram = () => {
    closeModal();
    form.remove();
    taskbar.remove();
    ended.hidden = false;
    document.getElementById("start-again").focus();
    window.close();
  };
  document.getElementById("start-again").addEventListener("click", () => location.reload());
  return {showError, openProgress, updateProgress, closeProgress, endProgram,
          closeModal, isProgress: (box) => box === progressBox};
};
