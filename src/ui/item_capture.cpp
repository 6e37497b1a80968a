#include "ui/item_capture.h"

#include <QBuffer>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <qcoro/qcorosignal.h>

#include <cmath>
#include <stdexcept>

namespace korvella {

QCoro::Task<QImage> captureItem(QPointer<QQuickItem> item, std::optional<qreal> pixelRatio) {
    if (!item || !item->window() || !item->isVisible() || item->width() <= 0 || item->height() <= 0) co_return QImage();
    const qreal ratio = pixelRatio && *pixelRatio > 0 ? *pixelRatio : item->window()->effectiveDevicePixelRatio();
    const QSize target(int(std::ceil(item->width() * ratio)), int(std::ceil(item->height() * ratio)));
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab) co_return QImage();
    co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
    QImage image = grab->image();
    if (!image.isNull()) image.setDevicePixelRatio(ratio);
    co_return image;
}

QByteArray encodePng(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("the captured image could not be encoded");
    return bytes;
}

QCoro::Task<std::optional<QByteArray>> captureItemPng(QPointer<QQuickItem> item, std::optional<qreal> pixelRatio) {
    auto capturing = captureItem(item, pixelRatio);
    const QImage image = co_await std::move(capturing);
    if (image.isNull()) co_return std::nullopt;
    co_return encodePng(image);
}

}  // namespace korvella
