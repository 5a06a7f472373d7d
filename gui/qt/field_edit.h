// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

#include "core/window/fields.h"

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace heron {

// A field that holds a text of any length but lays out at most
// kFieldLaidOut characters: Qt's line edit takes some 90 bytes a character
// to lay a text out and to undo its typing, a gigabyte for a paste of ten
// megabytes. A longer text shows as its first and last characters around
// " … ", as a box shows it, and is held whole (pasted, dropped or set)
// until it is changed otherwise; from then on the field holds what it
// shows. Copying all of it copies it whole.
class FieldEdit : public QLineEdit {
 public:
  static constexpr auto kLaidOut = static_cast<qsizetype>(kFieldLaidOut);

  explicit FieldEdit(QWidget* parent);

  QString wholeText() const { return shortened() ? whole_ : text(); }
  void setWholeText(const QString& text);
  bool shortened() const { return !whole_.isNull(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Puts `inserted` in place of the selection, or at the cursor, where
  // the result is longer than the field lays out; false where it leaves
  // that to the line edit.
  bool insertLong(const QString& inserted);
  // A position in what is shown as a position in the whole text.
  qsizetype wholePosition(qsizetype shown) const;
  bool copyWhole();

  QString whole_;  // null unless shortened
  bool shortening_ = false;
};

}  // namespace heron
