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
#include <memory>

#include "core/run.h"
#include "gui/qt/main_window.h"
#include "gui/qt/translations.h"

using heron::TForm1;

namespace {

// Runs `inspect` on the next modal box once it is open; `inspect` closes it,
// so that no test waits for a person. The poll ends with `owner` at the latest.
template <typename Box>
void WhenBoxOpens(QObject* owner, std::function<void(Box*)> inspect) {
  auto* poll = new QTimer(owner);
  QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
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
  ProgressWatch() { qApp->installEventFilter(this); }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }
  int shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) != nullptr) {
      ++shown_;
    }
    return false;
  }

 private:
  int shown_ = 0;
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  QStringList shown;  // the texts of the error boxes, in order

  // The loop count in a progress text.
  static qint64 CountIn(const QString& label) {
    QString digits = label.section('\n', 1).section(' ', 0, 0);
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));  // the locale's grouping
    return digits.toLongLong();
  }

  static bool IsDialogFrame(Qt::WindowFlags flags) {
    return flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowTitleHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
           !flags.testFlag(Qt::WindowMaximizeButtonHint);
  }

  void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, key, modifiers);
  }

  void fill(const char* radicand, const char* places) {
    form->Edit1->setText(QString::fromUtf8(radicand));
    form->Edit2->setText(QString::fromUtf8(places));
  }

  // Closes every box that a command opens, recording its text.
  void closeBoxesAutomatically() {
    auto* poll = new QTimer(form.get());
    connect(poll, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // A long message is whole in the details.
        shown << (box->detailedText().isEmpty() ? box->text() : box->detailedText());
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
    form->setDecimalSeparator(",");
    form->show();
    form->placeOnScreen();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() { form.reset(); }

  void opensAtTheDesignedPlaceAndSize() {
    QCOMPARE(form->frameGeometry(), QRect(242, 114, 425, 266));
    QCOMPARE(form->windowTitle(), QStringLiteral("Wurzel nach Heron von Alexandria"));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(form->Edit1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());
  }

  void hasTheControlsOfTheDesign() {
    struct Control {
      QWidget* widget;
      QRect geometry;
      const char* caption;
      int font_height;
    };
    const Control controls[] = {
        {form->Edit1, {8, 56, 65, 28}, "", 16},
        {form->Edit2, {208, 56, 41, 28}, "", 16},
        {form->Edit3, {32, 88, 329, 28}, "", 16},
        {form->Edit4, {248, 120, 33, 28}, "", 16},
        {form->BitBtn1, {128, 160, 113, 33}, "&Löschen", 11},
        {form->BitBtn2, {8, 160, 113, 33}, "&Berechnen", 11},
        {form->BitBtn3, {248, 160, 113, 33}, "&Ende", 11},
    };
    for (const Control& c : controls) {
      QCOMPARE(c.widget->geometry(), c.geometry);
      QCOMPARE(c.widget->font().pixelSize(), c.font_height);
      if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
        QCOMPARE(button->text(), QString::fromUtf8(c.caption));
        QCOMPARE(button->iconSize(), QSize(18, 18));
        QVERIFY(!button->icon().pixmap(18, 18, QIcon::Disabled).isNull());
      } else {
        QCOMPARE(qobject_cast<QLineEdit*>(c.widget)->text(), QString());
        QVERIFY(!qobject_cast<QLineEdit*>(c.widget)->isReadOnly());
      }
    }
    struct Label {
      QLabel* label;
      QPoint position;
      const char* caption;
    };
    const Label labels[] = {{form->Label1, {8, 8}, "Eingabe"},
                            {form->Label2, {8, 32}, "Wurzel aus"},
                            {form->Label3, {176, 64}, "auf"},
                            {form->Label4, {256, 64}, "Stellen genau"},
                            {form->Label5, {8, 96}, "ist"},
                            {form->Label6, {8, 128}, "Dazu brauchte das Programm"},
                            {form->Label7, {288, 128}, "Schleifen"}};
    for (const Label& l : labels) {
      QCOMPARE(l.label->pos(), l.position);
      QCOMPARE(l.label->text(), QString::fromUtf8(l.caption));
      QCOMPARE(l.label->font().pixelSize(), 16);
      // Sized to its text, and clear of the controls to its right.
      QCOMPARE(l.label->size(), l.label->sizeHint());
      QVERIFY(l.label->geometry().right() < 361);
    }
    QVERIFY(form->Label6->geometry().right() < form->Edit4->x());
    QVERIFY(form->Label3->geometry().right() < form->Edit2->x());
    QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Wurzel aus"));
    QCOMPARE(form->Edit4->accessibleName(), QStringLiteral("Dazu brauchte das Programm Schleifen"));
  }

  void tabWrapsInTheDesignedOrder() {
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    const QList<QWidget*> order = {form->Edit2,   form->Edit3,   form->Edit4, form->BitBtn1,
                                   form->BitBtn2, form->BitBtn3, form->Edit1};
    for (QWidget* next : order) {
      press(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    press(form->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->BitBtn3);
  }

  void tabbingIntoAFieldSelectsItsTextButAClickDoesNot() {
    form->Edit2->setText("123");
    press(form->Edit1, Qt::Key_Tab);
    QCOMPARE(form->Edit2->selectedText(), QStringLiteral("123"));
    QTest::keyClicks(form->Edit2, "7");
    QCOMPARE(form->Edit2->text(), QStringLiteral("7"));

    form->Edit3->setText("456");
    QTest::mouseClick(form->Edit3, Qt::LeftButton, {}, QPoint(5, 14));
    QCOMPARE(QApplication::focusWidget(), form->Edit3);
    QCOMPARE(form->Edit3->selectedText(), QString());
  }

  void activatingTheWindowSelectsTheFocusedFieldsText() {
    form->Edit1->setText("123");
    form->Edit1->deselect();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QStringLiteral("123"));
  }

  void enterInAnyFieldComputesAndKeepsTheFocus() {
    for (QLineEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
      fill("2", "2");
      form->Edit3->clear();
      field->setFocus();
      press(field, Qt::Key_Return);
      QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
      QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
      QCOMPARE(QApplication::focusWidget(), field);
    }
    fill("9", "0");
    press(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->Edit3->text(), QStringLiteral("3"));
  }

  void enterAndEscapeWithAModifierPressNothing() {
    fill("2", "2");
    for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
      press(form->Edit1, Qt::Key_Return, modifier);
      press(form->Edit1, Qt::Key_Escape, modifier);
      form->BitBtn3->setFocus();
      press(form->BitBtn3, Qt::Key_Return, modifier);
      form->Edit1->setFocus();
    }
    QCOMPARE(form->Edit1->text(), QStringLiteral("2"));
    QCOMPARE(form->Edit3->text(), QString());
    QVERIFY(form->isVisible());
  }

  void escapeClearsWhereverTheFocusIsAndNeverCloses() {
    for (QWidget* target :
         std::initializer_list<QWidget*>{form->Edit1, form->Edit4, form->BitBtn2, form->BitBtn3}) {
      fill("2", "2");
      press(form->Edit1, Qt::Key_Return);
      target->setFocus();
      press(target, Qt::Key_Escape);
      QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
      QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
      QCOMPARE(form->Edit3->text(), QString());
      QCOMPARE(form->Edit4->text(), QStringLiteral("3"));  // clear keeps the count
      QVERIFY(form->isVisible());
      QCOMPARE(QApplication::focusWidget(), target);
    }
  }

  void enterPressesTheFocusedButton() {
    fill("2", "2");
    form->BitBtn1->setFocus();
    press(form->BitBtn1, Qt::Key_Return);
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit4->text(), QString());  // cleared, not computed

    form->BitBtn2->setFocus();
    press(form->BitBtn2, Qt::Key_Return);
    QCOMPARE(form->Edit4->text(), QStringLiteral("1"));

    form->BitBtn3->setFocus();
    press(form->BitBtn3, Qt::Key_Return);
    QVERIFY(!form->isVisible());
  }

  void spacePressesTheFocusedButton() {
    fill("2", "2");
    form->BitBtn2->setFocus();
    press(form->BitBtn2, Qt::Key_Space);
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    form->BitBtn1->setFocus();
    press(form->BitBtn1, Qt::Key_Space);
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
  }

  void theDefaultButtonFollowsTheFocus() {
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

  void altLettersPressTheirButtonWithoutMovingTheFocus() {
    fill("2", "2");
    form->Edit2->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    QCOMPARE(QApplication::focusWidget(), form->Edit2);

    QTest::keyClick(form->windowHandle(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), form->Edit2);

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
    QCOMPARE(form->Edit3->text(), QString());
  }

  void endClosesOncePerPress() {
    const EventCounter closes(form.get(), QEvent::Close);
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    QVERIFY(!form->isVisible());
  }

  void scrollBarsAppearOnlyBelowTheControlsExtent() {
    const QPoint edit3 = form->Edit3->pos();
    form->resize(300, 150);
    QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
    QVERIFY(form->verticalScrollBar()->isVisible());
    form->resize(800, 600);
    QTRY_VERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());
    QCOMPARE(form->Edit3->pos(), edit3);
    QCOMPARE(form->Edit3->size(), QSize(329, 28));
  }

  void theErrorBoxShowsThePlainMessageWithTheTitle() {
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
      buttons = box->buttons();
      modal = box->isModal();
      owner = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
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
    fill("2", "2");
    press(form->Edit1, Qt::Key_Return);
    fill("abc", "2");
    press(form->Edit1, Qt::Key_Return);
    fill("2", "");
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(shown, (QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert."),
                                 QStringLiteral("'' ist kein gültiger Integerwert.")}));
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
    QVERIFY(form->isVisible());
  }

  void aMegabyteTextGivesABoxThatFitsTheScreen() {
    const QString huge(1 << 20, QChar('7'));
    form->Edit1->setText(huge + "x");
    QCOMPARE(form->Edit1->text().size(), huge.size() + 1);  // no length limit
    QRect box_frame, screen;
    QString text, details;
    WhenBoxOpens<QMessageBox>(form.get(), [&](QMessageBox* box) {
      box_frame = box->frameGeometry();
      screen = box->screen()->availableGeometry();
      text = box->text();
      details = box->detailedText();
      box->button(QMessageBox::Ok)->click();
    });
    press(form->Edit1, Qt::Key_Return);
    QVERIFY(!box_frame.isEmpty());
    QVERIFY(box_frame.width() <= screen.width());
    QVERIFY(box_frame.height() <= screen.height());
    QVERIFY(text.size() < 1000);
    // The whole message stays reachable in the details.
    QVERIFY(details == "'" + huge + "x' ist kein gültiger Gleitkommawert.");
  }

  void pastedTextsOfAnyKindAreQuotedExactly() {
    closeBoxesAutomatically();
    fill("2", "2");
    press(form->Edit1, Qt::Key_Return);
    const QString texts[] = {
        QString(1 << 20, QChar('9')) + "x",                    // a megabyte
        QStringLiteral("1") + QChar(0) + QStringLiteral("2"),  // a NUL character
        QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 3"),       // right to left
        QChar(0x202E) + QStringLiteral("4,5"),                 // a direction override
        QStringLiteral("5") + QChar(0x0301),                   // a combining accent
        QString::fromUtf8("\U0001F600"),                       // an emoji
        QString(QChar(0xFF13)),                                // a full-width digit
    };
    for (const QString& text : texts) {
      for (QLineEdit* field : {form->Edit1, form->Edit2}) {
        shown.clear();
        fill("2", "2");
        QGuiApplication::clipboard()->setText(text);
        field->selectAll();
        field->paste();
        QVERIFY(field->text() == text);
        press(form->Edit1, Qt::Key_Return);
        const QString message = field == form->Edit1 ? "' ist kein gültiger Gleitkommawert."
                                                     : "' ist kein gültiger Integerwert.";
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first() == "'" + text + message, qPrintable(shown.first().left(80)));
        QVERIFY(field->text() == text);
        QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
      }
    }
  }

  void aLongRunShowsProgressAndCanBeCancelled() {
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
      QTest::keyClick(progress, Qt::Key_Escape);
    });
    press(form->Edit1, Qt::Key_Return);
    QVERIFY2(label.contains(QStringLiteral(" Schleifen bisher")), qPrintable(label));
    QCOMPARE(title, QApplication::applicationName());
    QVERIFY(modal);
    QVERIFY(dialog_frame);
    QVERIFY2(later > first, qPrintable(QString("%1 then %2").arg(first).arg(later)));
    QCOMPARE(shown.join("|"), QString());                 // no error box for a cancel
    QCOMPARE(form->Edit1->text(), QStringLiteral("-2"));  // not cleared meanwhile
    QCOMPARE(form->Edit3->text(), QStringLiteral("1,41"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void theProgressWindowsButtonCancelsToo() {
    fill("-2", "0");
    WhenBoxOpens<QProgressDialog>(form.get(), [&](QProgressDialog* progress) {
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
    const ProgressWatch watch;
    fill("0", "322");
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(form->Edit4->text(), QStringLiteral("1072"));
    QTest::qWait(50);  // a window opened late would show by now
    QCOMPARE(watch.shown(), 0);
  }

  void qtsOwnTextsAreGerman() {
    std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
      entries << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(entries.contains(QStringLiteral("Einfügen")), qPrintable(entries.join('|')));
    QVERIFY2(entries.contains(QStringLiteral("Alles auswählen")), qPrintable(entries.join('|')));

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
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    QCOMPARE(form->decimalSeparator(), std::string("."));
    fill("2.25", "1");
    press(form->Edit1, Qt::Key_Return);
    QCOMPARE(form->Edit3->text(), QStringLiteral("1.5"));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
