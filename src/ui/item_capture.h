#pragma once

// The one capture of a view for sharing: the item as the scene graph draws
// it, at a pixel ratio (its window's device pixel ratio when none is given),
// and as PNG bytes. Nothing is
// captured for an item that is gone, hidden, has no window (not on screen)
// or has no size.

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace korvella {

// A null image when nothing can be captured.
QCoro::Task<QImage> captureItem(QPointer<QQuickItem> item, std::optional<qreal> pixelRatio = std::nullopt);
// None when nothing was captured; throws std::runtime_error when the image
// cannot be encoded.
QCoro::Task<std::optional<QByteArray>> captureItemPng(QPointer<QQuickItem> item,
                                                       std::optional<qreal> pixelRatio = std::nullopt);
// The PNG bytes of an image; throws std::runtime_error when it cannot be encoded.
QByteArray encodePng(const QImage &image);

}  // namespace korvella
