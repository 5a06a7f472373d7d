// SPDX-License-Identifier: GPL-3.0-or-later
// The page's clicks, keys and focus, passed on to the module's form, whose
// rules decide, in the window and in its boxes; and what is typed or pressed
// while a run is pending, held until the form takes input again.
"use strict";
const heronKeys = (state) => {
  const {heron, window: window_, boxes, controls, form, focusControl} = state;
  const {BoxKey, BoxKind, FocusReason, PagePlace, Neighbour} = heron;
  const nameOf = (target) => target?.dataset?.control ?? "";
  const isButton = (name) => controls.get(name)?.tagName === "BUTTON";
  // What waits for the form, in order: the keys held before the module was
  // there (boot.js's queue, which this takes over) and those held since.
  const held = window.heronEarly?.() ?? [];

  // Clicks: a button is pressed and keeps the focus.
  for (const [name, control] of controls) {
    if (control.tagName !== "BUTTON") continue;
    control.addEventListener("click", () => {
      if (window_.holdsInput()) {
        held.push({click: name});
        return;
      }
      control.focus();
      window_.press(name);
    });
  }

  let swallowKeyUp = "";
  const taken = (event) => {
    event.preventDefault();
    event.stopPropagation();
    swallowKeyUp = event.key;
  };
  // A key in a box: the module acts on it (a cancel of the progress box
  // there), or says what to press or where the focus goes.
  const boxKey = (event) => {
    const {box} = state.modal;
    const onButton = event.target.matches("button, summary");
    const does = window_.boxKey(boxes.isProgress(box) ? BoxKind.progress : BoxKind.error, event, onButton);
    if (does === BoxKey.passOn) return;
    taken(event);
    if (does === BoxKey.pressFocused) {
      event.target.click();
    } else if (does === BoxKey.pressDefault || does === BoxKey.pressCancel) {
      box.querySelector(".ok")?.click();
    } else if (does === BoxKey.focusNext || does === BoxKey.focusPrevious) {
      const stops = [...box.querySelectorAll("button, summary, textarea")]
          .filter((stop) => stop.tabIndex >= 0 && stop.getClientRects().length > 0);
      const at = stops.indexOf(document.activeElement);
      const step = does === BoxKey.focusNext ? 1 : stops.length - 1;
      stops[at < 0 ? 0 : (at + step) % stops.length]?.focus();
    }
  };
  // A key the form holds goes to `held`, as what it is.
  const onKey = (event, held) => {
    if (state.modal) {
      boxKey(event);
      return true;
    }
    const {lesson} = state;
    const place = form.contains(event.target) || event.target === document.body ? PagePlace.window
        : lesson.holds(event.target) ? lesson.placeOf(event.target) : PagePlace.elsewhere;
    const action = window_.key(event, nameOf(document.activeElement), place);
    if (action.held) {
      event.preventDefault();
      event.stopPropagation();
      held.push(window.heronKeySnapshot(event));
      return true;
    }
    if (action.panel === Neighbour.enterFirst) lesson.enter();
    if (action.focus) focusControl(action.focus, FocusReason.keyboard);
    if (action.consumed) taken(event);
    return action.consumed;
  };
  // What is typed or pressed while a run is pending waits, and is given in
  // order once the run's box is open or the run has ended; a character for
  // a field goes into the field that then has the focus.
  const release = () => {
    while (held.length > 0 && !window_.holdsInput() && form.isConnected) {
      const input = held.shift();
      if (input.element) {
        if (!state.modal) input.element.click();
        continue;
      }
      if (input.click) {
        if (!state.modal) controls.get(input.click).click();
        continue;
      }
      const target = document.activeElement ?? document.body;
      const event = {...input, target, preventDefault() {}, stopPropagation() {}};
      const again = [];
      const used = onKey(event, again);
      if (again.length > 0) {
        held.unshift(...again);  // held once more: first of what still waits
        return;
      }
      if (used || state.modal) continue;
      window.heronTypeInto(target, input);
    }
  };
  addEventListener("keydown", (event) => {
    if (form.isConnected) onKey(event, held);
  }, true);
  addEventListener("beforeinput", (event) => {
    if (window_.holdsInput()) event.preventDefault();
  }, true);
  // A button would click on the key's release.
  addEventListener("keyup", (event) => {
    if (event.key === swallowKeyUp) {
      event.preventDefault();
      swallowKeyUp = "";
    }
  }, true);

  // The focus: the default frame follows it, and it comes back to the
  // control that last had it.
  addEventListener("focusin", (event) => {
    const name = nameOf(event.target);
    if (!controls.has(name)) return;
    state.lastFocused = name;
    window_.focusChanged(isButton(name) ? name : "");
  });
  addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !controls.has(nameOf(event.relatedTarget))) {
      window_.focusChanged("");
    }
  });
  const activate = () => {
    if (state.modal || !form.isConnected || form.hidden) return;
    if (!controls.has(nameOf(document.activeElement))) {
      focusControl(heron.focusOnOpening(state.lastFocused), FocusReason.activation);
    }
  };
  // A click on the window activates it; the browser's own focus coming
  // back to the page (Tab into it, a return to its tab) goes where the
  // document's order or the browser puts it.
  form.addEventListener("pointerdown", (event) => {
    if (!event.target.closest(".extent")) setTimeout(activate, 0);
  });

  // Attached: the focus stays where the page's markup put it, or the first
  // activation focuses the first control in tab order.
  const focusedFirst = nameOf(document.activeElement);
  if (controls.has(focusedFirst)) {
    state.lastFocused = focusedFirst;
    window_.focusChanged(isButton(focusedFirst) ? focusedFirst : "");
  } else if (window.heronMayTakeFocus()) {
    focusControl(heron.focusOnOpening(""), FocusReason.activation);
  }
  return {release};
};
