#pragma once

// The photo library's creation date of a picked file, matched by pixel size:
// the first asset (newest first) whose size is the file's W x H or, turned a
// quarter, H x W, passing over assets dated in 2000 or earlier. The capture
// flow takes any match; the batch import only one whose file the library
// still has. None of these throws.

#include <QDateTime>
#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace korvella {

class PhotoLibrary;
struct PhotoAsset;

namespace photo_library_date {

// How many of the newest assets of the first album are looked at.
inline constexpr int kAssetWindow = 500;

// The file's pixel size as its header gives it; invalid when the codec
// cannot read it.
QSize pixelSizeOf(const QString &path);
// An asset created in 2000 or earlier (local time) is never matched.
bool tooOld(const PhotoAsset &asset);
bool sizeMatches(QSize file, QSize asset);

// The newest `kAssetWindow` assets of the first album (empty without one);
// throws the library's errors.
QCoro::Task<std::vector<PhotoAsset>> newestAssets(PhotoLibrary *library);

// The capture flow's lookup: the first album's newest assets, the first
// size match; none on any error.
QCoro::Task<std::optional<QDateTime>> findAssetDate(PhotoLibrary *library, QString path);

// The first size match among `assets` whose file the library still has;
// none when nothing matches or the file cannot be read. Throws the
// library's errors.
QCoro::Task<std::optional<QDateTime>> matchAssetDate(PhotoLibrary *library, QSize size,
                                                     std::vector<PhotoAsset> assets);

}  // namespace photo_library_date
}  // namespace korvella
