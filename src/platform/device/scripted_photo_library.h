#pragma once

// The photo library stand-in for tests: a scripted access answer, albums of
// assets with their times and sizes, assets whose file is missing, and an
// error for the next request of each kind. Every request is counted.

#include "platform/device/photo_library.h"

#include <QHash>

#include <optional>

namespace korvella {

class ScriptedPhotoLibrary : public PhotoLibrary {
public:
    PhotoLibraryAccess access = PhotoLibraryAccess::full;
    // Thrown, once, by the next request of that kind.
    std::optional<QString> accessError;
    std::optional<QString> listError;
    std::optional<QString> fileError;

    // Adds an asset to the album of all images and to `album` when given;
    // `file` empty: its file is missing.
    void addAsset(const PhotoAsset &asset, const QString &file, const QString &album = {});
    // `count` assets a minute apart, the newest at `newest`, 3024 x 4032, each
    // with `file`; ids "asset-0" (newest) on.
    void addAssets(int count, const QDateTime &newest, const QString &file);

    QCoro::Task<PhotoLibraryAccess> requestAccess() override;
    QCoro::Task<std::vector<PhotoAlbum>> albums() override;
    QCoro::Task<std::vector<PhotoAsset>> assets(QString albumId, int start, int count) override;
    QCoro::Task<std::optional<QString>> assetFile(QString assetId) override;

    int accessRequests = 0;
    int listRequests = 0;
    int fileRequests = 0;

private:
    std::vector<PhotoAsset> &albumAssets(const QString &album);
    std::vector<PhotoAsset> all_;
    std::vector<std::pair<QString, std::vector<PhotoAsset>>> albums_;
    QHash<QString, QString> files_;
};

}  // namespace korvella
