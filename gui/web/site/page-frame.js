// SPDX-License-Identifier: GPL-3.0-or-later
// The page's frame: where the window stands and at what scale, as the module
// places it, and what a desktop's frame does with it: moving by the title
// bar, resizing by the edges, maximising, minimising to the taskbar and the
// close box.
"use strict";
const heronFrame = (state) => {
  const {heron, design, words, form, stage, taskbar, px} = state;
  const titleBar = form.querySelector(".title-bar");
  const [minimise, maximise, closeBox] = ["minimise", "maximise", "close"].map(
      (kind) => titleBar.querySelector(`.box.${kind}`));
  const restoreButton = taskbar.querySelector(".task");
  restoreButton.querySelector("span").textContent = design.title;

  // The window's place: the design's, when the page is large enough; on a
  // smaller one, such as a phone's, the window and its boxes scaled down to
  // fit, so far as the module says.
  const place = () => {
    const placed = heron.placement(document.documentElement.clientWidth,
                                   document.documentElement.clientHeight);
    stage.style.setProperty("--scale", String(placed.scale));
    return placed;
  };
  const placed = place();
  form.style.left = px(placed.left);
  form.style.top = px(placed.top);

  state.scale = placed.scale;
  // Also where only the page's own scroll bar came or went.
  let placedWidth = document.documentElement.clientWidth;
  const placeAgain = () => {
    placedWidth = document.documentElement.clientWidth;
    const now = heron.placementAgain(document.documentElement.clientWidth,
                                     document.documentElement.clientHeight,
                                     parseFloat(form.style.left), parseFloat(form.style.top));
    stage.style.setProperty("--scale", String(now.scale));
    form.style.left = px(now.left);
    form.style.top = px(now.top);
    state.scale = now.scale;
    state.placePanel(now.scale);
  };
  addEventListener("resize", placeAgain);
  new ResizeObserver(() => {
    if (document.documentElement.clientWidth !== placedWidth) placeAgain();
  }).observe(document.documentElement);


  // Moving by the title bar, resizing by the frame, maximising and
  // minimising.
  let maximised = false;
  const drag = (event, move) => {
    event.preventDefault();
    const start = {x: event.clientX, y: event.clientY, left: form.offsetLeft, top: form.offsetTop,
                   width: form.offsetWidth, height: form.offsetHeight};
    // The window moves with the pointer, also where it is scaled.
    const scale = Number(stage.style.getPropertyValue("--scale")) || 1;
    const moving = (e) => move((e.clientX - start.x) / scale, (e.clientY - start.y) / scale, start);
    const done = () => {
      removeEventListener("pointermove", moving);
      removeEventListener("pointerup", done);
    };
    addEventListener("pointermove", moving);
    addEventListener("pointerup", done);
  };
  titleBar.addEventListener("pointerdown", (event) => {
    if (maximised || event.target.closest("button") || event.button !== 0) return;
    drag(event, (dx, dy, start) => {
      form.style.left = px(start.left + dx);
      form.style.top = px(Math.max(0, start.top + dy));
    });
  });
  const smallest = {width: 120, height: 60};
  form.addEventListener("pointerdown", (event) => {
    const edge = event.target.dataset?.edge;
    if (!edge || maximised || event.button !== 0) return;
    drag(event, (dx, dy, start) => {
      if (edge.includes("e")) form.style.width = px(Math.max(smallest.width, start.width + dx));
      if (edge.includes("s")) form.style.height = px(Math.max(smallest.height, start.height + dy));
      if (edge.includes("w")) {
        const width = Math.max(smallest.width, start.width - dx);
        form.style.left = px(start.left + start.width - width);
        form.style.width = px(width);
      }
      if (edge.includes("n")) {
        const height = Math.max(smallest.height, start.height - dy);
        form.style.top = px(start.top + start.height - height);
        form.style.height = px(height);
      }
    });
  });
  const toggleMaximised = () => {
    maximised = !maximised;
    form.classList.toggle("maximised", maximised);
    maximise.title = maximised ? words.restore : words.maximise;
    maximise.setAttribute("aria-label", maximise.title);
  };
  maximise.addEventListener("click", toggleMaximised);
  titleBar.addEventListener("dblclick", (event) => {
    if (!event.target.closest("button")) toggleMaximised();
  });
  minimise.addEventListener("click", () => {
    form.hidden = true;
    taskbar.hidden = false;
    restoreButton.focus();
  });
  restoreButton.addEventListener("click", () => {
    taskbar.hidden = true;
    form.hidden = false;
    state.focusControl(heron.focusOnOpening(state.lastFocused), heron.FocusReason.activation);
  });

  closeBox.addEventListener("click", () => state.endProgram());
};
