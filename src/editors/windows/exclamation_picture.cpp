/*
 * Paints two warning marks in code and puts the first into a label. Both pictures are allocated in
 * device pixels and then given their ratio, so the shapes are written in the same 32 by 32
 * coordinates at any scale.
 */
#include "editors/windows/exclamation_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

constexpr int kSide = 32;
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kRed(0xE0, 0x10, 0x10);
const QColor kDarkRed(0x80, 0x00, 0x00);

}  // namespace

QPixmap ExclamationPicture(qreal device_pixel_ratio) {
  QPixmap picture(QSize(kSide, kSide) * device_pixel_ratio);
  // Must be set before the painter starts: at a ratio of 1.5 the pixmap has 48 by 48 pixels, yet
  // drawing still runs from 0 to 32.
  picture.setDevicePixelRatio(device_pixel_ratio);
  picture.fill(kGrey);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kDarkRed, 1.0));
  painter.setBrush(kRed);
  // A bar narrowing downwards, then the dot.
  const QPolygonF bar({{12.0, 3.0}, {20.0, 3.0}, {18.0, 21.0}, {14.0, 21.0}});
  QPainterPath path;
  path.addPolygon(bar);
  // The polygon does not repeat its first point, so without this the bar's left edge would have no
  // outline.
  path.closeSubpath();
  painter.drawPath(path);
  // Centred under the bar: 12.5 plus half of 7 is 16, the middle of the picture.
  painter.drawEllipse(QRectF(12.5, 23.5, 7.0, 6.0));
  return picture;
}

QPixmap WarningPicture(qreal device_pixel_ratio) {
  QPixmap picture(QSize(kSide, kSide) * device_pixel_ratio);
  picture.setDevicePixelRatio(device_pixel_ratio);
  // A new pixmap's content is undefined, so it is cleared before drawing.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(0xF8, 0xC8, 0x20));
  painter.drawPolygon(QPolygonF({{16.0, 2.5}, {30.0, 28.5}, {2.0, 28.5}}));
  // Otherwise the triangle's 1.5 wide outline would also surround the black mark.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({{14.2, 10.0}, {17.8, 10.0}, {17.0, 20.5}, {15.0, 20.5}}));
  painter.drawEllipse(QRectF(14.2, 22.5, 3.6, 3.4));
  return picture;
}

QLabel* NewExclamationLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  SetNames(label, "ExclamationImage", QObject::tr("Exclamation mark"));
  // The ratio is read once, here; without a parent it is 1.
  label->setPixmap(ExclamationPicture(parent ? parent->devicePixelRatioF() : 1.0));
  label->setFixedSize(kSide, kSide);
  return label;
}

}  // namespace fw::qt
