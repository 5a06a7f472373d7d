// SPDX-License-Identifier: GPL-3.0-or-later
// The page's boxes, modal over the window as the form asks for them: the
// error box and the progress display; and the end of the program.
"use strict";
const heronBoxes = (state) => {
  const {design, form, stage, taskbar, byId} = state;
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
    if (form.isConnected) box.closed?.();
  };

  // The error box: captioned with the title, the stop icon, the message as
  // it fits the box, one OK button. It lays out only that; Ctrl+C copies the
  // whole text, also of a shortened one, as the desktop's boxes do.
  // The boxes stand in the page's markup, as templates of one each.
  const made = (template) => byId(template).content.firstElementChild.cloneNode(true);
  const showError = (text, shown) => {
    const box = made("error-box");
    box.querySelector("#error-caption").textContent = design.title;
    box.querySelector("#error-text").textContent = shown;
    box.addEventListener("copy", (event) => {
      if (String(getSelection()) !== "") return;  // what is selected, as selected
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    });
    const ok = box.querySelector(".ok");
    ok.addEventListener("click", closeModal);
    openModal(box, ok);
    box.closed = () => state.window.errorClosed();
  };

  let progressBox = null;
  let progressText = null;
  let progressBar = null;
  const openProgress = (text, value) => {
    progressBox = made("progress-box");
    progressBox.querySelector("#progress-caption").textContent = design.title;
    progressText = progressBox.querySelector("#progress-text");
    progressText.textContent = text;
    progressBar = progressBox.querySelector("progress");
    progressBar.setAttribute("aria-label", design.title);
    progressBar.setAttribute("aria-valuetext", value);
    const cancel = progressBox.querySelector(".cancel");
    for (const control of [cancel, progressBox.querySelector(".close")]) {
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
    form.remove();
    closeModal();
    taskbar.remove();
    ended.hidden = false;
    document.getElementById("start-again").focus();
    window.close();
  };
  document.getElementById("start-again").addEventListener("click", () => location.reload());
  return {showError, openProgress, updateProgress, closeProgress, endProgram,
          closeModal, isProgress: (box) => box === progressBox};
};
