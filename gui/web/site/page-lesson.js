// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lesson view, "Rechenweg": beside the window or below it, as the
// module places it, filled with the module's lesson after each compute; its
// table, the picture of a row's rectangle, and copying, saving and printing
// it.
"use strict";
const heronLesson = (state) => {
  const {heron, root, words, form, element, px, byId} = state;
  const lessonPanel = byId("rechenweg");
  const lessonBody = lessonPanel.querySelector("tbody");
  const [pictureTitle, rectangle, square, cutMark, pictureNote, explanation, explanationBox, bound,
         steps, lessonSaid, copyButton, csvLink, printButton, linkButton, emptyNote, lessonFilled] = [
    "lesson-picture-title", "lesson-rect", "lesson-square", "lesson-cut", "lesson-picture-note",
    "lesson-explanation", "lesson-why", "lesson-bound", "lesson-steps", "lesson-said", "lesson-copy",
    "lesson-csv", "lesson-print", "lesson-link", "lesson-empty", "lesson-filled"].map(byId);
  const placePanel = (scale) => {
    const at = heron.panelPlacement(document.documentElement.clientWidth,
                                    document.documentElement.clientHeight,
                                    parseFloat(form.style.left), parseFloat(form.style.top), scale);
    lessonPanel.style.setProperty("--panel-left", px(at.left));
    lessonPanel.style.left = px(at.left);
    lessonPanel.style.top = px(at.top);
    lessonPanel.classList.toggle("below", !at.beside);
  };
  // A row's rectangle as the module draws it, the square of the true root
  // dashed; a rectangle drawn cut has a mark on its cut side.
  const cutMarks = {across: "M 118 0 l 6 12 M 126 0 l 6 12", down: "M 0 118 l 12 6 M 0 126 l 12 6", "": ""};
  let lessonRows = [];
  let selectedRow = -1;
  const drawRow = (index) => {
    const row = lessonRows[index];
    const {width, height, square: side, cut} = row.drawing;
    rectangle.setAttribute("width", String(width));
    rectangle.setAttribute("height", String(height));
    cutMark.setAttribute("d", cutMarks[cut]);
    square.setAttribute("width", String(side));
    square.setAttribute("height", String(side));
    square.hidden = side === 0;
    pictureTitle.textContent = row.picture;
    pictureNote.textContent = cut ? words.lessonCut : "";
  };
  const selectRow = (index, focus) => {
    const rows = [...lessonBody.querySelectorAll("tr[data-row]")];
    if (index < 0 || index >= rows.length) return;
    for (const [each, tr] of rows.entries()) {
      tr.tabIndex = each === index ? 0 : -1;
      if (each === index) tr.setAttribute("aria-current", "true");
      else tr.removeAttribute("aria-current");
    }
    selectedRow = index;
    drawRow(index);
    if (focus) rows[index].focus();
  };
  lessonBody.addEventListener("click", (event) => {
    const tr = event.target.closest("tr[data-row]");
    if (tr) selectRow(Number(tr.dataset.row), true);
  });
  lessonBody.addEventListener("keydown", (event) => {
    const moves = {ArrowDown: 1, ArrowUp: -1, Home: -Infinity, End: Infinity, PageDown: 10, PageUp: -10};
    if (!(event.key in moves)) return;
    event.preventDefault();
    const last = lessonRows.length - 1;
    selectRow(Math.max(0, Math.min(last, selectedRow + moves[event.key])), true);
  });
  const showLesson = (lesson) => {
    lessonRows = lesson.rows;
    const made = [];
    for (const [index, row] of lesson.rows.entries()) {
      const tr = element("tr", {"data-row": String(index), tabindex: "-1"},
                         element("th", {scope: "row", text: String(row.loop)}),
                         ...[row.x, row.y, row.difference, row.digits].map((text) => element("td", {text})),
                         element("td", {class: "own"}));
      made.push(tr);
      if (lesson.leftOut && index + 1 === lesson.leftOutAfter) {
        made.push(element("tr", {class: "left-out"}, element("td", {colspan: "6", text: lesson.leftOut})));
      }
    }
    lessonBody.replaceChildren(...made);
    bound.textContent = lesson.bound;
    steps.replaceChildren(...lesson.steps.map((step) => element("li", {text: step})));
    emptyNote.hidden = lesson.rows.length > 0;
    lessonFilled.hidden = lesson.rows.length === 0;
    explanation.textContent = lesson.explanation;
    explanationBox.hidden = lesson.explanation === "";
    csvLink.href = lesson.csvLink;
    if (lesson.rows.length > 0) selectRow(lesson.rows.length - 1, false);
  };
  // After a compute, once its result is on the screen (or soon, where the
  // page is not drawn), a long one's rows after it.
  const due = () => {
    if (root.dataset.lessonDue) return;
    root.dataset.lessonDue = "true";
    const draw = () => {
      if (!root.dataset.lessonDue) return;
      delete root.dataset.lessonDue;
      showLesson(state.window.lesson());
    };
    requestAnimationFrame(() => setTimeout(draw, 0));
    setTimeout(draw, 100);
  };
  const copyText = async (text) => {
    try {
      await navigator.clipboard.writeText(text);
      lessonSaid.textContent = words.lessonCopied;
    } catch {
      lessonSaid.textContent = "";
    }
  };
  copyButton.addEventListener("click", () => copyText(state.window.lessonText()));
  printButton.addEventListener("click", () => print());
  linkButton.addEventListener("click", () => copyText(location.href.split("#")[0] + state.window.presetFragment()));
  placePanel(state.scale);
  return {due, placePanel};
};
