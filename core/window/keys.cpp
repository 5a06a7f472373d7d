// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/keys.h"

#include <algorithm>
#include <iterator>

namespace heron {
namespace {

// kAny also takes a stroke with no modifier at all, so in kKeyRules a kAny row has to stand below
// the narrower row for the same key, or that row would never be reached.
bool Takes(Held held, const Keystroke& stroke) {
  switch (held) {
    case Held::kNone:
      return !stroke.shift && !stroke.control && !stroke.alt && !stroke.meta;
    case Held::kShift:
      return stroke.shift && !stroke.control && !stroke.alt && !stroke.meta;
    case Held::kAlt:
      return stroke.alt && !stroke.control && !stroke.meta;
    case Held::kAny:
      return true;
  }
  return false;
}

}  // namespace

// The order of the rows decides. Space held down on a button fails the first Space row, which
// takes no repeats, and falls to the kAny row, so it is swallowed; with no button focused neither
// row matches and the key passes on.
KeyEffect EffectOf(const Keystroke& stroke, KeyPlace place, bool on_button) {
  for (const KeyRule& rule : kKeyRules) {
    // The places are bits: the kPressMnemonic row has 1, and 1 & 2 is 0 for the error box, while
    // kEverywhere is 7 and meets all three places.
    if (rule.key == stroke.key && (rule.places & static_cast<std::uint8_t>(place)) != 0 &&
        Takes(rule.held, stroke) && (on_button || !rule.on_button) &&
        (rule.repeats || !stroke.repeat)) {
      return rule.effect;
    }
  }
  return KeyEffect::kPassOn;
}

KeyAction ActionFor(const Keystroke& stroke, std::optional<design::Control> focused) {
  // Empty both without a focus and for a control that is no button; either way the rules that need
  // a button are skipped.
  const std::optional<design::Button> button = focused ? design::ButtonOf(*focused) : std::nullopt;
  const auto pressing = [](std::optional<design::Button> pressed) {
    return KeyAction{.consumed = true, .press = pressed, .focus = std::nullopt};
  };
  const auto moving = [](design::Control to) {
    return KeyAction{.consumed = true, .press = std::nullopt, .focus = to};
  };
  switch (EffectOf(stroke, KeyPlace::kWindow, button.has_value())) {
    case KeyEffect::kPassOn:
      return {};
    case KeyEffect::kSwallow:
      // Consumed but with nothing to press, unlike the empty action of kPassOn, which lets the
      // focused control see the key.
      return pressing(std::nullopt);
    case KeyEffect::kPressFocusedOrDefault:
      return pressing(EnterTarget(button));
    case KeyEffect::kPressFocused:
      // The one rule with this effect needs a focused button, so the optional holds a value here.
      return pressing(button);
    case KeyEffect::kPressCancel:
      return pressing(design::kCancelButton);
    case KeyEffect::kPressMnemonic:
      for (design::Button each : design::kButtons) {
        if (design::MnemonicOf(design::DesignOf(each).caption) == stroke.letter) {
          return pressing(each);
        }
      }
      // No caption marks this letter: the key stays unconsumed and goes on to the focused control.
      return {};
    case KeyEffect::kFocusNext:
      return moving(NextInTabOrder(focused, false));
    case KeyEffect::kFocusPrevious:
      return moving(NextInTabOrder(focused, true));
  }
  return {};
}

BoxKey BoxKeyFor(const Keystroke& stroke, KeyPlace box, bool on_button) {
  switch (EffectOf(stroke, box, on_button)) {
    case KeyEffect::kPassOn:
    // The table gives this effect in the window only, so a box does not meet it; the case keeps
    // the switch complete.
    case KeyEffect::kPressMnemonic:
      return BoxKey::kPassOn;
    case KeyEffect::kSwallow:
      return BoxKey::kSwallow;
    case KeyEffect::kPressFocusedOrDefault:
      return on_button ? BoxKey::kPressFocused : BoxKey::kPressDefault;
    case KeyEffect::kPressFocused:
      return BoxKey::kPressFocused;
    case KeyEffect::kPressCancel:
      return BoxKey::kPressCancel;
    case KeyEffect::kFocusNext:
      return BoxKey::kFocusNext;
    case KeyEffect::kFocusPrevious:
      return BoxKey::kFocusPrevious;
  }
  return BoxKey::kPassOn;
}

design::Button EnterTarget(std::optional<design::Button> focused) {
  return focused.value_or(design::kDefaultButton);
}

design::Control NextInTabOrder(std::optional<design::Control> from, bool backwards) {
  const auto& order = design::kTabOrder;
  const auto at = from ? std::find(order.begin(), order.end(), *from) : order.end();
  // A control that is missing from the tab order counts like no control at all.
  if (at == order.end()) return backwards ? order.back() : order.front();
  const std::size_t count = order.size();
  const auto index = static_cast<std::size_t>(std::distance(order.begin(), at));
  // Stepping back adds count - 1 rather than subtracting 1, which would wrap the unsigned index
  // below zero: with 5 controls, index 0 gives 4 % 5 = 4, the last.
  return order[(index + (backwards ? count - 1 : 1)) % count];
}

// Asks the same rules as ActionFor, so Ctrl+Tab yields kStay. At either end ActionFor would wrap
// for this stroke, so anything but kStay has to be acted on in its place.
Neighbour TabToNeighbour(const Keystroke& stroke, std::optional<design::Control> focused) {
  if (!focused) return Neighbour::kStay;
  const KeyEffect effect =
      EffectOf(stroke, KeyPlace::kWindow, design::ButtonOf(*focused).has_value());
  if (effect == KeyEffect::kFocusNext && *focused == design::kTabOrder.back())
    return Neighbour::kEnterFirst;
  if (effect == KeyEffect::kFocusPrevious && *focused == design::kTabOrder.front())
    return Neighbour::kLeave;
  return Neighbour::kStay;
}

std::optional<design::Control> TabFromNeighbour(const Keystroke& stroke, bool at_first) {
  // The Tab rules do not depend on a focused button, so false changes nothing here.
  const KeyEffect effect = EffectOf(stroke, KeyPlace::kWindow, false);
  if (effect == KeyEffect::kFocusPrevious && at_first) return design::kTabOrder.back();
  return std::nullopt;
}

bool SelectsAllOnEntry(FocusReason reason) {
  return reason == FocusReason::kKeyboard || reason == FocusReason::kActivation;
}

design::Control FocusOnActivation(std::optional<design::Control> last) {
  return last.value_or(design::kTabOrder.front());
}

}  // namespace heron
