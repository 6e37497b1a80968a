#pragma once

// The app's documents folder ("<data dir>/documents", private to the user),
// where the progress photos live in "progress_photos/", and the one check a
// photo file's recorded path passes before the file is opened: the paths come
// from synced records, so a record must never make the app read another file.

#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class DocumentsFolder {
public:
    // Uses `path` as it is (tests inject one).
    explicit DocumentsFolder(QString path);
    // "<dataDir>/documents", created with mode 0700 (an existing folder is
    // made so). Throws std::runtime_error when that fails.
    static std::shared_ptr<DocumentsFolder> prepare(const QString &dataDir);

    const QString &path() const { return path_; }
    // "<documents>/progress_photos".
    QString progressPhotosPath() const;

    // The canonical path (links resolved) of `recordedPath` when that names an
    // existing regular file directly inside the progress photo folder, named
    // as a UUID and ".jpg"; none for anything else (a relative path, a path
    // that leaves the folder, a link to a file outside it, a missing file,
    // another name).
    std::optional<QString> progressPhotoFile(const QString &recordedPath) const;

private:
    QString path_;
};

}  // namespace korvella
