// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lesson view, "Rechenweg": beside the window or below it, as the
// module places it for the width its table takes, filled with the module's
// lesson after each compute; its table, the picture of a row's rectangle,
// copying, saving and printing it, and its stops in the keyboard's round.
"use strict";
const heronLesson = (state) => {
  const {heron, root, words, form, element, px, byId} = state;
  const lessonPanel = byId("rechenweg");
  const lessonBody = lessonPanel.querySelector("tbody");
  const headers = [...lessonPanel.querySelectorAll("thead th")].map((th) => th.textContent);
  const [pictureTitle, rectangle, square, hyperbola, rects, grid, labels, leavesMarks, pictureCaption,
         gridNote, distanceTitle, distanceAxis, distanceLine, distancePoints, distanceLoops, explanation,
         explanationBox, explanationHeading, bound, steps, lessonSaid, copyButton, csvLink, printButton,
         worksheetButton, linkButton, emptyNote, lessonFilled, lessonRows, caption, figure, distanceFigure,
         tableActions, linkNote, loopHeading, loopSteps, loopInterval, nesting, nestingFirst, nestingMore,
         nestingRest, stepwise, nextButton, own, ownValue, ownCheck, ownSaid, rule, stored, startCompared,
         startValue, startUse, startSaid, ended, worksheetTitle, worksheetRule, worksheetTask,
         worksheetTable, worksheetSolutions, copyField] = [
    "lesson-picture-title", "lesson-rect", "lesson-square", "lesson-hyperbola", "lesson-rects",
    "lesson-grid", "lesson-labels", "lesson-leaves", "lesson-picture-caption", "lesson-grid-note",
    "lesson-distance-title", "lesson-distance-axis", "lesson-distance-line", "lesson-distance-points",
    "lesson-distance-loops", "lesson-explanation", "lesson-why", "lesson-why-heading", "lesson-bound",
    "lesson-steps", "lesson-said", "lesson-copy", "lesson-csv", "lesson-print", "lesson-worksheet-print",
    "lesson-link", "lesson-empty", "lesson-filled", "lesson-rows", "lesson-caption", "lesson-figure",
    "lesson-distance-figure", "lesson-table-actions", "lesson-link-note", "lesson-loop-heading",
    "lesson-loop-steps", "lesson-interval", "lesson-nesting", "lesson-nesting-first",
    "lesson-nesting-more", "lesson-nesting-rest", "lesson-stepwise", "lesson-next", "lesson-own",
    "lesson-own-value", "lesson-own-check", "lesson-own-said", "lesson-rule", "lesson-stored",
    "lesson-start-compared", "lesson-start-value", "lesson-start-use", "lesson-start-said",
    "lesson-ended", "worksheet-title", "worksheet-rule", "worksheet-task",
    "worksheet-table", "worksheet-solutions", "lesson-copy-text"].map(byId);
  const svg = (tag, attributes) => {
    const made = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === "text") made.textContent = value;
      else made.setAttribute(name, String(value));
    }
    return made;
  };
  // The pictures' corners: the rectangles' at (10, 250), the distances' at
  // (40, 140), y upwards.
  const [left, foot, distanceLeft, distanceFoot] = [10, 250, 40, 140];
  const pointsOf = (points, x0, y0) => points.map(({x, y}) => `${x0 + x},${y0 - y}`).join(" ");
  // Placed for the width the panel takes with its table unstacked (the
  // picture beside it goes below where there is no room).
  const placePanel = (scale) => {
    lessonPanel.classList.remove("stacked");
    lessonPanel.classList.add("measured");
    lessonPanel.style.maxWidth = "none";
    const needed = lessonPanel.offsetWidth;
    lessonPanel.style.maxWidth = "";
    lessonPanel.classList.remove("measured");
    const at = heron.panelPlacement(document.documentElement.clientWidth,
                                    document.documentElement.clientHeight,
                                    parseFloat(form.style.left), parseFloat(form.style.top), scale, needed);
    lessonPanel.style.setProperty("--panel-room", px(at.room));
    lessonPanel.style.left = px(at.left);
    lessonPanel.style.top = px(at.top);
    lessonPanel.classList.toggle("below", !at.beside);
    lessonPanel.classList.toggle("stacked", at.stacked);
    placeFoot();
  };
  // The page's foot, with its links to the statement of accessibility and
  // the privacy page, below the window and the panel, wherever they stand.
  const pageFoot = byId("page-foot");
  const placeFoot = () => {
    if (!pageFoot) return;
    const [windowBox, panelBox] = [form, lessonPanel].map((shown) => shown.getBoundingClientRect());
    pageFoot.classList.add("placed");
    pageFoot.style.left = px(Math.min(windowBox.left, panelBox.left) + scrollX);
    pageFoot.style.top = px(Math.max(windowBox.bottom, panelBox.bottom) + scrollY + 12);
  };
  new ResizeObserver(() => placeFoot()).observe(lessonPanel);
  // A sentence whose numbers never break across lines.
  const sentence = (target, text) => {
    target.replaceChildren(...text.split(/(\S*\d\S*)/).map((part, n) =>
      (n % 2 === 1 ? element("span", {class: "number", text: part}) : part)));
  };
  // The chosen row's picture as the module draws it: the rectangles of the
  // loops shown on squared paper at the scale of the root's square, the
  // hyperbola through their far corners, the chosen one outlined with its
  // sides named, and marked where it reaches past the drawing.
  let shownRows = [];
  let selectedRow = -1;
  const drawPicture = (plot) => {
    const lines = [];
    if (plot.grid >= 4) {
      for (let at = 0; at <= plot.side + 0.01; at += plot.grid) {
        lines.push(svg("line", {x1: left + at, y1: foot, x2: left + at, y2: foot - plot.side}),
                   svg("line", {x1: left, y1: foot - at, x2: left + plot.side, y2: foot - at}));
      }
    }
    grid.replaceChildren(...lines);
    rects.replaceChildren(...plot.rectangles.map(({x, y}) =>
      svg("rect", {x: left, y: foot - y, width: x, height: y, class: "loop"})));
    square.setAttribute("x", String(left));
    square.setAttribute("y", String(foot - plot.square));
    square.setAttribute("width", String(plot.square));
    square.setAttribute("height", String(plot.square));
    square.hidden = plot.square === 0;
    hyperbola.setAttribute("points", pointsOf(plot.hyperbola, left, foot));
    const {x: width, y: height} = plot.rectangles[plot.chosen] ?? {x: 0, y: 0};
    rectangle.setAttribute("x", String(left));
    rectangle.setAttribute("y", String(foot - height));
    rectangle.setAttribute("width", String(width));
    rectangle.setAttribute("height", String(height));
    const marks = [];
    if (plot.leavesRight) {
      const y = foot - Math.min(height, plot.side) / 2;
      marks.push(svg("polygon", {points: `${left + plot.side - 7},${y - 5} ${left + plot.side},${y} ${left + plot.side - 7},${y + 5}`}));
    }
    if (plot.leavesTop) {
      const x = left + Math.min(width, plot.side) / 2;
      marks.push(svg("polygon", {points: `${x - 5},${foot - plot.side + 7} ${x},${foot - plot.side} ${x + 5},${foot - plot.side + 7}`}));
    }
    leavesMarks.replaceChildren(...marks);
    const label = ({x, y, text, vertical}) => (vertical
      ? svg("text", {x: left + x, y: foot - y, "text-anchor": "middle",
                     transform: `rotate(-90 ${left + x} ${foot - y})`, text})
      : svg("text", {x: left + x, y: foot - y, "text-anchor": "middle", text}));
    labels.replaceChildren(label(plot.xLabel), label(plot.yLabel));
    pictureTitle.textContent = plot.text;
    gridNote.textContent = plot.gridNote;
  };
  const drawDistances = (distances) => {
    distanceFigure.hidden = distances.width === 0;
    distanceTitle.textContent = distances.text;
    distanceAxis.replaceChildren(...distances.ticks.flatMap(({at, label}) => [
      svg("line", {x1: distanceLeft, y1: distanceFoot - at, x2: distanceLeft + distances.width, y2: distanceFoot - at}),
      svg("text", {x: distanceLeft - 4, y: distanceFoot - at + 4, "text-anchor": "end", text: label})]));
    distanceLoops.replaceChildren(...distances.loopTicks.map(({at, label}) =>
      svg("text", {x: distanceLeft + at, y: distanceFoot + 16, "text-anchor": "middle", text: label})));
    distanceLine.setAttribute("points", pointsOf(distances.points, distanceLeft, distanceFoot));
    distancePoints.replaceChildren(...distances.points.map(({x, y}) =>
      svg("circle", {cx: distanceLeft + x, cy: distanceFoot - y, r: 2.5})));
  };
  const drawRow = (index) => {
    const row = shownRows[index];
    drawPicture(state.window.lessonPicture(index));
    pictureCaption.textContent = row.pictureCaption;
    loopHeading.textContent = row.heading;
    loopSteps.replaceChildren(...row.steps.map((step) => {
      const item = element("li");
      sentence(item, step);
      return item;
    }));
    sentence(loopInterval, row.interval);
  };
  const selectRow = (index, focus) => {
    const rows = [...lessonBody.querySelectorAll("tr[data-row]")];
    if (index < 0 || index >= rows.length) return;
    for (const [each, tr] of rows.entries()) {
      const chosen = each === index;
      const button = tr.querySelector(".loop");
      button.tabIndex = chosen ? 0 : -1;
      button.setAttribute("aria-pressed", String(chosen));
      if (chosen) tr.setAttribute("aria-current", "true");
      else tr.removeAttribute("aria-current");
    }
    selectedRow = index;
    drawRow(index);
    if (focus) rows[index].querySelector(".loop").focus();
  };
  lessonBody.addEventListener("click", (event) => {
    const tr = event.target.closest("tr[data-row]");
    if (tr) selectRow(Number(tr.dataset.row), true);
  });
  lessonBody.addEventListener("keydown", (event) => {
    const moves = {ArrowDown: 1, ArrowUp: -1, Home: -Infinity, End: Infinity, PageDown: 10, PageUp: -10};
    if (!(event.key in moves)) return;
    event.preventDefault();
    const last = shownCount - 1;
    selectRow(Math.max(0, Math.min(last, selectedRow + moves[event.key])), true);
  });
  const cell = (tag, text, column, attributes = {}) =>
    element(tag, {...attributes, role: tag === "th" ? "rowheader" : "cell", "data-label": headers[column], text});
  // A side, with the exact iteration's fraction under it where there is one.
  const side = (text, fraction, column) => {
    const made = cell("td", text, column);
    if (fraction) made.append(element("span", {class: "fraction", text: fraction}));
    return made;
  };
  const leftOutRow = (text, where) =>
    element("tr", {class: `left-out ${where}`, role: "row"},
            element("td", {colspan: "6", role: "cell", text}));
  let shownCount = 0;
  const listed = (target, lines) => target.replaceChildren(...lines.map((line) => {
    const item = element("li");
    sentence(item, line);
    return item;
  }));
  // The first intervals of the interval method show; the rest fold.
  const kNestingShown = 3;
  const showWorksheet = (sheet) => {
    worksheetTitle.textContent = sheet.title;
    worksheetRule.textContent = sheet.rule;
    worksheetTask.textContent = sheet.task;
    const rowsOf = (solved) => sheet.rows.map((row) => element("tr", {},
      element("th", {scope: "row", text: String(row.loop)}),
      element("td", {text: solved || row.loop === 0 ? row.x : ""}),
      element("td", {text: solved || row.loop === 0 ? row.y : ""})));
    worksheetTable.tBodies[0].replaceChildren(...rowsOf(false));
    worksheetSolutions.tBodies[0].replaceChildren(...rowsOf(true));
    worksheetButton.hidden = sheet.rows.length === 0;
  };
  const showLesson = (lesson) => {
    shownRows = lesson.rows;
    shownCount = lesson.rows.length;
    drawDistances(lesson.distances);
    const paperDiffers = lesson.paperLeftOut !== lesson.leftOut;
    const made = [];
    for (const [index, row] of lesson.rows.entries()) {
      // The loop's number chooses it, also in a screen reader's browse
      // mode; it names the loop, and tells its values under their headers.
      const values = [row.x, row.y, row.difference, row.digits];
      const told = element("span", {id: `lesson-row-${index}-told`, hidden: "",
                                    text: values.map((value, n) => `${headers[n + 1]}: ${value}`).join("; ")});
      const loop = element("th", {scope: "row", role: "rowheader", "data-label": headers[0]},
                           element("button", {type: "button", class: "loop", tabindex: "-1", "aria-pressed": "false",
                                              "aria-label": `${headers[0]} ${row.loop}`,
                                              "aria-describedby": told.id, text: String(row.loop)}), told);
      made.push(element("tr", {"data-row": String(index), role: "row",
                               ...(row.onPaper ? {} : {class: "off-paper"})},
                        loop, side(row.x, row.xFraction, 1), side(row.y, row.yFraction, 2),
                        ...[row.difference, row.digits].map((text, n) => cell("td", text, n + 3)),
                        element("td", {class: "own", role: "cell"})));
      if (lesson.leftOut && index + 1 === lesson.leftOutAfter) {
        made.push(leftOutRow(lesson.leftOut, paperDiffers ? "off-paper" : ""));
      }
      if (paperDiffers && lesson.paperLeftOut && index + 1 === lesson.paperLeftOutAfter) {
        made.push(leftOutRow(lesson.paperLeftOut, "paper-only"));
      }
    }
    lessonBody.replaceChildren(...made);
    caption.textContent = lesson.caption;
    sentence(rule, lesson.rule);
    sentence(stored, lesson.stored);
    sentence(startCompared, lesson.startCompared);
    startSaid.textContent = lesson.start;
    sentence(ended, lesson.ended);
    sentence(bound, lesson.bound);
    sentence(nesting, [lesson.nesting, lesson.nestingCompared].filter((part) => part).join(" "));
    listed(nestingFirst, lesson.nestingLines.slice(0, kNestingShown));
    listed(nestingRest, lesson.nestingLines.slice(kNestingShown));
    nestingMore.hidden = lesson.nestingLines.length <= kNestingShown;
    listed(steps, lesson.steps);
    const rowsShown = lesson.rows.length > 0;
    emptyNote.textContent = lesson.note;
    emptyNote.hidden = lesson.note === "";
    lessonFilled.hidden = lesson.bound === "";
    for (const part of [lessonRows, figure, tableActions]) part.hidden = !rowsShown;
    if (!rowsShown) distanceFigure.hidden = true;
    explanationHeading.textContent = lesson.heading;
    sentence(explanation, lesson.explanation);
    explanationBox.hidden = lesson.explanation === "";
    csvLink.href = lesson.csvLink;
    showWorksheet(lesson.worksheet);
    root.toggleAttribute("data-earlier-result", !lesson.result);
    stepwise.checked = lesson.stepwise;
    nextButton.hidden = !lesson.stepwise;
    nextButton.disabled = lesson.complete;
    own.hidden = !lesson.stepwise || lesson.complete;
    ownSaid.textContent = "";
    if (rowsShown) selectRow(shownCount - 1, false);
    placePanel(state.scale);
  };
  // After a compute, once its result is on the screen (or soon, where the
  // page is not drawn), a long one's rows after it.
  // The lesson view's part of the module: once there, the module hands the
  // lesson due to the page; where it cannot be had, the panel says so and
  // the window works on. What the panel asks of the module waits for it.
  let part = null;
  let partThere = false;
  const whenThere = (act) => {
    if (partThere) act();
    else part?.then(act, () => {});
  };
  state.lessonReady = (loading) => {
    part = loading.then(() => {
      partThere = true;
      state.window.lessonPartReady();
    });
    part.catch(() => {
      emptyNote.textContent = words.lessonPartMissing;
      emptyNote.hidden = false;
      lessonFilled.hidden = true;
    });
  };
  // A copy ends in the clipboard, or, where the browser refuses it, in the
  // text shown selected for the user's own Ctrl+C.
  const copyText = async (text, said) => {
    try {
      await navigator.clipboard.writeText(text);
      copyField.hidden = true;
      lessonSaid.textContent = said;
    } catch {
      lessonSaid.textContent = words.lessonCopyRefused;
      copyField.value = text;
      copyField.hidden = false;
      copyField.focus();
      copyField.select();
    }
  };
  copyButton.addEventListener("click", () => whenThere(() => copyText(state.window.lessonText(), words.lessonCopied)));
  printButton.addEventListener("click", () => print());
  // The worksheet alone on paper, while the browser prints.
  worksheetButton.addEventListener("click", () => {
    root.classList.add("worksheet-print");
    print();
  });
  addEventListener("afterprint", () => root.classList.remove("worksheet-print"));
  linkButton.addEventListener("click", () => whenThere(() => {
    const {text, said} = state.window.linkToCopy(location.href);
    copyText(text, said);
  }));
  // Loop by loop: the switch, the next loop, and the pupil's own y checked.
  stepwise.addEventListener("change", () => showLesson(state.window.stepwise(stepwise.checked)));
  nextButton.addEventListener("click", () => {
    showLesson(state.window.nextLoop());
    ownValue.value = "";
  });
  const checkOwn = () => { ownSaid.textContent = state.window.ownValue(ownValue.value); };
  ownCheck.addEventListener("click", checkOwn);
  // A start value of the class's own, from the button or Enter.
  const useStart = () => showLesson(state.window.startValue(startValue.value));
  startUse.addEventListener("click", useStart);
  for (const [input, act] of [[ownValue, checkOwn], [startValue, useStart]]) {
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        act();
      }
    });
  }
  // What is wrong with a link that set up an example.
  const linkSaid = (problem) => { linkNote.textContent = problem; };
  // The panel's stops in the keyboard's round after the window's, before
  // the page's foot; where a key arrives in it, for the module.
  const stops = () => [...lessonPanel.querySelectorAll("button:not([tabindex='-1']), a[href], input, summary")]
      .filter((stop) => stop.getClientRects().length > 0 && !stop.disabled);
  const {PagePlace} = heron;
  const placeOf = (target) => (stops().indexOf(target) === 0 ? PagePlace.panelFirst : PagePlace.panel);
  const enter = () => stops()[0]?.focus();
  placePanel(state.scale);
  return {showLesson, placePanel, linkSaid, placeOf, enter, holds: (target) => lessonPanel.contains(target)};
};
