#pragma once

// The device's photo library: an access request answered with full, limited
// or no access; the image albums, an album of all images first, each with
// its assets newest first; each asset's creation time and pixel size and, on
// request, its file (none when it is gone). Errors are PhotoLibraryError.

#include <QDateTime>
#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace korvella {

class PhotoLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PhotoLibraryAccess { full, limited, denied };

struct PhotoAsset {
    QString id;
    QDateTime createdAt;
    QSize pixelSize;
    bool operator==(const PhotoAsset &) const = default;
};

struct PhotoAlbum {
    QString id;
    QString name;
    bool isAll = false;  // the album of all images
    int assetCount = 0;
    bool operator==(const PhotoAlbum &) const = default;
};

class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    virtual QCoro::Task<PhotoLibraryAccess> requestAccess() = 0;
    // The image albums: the album of all images first, then the others by
    // their newest asset, newest first. Empty without access.
    virtual QCoro::Task<std::vector<PhotoAlbum>> albums() = 0;
    // A window of the album's assets, newest first: `count` from `start`.
    virtual QCoro::Task<std::vector<PhotoAsset>> assets(QString albumId, int start, int count) = 0;
    // The asset's file as the library holds it; none when it is missing.
    virtual QCoro::Task<std::optional<QString>> assetFile(QString assetId) = 0;
};

}  // namespace korvella
