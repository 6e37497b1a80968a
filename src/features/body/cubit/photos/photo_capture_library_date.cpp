#include "features/body/cubit/photos/photo_capture_library_date.h"

#include "core/korvella_logger.h"
#include "platform/device/photo_library.h"

#include <QImageReader>

#include <algorithm>

namespace korvella::photo_library_date {

QSize pixelSizeOf(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

bool tooOld(const PhotoAsset &asset) {
    const QDateTime created = QDateTime::fromSecsSinceEpoch(asset.createdAt.toSecsSinceEpoch()).toLocalTime();
    return !asset.createdAt.isValid() || created.date().year() <= 2000;
}

bool sizeMatches(QSize file, QSize asset) {
    return file.isValid() && (asset == file || asset == file.transposed());
}

QCoro::Task<std::vector<PhotoAsset>> newestAssets(PhotoLibrary *library) {
    const std::vector<PhotoAlbum> albums = co_await library->albums();
    if (albums.empty()) co_return std::vector<PhotoAsset>{};
    const PhotoAlbum first = albums.front();
    const int count = std::clamp(first.assetCount, 0, kAssetWindow);
    if (count == 0) co_return std::vector<PhotoAsset>{};
    std::vector<PhotoAsset> assets = co_await library->assets(first.id, 0, count);
    if (int(assets.size()) > count) assets.resize(std::size_t(count));
    co_return assets;
}

QCoro::Task<std::optional<QDateTime>> findAssetDate(PhotoLibrary *library, QString path) {
    if (!library) co_return std::nullopt;
    try {
        const std::vector<PhotoAsset> assets = co_await newestAssets(library);
        if (assets.empty()) co_return std::nullopt;
        const QSize size = pixelSizeOf(path);
        if (!size.isValid()) co_return std::nullopt;
        for (const PhotoAsset &asset : assets) {
            if (tooOld(asset)) continue;
            if (sizeMatches(size, asset.pixelSize)) co_return asset.createdAt.toLocalTime();
        }
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Photo capture: the library date lookup failed"), EKorvellaLoggerLevels::info);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QDateTime>> matchAssetDate(PhotoLibrary *library, QSize size,
                                                     std::vector<PhotoAsset> assets) {
    if (!library || !size.isValid()) co_return std::nullopt;
    for (const PhotoAsset &asset : assets) {
        if (tooOld(asset) || !sizeMatches(size, asset.pixelSize)) continue;
        const std::optional<QString> file = co_await library->assetFile(asset.id);
        if (file && !file->isEmpty()) co_return asset.createdAt.toLocalTime();
    }
    co_return std::nullopt;
}

}  // namespace korvella::photo_library_date
