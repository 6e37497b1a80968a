#pragma once

// Cloud file storage: files kept under object paths ("food_images/<id>")
// with custom metadata, reachable through download addresses.

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <chrono>
#include <list>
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
// What the download server lets local connections hold.
struct FileServerLimits {
    // Open connections. One more takes the place of the one that has waited
    // longest for its request; when every connection is being answered, the
    // new one is closed.
    int maxConnections = 32;
    // A connection's whole request head must arrive within this time.
    std::chrono::milliseconds headTimeout{5000};
    // Longest a client may leave answer bytes untaken.
    std::chrono::milliseconds sendTimeout{20000};
};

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
    // Deletes every object of the signed-in account (the one its token
    // proves), its bytes included; how many. Permission-denied while nobody
    // is signed in.
    QCoro::Task<int> removeAllOfSignedInUser();

    void setServerLimits(FileServerLimits limits) { limits_ = limits; }
    // Connections the download server holds open now.
    int openConnections() const { return int(connections_.size()); }

private:
    struct Stored {
        QString owner;
        QString file;
        QString token;
    };
    QString requireUser() const;
    std::optional<Stored> stored(const QString &objectPath);
    Stored ownStored(const QString &objectPath, const QString &uid);
    struct Connection {
        QTcpSocket *socket = nullptr;
        bool answering = false;
        std::unique_ptr<ScheduledTask> deadline;
    };
    void accept(QTcpSocket *socket);
    void serve(QTcpSocket *socket);
    void forget(QTcpSocket *socket);
    Connection *connectionOf(QTcpSocket *socket);
    void scheduleHourlyPurge();

    QString folder_;
    const CloudIdentity &identity_;
    Clock &clock_;
    Scheduler &scheduler_;
    std::unique_ptr<SqliteConnection> db_;
    QTcpServer *server_ = nullptr;
    FileServerLimits limits_;
    // Open connections, oldest first.
    std::list<Connection> connections_;
    std::unique_ptr<ScheduledTask> purge_;
};

}  // namespace korvella
