// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/main_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "core/keys.h"
#include "core/long_run.h"
#include "gui/qt/glyphs.h"
#include "platform/number_format.h"

namespace heron {
namespace {

QColor ToQColor(design::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Keystroke ToKeystroke(const QKeyEvent& event) {
  Keystroke stroke;
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    stroke.key = Key::kEnter;
  } else if (key == Qt::Key_Escape) {
    stroke.key = Key::kEscape;
  } else if (key == Qt::Key_Space) {
    stroke.key = Key::kSpace;
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    stroke.key = Key::kLetter;
    stroke.letter = static_cast<char>('A' + (key - Qt::Key_A));
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  stroke.shift = modifiers.testFlag(Qt::ShiftModifier);
  stroke.control = modifiers.testFlag(Qt::ControlModifier);
  stroke.alt = modifiers.testFlag(Qt::AltModifier);
  stroke.meta = modifiers.testFlag(Qt::MetaModifier);
  stroke.repeat = event.isAutoRepeat();
  return stroke;
}

}  // namespace

QFont DesignFont(const design::Font& font, int pixel_height) {
  QFont qt_font(ToQString(font.stand_in));
  qt_font.setPixelSize(pixel_height);
  // Plain Latin text, unkerned like the bitmap font of the design; skipping
  // the shaping engine also spares its start-up.
  qt_font.setStyleStrategy(QFont::PreferNoShaping);
  return qt_font;
}

TForm1::TForm1(ErrorDisplay show_error, QWidget* parent)
    : QScrollArea(parent), commands_(std::move(show_error)) {
  setWindowTitle(ToQString(design::kCaption));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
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
  auto scaled_rect = [&](design::Rect r) {
    return QRect(scaled(r.left), scaled(r.top), scaled(r.width), scaled(r.height));
  };
  const QFont label_font = DesignFont(design::kLabelFont, scaled(design::kLabelFont.height));

  auto* client = new QWidget;
  client->setFocusPolicy(Qt::NoFocus);
  client->setAutoFillBackground(true);
  client->setFixedSize(scaled(design::kControlsExtent.width),
                       scaled(design::kControlsExtent.height));

  QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
  for (std::size_t i = 0; i < std::size(design::kLabels); ++i) {
    const design::Label& label = design::kLabels[i];
    auto* control = new QLabel(ToQString(label.caption), client);
    control->setObjectName(ToQString(label.name));
    control->setTextFormat(Qt::PlainText);
    control->setFont(label_font);
    control->move(scaled(label.position.x), scaled(label.position.y));
    control->adjustSize();  // a label's size is that of its text
    *labels[i] = control;
  }

  QLineEdit** const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (const design::Edit& edit : design::kEdits) {
    auto* control = new QLineEdit(client);
    control->setObjectName(ToQString(edit.name));
    control->setFont(label_font);
    control->setGeometry(scaled_rect(edit.bounds));
    control->setAccessibleName(ToQString(edit.accessible_name));
    control->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    control->installEventFilter(this);
    *edits[static_cast<int>(edit.field)] = control;
  }

  QPushButton** const buttons[] = {&BitBtn1, &BitBtn2, &BitBtn3};
  for (const design::ButtonDesign& design : design::kButtons) {
    auto* control = new QPushButton(GlyphIcon(design.glyph), ToQString(design.caption), client);
    control->setObjectName(ToQString(design.name));
    control->setIconSize(QSize(design::kGlyphSize, design::kGlyphSize));
    control->setGeometry(scaled_rect(design.bounds));
    control->setAutoDefault(false);
    // The caption still underlines its letter, but the keys are the
    // window's: Alt+letter reaches the key rules instead of a shortcut.
    control->setShortcut(QKeySequence());
    control->installEventFilter(this);
    connect(control, &QPushButton::clicked, this,
            [this, button = design.button] { press(button); });
    *buttons[static_cast<int>(design.button)] = control;
  }

  setWidget(client);

  QWidget* previous = nullptr;
  for (design::Control control : design::kTabOrder) {
    const int index = static_cast<int>(control);
    QWidget* widget = index < 4 ? static_cast<QWidget*>(*edits[index]) : *buttons[index - 4];
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }

  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { followFocus(now); });

  Edit1->setFocus(Qt::ActiveWindowFocusReason);
  followFocus(Edit1);
  resize(design::kOuterSize.width, design::kOuterSize.height);
  move(design::kPosition.x, design::kPosition.y);
}

// The application announces focus changes while the window's base is being
// destroyed: this window must not hear of them by then.
TForm1::~TForm1() { disconnect(qApp, nullptr, this, nullptr); }

void TForm1::placeOnScreen() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  resize(QSize(design::kOuterSize.width, design::kOuterSize.height).shrunkBy(frame));
  move(design::kPosition.x, design::kPosition.y);  // places the outer top-left corner
}

QLineEdit* TForm1::edit(Field field) const {
  QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4};
  return edits[static_cast<int>(field)];
}

QPushButton* TForm1::button(design::Button button) const {
  QPushButton* const buttons[] = {BitBtn1, BitBtn2, BitBtn3};
  return buttons[static_cast<int>(button)];
}

std::string TForm1::text(Field field) const { return edit(field)->text().toStdString(); }

void TForm1::setText(Field field, std::string_view text) { edit(field)->setText(ToQString(text)); }

void TForm1::requestClose() { close(); }

void TForm1::BitBtn1Click() { Clear(*this); }

void TForm1::BitBtn2Click() {
  ComputeOptions options;
  options.separator = separator_;
  LongRun run(*this, options,
              [this] { QMetaObject::invokeMethod(this, &TForm1::runEnded, Qt::QueuedConnection); });
  if (!run.WaitFor(kProgressDelay)) showProgress(run);
  run.Finish(*this);
}

void TForm1::BitBtn3Click() { End(*this); }

// Modal: until the run ends or the user cancels it, no other window takes
// input, so no command can start meanwhile.
void TForm1::showProgress(LongRun& run) {
  QProgressDialog dialog(this, kDialogFlags);
  dialog.setObjectName(QStringLiteral("progress"));
  dialog.setWindowTitle(QApplication::applicationName());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
  dialog.setRange(0, 0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  const auto show_count = [&] {
    dialog.setLabelText(ToQString(ProgressText(GroupedByUser(run.Loops()))));
  };
  show_count();
  QTimer refresh;
  connect(&refresh, &QTimer::timeout, &dialog, show_count);
  refresh.start(kProgressRefresh);
  // The ended run closes the window; a message of an earlier run does not.
  connect(this, &TForm1::runEnded, &dialog, [&] {
    if (run.Ended()) dialog.accept();
  });
  // The button, Escape and the close box cancel alike.
  connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { run.Cancel(); });
  connect(&dialog, &QDialog::rejected, &dialog, [&] { run.Cancel(); });
  if (run.Ended()) return;
  dialog.exec();
}

void TForm1::press(design::Button pressed) {
  void (TForm1::*const handlers[])() = {&TForm1::BitBtn1Click, &TForm1::BitBtn2Click,
                                        &TForm1::BitBtn3Click};
  commands_.Run([this, handler = handlers[static_cast<int>(pressed)]] { (this->*handler)(); });
}

std::optional<design::Button> TForm1::focusedButton(QObject* focused) const {
  for (const design::ButtonDesign& design : design::kButtons) {
    if (focused == button(design.button)) return design.button;
  }
  return std::nullopt;
}

// The button that Enter would press is drawn as the default one.
void TForm1::followFocus(QWidget* focused) {
  const std::optional<design::Button> target =
      ActionFor({.key = Key::kEnter}, focusedButton(focused)).press;
  for (const design::ButtonDesign& design : design::kButtons) {
    button(design.button)->setDefault(design.button == target);
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const KeyAction action = ActionFor(ToKeystroke(*key), focusedButton(watched));
      if (!action.consumed) break;
      // A key the rules take comes back as a key press, not a shortcut.
      key->accept();
      if (event->type() == QEvent::KeyPress && action.press) {
        QPushButton* target = button(*action.press);
        // Pressed like a click, but the focus stays where it is.
        target->click();
      }
      return true;
    }
    case QEvent::FocusIn: {
      // The whole text is selected unless a click placed the caret.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto* field = qobject_cast<QLineEdit*>(watched);
      if (field != nullptr && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        field->selectAll();
      }
      break;
    }
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) separator_ = UserDecimalSeparator();
  // Once a window manager has framed the window, its frame is known.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !placed_) {
    placed_ = true;
    placeOnScreen();
  }
  QScrollArea::changeEvent(event);
}

}  // namespace heron
