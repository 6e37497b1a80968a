#include "features/body/view/photos/progress_photo_images.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "core/korvella_logger.h"
#include "platform/device/documents_folder.h"
#include "services/body/body_tracking_service_protocol.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQuickTextureFactory>
#include <QRunnable>

#include <cmath>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcPhotoImages, "korvella.body.photos")

class PhotoImageResponse : public QQuickImageResponse {
public:
    QQuickTextureFactory *textureFactory() const override {
        return image_.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image_);
    }
    QString errorString() const override { return image_.isNull() ? QStringLiteral("no photo") : QString(); }
    // From the worker: the image is kept, and `finished` is sent through the
    // response's own thread once it is back in its event loop, after whoever
    // asked has connected to it.
    void finish(QImage image) {
        image_ = std::move(image);
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(); }, Qt::QueuedConnection);
    }

private:
    QImage image_;
};

}  // namespace

QString progressPhotoImageAddress(const QString &id, const QString &revision) {
    return QStringLiteral("image://") + QLatin1String(kProgressPhotoImageProvider) + QLatin1Char('/') + id +
           QLatin1Char('/') + revision;
}

QString progressPhotoFileRevision(const QString &path) {
    if (path.isEmpty()) return QStringLiteral("none");
    const QFileInfo info(path);
    if (!info.isFile()) return QStringLiteral("none");
    return QString::number(info.size()) + QLatin1Char('-') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

ProgressPhotoDirectory::ProgressPhotoDirectory(std::shared_ptr<BodyTrackingServiceProtocol> service,
                                               std::shared_ptr<DocumentsFolder> folder, QObject *parent)
    : QObject(parent), service_(std::move(service)), folder_(std::move(folder)) {
    connect(service_.get(), &BodyTrackingServiceProtocol::changed, this, [this](const QString &) { reload(); },
            Qt::DirectConnection);
    reload();
}

void ProgressPhotoDirectory::reload() {
    QHash<QString, QString> paths;
    for (const ProgressPhoto &photo : service_->photos()) paths.insert(photo.id, photo.localPath);
    const QMutexLocker lock(&mutex_);
    paths_ = std::move(paths);
}

std::optional<QString> ProgressPhotoDirectory::fileFor(const QString &id) const {
    QString recorded;
    {
        const QMutexLocker lock(&mutex_);
        const auto found = paths_.constFind(id);
        if (found == paths_.constEnd()) return std::nullopt;
        recorded = *found;
    }
    if (!folder_ || recorded.isEmpty()) return std::nullopt;
    std::optional<QString> file = folder_->progressPhotoFile(recorded);
    if (!file) {
        KorvellaLogger::log(lcPhotoImages(), QStringLiteral("Refused the image of a progress photo: ") + id,
                            EKorvellaLoggerLevels::warning);
    }
    return file;
}

ProgressPhotoImageProvider::ProgressPhotoImageProvider(std::shared_ptr<BodyTrackingServiceProtocol> service,
                                                       std::shared_ptr<DocumentsFolder> folder)
    : directory_(std::make_unique<ProgressPhotoDirectory>(std::move(service), std::move(folder))) {
    pool_.setMaxThreadCount(2);
}

ProgressPhotoImageProvider::~ProgressPhotoImageProvider() { pool_.waitForDone(); }

QImage ProgressPhotoImageProvider::decode(const QString &path, const QSize &requestedSize, bool cover) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && requestedSize.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize upright = turned ? stored.transposed() : stored;
        QSize target = upright;
        if (requestedSize.width() > 0 && requestedSize.height() > 0) {
            target = upright.scaled(requestedSize, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        } else if (requestedSize.width() > 0) {
            target = QSize(requestedSize.width(),
                           std::max(1, int(std::lround(double(upright.height()) * requestedSize.width() / upright.width()))));
        } else {
            target = QSize(std::max(1, int(std::lround(double(upright.width()) * requestedSize.height() / upright.height()))),
                           requestedSize.height());
        }
        // Never enlarged: the view scales a small picture itself.
        if (target.width() < upright.width() && !target.isEmpty()) {
            reader.setScaledSize(turned ? target.transposed() : target);
        }
    }
    return reader.read();
}

QQuickImageResponse *ProgressPhotoImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize) {
    auto *response = new PhotoImageResponse;
    const QString photoId = id.section(QLatin1Char('/'), 0, 0);
    const bool cover = id.section(QLatin1Char('/'), 2, 2) == QLatin1String("cover");
    ProgressPhotoDirectory *directory = directory_.get();
    pool_.start([response, photoId, requestedSize, cover, directory] {
        const std::optional<QString> file = directory->fileFor(photoId);
        response->finish(file ? decode(*file, requestedSize, cover) : QImage());
    });
    return response;
}

std::optional<QString> progressPhotoFileIn(QQuickItem *item, const QString &id) {
    QQmlEngine *engine = item ? qmlEngine(item) : nullptr;
    if (!engine) return std::nullopt;
    auto *provider =
        dynamic_cast<ProgressPhotoImageProvider *>(engine->imageProvider(QLatin1String(kProgressPhotoImageProvider)));
    if (!provider) return std::nullopt;
    return provider->fileFor(id);
}

}  // namespace korvella
