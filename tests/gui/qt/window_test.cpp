// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/run/run.h"
#include "core/texts/error_text.h"
#include "core/window/design.h"
#include "gui/qt/field_edit.h"
#include "gui/qt/main_window.h"
#include "gui/qt/translations.h"
#include "tests/gui/window_data.h"

using heron::FieldEdit;
namespace design = heron::design;
using heron::TForm1;
using heron::window_data::KeyScenario;
using heron::window_data::Placed;
using heron::window_data::WindowState;

namespace {

// Runs `inspect` on the next modal box once it is open; `inspect` closes it,
// so that no test waits for a person. The poll ends with `owner` at the latest.
template <typename Box>
void WhenBoxOpens(QObject* owner, std::function<void(Box*)> inspect) {
  // The tests arm this timer before the key press that opens the box. The press returns only after
  // the box has closed, so the timer has to fire inside the box's own event loop.
  auto* poll = new QTimer(owner);
  QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
    // The cast gives null both when no modal widget is active and when it is of another type, so
    // the poll then tries again 10 ms later. A QMessageBox poll is thus not set off by a progress
    // window.
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before `inspect` runs: `inspect` may call QTest::qWait, which processes events, and
    // a timer still running would enter `inspect` a second time. The deletion is deferred because
    // the timer is still emitting its signal here.
    poll->stop();
    poll->deleteLater();
    inspect(box);
  });
  poll->start(10);
}

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
 public:
  EventCounter(QObject* watched, QEvent::Type type) : type_(type) {
    watched->installEventFilter(this);
  }
  int count() const { return count_; }

 protected:
  // Counts the event before the watched object handles it. Returning false passes it on, so that
  // counting a Close event does not keep the window from closing.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int count_ = 0;
};

// Records every progress window that is shown anywhere in the application.
class ProgressWatch : public QObject {
 public:
  // A filter on the application object sees the events of objects made later as well, so a
  // progress window need not exist yet when the watch begins.
  ProgressWatch() { qApp->installEventFilter(this); }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }
  int shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each Show event counts, so one window shown twice gives 2. The type is asked first, which
    // keeps the cast away from the bulk of the events passing through here.
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) != nullptr) {
      ++shown_;
    }
    return false;
  }

 private:
  int shown_ = 0;
};

}  // namespace

// Drives a real TForm1 through its widgets and compares what the fields, the focus and the boxes
// show. QtTest runs the private slots in the order of their declaration, with init() before and
// cleanup() after each test, so every test has a fresh form. A test that expects a box first arms
// WhenBoxOpens or closeBoxesAutomatically, then presses the key; the press blocks until the box is
// closed. What the box showed is mostly copied into locals and compared after the press, because a
// failing QCOMPARE inside a lambda leaves only the lambda, not the test.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the widgets and also the poll timers that were given it as their parent; resetting it
  // ends them all.
  std::unique_ptr<TForm1> form;
  QStringList shown;  // the texts of the error boxes, in order

  // The loop count in a progress text.
  static qint64 CountIn(const QString& label) {
    // Takes the first word after the first line break and keeps its digits: a second line
    // "1.234.567 Schleifen bisher" gives "1.234.567", then 1234567. A label without a line break
    // gives an empty text and so 0.
    QString digits = label.section('\n', 1).section(' ', 0, 0);
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));  // the locale's grouping
    return digits.toLongLong();
  }

  // True for a frame with a title and a close box but neither a minimise nor a maximise button;
  // all four flags have to agree.
  static bool IsDialogFrame(Qt::WindowFlags flags) {
    return flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowTitleHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
           !flags.testFlag(Qt::WindowMaximizeButtonHint);
  }

  // Hands the key to `target` itself, whether or not it has the focus. Tests of the window's own
  // routing send the key to form->windowHandle() instead, from where it goes to the focused
  // widget.
  void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, key, modifiers);
  }

  // Sets the inputs only: Edit3 and Edit4 keep the last result, which the tests of failing
  // commands rely on. The texts end at their first NUL, so a test with a NUL in its text sets the
  // field directly.
  void fill(const char* radicand, const char* places) {
    form->Edit1->setText(QString::fromUtf8(radicand));
    form->Edit2->setText(QString::fromUtf8(places));
  }

  static QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

  // Finds a control by its object name, which therefore has to equal the name in the layout and
  // scenario data. Gives null for an unknown name; only hasTheControlsOfTheDesign checks for that.
  QWidget* named(const std::string& name) const {
    return form->findChild<QWidget*>(FromUtf8(name));
  }

  // A snapshot in the form of the scenario data, so that `==` compares all four texts and the
  // focus at once. The focus is "" when no widget has it.
  WindowState state() const {
    WindowState now;
    const QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (std::size_t n = 0; n < 4; ++n) now.fields[n] = fields[n]->text().toStdString();
    QWidget* focus = QApplication::focusWidget();
    now.focus = focus != nullptr ? focus->objectName().toStdString() : "";
    return now;
  }

  // Closes every box that a command opens, recording its message as Ctrl+C
  // copies it, whole also where the box shows it shortened.
  void closeBoxesAutomatically() {
    // Unlike the poll of WhenBoxOpens, this one goes on until the form is destroyed, so it serves
    // any number of boxes in a test. It leaves progress windows alone, since the cast to
    // QMessageBox gives null for them.
    auto* poll = new QTimer(form.get());
    connect(poll, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // The copy has to come before the click, which closes the box. It overwrites the
        // clipboard, so a test that pastes has to set the clipboard again after each box.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        shown << QGuiApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll->start(5);
  }

 private slots:
  // The suite runs under LC_ALL=C.UTF-8, where Qt would speak English.
  void initTestCase() { QVERIFY(heron::InstallGermanQtTexts(*qApp)); }

  void init() {
    shown.clear();
    form = std::make_unique<TForm1>(QStringLiteral("heron"));
    // Fixes the comma whatever the environment says, since the expected results, such as "1,41",
    // are written with it.
    form->setDecimalSeparator(",");
    form->show();
    form->placeOnScreen();
    // Activation comes from the windowing system some time after show(). Without the wait, keys
    // sent to the window could arrive before a control has the focus.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  // Ends the polls along with the form. A poll whose box never came would otherwise go on into the
  // next test, with references to locals that no longer exist.
  void cleanup() { form.reset(); }

  void opensAtTheDesignedPlaceAndSize() {
    // The window itself has to be the first entry of the layout; the name check on the next line
    // holds the data to that.
    const Placed window = heron::window_data::LoadLayout(HERON_SOURCE_DIR "/tests/gui").front();
    QCOMPARE(window.name, std::string("Form1"));
    // The layout gives the outer size, so the frame's geometry is compared, title bar included,
    // not that of the client area.
    QCOMPARE(form->frameGeometry(), QRect(window.left, window.top, *window.width, *window.height));
    QCOMPARE(form->windowTitle(), FromUtf8(window.caption));
    constexpr design::Colour green = design::kWindowColour;
    QCOMPARE(form->palette().color(QPalette::Window), QColor(green.red, green.green, green.blue));
    QCOMPARE(form->Edit1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());
  }

  void hasTheControlsOfTheDesign() {
    for (const Placed& placed : heron::window_data::LoadLayout(HERON_SOURCE_DIR "/tests/gui")) {
      if (placed.name == "Form1") continue;
      QWidget* widget = named(placed.name);
      QVERIFY2(widget != nullptr, placed.name.c_str());
      // An entry without a width gives only a position. The labels are such entries: their size
      // follows from their text and is checked against sizeHint() below.
      if (placed.width) {
        QCOMPARE(widget->geometry(), QRect(placed.left, placed.top, *placed.width, *placed.height));
      } else {
        QCOMPARE(widget->pos(), QPoint(placed.left, placed.top));
      }
      // Every entry but Form1 has to have a font size, as it is read here without a test for its
      // presence.
      QCOMPARE(widget->font().pixelSize(), *placed.font);
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), FromUtf8(placed.caption));
        // Sized to its text, and clear of the controls to its right.
        QCOMPARE(label->size(), label->sizeHint());
        // right() is the last column inside the label: one at x = 10 with a width of 20 has
        // right() == 29. Hence `<` and not `<=`.
        QVERIFY(label->geometry().right() < design::kControlsExtent.width);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), FromUtf8(placed.caption));
        QCOMPARE(button->iconSize(), QSize(design::kGlyphSize, design::kGlyphSize));
        QVERIFY(!button->icon()
                     .pixmap(design::kGlyphSize, design::kGlyphSize, QIcon::Disabled)
                     .isNull());
      } else {
        // Whatever is neither a label nor a push button is taken for a line edit. A new kind of
        // control in the layout needs a branch of its own, or this cast gives null.
        QCOMPARE(qobject_cast<QLineEdit*>(widget)->text(), QString());
        QVERIFY(!qobject_cast<QLineEdit*>(widget)->isReadOnly());
      }
    }
    QVERIFY(form->Label6->geometry().right() < form->Edit4->x());
    QVERIFY(form->Label3->geometry().right() < form->Edit2->x());
    QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Wurzel aus"));
    QCOMPARE(form->Edit4->accessibleName(), QStringLiteral("Dazu brauchte das Programm Schleifen"));
  }

  void keysDoWhatTheScenariosSay() {
    // The names the scenario data may use. at() throws for any other, so a new key or modifier in
    // the data needs an entry here.
    const std::map<std::string, Qt::Key> keys = {{"Enter", Qt::Key_Return},
                                                 {"Escape", Qt::Key_Escape},
                                                 {"Space", Qt::Key_Space},
                                                 {"Tab", Qt::Key_Tab}};
    const std::map<std::string, Qt::KeyboardModifier> modifiers = {
        {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}};
    for (const KeyScenario& scenario :
         heron::window_data::LoadKeyScenarios(HERON_SOURCE_DIR "/tests/gui")) {
      QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
      // All scenarios run on one form, so each sets the four fields and the focus itself and does
      // not depend on what the one before it left.
      for (std::size_t n = 0; n < 4; ++n) fields[n]->setText(FromUtf8(scenario.before.fields[n]));
      named(scenario.before.focus)->setFocus();
      Qt::KeyboardModifiers held;
      for (const std::string& modifier : scenario.modifiers) held |= modifiers.at(modifier);
      // Qt's codes for capital letters and digits are their ASCII codes: "E" becomes 0x45, which
      // is Qt::Key_E. A letter in the data therefore has to be a capital.
      Qt::Key key =
          scenario.key.size() == 1 ? static_cast<Qt::Key>(scenario.key[0]) : keys.at(scenario.key);
      // Qt names Shift+Tab a key of its own.
      if (key == Qt::Key_Tab && held.testFlag(Qt::ShiftModifier)) key = Qt::Key_Backtab;
      // Sent to the window and not to a widget, so that shortcuts, the default button and the Tab
      // order take part as they do for a real key.
      QTest::keyClick(form->windowHandle(), key, held);
      const WindowState now = state();
      QVERIFY2(now == scenario.after,
               qPrintable(FromUtf8(scenario.what + ": the fields \"" + now.fields[0] + "\", \"" +
                                   now.fields[1] + "\", \"" + now.fields[2] + "\", \"" +
                                   now.fields[3] + "\", the focus on " + now.focus)));
      // No scenario may close the window, since the next one goes on with the same form.
      QVERIFY(form->isVisible());
    }
  }

  void tabWithTheWindowsKeyMovesNoFocus() {
    form->Edit2->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab, Qt::MetaModifier);
    // Ctrl+Tab is held to the same rule: neither press may move the focus away from Edit2.
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), form->Edit2);
  }

  void tabbingIntoAFieldSelectsItsTextButAClickDoesNot() {
    form->Edit2->setText("123");
    // Edit2 follows Edit1 in the Tab order, so the focus arrives there by the keyboard, which is
    // what selects the text.
    press(form->Edit1, Qt::Key_Tab);
    QCOMPARE(form->Edit2->selectedText(), QStringLiteral("123"));
    // Typing replaces the selection, which leaves "7"; without the selection the 7 would be added
    // to "123".
    QTest::keyClicks(form->Edit2, "7");
    QCOMPARE(form->Edit2->text(), QStringLiteral("7"));

    form->Edit3->setText("456");
    // The point lies near the field's left edge. The click gives the focus by the mouse, and the
    // text must stay unselected.
    QTest::mouseClick(form->Edit3, Qt::LeftButton, {}, QPoint(5, 14));
    QCOMPARE(QApplication::focusWidget(), form->Edit3);
    QCOMPARE(form->Edit3->selectedText(), QString());
  }

  void activatingTheWindowSelectsTheFocusedFieldsText() {
    form->Edit1->setText("123");
    // Takes away any selection first, so that the one found at the end can only come from the
    // activation.
    form->Edit1->deselect();
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window has to be active before the form is activated again; otherwise the form
    // might never lose the activation, and nothing would be tested.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QStringLiteral("123"));
  }

  void enterOnTheKeypadComputesAndEnterOnEndEnds() {
    fill("9", "0");
    // Qt tells the keypad's Enter (Key_Enter) from the main one (Key_Return) and marks it with
    // KeypadModifier. The form must not take that mark for a held modifier, which would keep the
    // key from computing.
    press(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->Edit3->text(), QStringLiteral("3"));
    form->BitBtn3->setFocus();
    press(form->BitBtn3, Qt::Key_Return);
    QVERIFY(!form->isVisible());
  }

  void theDefaultButtonFollowsTheFocus() {
    // BitBtn2 is the default button while a field has the focus. A focused button takes the role
    // over, and the focus going back to a field returns it to BitBtn2.
    QVERIFY(form->BitBtn2->isDefault());
    form->BitBtn1->setFocus();
    QVERIFY(form->BitBtn1->isDefault());
    QVERIFY(!form->BitBtn2->isDefault());
    form->BitBtn3->setFocus();
    QVERIFY(form->BitBtn3->isDefault());
    form->Edit2->setFocus();
    QVERIFY(form->BitBtn2->isDefault());
    QVERIFY(!form->BitBtn3->isDefault());
  }

  void aLetterAloneIsTypedAndAltEEnds() {
    fill("2", "1");
    form->Edit2->setFocus();
    // With "1" still selected the letter would replace it. The check of the ending would pass even
    // so, but the case meant here is typing into a text: "1" becomes "1b".
    form->Edit2->deselect();
    QTest::keyClicks(form->Edit2, "b");
    QVERIFY(form->Edit2->text().endsWith('b'));

    QTest::keyClick(form->windowHandle(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!form->isVisible());
  }

  void aClickOnClearLeavesTheFocusThere() {
    fill("2", "2");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    fill("2", "2");
    press(form->BitBtn1, Qt::Key_Return);
    // Edit3 was empty before as well; that it still is shows that Enter on this button did not
    // compute, as 2 with 2 places would have put "1,41" there.
    QCOMPARE(form->Edit3->text(), QString());
  }

  void endClosesOncePerPress() {
    // Begins to count only now, on a visible form, so that a press that closes the window twice
    // shows as 2.
    const EventCounter closes(form.get(), QEvent::Close);
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    QVERIFY(!form->isVisible());
  }

  void scrollBarsAppearOnlyBelowTheControlsExtent() {
    // Noted before the resizing, to show at the end that scrolling and growing again have moved no
    // control.
    const QPoint edit3 = form->Edit3->pos();
    form->resize(300, 150);
    // The bars follow the resize only once its events are processed, so the first check after each
    // resize repeats until it holds; the vertical bar is then read at once.
    QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
    QVERIFY(form->verticalScrollBar()->isVisible());
    form->resize(800, 600);
    QTRY_VERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());
    QCOMPARE(form->Edit3->pos(), edit3);
    const design::Rect edit3_bounds = design::DesignOf(heron::Field::Edit3).bounds;
    QCOMPARE(form->Edit3->size(), QSize(edit3_bounds.width, edit3_bounds.height));
  }

  void theErrorBoxShowsThePlainMessageWithTheTitle() {
    // A text that would change if it were read as markup or as a printf format: rich text would
    // swallow the tags, and "%s" would be filled in.
    fill("<b>x</b> %s", "2");
    QString text, title;
    QMessageBox::Icon icon{};
    Qt::TextFormat format{};
    QList<QAbstractButton*> buttons;
    bool modal = false;
    bool dialog_frame = false;
    QWidget* owner = nullptr;
    WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
      dialog_frame = IsDialogFrame(box->windowFlags());
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      format = box->textFormat();
      // Only the number of buttons is used after the press; the pointers belong to the box and may
      // be gone by then.
      buttons = box->buttons();
      modal = box->isModal();
      owner = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
    // The field's text as typed: nothing in it can turn the message around.
    QCOMPARE(text, QStringLiteral("'<b>x</b> %s' ist kein gültiger Gleitkommawert."));
    QCOMPARE(title, QStringLiteral("heron"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
    QVERIFY(dialog_frame);
    QCOMPARE(owner, form.get());
    QCOMPARE(form->Edit3->text(), QString());
  }

  void twoFailingCommandsShowTwoBoxesAndLeaveTheResult() {
    closeBoxesAutomatically();
    // A run that succeeds first, so that the checks at the end can tell an untouched result
    // ("1,41" after 3 loops) from an empty one.
    fill("2", "2");
    press(form->Edit1, Qt::Key_Return);
    fill("abc", "2");
    press(form->Edit1, Qt::Key_Return);
    fill("2", "");
    press(form->Edit1, Qt::Key_Return);
    // Compares the whole list, so a third box or another order fails too. The empty places field
    // is quoted as '' and named an integer, the radicand a floating point value.
    QCOMPARE(shown, (QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert."),
                                 QStringLiteral("'' ist kein gültiger Integerwert.")}));
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
    QVERIFY(form->isVisible());
  }

  void theBoxesTakeTheKeyRules() {
    // Enter, Escape and Space close the error box, none of them with a
    // modifier.
    for (const Qt::Key closer : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
      fill("abc", "2");
      // Both begin as false, so the test also fails when no box opens.
      bool stayed = false, closed = false;
      WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
        QTest::keyClick(box, closer, Qt::ShiftModifier);
        QTest::keyClick(box, closer, Qt::ControlModifier);
        stayed = box->isVisible();
        // Tab with the Windows key must not disturb the box. The closing key then goes to
        // whichever widget has the focus, as it would from a keyboard.
        QTest::keyClick(box, Qt::Key_Tab, Qt::MetaModifier);
        QTest::keyClick(QApplication::focusWidget(), closer);
        closed = !box->isVisible();
        // Closes the box when the key did not. Otherwise the press that opened it would not
        // return, and the test would hang instead of failing.
        if (!closed) box->button(QMessageBox::Ok)->click();
      });
      press(form->Edit1, Qt::Key_Return);
      QVERIFY(stayed);
      // Names the key by its Qt code in hexadecimal: 20 is the space bar.
      QVERIFY2(closed, qPrintable(QString::number(closer, 16)));
    }
    // Enter cancels the long run, Alt+Escape does not.
    fill("-2", "0");
    bool ran_on = false;
    WhenBoxOpens<QProgressDialog>(form.get(), [&](QProgressDialog* progress) {
      QTest::keyClick(progress, Qt::Key_Escape, Qt::AltModifier);
      // Gives a wrong cancel by Alt+Escape the time to take effect, since its absence is what is
      // checked next.
      QTest::qWait(50);
      ran_on = progress->isVisible() && !progress->wasCanceled();
      QTest::keyClick(progress, Qt::Key_Return);
    });
    press(form->Edit1, Qt::Key_Return);
    QVERIFY(ran_on);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(form->Edit3->text(), QString());
  }

  void aMegabyteTextGivesABoxThatFitsTheScreen() {
    const QString huge(1 << 20, QChar('7'));
    form->Edit1->setText(huge + "x");
    // 1,048,576 sevens and the x. QLineEdit's default limit is 32767 characters and would have cut
    // the text.
    QCOMPARE(form->Edit1->text().size(), huge.size() + 1);  // no length limit
    QRect box_frame, screen;
    QString text, details, copied;
    WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
      box_frame = box->frameGeometry();
      screen = box->screen()->availableGeometry();
      text = box->text();
      details = box->detailedText();
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
    // A default QRect is empty, so this fails when the box never opened. The size checks that
    // follow would pass on the untouched values.
    QVERIFY(!box_frame.isEmpty());
    QVERIFY(box_frame.width() <= screen.width());
    QVERIFY(box_frame.height() <= screen.height());
    QVERIFY(text.size() < 1000);
    // The details: as much as a person reads there, broken as the box is,
    // so that they open at once; the message's end as it is.
    QVERIFY2(details.size() < 12000, qPrintable(QString::number(details.size())));
    // The opening quote and 79 sevens make 80 characters, and then comes U+200B, a zero-width
    // space at which a line may break. A row of digits has no place to break otherwise.
    QVERIFY(details.startsWith("'" + QString(79, QChar('7')) + QChar(0x200B)));
    QVERIFY(details.endsWith("7x' ist kein gültiger Gleitkommawert."));
    // Ctrl+C copies the whole message.
    QVERIFY(copied == "'" + huge + "x' ist kein gültiger Gleitkommawert.");
  }

  void pastedTextsOfAnyKindAreQuotedExactly() {
    closeBoxesAutomatically();
    fill("2", "2");
    press(form->Edit1, Qt::Key_Return);
    // U+2068 (first strong isolate) and U+2069 (pop directional isolate): text between them is
    // laid out on its own and does not turn the words around it.
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 3");
    // Each text and its quote: as typed, unless it can turn the words around
    // it or shows nothing.
    const std::pair<QString, QString> texts[] = {
        {QString(1 << 20, QChar('9')) + "x", QString(1 << 20, QChar('9')) + "x"},  // a megabyte
        {QStringLiteral("1") + QChar(0) + QStringLiteral("2"), QStringLiteral("1 2")},  // a NUL
        {hebrew, fsi + hebrew + pdi},                                                  // right to left
        {QChar(0x202E) + QStringLiteral("4,5"), fsi + QStringLiteral("<U+202E>4,5") + pdi},
        {QChar(0xFEFF) + QStringLiteral("2"), QStringLiteral("<U+FEFF>2")},  // a byte order mark
        {QStringLiteral("5") + QChar(0x0301), QStringLiteral("5") + QChar(0x0301)},  // an accent
        {QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001F600")},         // an emoji
        {QString(QChar(0xFF13)), QString(QChar(0xFF13))},                           // full width
    };
    for (const auto& [text, quoted] : texts) {
      // Each text goes through both conversions: Edit1 is read as a floating point value, Edit2 as
      // an integer, and the message tells which of them refused it.
      for (QLineEdit* field : {form->Edit1, form->Edit2}) {
        shown.clear();
        // Puts both fields back to values that convert, so that only the one pasted into can fail.
        fill("2", "2");
        QGuiApplication::clipboard()->setText(text);
        field->selectAll();
        // paste() is QLineEdit's own and not virtual, so even the megabyte goes into the field
        // whole. The Ctrl+V that shortens it has a test of its own,
        // aLongPasteIsHeldWholeAndShownShortened.
        field->paste();
        QVERIFY(field->text() == text);
        press(form->Edit1, Qt::Key_Return);
        const QString message = field == form->Edit1 ? "' ist kein gültiger Gleitkommawert."
                                                     : "' ist kein gültiger Integerwert.";
        QCOMPARE(shown.size(), 1);
        // QVERIFY2 with the first 80 characters instead of QCOMPARE keeps a megabyte text out of
        // the test's log.
        QVERIFY2(shown.first() == "'" + quoted + message, qPrintable(shown.first().left(80)));
        QVERIFY(field->text() == text);
        QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
      }
    }
  }

  void aLongRunShowsProgressAndCanBeCancelled() {
    // Not needed for the progress window, which it ignores: it records and closes an error box
    // that a cancel might wrongly open, and the check of `shown` below reports it.
    closeBoxesAutomatically();
    fill("2", "2");
    press(form->Edit1, Qt::Key_Return);
    fill("-2", "0");  // wanders for some hundred million loops
    QString label, title;
    bool modal = false, dialog_frame = false;
    qint64 first = 0, later = 0;
    WhenBoxOpens<QProgressDialog>(form.get(), [&](QProgressDialog* progress) {
      dialog_frame = IsDialogFrame(progress->windowFlags());
      label = progress->labelText();
      title = progress->windowTitle();
      modal = progress->windowModality() == Qt::ApplicationModal;
      first = CountIn(label);
      // The count goes on while the window's thread keeps serving events.
      QTest::qWait(3 * heron::kProgressRefresh.count());
      later = CountIn(progress->labelText());
      // No command starts while the run goes on: the window takes no keys,
      // and a press that reaches it all the same starts nothing.
      QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
      press(form->Edit1, Qt::Key_Escape);
      form->BitBtn1->click();
      // The cancel has to come last: the attempts above count only while the run is still going
      // on.
      QTest::keyClick(progress, Qt::Key_Escape);
    });
    press(form->Edit1, Qt::Key_Return);
    QVERIFY2(label.contains(QStringLiteral(" Schleifen bisher")), qPrintable(label));
    QCOMPARE(title, QApplication::applicationName());
    QVERIFY(modal);
    QVERIFY(dialog_frame);
    QVERIFY2(later > first, qPrintable(QString("%1 then %2").arg(first).arg(later)));
    QCOMPARE(shown.join("|"), QString());                 // no error box for a cancel
    // Had the click on BitBtn1 been obeyed, the field would now hold "1".
    QCOMPARE(form->Edit1->text(), QStringLiteral("-2"));  // not cleared meanwhile
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void theProgressWindowsButtonCancelsToo() {
    fill("-2", "0");
    WhenBoxOpens<QProgressDialog>(form.get(), [&](QProgressDialog* progress) {
      // Relies on the progress window having a single push button, as findChild takes the first it
      // meets. The check for its German text would notice another one.
      auto* cancel = progress->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
      cancel->click();
    });
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(form->Edit3->text(), QString());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void aQuickRunShowsNoProgress() {
    // Has to exist before the run starts, as it sees only the windows shown from then on.
    const ProgressWatch watch;
    // Many loops, yet quick: 0 with 322 places takes 1072 loops, so the number of loops alone must
    // not bring up the progress window.
    fill("0", "322");
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(form->Edit4->text(), QStringLiteral("1072"));
    QTest::qWait(50);  // a window opened late would show by now
    QCOMPARE(watch.shown(), 0);
  }

  // A quote that begins right to left, or tries to close its isolation and
  // override what follows, leaves the program's words left to right: the
  // box's label draws as it does with a left-to-right mark before it, and
  // unlike with an override before it.
  void aRightToLeftQuoteLeavesTheWordsLeftToRight() {
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 3");
    const QString arabic = QString::fromUtf8("\u0645\u0631\u062D\u0628\u0627 12");
    const std::pair<QString, QString> quotes[] = {
        {hebrew, fsi + hebrew + pdi},
        {arabic, fsi + arabic + pdi},
        {QString(QChar(0x2069)) + QChar(0x202E) + QStringLiteral("abc"),
         fsi + QStringLiteral("<U+2069><U+202E>abc") + pdi},
    };
    for (const auto& [typed, quoted] : quotes) {
      form->Edit1->setText(typed);
      form->Edit2->setText(QStringLiteral("2"));
      QString text;
      QImage as_made, left_to_right, turned;
      WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
        text = box->text();
        // The object name QMessageBox gives to the label with its text. If it is not found,
        // `as_made` stays a null image and the isNull check below fails.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
          as_made = label->grab().toImage();
          // All three pictures are taken of the same label, so font, colours and place agree and
          // only the direction of the text can make a difference. U+200E is the left-to-right
          // mark, U+202E the right-to-left override.
          label->setText(QChar(0x200E) + text);
          left_to_right = label->grab().toImage();
          label->setText(QChar(0x202E) + text);
          turned = label->grab().toImage();
          label->setText(text);
        }
        box->button(QMessageBox::Ok)->click();
      });
      press(form->Edit1, Qt::Key_Return);
      QTRY_VERIFY(!text.isEmpty());
      QCOMPARE(text, "'" + quoted + "' ist kein gültiger Gleitkommawert.");
      QVERIFY(!as_made.isNull());
      QVERIFY2(as_made == left_to_right, qPrintable(typed));
      // The counter-check: if the turned text gave the same picture, the equality above would
      // prove nothing.
      QVERIFY2(as_made != turned, qPrintable(typed));
    }
  }

  // The field shows a NUL as a blank; so do the box and its copy.
  void aControlCharacterShowsInTheBoxAsInTheField() {
    // Joined from parts because a C string would end at the NUL; for the same reason the fields
    // are set here without fill().
    const QString nul = QStringLiteral("2") + QChar(0) + QStringLiteral("3");
    form->Edit1->setText(nul);
    form->Edit2->setText(QStringLiteral("2"));
    QString text, copied;
    WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
      text = box->text();
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(text, QStringLiteral("'2 3' ist kein gültiger Gleitkommawert."));
    // The copy has the blank too, not the NUL: box and clipboard have to agree character for
    // character.
    QCOMPARE(copied, text);
  }

  // A paste longer than the field lays out is held whole and shown
  // shortened: the compute quotes it whole, Ctrl+C copies it whole, and an
  // edit leaves the field with what it shows.
  void aLongPasteIsHeldWholeAndShownShortened() {
    closeBoxesAutomatically();
    fill("2", "2");
    // 1,048,676 sevens, 100 more than a megabyte, and an x that makes the conversion fail, so that
    // the message quotes the text.
    const QString big = QString((1 << 20) + 100, QChar('7')) + QStringLiteral("x");
    const QString refused = QStringLiteral("' ist kein gültiger Gleitkommawert.");
    QGuiApplication::clipboard()->setText(big);
    form->Edit1->setFocus();
    form->Edit1->selectAll();
    // Goes through the field's key handling, unlike a call of paste(), which is QLineEdit's own.
    press(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(form->Edit1->text().size() < 400,
             qPrintable(QString::number(form->Edit1->text().size())));
    QVERIFY(form->Edit1->text().startsWith(QStringLiteral("777")));
    // The x counts as part of the shown tail: kShownTail - 1 sevens and the x are the kShownTail
    // characters after the ellipsis.
    QVERIFY(form->Edit1->text().endsWith(
        QString::fromUtf8("7") + heron::kEllipsis.data() +
        QString(static_cast<qsizetype>(heron::kShownTail) - 1, QChar('7')) + "x"));
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.last() == "'" + big + refused);
    // The poll has left the message on the clipboard. Emptying it shows that the text read below
    // comes from the field's Ctrl+C.
    QGuiApplication::clipboard()->clear();
    form->Edit1->selectAll();
    press(form->Edit1, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == big);
    // Pasted again at the end, after the shown "x": the whole text grows.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    // Moves the cursor to the end without selecting (`false`), so that the paste adds to the text
    // instead of replacing it.
    form->Edit1->end(false);
    press(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    press(form->Edit1, Qt::Key_Return);
    QVERIFY(shown.last() == "'" + big + "9" + refused);
    // Typed: the field holds what it shows.
    form->Edit1->end(false);
    // Typing ends the whole text: from here on the field's content is the shortened text with its
    // ellipsis, less the last character, and the next message quotes just that.
    press(form->Edit1, Qt::Key_Backspace);
    const QString edited = form->Edit1->text();
    QVERIFY(edited.size() < 400);
    press(form->Edit1, Qt::Key_Return);
    QVERIFY(shown.last() == "'" + edited + refused);
    // The context menu's paste is the field's own.
    QGuiApplication::clipboard()->setText(big);
    QString chosen;
    // Set before the event is sent, since an open menu may hold the control in its own event loop
    // until it is closed. The lambda then runs inside that loop, chooses the entry and closes the
    // menu.
    QTimer::singleShot(100, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
          // Drops the "&" that marks the access key, and compares only the beginning, as the
          // shortcut may follow the name.
          if (action->text().remove('&').startsWith(QStringLiteral("Einfügen"))) {
            chosen = action->text();
            action->trigger();
          }
        }
        menu->close();
      }
    });
    form->Edit1->clear();
    QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                 form->Edit1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->Edit1, &menu_event);
    // Stays empty both when no menu opened and when it had no such entry.
    QVERIFY2(!chosen.isEmpty(), "no paste in the field's menu");
    QVERIFY(form->Edit1->text().size() < 400);
    press(form->Edit1, Qt::Key_Return);
    QVERIFY2(shown.last() == "'" + big + refused,
             qPrintable(QString::number(shown.last().size()) + shown.last().right(80)));
  }

  // A long text of characters beyond the BMP shows whole characters only.
  void aLongTextShownShortenedCutsNoCharacter() {
    QString emoji;
    // Each emoji is a surrogate pair, two UTF-16 units: 524,289 of them make 1,048,578 units. A
    // cut at a fixed number of units can fall in the middle of a pair.
    for (int i = 0; i < (1 << 19) + 1; ++i) emoji += QString::fromUtf8("\U0001F600");
    emoji += QStringLiteral("x");
    static_cast<FieldEdit*>(form->Edit1)->setWholeText(emoji);
    // This local hides the member `shown`; it is the field's text here, not the list of messages.
    const QString shown = form->Edit1->text();
    QVERIFY(shown.size() < 400);
    // False as soon as one half of a pair stands alone, at the cut before the ellipsis or at the
    // one after it.
    QVERIFY(shown.isValidUtf16());
    QVERIFY(static_cast<FieldEdit*>(form->Edit1)->wholeText() == emoji);
  }

  void qtsOwnTextsAreGerman() {
    // createStandardContextMenu leaves the menu to its caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
      entries << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(entries.contains(QStringLiteral("Einfügen")), qPrintable(entries.join('|')));
    QVERIFY2(entries.contains(QStringLiteral("Alles auswählen")), qPrintable(entries.join('|')));

    // Long enough that the message is shortened and the box offers its details; their button is
    // found by its role, ActionRole.
    form->Edit1->setText(QString(1000, QChar('7')) + "x");
    QString details;
    WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
      for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole) details = button->text();
      }
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
    QVERIFY2(details.startsWith(QStringLiteral("Details ")), qPrintable(details));
  }

  void aLocaleChangeRereadsTheSeparator() {
    // Changes the environment of the whole process, and nothing sets it back. No test follows this
    // one, and init() sets the separator itself.
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    // The comma set in init() has to give way: the event makes the form read the separator anew.
    QCOMPARE(form->decimalSeparator(), std::string("."));
    fill("2.25", "1");
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(form->Edit3->text(), QStringLiteral("1.5"));
  }
};

// Creates the QApplication that `qApp` stands for in the class and runs the private slots. The
// .moc file has to be included after the class, because a class with Q_OBJECT is defined in this
// .cpp and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
