#include "features/body/domain/photo_date_extractor.h"

#include "core/clock.h"
#include "core/completer.h"
#include "core/temporary_files.h"
#include "domain/body/body_tracking_records.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/domain/photo_metadata.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <cmath>
#include <exception>

namespace korvella {

namespace {

constexpr int kLongSide = 1920;
constexpr int kQuality = 85;

bool isJpeg(const QByteArray &bytes) {
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

QByteArray readSource(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The error text, not the path: paths of photos are not reported.
        throw PhotoReadError("the photo could not be read: " + file.errorString().toStdString());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw PhotoReadError("the photo could not be read: " + file.errorString().toStdString());
    }
    return bytes;
}

}  // namespace

struct PhotoDateExtractor::Queue {
    Completer<bool> last;
    Queue() { last.complete(true); }
};

PhotoDateExtractor::PhotoDateExtractor(Options options) : options_(options), queue_(std::make_shared<Queue>()) {}

PhotoDateExtractor::~PhotoDateExtractor() = default;

std::optional<QDateTime> PhotoDateExtractor::parseExifDate(const QString &text) {
    QString iso = text;
    for (int n = 0; n < 2; ++n) {
        const qsizetype colon = iso.indexOf(QLatin1Char(':'));
        if (colon < 0) break;
        iso[colon] = QLatin1Char('-');
    }
    // ISO 8601 with a blank between date and time; without a zone, local.
    const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

PhotoDateExtractor::DatedPhoto PhotoDateExtractor::extractDate(const QByteArray &bytes, const QString &path,
                                                               const QDateTime &now) {
    const std::map<QString, QString> tags = photo_metadata::readTags(bytes);
    for (const char *name : {"EXIF DateTimeOriginal", "EXIF DateTimeDigitized", "Image DateTime"}) {
        const auto found = tags.find(QString::fromLatin1(name));
        if (found == tags.end()) continue;
        // The first present tag decides; an unusable one leads to the file.
        if (!found->second.isEmpty()) {
            if (const std::optional<QDateTime> date = parseExifDate(found->second)) {
                return {*date, PhotoDateSource::exif};
            }
        }
        break;
    }
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (modified.isValid() && modified.date().year() > 2000) return {modified, PhotoDateSource::fileTime};
    return {now, PhotoDateSource::now};
}

QSize PhotoDateExtractor::compressedSize(QSize size) {
    if (size.width() <= kLongSide && size.height() <= kLongSide) return size;
    if (size.width() > size.height()) {
        return {kLongSide, std::max(1, int(std::lround(double(size.height()) * kLongSide / size.width())))};
    }
    return {std::max(1, int(std::lround(double(size.width()) * kLongSide / size.height()))), kLongSide};
}

std::optional<QByteArray> PhotoDateExtractor::compressedBytes(const QByteArray &bytes) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);  // by content, whatever the file is called
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    const QSize target = compressedSize(image.size());
    if (target != image.size()) image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(kQuality);
    if (!writer.write(image)) return std::nullopt;
    out.close();
    // The source's EXIF data goes with the copy, less what no longer holds
    // (orientation, thumbnail) and what must not leave (GPS).
    return photo_metadata::spliceExif(encoded, photo_metadata::exifBlockForCopy(bytes));
}

std::optional<QString> PhotoDateExtractor::writeTemporaryCopy(const QByteArray &bytes, qint64 stamp) {
    QString folder;
    try {
        folder = appTemporaryFolder();
    } catch (const std::exception &) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::system()->generate64(), 36);
        const QString path = QDir(folder).filePath(QStringLiteral("compressed_") + QString::number(stamp) + QLatin1Char('_') + suffix +
                                                   QStringLiteral(".jpg"));
        QFile file(path);
        // Created here or not at all: nothing already there is followed or
        // written over.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) continue;
            return std::nullopt;
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            QFile::remove(path);
            return std::nullopt;
        }
        file.close();
        return path;
    }
    return std::nullopt;
}

ProcessedPhoto PhotoDateExtractor::processBytes(const QByteArray &bytes, const QString &path, const QDateTime &now) {
    const DatedPhoto dated = extractDate(bytes, path, now);
    ProcessedPhoto processed{dated.date, path, dated.source, false};
    if (const std::optional<QByteArray> compressed = compressedBytes(bytes)) {
        if (const std::optional<QString> copy = writeTemporaryCopy(*compressed, now.toMSecsSinceEpoch())) {
            processed.file = *copy;
            processed.isTemporaryCopy = true;
            return processed;
        }
    }
    if (!isJpeg(bytes) || !photo_metadata::hasGpsData(bytes)) return processed;
    // A JPEG that cannot be re-encoded still goes without its location.
    const std::optional<QByteArray> stripped = photo_metadata::withoutGps(bytes);
    const std::optional<QString> copy = stripped ? writeTemporaryCopy(*stripped, now.toMSecsSinceEpoch()) : std::nullopt;
    if (!copy) throw std::runtime_error("the photo's location data could not be removed");
    processed.file = *copy;
    processed.isTemporaryCopy = true;
    return processed;
}

QCoro::Task<ProcessedPhoto> PhotoDateExtractor::processPhoto(QString path) {
    const std::shared_ptr<Queue> queue = queue_;
    Clock *clock = options_.clock ? options_.clock : &appClock();
    const Completer<bool> previous = queue->last;
    const Completer<bool> mine;
    queue->last = mine;
    struct Release {
        Completer<bool> done;
        ~Release() { done.completeLater(true); }
    } release{mine};
    co_await previous.future();

    const QDateTime now = clock->now();
    try {
        appTemporaryFolder();  // made here, on the UI thread, before the worker writes into it
    } catch (const std::exception &) {
        // No copy can be made: the worker gives the source.
    }
    using Result = std::pair<std::optional<ProcessedPhoto>, std::exception_ptr>;
    QFuture<Result> running = QtConcurrent::run([path, now]() -> Result {
        try {
            const QByteArray bytes = readSource(path);
            return {processBytes(bytes, path, now), nullptr};
        } catch (...) {
            return {std::nullopt, std::current_exception()};
        }
    });
    Result result = co_await running;
    if (result.second) std::rethrow_exception(result.second);
    co_return std::move(*result.first);
}

QCoro::Task<void> storeProcessedPhoto(BodyPhotosCubit &holder, ProgressPhoto photo, ProcessedPhoto processed) {
    try {
        co_await holder.addPhoto(std::move(photo), processed.file);
    } catch (...) {
        if (processed.isTemporaryCopy) QFile::remove(processed.file);
        throw;
    }
    if (processed.isTemporaryCopy) QFile::remove(processed.file);
}

}  // namespace korvella
