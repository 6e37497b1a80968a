#include "platform/cloud/file_storage.h"

#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace korvella {

namespace {

CloudError storageDenied(const QString &path) {
    return CloudError(CloudErrorCode::permissionDenied, QStringLiteral("No access to the stored file \"%1\"").arg(path));
}

// 128 random bits from the system's secure source, as 32 hex digits.
QString unguessableToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString token;
    for (quint32 w : words) token += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return token;
}

void checkObjectPath(const QString &path) {
    if (!isValidObjectPath(path)) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("\"%1\" is not an object path").arg(path));
    }
}

}  // namespace

bool isValidObjectPath(const QString &path) {
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (path.isEmpty()) return false;
    for (const QString &s : path.split(QLatin1Char('/'))) {
        if (s == QLatin1String(".") || s == QLatin1String("..") || !segment.match(s).hasMatch()) return false;
    }
    return true;
}

EmbeddedFileStorage::EmbeddedFileStorage(const QString &dataDir, const CloudIdentity &identity, Clock &clock,
                                         Scheduler &scheduler)
    : folder_(QDir(dataDir).filePath(QStringLiteral("storage_objects"))),
      identity_(identity),
      clock_(clock),
      scheduler_(scheduler) {
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    db_ = std::make_unique<SqliteConnection>(QDir(dataDir).filePath(QStringLiteral("storage.sqlite")));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS objects (path TEXT PRIMARY KEY, owner TEXT NOT NULL, "
                             "file TEXT NOT NULL, token TEXT NOT NULL UNIQUE, expiration TEXT, metadata TEXT)"));
    purgeExpired();
    scheduleHourlyPurge();
}

EmbeddedFileStorage::~EmbeddedFileStorage() {
    // The sockets go with this object; none may reach the list as it goes.
    for (const Connection &c : connections_) c.socket->disconnect(this);
}

void EmbeddedFileStorage::scheduleHourlyPurge() {
    purge_ = scheduler_.schedule(std::chrono::hours(1), [this] {
        purgeExpired();
        scheduleHourlyPurge();
    });
}

QString EmbeddedFileStorage::requireUser() const {
    const std::optional<QString> uid = identity_.currentUserId();
    if (!uid || uid->isEmpty()) {
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Storage needs a signed-in user"));
    }
    return *uid;
}

std::optional<EmbeddedFileStorage::Stored> EmbeddedFileStorage::stored(const QString &objectPath) {
    std::optional<Stored> found;
    db_->forEachRow(QStringLiteral("SELECT owner, file, token FROM objects WHERE path = ?"), {objectPath},
                    [&](const SqliteRow &row) { found = Stored{row.string(0), row.string(1), row.string(2)}; });
    return found;
}

EmbeddedFileStorage::Stored EmbeddedFileStorage::ownStored(const QString &objectPath, const QString &uid) {
    const std::optional<Stored> found = stored(objectPath);
    if (!found) {
        throw CloudError(CloudErrorCode::notFound, QStringLiteral("No stored file \"%1\"").arg(objectPath));
    }
    if (found->owner != uid) throw storageDenied(objectPath);
    return *found;
}

QCoro::Task<void> EmbeddedFileStorage::putFile(QString objectPath, QString localFile,
                                               std::map<QString, QString> customMetadata) {
    const QString uid = requireUser();
    checkObjectPath(objectPath);
    const std::optional<Stored> previous = stored(objectPath);
    if (previous && previous->owner != uid) throw storageDenied(objectPath);
    QFile source(localFile);
    if (!source.open(QIODevice::ReadOnly)) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("Cannot read the file to store"));
    }
    const QString file = previous ? previous->file : unguessableToken();
    const QString token = previous ? previous->token : unguessableToken();
    QFile target(QDir(folder_).filePath(file));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(source.readAll()) < 0) {
        throw StorageError(QStringLiteral("Cannot write a stored file"));
    }
    target.close();
    QStringList metadata;
    for (const auto &[key, value] : customMetadata) metadata << key + QLatin1Char('=') + value;
    const auto expiration = customMetadata.find(QStringLiteral("expiration"));
    db_->write(QStringLiteral("INSERT OR REPLACE INTO objects (path, owner, file, token, expiration, metadata) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {objectPath, uid, file, token,
                expiration != customMetadata.end() ? SqliteValue(expiration->second) : SqliteValue(),
                metadata.join(QLatin1Char('\n'))});
    co_return;
}

QCoro::Task<QUrl> EmbeddedFileStorage::downloadUrl(QString objectPath) {
    const QString uid = requireUser();
    checkObjectPath(objectPath);
    const Stored object = ownStored(objectPath, uid);
    if (!server_) {
        server_ = new QTcpServer(this);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_->nextPendingConnection()) accept(socket);
        });
        if (!server_->listen(QHostAddress::LocalHost, 0)) {
            delete std::exchange(server_, nullptr);
            throw CloudError(CloudErrorCode::unavailable, QStringLiteral("The file server cannot start"));
        }
    }
    co_return QUrl(QStringLiteral("http://127.0.0.1:%1/o/%2").arg(server_->serverPort()).arg(object.token));
}

void EmbeddedFileStorage::accept(QTcpSocket *socket) {
    socket->setParent(this);
    if (int(connections_.size()) >= limits_.maxConnections) {
        // The connection that has waited longest for its request makes room;
        // when all are being answered, the newcomer waits its turn elsewhere.
        const auto waiting = std::find_if(connections_.begin(), connections_.end(),
                                          [](const Connection &c) { return !c.answering; });
        QTcpSocket *closed = waiting != connections_.end() ? waiting->socket : socket;
        if (closed != socket) forget(closed);
        closed->abort();
        closed->deleteLater();
        if (closed == socket) return;
    }
    Connection &connection = connections_.emplace_back();
    connection.socket = socket;
    connection.deadline = scheduler_.schedule(limits_.headTimeout, [this, socket] {
        forget(socket);
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        forget(socket);
        socket->deleteLater();
    });
}

EmbeddedFileStorage::Connection *EmbeddedFileStorage::connectionOf(QTcpSocket *socket) {
    for (Connection &c : connections_) {
        if (c.socket == socket) return &c;
    }
    return nullptr;
}

void EmbeddedFileStorage::forget(QTcpSocket *socket) {
    connections_.remove_if([socket](const Connection &c) { return c.socket == socket; });
}

void EmbeddedFileStorage::serve(QTcpSocket *socket) {
    Connection *connection = connectionOf(socket);
    if (!connection || connection->answering) {
        socket->readAll();  // one request per connection: the rest is ignored
        return;
    }
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n")) {
        if (head.size() > 8192) {
            forget(socket);
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    connection->answering = true;
    // The client has this long to take the answer; then the connection goes.
    connection->deadline = scheduler_.schedule(limits_.sendTimeout, [this, socket] {
        forget(socket);
        socket->abort();
        socket->deleteLater();
    });
    auto answer = [socket](const QByteArray &status, const QByteArray &body) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    };
    const QByteArray target = request.value(1);
    if (request.value(0) != "GET" || !target.startsWith("/o/")) return answer("404 Not Found", {});
    const QString token = QString::fromLatin1(target.mid(3));
    std::optional<Stored> found;
    db_->forEachRow(QStringLiteral("SELECT owner, file, token FROM objects WHERE token = ?"), {token},
                    [&](const SqliteRow &row) { found = Stored{row.string(0), row.string(1), row.string(2)}; });
    if (!found) return answer("404 Not Found", {});
    if (identity_.currentUserId() != found->owner) return answer("403 Forbidden", {});
    QFile file(QDir(folder_).filePath(found->file));
    if (!file.open(QIODevice::ReadOnly)) return answer("404 Not Found", {});
    answer("200 OK", file.readAll());
}

QCoro::Task<void> EmbeddedFileStorage::remove(QString objectPath) {
    const QString uid = requireUser();
    checkObjectPath(objectPath);
    const Stored object = ownStored(objectPath, uid);
    db_->write(QStringLiteral("DELETE FROM objects WHERE path = ?"), {objectPath});
    QFile::remove(QDir(folder_).filePath(object.file));
    co_return;
}

QCoro::Task<int> EmbeddedFileStorage::removeAllOfSignedInUser() {
    // The account the token proves, not the bare id.
    const std::optional<QString> verified = verifiedCurrentUser(identity_);
    if (!verified || verified->isEmpty())
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Storage needs a signed-in user"));
    const QString uid = *verified;
    QStringList files;
    db_->transaction([&] {
        db_->forEachRow(QStringLiteral("SELECT file FROM objects WHERE owner = ?"), {uid},
                        [&](const SqliteRow &row) { files.append(row.string(0)); });
        db_->write(QStringLiteral("DELETE FROM objects WHERE owner = ?"), {uid});
    });
    for (const QString &file : files) QFile::remove(QDir(folder_).filePath(file));
    co_return int(files.size());
}

int EmbeddedFileStorage::purgeExpired() {
    const QDateTime now = clock_.now().toLocalTime();
    QList<std::pair<QString, QString>> expired;
    db_->forEachRow(QStringLiteral("SELECT path, file, expiration FROM objects WHERE expiration IS NOT NULL"), {},
                    [&](const SqliteRow &row) {
                        const QDateTime at = QDateTime::fromString(row.string(2), Qt::ISODateWithMs);
                        if (at.isValid() && at <= now) expired.append({row.string(0), row.string(1)});
                    });
    for (const auto &[path, file] : expired) {
        db_->write(QStringLiteral("DELETE FROM objects WHERE path = ?"), {path});
        QFile::remove(QDir(folder_).filePath(file));
    }
    if (!expired.isEmpty()) {
        KorvellaLogger::log(QStringLiteral("Stored files past their expiration deleted: %1").arg(expired.size()));
    }
    return int(expired.size());
}

}  // namespace korvella
