#pragma once

// Cloud file storage: files kept under object paths ("food_images/<id>")
// with custom metadata, reachable through download addresses.

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace korvella {

class CloudIdentity;
class SqliteConnection;

// Object path segments are non-empty, made of letters, digits, ".", "_" and
// "-", and never "." or "..".
bool isValidObjectPath(const QString &path);

// Failures are CloudError: permission-denied when signed out or for another
// user's object, invalid-argument for a bad path or an unreadable file,
// not-found for a missing object. Callers bound their own waits.
class FileStorage {
public:
    virtual ~FileStorage() = default;
    virtual QCoro::Task<void> putFile(QString objectPath, QString localFile,
                                      std::map<QString, QString> customMetadata = {}) = 0;
    virtual QCoro::Task<QUrl> downloadUrl(QString objectPath) = 0;
    virtual QCoro::Task<void> remove(QString objectPath) = 0;
};

// Storage on this machine: the bytes in an owner-only folder of the data
// folder, the metadata in SQLite. Download addresses
// (http://127.0.0.1:<port>/o/<random 128-bit token>) are served from
// loopback, and only while the object's owner is signed in. Objects whose
// "expiration" metadata (ISO 8601 local time) has passed are deleted at
// start and every hour.
class EmbeddedFileStorage : public QObject, public FileStorage {
    Q_OBJECT
public:
    // Throws StorageError when the folder or the database cannot be opened.
    EmbeddedFileStorage(const QString &dataDir, const CloudIdentity &identity, Clock &clock = appClock(),
                        Scheduler &scheduler = appScheduler());
    ~EmbeddedFileStorage() override;

    QCoro::Task<void> putFile(QString objectPath, QString localFile,
                              std::map<QString, QString> customMetadata = {}) override;
    QCoro::Task<QUrl> downloadUrl(QString objectPath) override;
    QCoro::Task<void> remove(QString objectPath) override;

    // Deletes the expired objects; how many.
    int purgeExpired();

private:
    struct Stored {
        QString owner;
        QString file;
        QString token;
    };
    QString requireUser() const;
    std::optional<Stored> stored(const QString &objectPath);
    Stored ownStored(const QString &objectPath, const QString &uid);
    void serve(QTcpSocket *socket);
    void scheduleHourlyPurge();

    QString folder_;
    const CloudIdentity &identity_;
    Clock &clock_;
    Scheduler &scheduler_;
    std::unique_ptr<SqliteConnection> db_;
    QTcpServer *server_ = nullptr;
    std::unique_ptr<ScheduledTask> purge_;
};

}  // namespace korvella
