#include "platform/device/photo_picker.h"

#include "core/temporary_files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <cmath>
#include <exception>

namespace korvella {

QSize boundedPhotoSize(QSize size, int maxWidth, int maxHeight) {
    if (size.isEmpty()) return size;
    double scale = 1;
    if (maxWidth > 0) scale = std::min(scale, double(maxWidth) / size.width());
    if (maxHeight > 0) scale = std::min(scale, double(maxHeight) / size.height());
    if (scale >= 1) return size;
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}

PickedPhoto reencodePhoto(const QString &sourcePath, const PhotoPickRequest &request) {
    const QFileInfo info(sourcePath);
    if (!info.isFile()) throw PhotoPickerError("the picked file does not exist");
    if (info.size() == 0) throw PhotoPickerError("the picked file is empty");
    QImageReader reader(sourcePath);
    reader.setAutoTransform(true);
    if (!reader.canRead()) throw PhotoPickerError("the picked file is not a picture");
    QSize size = reader.size();
    // The reader's allocation limit refuses a picture that would not fit in
    // memory; its size is known before decoding, so say so plainly.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes)
        throw PhotoPickerError("the picked picture is too large to open");
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // JPEG decodes straight to a smaller size; the reader applies it before
    // turning the picture, so the bounds are swapped for a turned one.
    if (size.isValid()) {
        const QSize upright = turned ? size.transposed() : size;
        const QSize target = boundedPhotoSize(upright, request.maxWidth, request.maxHeight);
        if (target != upright) reader.setScaledSize(turned ? target.transposed() : target);
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) throw PhotoPickerError("the picked picture could not be read: " + reader.errorString().toStdString());
    const QSize target = boundedPhotoSize(decoded.size(), request.maxWidth, request.maxHeight);
    // A fresh image: no text, colour profile or other metadata of the
    // original reaches the copy, and transparency lands on white.
    QImage out(target, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), target), decoded);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(request.quality, 0, 100));
    if (!writer.write(out)) throw PhotoPickerError("the photo could not be encoded: " + writer.errorString().toStdString());
    const QString path = QDir(appTemporaryFolder())
                             .filePath(QStringLiteral("photo-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                       QStringLiteral(".jpg"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw PhotoPickerError("the photo could not be written");
    return {path, bytes, target};
}

QCoro::Task<PickedPhoto> reencodePhotoInBackground(QString sourcePath, PhotoPickRequest request) {
    using Result = std::pair<PickedPhoto, std::exception_ptr>;
    appTemporaryFolder();  // made here, on the UI thread, before the worker writes into it
    QFuture<Result> running = QtConcurrent::run([sourcePath, request]() -> Result {
        try {
            return {reencodePhoto(sourcePath, request), nullptr};
        } catch (...) {
            return {PickedPhoto{}, std::current_exception()};
        }
    });
    Result result = co_await running;
    if (result.second) std::rethrow_exception(result.second);
    co_return result.first;
}

}  // namespace korvella
