#pragma once

// Progress photos for the views: every view shows a photo through the image
// provider "progress-photos", at "image://progress-photos/<id>/<revision>",
// never through a file address made from a record. The provider finds the id
// among the body tracking service's photos, passes the recorded path through
// DocumentsFolder::progressPhotoFile and decodes the file on a worker at the
// size the view asks for, by content, its orientation applied. A missing or
// refused file gives no image (the view draws its placeholder); a refused
// path is logged with the photo's id only.
//
// The revision is the file's size and modification time: a file rewritten
// in place gets a new address, so no image decoded before the save is shown
// for it.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>

class QQuickItem;

namespace korvella {

class BodyTrackingServiceProtocol;
class DocumentsFolder;

inline constexpr char kProgressPhotoImageProvider[] = "progress-photos";

// The address of a photo's image.
QString progressPhotoImageAddress(const QString &id, const QString &revision);
// The revision of the file at `path`: "<size>-<modified ms>", "none" when
// there is no file.
QString progressPhotoFileRevision(const QString &path);

// The id to recorded path table the provider reads on its own threads, kept
// in step with the service on the UI thread.
class ProgressPhotoDirectory : public QObject {
    Q_OBJECT
public:
    ProgressPhotoDirectory(std::shared_ptr<BodyTrackingServiceProtocol> service,
                           std::shared_ptr<DocumentsFolder> folder, QObject *parent = nullptr);
    // The checked file of the photo `id`; none for an unknown id or a path
    // the check refuses (logged with the id). Any thread.
    std::optional<QString> fileFor(const QString &id) const;
    void reload();

private:
    std::shared_ptr<BodyTrackingServiceProtocol> service_;
    std::shared_ptr<DocumentsFolder> folder_;
    mutable QMutex mutex_;
    QHash<QString, QString> paths_;
};

// The checked file of the photo `id` through the image provider of the
// engine `item` lives in; none without one, or when the check refuses it.
std::optional<QString> progressPhotoFileIn(QQuickItem *item, const QString &id);

class ProgressPhotoImageProvider : public QQuickAsyncImageProvider {
public:
    // The engine owns the provider. Without a folder it gives no image.
    ProgressPhotoImageProvider(std::shared_ptr<BodyTrackingServiceProtocol> service,
                               std::shared_ptr<DocumentsFolder> folder);
    ~ProgressPhotoImageProvider() override;

    // `id` is "<photo id>/<revision>", or "<photo id>/<revision>/cover" for
    // a view that crops the picture to fill its box (decoded to cover it).
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // Decodes the file at `path` by content, upright, fitted into
    // `requestedSize` (a side of 0 or less follows the other), or with
    // `cover` just large enough to cover it; never enlarged; a null image
    // when nothing decodes.
    static QImage decode(const QString &path, const QSize &requestedSize, bool cover = false);

    // The checked file of the photo `id` (see ProgressPhotoDirectory::fileFor).
    std::optional<QString> fileFor(const QString &id) const { return directory_->fileFor(id); }

private:
    std::unique_ptr<ProgressPhotoDirectory> directory_;
    QThreadPool pool_;
};

}  // namespace korvella
