#pragma once

// The secrets a cloud client keeps between runs (the account's refresh
// token, the installation's): one JSON file per project in an owner-only
// folder of the data dir. The folder is made with mode 0700 and each file
// with mode 0600 from the start (never wider, narrowed later), written
// through a temporary file and a rename, so that a crash leaves the old or
// the new content. Nothing here is logged but the file's name.

#include "core/json.h"

#include <QString>

#include <optional>

namespace korvella {

class SecretStore {
public:
    // The folder "<dataDir>/secrets".
    explicit SecretStore(const QString &dataDir);

    QString folder() const { return folder_; }
    QString filePath(const QString &project) const;

    // The stored object of `project`; none when there is none, or when the
    // file is damaged (logged; the next write replaces it).
    std::optional<Json> read(const QString &project) const;
    // Replaces the stored object; throws StorageError when it cannot be written.
    void write(const QString &project, const Json &value) const;
    void remove(const QString &project) const;

private:
    QString folder_;
};

}  // namespace korvella
