#include "platform/cloud/sqlite_connection.h"

#include "platform/cloud/cloud_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <atomic>

namespace korvella {

namespace {
std::atomic<int> connectionCounter{0};

QString describe(const QSqlError &error) {
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.driverText();
    return text.isEmpty() ? error.text() : text;
}
}  // namespace

SqliteConnection::SqliteConnection(const QString &filePath, int busyTimeoutMs, SqliteJournal journal)
    : filePath_(filePath), connectionName_(QStringLiteral("korvella-sqlite-%1").arg(++connectionCounter)) {
    const auto fail = [&](const QString &reason) {
        statements_.clear();
        if (QSqlDatabase::contains(connectionName_)) {
            QSqlDatabase::database(connectionName_, false).close();
            QSqlDatabase::removeDatabase(connectionName_);
        }
        throw StorageError(QStringLiteral("Cannot open the database file %1: %2").arg(filePath, reason));
    };
    const QFileInfo info(filePath);
    if (info.isDir()) fail(QStringLiteral("the path is a folder"));
    if (!QDir().mkpath(info.absolutePath())) fail(QStringLiteral("its folder cannot be created"));
    // SQLite opens a file it cannot write read-only and says so only at the
    // first write; the journal files need the folder to be writable too.
    if (info.exists() && !info.isWritable()) fail(QStringLiteral("the file is read-only"));
    if (!QFileInfo(info.absolutePath()).isWritable()) fail(QStringLiteral("its folder is read-only"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        if (!db.isValid()) fail(QStringLiteral("the SQLite driver is not available"));
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) fail(describe(db.lastError()));
    }
    try {
        // The first statements touch the file: a file that is not a database
        // fails here rather than on first use.
        if (journal == SqliteJournal::writeAheadLog) {
            exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        }
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const StorageError &e) {
        fail(QString::fromUtf8(e.what()));
    }
}

SqliteConnection::~SqliteConnection() {
    statements_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void SqliteConnection::exec(const QString &sql, const QVariantList &values) { run(sql, values).finish(); }

QList<QVariantList> SqliteConnection::select(const QString &sql, const QVariantList &values) {
    QSqlQuery &query = run(sql, values);
    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row.append(query.value(i));
        rows.append(std::move(row));
    }
    // next() ends on the last row and on an error alike (a damaged page, an
    // I/O error): what was read so far is not the whole answer.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid()) throw StorageError(QStringLiteral("Database %1: %2").arg(filePath_, describe(error)));
    return rows;
}

QSqlQuery &SqliteConnection::run(const QString &sql, const QVariantList &values) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        QSqlQuery query(QSqlDatabase::database(connectionName_, false));
        if (!query.prepare(sql)) {
            throw StorageError(QStringLiteral("Database %1: %2").arg(filePath_, describe(query.lastError())));
        }
        it = statements_.insert(sql, std::move(query));
    }
    QSqlQuery &query = *it;
    query.finish();
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) {
        query.finish();
        throw StorageError(QStringLiteral("Database %1: %2").arg(filePath_, describe(query.lastError())));
    }
    return query;
}

QSqlDatabase SqliteConnection::database() const { return QSqlDatabase::database(connectionName_, false); }

void SqliteConnection::begin(bool write) {
    // Counted only once BEGIN has run: a failed BEGIN leaves no open
    // transaction behind, so later writes still get their own.
    if (depth_ == 0) exec(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
    ++depth_;
}

void SqliteConnection::commit() {
    if (depth_ == 1) exec(QStringLiteral("COMMIT"));  // a failed commit is rolled back by the caller
    --depth_;
}

void SqliteConnection::rollback() {
    if (--depth_ == 0) {
        try {
            exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // The transaction is gone either way.
        }
    }
}

}  // namespace korvella
