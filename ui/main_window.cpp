// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QWindow>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "ui/decimal_separator.h"
#include "ui/glyphs.h"

namespace heron {
namespace {

// The design: 96 pixels per inch, the window font's text height 13.
constexpr int kDesignDpi = 96;
constexpr int kDesignTextHeight = 13;
constexpr QPoint kWindowPosition(242, 114);
constexpr QSize kWindowSize(425, 266);
// The extent is the right and bottom edge of the outermost controls in design units: Edit3 ends at
// 32 + 329 = 361, BitBtn3 at 248 + 113 = 361, and the buttons at 160 + 33 = 193. Moving or
// widening a control past these edges needs a larger extent, or the client cuts it off.
constexpr QSize kControlsExtent(361, 193);
const QColor kMoneyGreen(192, 220, 192);
const char* const kFontFamily = "DejaVu Sans Condensed";
constexpr int kWindowFontHeight = 11;
constexpr int kLabelFontHeight = 16;

// The height is in pixels, not points, so Qt applies no screen density to it; callers scale it
// first.
QFont DesignFont(int pixel_height) {
  QFont font(kFontFamily);
  font.setPixelSize(pixel_height);
  // Plain Latin text, unkerned like the bitmap font of the design; skipping
  // the shaping engine also spares its start-up.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// Shows the progress of a long compute and lets the user cancel it. The
// window opens only once a run has taken longer than the delay.
class LongRun {
 public:
  // The clock starts here, so the object has to be made right before the work it times.
  explicit LongRun(QWidget* owner) : owner_(owner) { clock_.start(); }

  // Returns false once the user has cancelled, otherwise true. Time is checked only when this is
  // called, so the window can open no earlier than the first call after the delay.
  bool update(std::int32_t loops) {
    if (!dialog_) {
      if (clock_.elapsed() < TForm1::kProgressDelayMs) return true;
      dialog_ = std::make_unique<QProgressDialog>(owner_);
      dialog_->setWindowTitle(QApplication::applicationName());
      dialog_->setWindowModality(Qt::ApplicationModal);
      dialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
      // An empty range shows a busy bar, as the total number of loops is not known here.
      dialog_->setRange(0, 0);
      dialog_->setAutoClose(false);
      dialog_->setAutoReset(false);
      // The clock has already measured the delay, so Qt's own wait is set to none.
      dialog_->setMinimumDuration(0);
      dialog_->setObjectName(QStringLiteral("progress"));
      // Escape and the close box cancel like the button does.
      QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), &QProgressDialog::cancel);
    }
    dialog_->setLabelText(QStringLiteral("Die Wurzel wird berechnet …\n%1 Schleifen bisher")
                              .arg(QLocale::c().toString(loops)));
    if (!dialog_->isVisible()) dialog_->show();
    // Keeps the windows painted; the modal progress window takes all input.
    QCoreApplication::processEvents();
    // A cancel click handled by processEvents just above already counts in this call.
    return !dialog_->wasCanceled();
  }

 private:
  QWidget* owner_;
  QElapsedTimer clock_;
  // Null until the delay has passed. The dialog also has owner_ as its Qt parent, but is deleted
  // here first, which removes it from the parent.
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

QFont WindowFont() { return DesignFont(kWindowFontHeight); }

TForm1::TForm1(ErrorDisplay show_error, QWidget* parent)
    : QScrollArea(parent), show_error_(std::move(show_error)) {
  setWindowTitle(QStringLiteral("Wurzel nach Heron von Alexandria"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The client keeps its fixed size; a window smaller than that gets scroll bars.
  setWidgetResizable(false);

  QPalette colours = palette();
  colours.setColor(QPalette::Window, kMoneyGreen);
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  setPalette(colours);
  viewport()->setAutoFillBackground(true);

  // The window font follows the screen density; when its text height then
  // differs from the design's, every control scales by the ratio.
  const double density = static_cast<double>(logicalDpiY()) / kDesignDpi;
  // At 144 dots per inch the density is 1.5, and 11 * 1.5 = 16.5 rounds to a font 17 pixels high.
  const QFont window_font = DesignFont(static_cast<int>(std::lround(kWindowFontHeight * density)));
  setFont(window_font);
  const int text_height = QFontMetrics(window_font).height();
  // The controls follow the measured text height, not the density: a height of 26 would give a
  // scale of 2 and buttons 226 wide instead of 113.
  const double scale =
      text_height == kDesignTextHeight ? 1.0 : static_cast<double>(text_height) / kDesignTextHeight;
  auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
  const QFont label_font = DesignFont(scaled(kLabelFontHeight));

  auto* client = new QWidget;
  client->setFocusPolicy(Qt::NoFocus);
  client->setAutoFillBackground(true);
  client->setFixedSize(scaled(kControlsExtent.width()), scaled(kControlsExtent.height()));

  auto label = [&](const char* name, int left, int top, const char* caption) {
    auto* control = new QLabel(QString::fromUtf8(caption), client);
    control->setObjectName(QString::fromLatin1(name));
    control->setTextFormat(Qt::PlainText);
    // The font must be set before adjustSize, which measures the text with it.
    control->setFont(label_font);
    control->move(scaled(left), scaled(top));
    control->adjustSize();  // a label's size is that of its text
    return control;
  };
  Label1 = label("Label1", 8, 8, "Eingabe");
  Label2 = label("Label2", 8, 32, "Wurzel aus");
  Label3 = label("Label3", 176, 64, "auf");
  Label4 = label("Label4", 256, 64, "Stellen genau");
  Label5 = label("Label5", 8, 96, "ist");
  Label6 = label("Label6", 8, 128, "Dazu brauchte das Programm");
  Label7 = label("Label7", 288, 128, "Schleifen");

  auto edit = [&](const char* name, int left, int top, int width, const QString& accessible) {
    auto* control = new QLineEdit(client);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(label_font);
    control->setGeometry(scaled(left), scaled(top), scaled(width), scaled(28));
    control->setAccessibleName(accessible);
    control->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    // The filter brings in the Enter and Escape keys and the selecting of the text on focus.
    control->installEventFilter(this);
    return control;
  };
  // The accessible names are taken from the labels, so the labels have to exist by now; Edit2 is
  // announced as "auf Stellen genau".
  Edit1 = edit("Edit1", 8, 56, 65, Label2->text());
  Edit2 = edit("Edit2", 208, 56, 41, Label3->text() + ' ' + Label4->text());
  Edit3 = edit("Edit3", 32, 88, 329, Label5->text());
  Edit4 = edit("Edit4", 248, 120, 33, Label6->text() + ' ' + Label7->text());

  auto button = [&](const char* name, int left, const char* caption, const QIcon& glyph) {
    auto* control = new QPushButton(glyph, QString::fromUtf8(caption), client);
    control->setObjectName(QString::fromLatin1(name));
    control->setIconSize(QSize(18, 18));
    control->setGeometry(scaled(left), scaled(160), scaled(113), scaled(33));
    control->setAutoDefault(false);
    control->installEventFilter(this);
    return control;
  };
  BitBtn1 = button("BitBtn1", 128, "&Löschen", CrossGlyph());
  BitBtn2 = button("BitBtn2", 8, "&Berechnen", TickGlyph());
  BitBtn3 = button("BitBtn3", 248, "&Ende", DoorGlyph());

  // The scroll area takes ownership of the client and, through it, of all the controls.
  setWidget(client);

  // Each call places its second widget right after its first, so the calls must run in chain
  // order. BitBtn1 comes before BitBtn2 although it stands to its right.
  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, Edit3);
  QWidget::setTabOrder(Edit3, Edit4);
  QWidget::setTabOrder(Edit4, BitBtn1);
  QWidget::setTabOrder(BitBtn1, BitBtn2);
  QWidget::setTabOrder(BitBtn2, BitBtn3);

  // Clicks go through dispatch so that an exception from a handler is reported and does not escape
  // into Qt's event loop.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { dispatch(&TForm1::BitBtn1Click); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { dispatch(&TForm1::BitBtn2Click); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { dispatch(&TForm1::BitBtn3Click); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { followFocus(now); });

  Edit1->setFocus(Qt::ActiveWindowFocusReason);
  // The window is not active yet, so the default button is marked directly instead of waiting for
  // focusChanged.
  followFocus(Edit1);
  resize(kWindowSize);
  move(kWindowPosition);
}

// The application announces focus changes while the window's base is being
// destroyed: this window must not hear of them by then.
TForm1::~TForm1() { disconnect(qApp, nullptr, this, nullptr); }

// The design size includes the window frame. With margins of 1 left, right and below and 30 above,
// the inside becomes 423 by 235.
void TForm1::placeOnScreen() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  resize(kWindowSize.shrunkBy(frame));
  move(kWindowPosition);  // places the outer top-left corner
}

QLineEdit* TForm1::edit(Field field) const {
  switch (field) {
    case Field::Edit1:
      return Edit1;
    case Field::Edit2:
      return Edit2;
    case Field::Edit3:
      return Edit3;
    case Field::Edit4:
      break;
  }
  return Edit4;
}

std::string TForm1::text(Field field) const { return edit(field)->text().toStdString(); }

void TForm1::setText(Field field, std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  edit(field)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::requestClose() { close(); }

void TForm1::BitBtn1Click() { Clear(*this); }

void TForm1::BitBtn2Click() {
  // The callback below refers to this object, so it must outlive Compute. If Compute throws, its
  // destructor removes the progress window before dispatch reports the error.
  LongRun run(this);
  ComputeOptions options;
  options.separator = separator_;
  options.heron.progress = [&run](std::int32_t loops) { return run.update(loops); };
  Compute(*this, options);
}

void TForm1::BitBtn3Click() { End(*this); }

void TForm1::dispatch(void (TForm1::*handler)()) {
  try {
    (this->*handler)();
  } catch (const Exception& error) {
    show_error_(error);
  } catch (const std::bad_alloc&) {
    show_error_(Exception("Zu wenig Arbeitsspeicher"));
  } catch (const std::exception& error) {
    show_error_(Exception(error.what()));
  }
}

// The button that Enter would press is drawn as the default one.
void TForm1::followFocus(QWidget* focused) {
  // With the focus in a field, elsewhere or nowhere, BitBtn2 is the default. The Enter branch in
  // eventFilter makes the same choice; change both together.
  QPushButton* target = BitBtn2;
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) {
    if (focused == button) target = button;
  }
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) button->setDefault(button == target);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QPushButton*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (!enter && key->key() != Qt::Key_Escape) break;
      // The keypad flag is left out of the mask, so Enter on the keypad counts as unmodified.
      const auto modifiers = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                 Qt::AltModifier | Qt::MetaModifier);
      if (modifiers == Qt::NoModifier) {
        // Escape presses BitBtn1 even when another button has the focus; Enter presses the focused
        // button, or BitBtn2 from a field.
        QPushButton* pressed = !enter ? BitBtn1 : button != nullptr ? button : BitBtn2;
        pressed->click();
      }
      // Enter and Escape end here even with a modifier held: Shift+Enter presses nothing and does
      // not reach the control.
      return true;
    }
    case QEvent::Shortcut:
      // Alt+letter presses the button without taking the focus.
      if (button != nullptr) {
        button->click();
        return true;
      }
      break;
    case QEvent::FocusIn: {
      // The whole text is selected unless a click placed the caret.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto* field = qobject_cast<QLineEdit*>(watched);
      // A closing context menu returns the focus with the popup reason, and the selection made
      // before it must survive.
      if (field != nullptr && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        field->selectAll();
      }
      break;
    }
    default:
      break;
  }
  // The scroll area also filters its client's events through this method to follow changes of its
  // size, so the rest must be passed on.
  return QScrollArea::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  // A computation already running keeps the separator copied into its options.
  if (event->type() == QEvent::LocaleChange) separator_ = UserDecimalSeparator();
  // Once a window manager has framed the window, its frame is known.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !placed_) {
    // Placing happens once, so later activations leave the window where the user moved it.
    placed_ = true;
    placeOnScreen();
  }
  QScrollArea::changeEvent(event);
}

}  // namespace heron
