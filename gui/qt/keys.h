// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "core/window/keys.h"

class QDialog;
class QKeyEvent;

namespace heron {

// A key as the key rules name it.
Keystroke ToKeystroke(const QKeyEvent& event);

// The key rules of a modal box, while it is open: Enter, Escape, Space and
// Tab do in it what the rules say, the box's own handling of them aside.
// `press_default` and `press_cancel` are what the box's OK or "Abbrechen"
// does.
class BoxKeys : public QObject {
 public:
  BoxKeys(QDialog& box, KeyPlace place, std::function<void()> press_default,
          std::function<void()> press_cancel);
  ~BoxKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QDialog& box_;
  KeyPlace place_;
  std::function<void()> press_default_;
  std::function<void()> press_cancel_;
};

}  // namespace heron
