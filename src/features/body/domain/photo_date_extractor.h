#pragma once

// The one way a source image (a camera still, a picked original) becomes a
// storable progress photo: the date it was taken and a compressed JPEG copy.
//
// The date is the first present of the EXIF tags "EXIF DateTimeOriginal",
// "EXIF DateTimeDigitized" and "Image DateTime" (a present tag is never passed
// over for the next), as local time; else the file's modification time when
// its year is after 2000; else now. The copy is decoded by content with its
// orientation applied, its long side brought to 1920 pixels when a side is
// longer, and written as JPEG at quality 85 with the source's EXIF data
// (without orientation, GPS directory or thumbnail) and colour profile. When
// no copy can be made the source is given, except that a JPEG carrying
// location data is first copied without its GPS directory, pixels untouched:
// the stored file leaves the device (photo analysis, sharing) and the user's
// location must not go with it.
//
// Copies are written to the app-private temporary folder under
// "compressed_<ms>_<random>.jpg", created exclusively; storeProcessedPhoto
// deletes them once the body tracking service has its own copy.

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

class BodyPhotosCubit;
class Clock;
struct ProgressPhoto;

enum class PhotoDateSource { exif, fileTime, now };

struct ProcessedPhoto {
    QDateTime dateTaken;  // local time, never null
    QString file;         // the copy, or the source itself
    PhotoDateSource dateSource = PhotoDateSource::now;
    bool isTemporaryCopy = false;  // `file` is a copy this step wrote
    bool operator==(const ProcessedPhoto &) const = default;
};

// The source could not be read; what() carries the file's error.
class PhotoReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PhotoDateExtractorOptions {
    Clock *clock = nullptr;  // appClock() when null
};

class PhotoDateExtractor {
public:
    using Options = PhotoDateExtractorOptions;
    explicit PhotoDateExtractor(Options options = {});
    ~PhotoDateExtractor();

    // Reads, dates and compresses the photo on a worker thread and resumes
    // on the calling thread. Calls on one extractor run one at a time, in
    // call order. Throws PhotoReadError when the source cannot be read.
    QCoro::Task<ProcessedPhoto> processPhoto(QString path);

    // --- The steps, on any thread ---
    // The whole processing of bytes read from `path`, with `now` the time
    // read before.
    static ProcessedPhoto processBytes(const QByteArray &bytes, const QString &path, const QDateTime &now);
    // An EXIF date-time ("2023:05:14 10:22:33") as local time; none when it
    // does not parse.
    static std::optional<QDateTime> parseExifDate(const QString &text);
    struct DatedPhoto {
        QDateTime date;
        PhotoDateSource source = PhotoDateSource::now;
    };
    static DatedPhoto extractDate(const QByteArray &bytes, const QString &path, const QDateTime &now);
    // The size a decoded image of `size` is scaled to.
    static QSize compressedSize(QSize size);
    // The compressed JPEG bytes, none when nothing decodes or encoding fails.
    static std::optional<QByteArray> compressedBytes(const QByteArray &bytes);
    // Writes `bytes` to a new file of the private temporary folder named
    // after `stamp` (milliseconds since the epoch); none when that fails.
    static std::optional<QString> writeTemporaryCopy(const QByteArray &bytes, qint64 stamp);

private:
    struct Queue;
    Options options_;
    std::shared_ptr<Queue> queue_;
};

// Stores a processed photo through the holder (which awaits the body
// tracking service's addPhoto with `processed.file`), then deletes that file
// when it is a temporary copy, also when storing failed; the failure is then
// passed on. A source file is never deleted.
QCoro::Task<void> storeProcessedPhoto(BodyPhotosCubit &holder, ProgressPhoto photo, ProcessedPhoto processed);

}  // namespace korvella
