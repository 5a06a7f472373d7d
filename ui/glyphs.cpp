// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace heron {
namespace {

using Motif = std::function<void(QPainter&, bool enabled)>;

QPixmap Paint(int size, const Motif& motif, bool enabled) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  motif(painter, enabled);
  return pixmap;
}

// The greyed variant is the same motif as a grey outline.
QIcon Glyph(const Motif& motif) {
  QIcon icon;
  icon.addPixmap(Paint(18, motif, true), QIcon::Normal);
  icon.addPixmap(Paint(18, motif, false), QIcon::Disabled);
  return icon;
}

QPen Outline(bool enabled, const QColor& colour, qreal width) {
  QPen pen(enabled ? colour : QColor(128, 128, 128), width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

QIcon TickGlyph() {
  return Glyph([](QPainter& p, bool enabled) {
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7, 14.5);
    tick.lineTo(15.5, 3.5);
    p.setPen(Outline(enabled, QColor(0, 128, 0), enabled ? 3 : 1.2));
    p.drawPath(tick);
  });
}

QIcon CrossGlyph() {
  return Glyph([](QPainter& p, bool enabled) {
    p.setPen(Outline(enabled, QColor(200, 0, 0), enabled ? 3 : 1.2));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
  });
}

QIcon DoorGlyph() {
  return Glyph([](QPainter& p, bool enabled) {
    // The frame, then the door swung open toward the viewer.
    p.setPen(Outline(enabled, QColor(64, 64, 64), 1));
    p.setBrush(enabled ? QColor(0, 0, 0) : Qt::transparent);
    p.drawRect(QRectF(5.5, 1.5, 10, 15));
    QPolygonF door(
        {QPointF(5.5, 1.5), QPointF(11.5, 3.5), QPointF(11.5, 17.5), QPointF(5.5, 16.5)});
    p.setBrush(enabled ? QColor(176, 112, 48) : Qt::transparent);
    p.setPen(Outline(enabled, QColor(96, 56, 16), 1));
    p.drawPolygon(door);
    p.setBrush(enabled ? QColor(255, 215, 0) : QColor(128, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(10, 10), 1, 1);
  });
}

QPixmap ApplicationIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  // A green square with a root sign over the radicand's rectangle; the same
  // drawing as app/desktop/heron.svg.
  p.setPen(QPen(QColor(32, 96, 32), 1));
  p.setBrush(QColor(192, 220, 192));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  QPainterPath root;
  root.moveTo(4, 18);
  root.lineTo(8, 16);
  root.lineTo(13, 27);
  root.lineTo(18, 6);
  root.lineTo(29, 6);
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(root);
  p.setPen(QPen(QColor(0, 96, 0), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(19.5, 11.5, 8, 12));
  p.end();
  return pixmap;
}

QIcon ApplicationIcon() {
  // One 32 by 32 picture, as the design has it: each size drawn costs
  // start-up time and travels to the window system with the window.
  return QIcon(ApplicationIconPixmap(32));
}

}  // namespace heron
