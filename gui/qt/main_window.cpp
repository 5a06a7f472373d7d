// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/main_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <limits>

#include "core/run/long_run.h"
#include "core/texts/texts.h"
#include "core/window/keys.h"
#include "core/window/progress_layout.h"
#include "core/window/scaling.h"
#include "gui/qt/dialog.h"
#include "gui/qt/error_box.h"
#include "gui/qt/field_edit.h"
#include "gui/qt/glyphs.h"
#include "gui/qt/keys.h"
#include "platform/user_number_format.h"

namespace heron {
namespace {

// Builds the window's widgets from the design's table and carries events between Qt and form_,
// which decides what they do. The constructor fills controls_, and the later lookups (edit,
// button, controlOf) read that array, so it has to be complete before the form hears of anything.
// Clicks reach form_.press and keys reach form_.keyPressed through eventFilter; the form answers
// through the view methods further down. openProgress blocks in a nested event loop, and progress_
// points to its box just for that time.
QColor ToQColor(design::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(design::Rect r) { return QRect(r.left, r.top, r.width, r.height); }

// A popup that closes counts as the mouse. The default takes in Tab, Backtab and also a plain
// setFocus() without a reason, so kOther is not returned here.
FocusReason ToFocusReason(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
      return FocusReason::kMouse;
    case Qt::ActiveWindowFocusReason:
      return FocusReason::kActivation;
    default:
      return FocusReason::kKeyboard;
  }
}

void PrintPlainMessage(const char* text) noexcept {
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
}

// The progress window, laid out from the design in dialog units of its font.
class ProgressWindow : public QProgressDialog {
 public:
  explicit ProgressWindow(QWidget* owner) : QProgressDialog(owner, kDialogFlags) {
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);
    setCancelButtonText(ToQString(texts::kCancel));
    setRange(0, 0);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    const QFontMetrics metrics(font());
    const QString base = ToQString(design::kDialogBaseCharacters);
    // The average character width, rounded to the nearest pixel in whole numbers. Were the base 52
    // characters and 312 pixels wide, 312 / 26 = 12 and (12 + 1) / 2 = 6; at 338 pixels, 13 gives
    // (13 + 1) / 2 = 7. The base needs at least two characters, or this divides by zero.
    char_width_ = (metrics.horizontalAdvance(base) / (static_cast<int>(base.size()) / 2) + 1) / 2;
    char_height_ = metrics.height();
    const design::Size client = design::kProgressLayout.client;
    const design::Rect size =
        design::DialogToPixels({0, 0, client.width, client.height}, char_width_, char_height_);
    setFixedSize(size.width, size.height);
  }

 protected:
  // The base class arranges its label, bar and button on a resize too, so the design's places are
  // set after its handler; before it they would be overwritten.
  void resizeEvent(QResizeEvent* event) override {
    QProgressDialog::resizeEvent(event);
    const auto place = [this](QWidget* child, design::Rect units) {
      if (child != nullptr) {
        child->setGeometry(ToQRect(design::DialogToPixels(units, char_width_, char_height_)));
      }
    };
    place(findChild<QLabel*>(), design::kProgressLayout.text);
    place(findChild<QProgressBar*>(), design::kProgressLayout.bar);
    place(findChild<QPushButton*>(), design::kProgressLayout.cancel);
  }

 private:
  int char_width_ = 6;
  int char_height_ = 13;
};

}  // namespace

// The height is in pixels, not points, so Qt does not adapt it to the screen density: the caller
// has to work the density in, as the constructor does for the window font.
QFont DesignFont(const design::Font& font, int pixel_height) {
  QFont qt_font(ToQString(font.stand_in));
  qt_font.setPixelSize(pixel_height);
  // Plain Latin text, unkerned like the bitmap font of the design; skipping
  // the shaping engine also spares its start-up.
  qt_font.setStyleStrategy(QFont::PreferNoShaping);
  return qt_font;
}

// form_ receives this window as its view before a single control exists. The form is first
// notified near the end of the constructor, once controls_ is filled.
TForm1::TForm1(QString title, QWidget* parent)
    : QScrollArea(parent),
      title_(std::move(title)),
      form_(*this, ThreadRuns(), UserNumberFormat, PrintPlainMessage) {
  // The caption comes from the design; title_ serves for the error boxes.
  setWindowTitle(ToQString(design::kCaption));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The client keeps its fixed size, and scroll bars appear when the viewport is smaller.
  setWidgetResizable(false);

  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(design::kWindowColour));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  setPalette(colours);
  viewport()->setAutoFillBackground(true);

  // The window font follows the screen density; when its text height then
  // differs from the design's, every control scales by the ratio.
  const QFont window_font =
      DesignFont(design::kWindowFont, design::WindowFontHeight(logicalDpiY()));
  setFont(window_font);
  const double scale = design::ControlScale(QFontMetrics(window_font).height());
  auto scaled = [scale](int value) { return design::Scaled(value, scale); };
  const QFont label_font = DesignFont(design::kLabelFont, scaled(design::kLabelFont.height));

  auto* client = new QWidget;
  client->setFocusPolicy(Qt::NoFocus);
  client->setAutoFillBackground(true);
  client->setFixedSize(scaled(design::kControlsExtent.width),
                       scaled(design::kControlsExtent.height));

  for (const design::ControlDesign& row : design::kControls) {
    const QRect bounds(scaled(row.bounds.left), scaled(row.bounds.top), scaled(row.bounds.width),
                       scaled(row.bounds.height));
    QWidget* widget = nullptr;
    switch (row.kind) {
      case design::Kind::kLabel: {
        auto* label = new QLabel(ToQString(row.caption), client);
        label->setTextFormat(Qt::PlainText);
        // Set before adjustSize below, which measures the text in this font.
        label->setFont(label_font);
        label->move(bounds.topLeft());
        label->adjustSize();  // a label's size is that of its text
        widget = label;
        break;
      }
      case design::Kind::kEdit: {
        auto* field = new FieldEdit(client);
        field->setFont(label_font);
        field->setGeometry(bounds);
        field->setAccessibleName(ToQString(row.accessible_name));
        field->setMaxLength(std::numeric_limits<int>::max());  // no length limit
        // The filter sees the field's keys and focus before the field does. Labels get none.
        field->installEventFilter(this);
        widget = field;
        break;
      }
      case design::Kind::kButton: {
        auto* push = new QPushButton(GlyphIcon(row.glyph), ToQString(row.caption), client);
        // The icon keeps the design's size even where the button is scaled; at that size GlyphIcon
        // uses the pictures drawn at build time.
        push->setIconSize(QSize(design::kGlyphSize, design::kGlyphSize));
        push->setGeometry(bounds);
        push->setAutoDefault(false);
        // The caption still underlines its letter, but the keys are the
        // window's: Alt+letter reaches the key rules instead of a shortcut.
        push->setShortcut(QKeySequence());
        push->installEventFilter(this);
        widget = push;
        break;
      }
    }
    widget->setObjectName(ToQString(row.name));
    controls_[design::IndexOf(row.control)] = widget;
  }
  using design::Control;
  // The casts here and in edit() and button() are unchecked: they rely on each control's row in
  // the design having the matching kind.
  Label1 = static_cast<QLabel*>(control(Control::Label1));
  Label2 = static_cast<QLabel*>(control(Control::Label2));
  Label3 = static_cast<QLabel*>(control(Control::Label3));
  Label4 = static_cast<QLabel*>(control(Control::Label4));
  Label5 = static_cast<QLabel*>(control(Control::Label5));
  Label6 = static_cast<QLabel*>(control(Control::Label6));
  Label7 = static_cast<QLabel*>(control(Control::Label7));
  Edit1 = static_cast<QLineEdit*>(control(Control::Edit1));
  Edit2 = static_cast<QLineEdit*>(control(Control::Edit2));
  Edit3 = static_cast<QLineEdit*>(control(Control::Edit3));
  Edit4 = static_cast<QLineEdit*>(control(Control::Edit4));
  BitBtn1 = static_cast<QPushButton*>(control(Control::BitBtn1));
  BitBtn2 = static_cast<QPushButton*>(control(Control::BitBtn2));
  BitBtn3 = static_cast<QPushButton*>(control(Control::BitBtn3));
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

  // The scroll area takes ownership of the client and, through it, of the controls; controls_ and
  // the named pointers own nothing.
  setWidget(client);

  QWidget* previous = nullptr;
  for (design::Control next : design::kTabOrder) {
    // Links neighbours in pairs: an order A, B, C gives (A, B) and then (B, C).
    if (previous != nullptr) QWidget::setTabOrder(previous, control(next));
    previous = control(next);
  }

  // The widget is null when nothing in the application has the focus. buttonOf turns that, like a
  // widget that is not in controls_, into nullopt.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { form_.focusChanged(buttonOf(now)); });

  Edit1->setFocus(Qt::ActiveWindowFocusReason);
  // Setting the focus in a window not yet shown announces no change, so the form is given its
  // starting state directly.
  form_.focusChanged(std::nullopt);
  resize(design::kOuterSize.width, design::kOuterSize.height);
  move(design::kPosition.x, design::kPosition.y);
}

// The application announces focus changes while the window's base is being
// destroyed: this window must not hear of them by then.
TForm1::~TForm1() { disconnect(qApp, nullptr, this, nullptr); }

void TForm1::setDecimalSeparator(std::string separator) {
  NumberFormat format = form_.numberFormat();
  format.decimal_separator = std::move(separator);
  form_.setNumberFormat(std::move(format));
}

void TForm1::placeOnScreen() {
  // Before the native window exists, or before it is framed, the margins are zero and the client
  // gets the full outer size. With margins of 1 left, right and below and 30 above, an outer 600
  // by 400 leaves 598 by 369.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  resize(QSize(design::kOuterSize.width, design::kOuterSize.height).shrunkBy(frame));
  move(design::kPosition.x, design::kPosition.y);  // places the outer top-left corner
}

FieldEdit* TForm1::edit(Field field) const {
  return static_cast<FieldEdit*>(control(design::ControlOf(field)));
}

QPushButton* TForm1::button(design::Button button) const {
  return static_cast<QPushButton*>(control(design::ControlOf(button)));
}

// Finds the control by comparing pointers. Null matches nothing, since the constructor fills the
// slot of each row.
std::optional<design::Control> TForm1::controlOf(QObject* object) const {
  for (const design::ControlDesign& row : design::kControls) {
    if (object == control(row.control)) return row.control;
  }
  return std::nullopt;
}

std::optional<design::Button> TForm1::buttonOf(QObject* object) const {
  const std::optional<design::Control> found = controlOf(object);
  return found ? design::ButtonOf(*found) : std::nullopt;
}

void TForm1::BitBtn1Click() { form_.press(design::Button::BitBtn1); }
void TForm1::BitBtn2Click() { form_.press(design::Button::BitBtn2); }
void TForm1::BitBtn3Click() { form_.press(design::Button::BitBtn3); }

// Takes wholeText, not text(), so a field that shows a shortened text still hands over all of it.
std::string TForm1::text(Field field) const { return edit(field)->wholeText().toStdString(); }

void TForm1::setText(Field field, std::string_view text) {
  edit(field)->setWholeText(ToQString(text));
}

void TForm1::requestClose() { close(); }

void TForm1::showError(const ErrorBox& box) { ShowErrorBox(this, title_, box); }

// Modal: until the run ends or the user cancels it, no other window takes
// input, so no command can start meanwhile.
void TForm1::openProgress(std::string_view text, std::string_view) {
  ProgressWindow dialog(this);
  dialog.setLabelText(ToQString(text));
  const auto cancel = [&dialog] { dialog.cancel(); };
  // Declared after the dialog and so destroyed before it, as it keeps a reference to it.
  const BoxKeys keys(dialog, KeyPlace::kProgressBox, cancel, cancel);
  // The button, Escape and the close box cancel alike.
  connect(&dialog, &QProgressDialog::canceled, this, [this] { form_.cancelRun(); });
  connect(&dialog, &QDialog::rejected, this, [this] { form_.cancelRun(); });
  // Set before exec, which returns only when the box closes, and cleared before the dialog goes
  // out of scope. Updates outside that span find null and are dropped.
  progress_ = &dialog;
  dialog.exec();
  progress_ = nullptr;
}

void TForm1::updateProgress(std::string_view text, std::string_view) {
  if (progress_ != nullptr) progress_->setLabelText(ToQString(text));
}

void TForm1::closeProgress() {
  // Accepting ends exec, so openProgress returns, and does not emit rejected, so a finished run is
  // not cancelled.
  if (progress_ != nullptr) progress_->accept();
}

void TForm1::showDefaultButton(design::Button target) {
  // Goes through all the buttons so that the former default loses its mark.
  for (design::Button candidate : design::kButtons) {
    button(candidate)->setDefault(candidate == target);
  }
}

void TForm1::post(std::function<void()> task) {
  // Queued even when called from the window's own thread: the task runs later from the event loop,
  // the progress box's nested one included. It may be posted from another thread, and is discarded
  // if the window is destroyed first.
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // A key the rules take comes back as a key press, not a shortcut.
      auto* key = static_cast<QKeyEvent*>(event);
      // Only asks what the rules say. The form acts at the key press that follows, so one key does
      // not act twice.
      if (!ActionFor(ToKeystroke(*key), controlOf(watched)).consumed) break;
      key->accept();
      return true;
    }
    case QEvent::KeyPress: {
      // A key that presses a button presses it like a click, but the focus
      // stays where it is; Tab moves the focus as the rules say, and Qt's
      // own focus chain has none of it.
      auto* key = static_cast<QKeyEvent*>(event);
      const KeyAction action = form_.keyPressed(ToKeystroke(*key), controlOf(watched));
      // The Tab reason comes back through FocusIn as kKeyboard, so a field entered this way is
      // treated as one entered by keyboard.
      if (action.focus) control(*action.focus)->setFocus(Qt::TabFocusReason);
      if (action.consumed) return true;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
      break;
    }
    case QEvent::FocusIn: {
      auto* field = qobject_cast<QLineEdit*>(watched);
      const auto reason = ToFocusReason(static_cast<QFocusEvent*>(event)->reason());
      // The cast gives null for a button. The selection is made before the field handles the event
      // itself.
      if (field != nullptr && SelectsAllOnEntry(reason)) field->selectAll();
      break;
    }
    default:
      break;
  }
  // The scroll area watches its client's size through this same filter, so events not handled
  // above must be passed on to it.
  return QScrollArea::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) form_.settingsChanged();
  // Once a window manager has framed the window, its frame is known.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !placed_) {
    // Happens once, on the first activation; later ones leave the window where the user has moved
    // it.
    placed_ = true;
    placeOnScreen();
  }
  QScrollArea::changeEvent(event);
}

}  // namespace heron
