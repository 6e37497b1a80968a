#pragma once

// One photo from the library or the camera, re-encoded for the app: a JPEG
// within the asked bounds (aspect ratio kept, never enlarged), carrying none
// of the original's metadata, written to a new file of the app-private
// temporary folder (pickImage); or the library's original files as they are,
// metadata and all, for the progress photos, which read their dates from it
// (pickOriginal, pickOriginals). A cancel answers none (or no file); anything
// else that goes wrong is a PhotoPickerError.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace korvella {

class PhotoPickerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PhotoSource { gallery, camera };

struct PhotoPickRequest {
    PhotoSource source = PhotoSource::gallery;
    int maxWidth = 1024;
    int maxHeight = 1024;
    int quality = 85;  // JPEG quality, 0 to 100
};

struct PickedPhoto {
    QString path;      // the re-encoded copy, in the app-private temporary folder
    QByteArray bytes;  // the same JPEG
    QSize size;
};

class PhotoPicker {
public:
    virtual ~PhotoPicker() = default;
    virtual QCoro::Task<std::optional<PickedPhoto>> pickImage(PhotoPickRequest request) = 0;
    // One image of the library: the path of the original file, never
    // re-encoded or copied.
    virtual QCoro::Task<std::optional<QString>> pickOriginal() = 0;
    // Several images of the library, their original files in the order
    // picked; empty on a cancel.
    virtual QCoro::Task<QStringList> pickOriginals() = 0;
    // Whether the camera source can take a photo here at all.
    virtual bool offersCamera() const = 0;
};

// A picture of `size` fitted within the bounds: scaled down by the tighter
// of the two ratios, rounded, never enlarged; a bound of 0 or less leaves
// that side free.
QSize boundedPhotoSize(QSize size, int maxWidth, int maxHeight);

// Reads the picture at `sourcePath` (turned upright by its orientation tag)
// and writes the re-encoded copy. Throws PhotoPickerError for a file that is
// missing, empty, not a picture, or too large to decode.
PickedPhoto reencodePhoto(const QString &sourcePath, const PhotoPickRequest &request);
// The same on a worker thread.
QCoro::Task<PickedPhoto> reencodePhotoInBackground(QString sourcePath, PhotoPickRequest request);

}  // namespace korvella
