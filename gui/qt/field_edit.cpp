// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/field_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

#include "core/texts/error_text.h"

namespace heron {
namespace {

// Signed like Qt's sizes, so that the arithmetic with size() and the positions below mixes no
// signed and unsigned values.
constexpr auto kHead = static_cast<qsizetype>(kShownHead);
constexpr auto kTail = static_cast<qsizetype>(kShownTail);

// How much of a long text's start and end shows, in UTF-16 units: whole
// characters, a surrogate pair never cut.
qsizetype HeadOf(const QString& text) {
  // When the last unit of the head opens a surrogate pair, the head takes one more unit to include
  // its other half. The text must have at least kHead units.
  return text.at(kHead - 1).isHighSurrogate() ? kHead + 1 : kHead;
}
qsizetype TailOf(const QString& text) {
  return text.at(text.size() - kTail).isLowSurrogate() ? kTail + 1 : kTail;
}

// The pieces may each be one unit longer than the constants, so code that maps positions has to
// ask HeadOf and TailOf again.
QString Shortened(const QString& text) {
  return text.left(HeadOf(text)) +
         QString::fromUtf8(kEllipsis.data(), static_cast<qsizetype>(kEllipsis.size())) +
         text.right(TailOf(text));
}

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
  // Any other change of the shown text (an edit, or Qt's own setText)
  // leaves the field with what it shows.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Without the flag, the setText in setWholeText would be taken for an edit.
    if (!shortening_) whole_ = QString();
  });
}

void FieldEdit::setWholeText(const QString& text) {
  if (text.size() <= kLaidOut) {
    setText(text);
    return;
  }
  shortening_ = true;
  setText(Shortened(text));
  shortening_ = false;
  // Stored after setText, since textChanged runs inside that call, and outside the handler's
  // reach.
  whole_ = text;
}

// Maps a position in the shown text to one in the whole text. With a head of 10, a tail of 5 and
// 1000 units in all, 3 before the shown end becomes 997. A position inside the ellipsis falls back
// to the head's end, so a selection across the ellipsis covers the omitted middle.
qsizetype FieldEdit::wholePosition(qsizetype shown) const {
  const qsizetype head = shortened() ? HeadOf(whole_) : 0;
  if (!shortened() || shown <= head) return shown;
  const qsizetype from_end = text().size() - shown;
  return from_end <= TailOf(whole_) ? whole_.size() - from_end : head;
}

// Returns true only when it has replaced the text itself; on false nothing has changed and the
// caller leaves the insertion to QLineEdit.
bool FieldEdit::insertLong(const QString& inserted) {
  if (isReadOnly()) return false;
  qsizetype start = cursorPosition();
  qsizetype end = start;
  if (hasSelectedText()) {
    start = selectionStart();
    end = selectionEnd();
  }
  start = wholePosition(start);
  end = wholePosition(end);
  const QString current = wholeText();
  // The selection is replaced, so its length in the whole text comes off first: 900 units less 100
  // selected plus 300 inserted are 1100 to compare with kLaidOut.
  if (current.size() - (end - start) + inserted.size() <= kLaidOut) return false;
  setWholeText(current.left(start) + inserted + current.mid(end));
  return true;
}

bool FieldEdit::copyWhole() {
  // Only a selection of everything shown stands for the whole text; a partial one is copied as
  // shown.
  if (!shortened() || selectedText().size() != text().size()) return false;
  QGuiApplication::clipboard()->setText(whole_);
  return true;
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  // The clipboard is read only once the key is known to be Paste.
  if ((event->matches(QKeySequence::Paste) && insertLong(QGuiApplication::clipboard()->text())) ||
      (event->matches(QKeySequence::Copy) && copyWhole())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The line edit's own menu, its paste and copy the field's: found by
// their captions, as Qt's translation gives them.
void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The caller owns the menu that Qt creates; exec below blocks until it closes, so it outlives
  // its use.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  const QString paste_caption = QCoreApplication::translate("QLineEdit", "&Paste");
  const QString copy_caption = QCoreApplication::translate("QLineEdit", "&Copy");
  for (QAction* action : menu->actions()) {
    // Qt may append a tab and the shortcut to the caption, so "&Paste\tCtrl+V" is compared as
    // "&Paste".
    const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    if (caption == paste_caption) {
      // Drops Qt's own connection, or one click would paste twice; the new one calls paste()
      // itself when insertLong declines.
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] {
        if (!insertLong(QGuiApplication::clipboard()->text())) paste();
      });
    } else if (caption == copy_caption) {
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] {
        if (!copyWhole()) copy();
      });
    }
  }
  menu->exec(event->globalPos());
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    // Moves the caret to the click and clears the selection, so that insertLong inserts there and
    // replaces nothing.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (insertLong(clipboard->text(QClipboard::Selection))) {
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // A drag that began in this field moves its own text, which QLineEdit handles.
  if (data != nullptr && data->hasText() && event->source() != this) {
    // Text dropped from elsewhere is added at the drop point and does not replace what was
    // selected.
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (insertLong(data->text())) {
      event->acceptProposedAction();
      return;
    }
  }
  QLineEdit::dropEvent(event);
}

}  // namespace heron
