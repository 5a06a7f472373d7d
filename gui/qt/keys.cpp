// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace heron {

// Turns Qt key events into the keystrokes of the key rules, and lets those rules govern a modal
// box for as long as a BoxKeys object lives. The filter sits on the whole application, so it first
// drops whatever is not a key event for the box or a widget inside it. A key usually arrives
// twice: as a shortcut override, which is claimed without acting, then as a key press, which
// carries out what BoxKeyFor decided.
Keystroke ToKeystroke(const QKeyEvent& event) {
  Keystroke stroke;
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    stroke.key = Key::kEnter;
  } else if (key == Qt::Key_Escape) {
    stroke.key = Key::kEscape;
  } else if (key == Qt::Key_Space) {
    stroke.key = Key::kSpace;
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    stroke.key = Key::kTab;
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    stroke.key = Key::kLetter;
    stroke.letter = static_cast<char>('A' + (key - Qt::Key_A));
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  stroke.shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab;
  stroke.control = modifiers.testFlag(Qt::ControlModifier);
  stroke.alt = modifiers.testFlag(Qt::AltModifier);
  stroke.meta = modifiers.testFlag(Qt::MetaModifier);
  stroke.repeat = event.isAutoRepeat();
  return stroke;
}

// The box is held by reference, so it must outlive this object; the two callbacks are owned here.
BoxKeys::BoxKeys(QDialog& box, KeyPlace place, std::function<void()> press_default,
                 std::function<void()> press_cancel)
    : box_(box),
      place_(place),
      press_default_(std::move(press_default)),
      press_cancel_(std::move(press_cancel)) {
  // The keys reach the box's focused child first, and shortcuts before that.
  qApp->installEventFilter(this);
}

BoxKeys::~BoxKeys() { qApp->removeEventFilter(this); }

bool BoxKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool key_press = event->type() == QEvent::KeyPress;
  if (!key_press && event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget != &box_ && !box_.isAncestorOf(widget))) return false;
  auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  // A focused button outside the box does not count, or Space or Enter could press something
  // behind it.
  if (focused != nullptr && !box_.isAncestorOf(focused)) focused = nullptr;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const BoxKey does = BoxKeyFor(ToKeystroke(key), place_, focused != nullptr);
  if (does == BoxKey::kPassOn) {
    // Tab with Ctrl, Alt or the Windows key is the system's: Qt moves no
    // focus with it.
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
  }
  if (!key_press) {
    event->accept();  // a key press follows, rather than a shortcut
    return true;
  }
  switch (does) {
    case BoxKey::kPressFocused:
      // `focused` is not null here as long as BoxKeyFor answers kPressFocused only when told that
      // a button has the focus.
      focused->click();
      return true;
    case BoxKey::kPressDefault:
      press_default_();
      return true;
    case BoxKey::kPressCancel:
      press_cancel_();
      return true;
    case BoxKey::kFocusNext:
    case BoxKey::kFocusPrevious:
      return false;  // Qt's own focus chain, which stays in the box
    case BoxKey::kSwallow:
    case BoxKey::kPassOn:
      break;
  }
  // A swallowed key ends here: returning true keeps it from the box's own handling.
  return true;
}

}  // namespace heron
