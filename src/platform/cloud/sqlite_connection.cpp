#include "platform/cloud/sqlite_connection.h"

#include "platform/cloud/cloud_error.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <atomic>
#include <limits>

namespace korvella {

namespace {
std::atomic<int> connectionCounter{0};

QString describeSqlError(const QSqlError &error) {
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.driverText();
    return text.isEmpty() ? error.text() : text;
}

// Qt Sql's own connection handle: the statements below run on it, so they
// share its transactions with queries a caller prepares on database().
sqlite3 *nativeHandle(const QSqlDatabase &db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// As Qt Sql binds: a null text or byte array is NULL.
bool isNullValue(const QVariant &value) {
    if (value.isNull()) return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    default:
        return false;
    }
}

int textLength(std::size_t size) {
    if (size > std::size_t(std::numeric_limits<int>::max())) return -2;  // refused by the check below
    return int(size);
}

}  // namespace

// A statement in use: the cached one for its text, or a fresh one while the
// cached one is still being stepped (a statement run from inside a visit of
// itself). Reset, its bindings cleared, when it goes out of scope.
class SqliteConnection::Statement {
public:
    Statement(SqliteConnection &connection, const QString &sql) : connection_(connection) {
        auto it = connection.statements_.find(sql);
        if (it != connection.statements_.end() && !it->second.inUse) {
            cached_ = &it->second;
        } else {
            const QByteArray text = sql.toUtf8();
            const bool keep = it == connection.statements_.end();
            const int rc = sqlite3_prepare_v3(connection.handle_, text.constData(), int(text.size()),
                                              keep ? SQLITE_PREPARE_PERSISTENT : 0, &statement_, nullptr);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(statement_);
                connection.fail(rc);
            }
            if (keep) cached_ = &connection.statements_.emplace(sql, Cached{statement_, false}).first->second;
        }
        if (cached_) {
            statement_ = cached_->statement;
            cached_->inUse = true;
        }
    }
    ~Statement() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        if (cached_) {
            cached_->inUse = false;
        } else {
            sqlite3_finalize(statement_);
        }
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QVariantList &values) {
        for (int i = 0; i < values.size(); ++i) check(bindVariant(i + 1, values[i]));
    }
    void bind(std::initializer_list<SqliteValue> values) {
        int index = 0;
        for (const SqliteValue &value : values) check(bindValue(++index, value));
    }
    // SQLITE_ROW or SQLITE_DONE; throws on anything else.
    int step() {
        const int rc = sqlite3_step(statement_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) connection_.fail(rc);
        return rc;
    }
    void run() {
        while (step() == SQLITE_ROW) {
        }
    }
    sqlite3_stmt *get() const { return statement_; }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) connection_.fail(rc);
    }
    int bindText(int index, std::string_view text) {
        const int length = textLength(text.size());
        if (length < 0) return SQLITE_TOOBIG;
        // The text lives until the statement has run (see SqliteValue).
        return sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(), length, SQLITE_STATIC);
    }
    int bindValue(int index, const SqliteValue &value) {
        switch (value.kind_) {
        case SqliteValue::Kind::null:
            return sqlite3_bind_null(statement_, index);
        case SqliteValue::Kind::text:
            return bindText(index, value.text_);
        case SqliteValue::Kind::ownedText:
            return bindText(index, std::string_view(value.owned_.constData(), std::size_t(value.owned_.size())));
        case SqliteValue::Kind::integer:
            return sqlite3_bind_int64(statement_, index, value.integer_);
        }
        return SQLITE_MISUSE;
    }
    int bindVariant(int index, const QVariant &value) {
        if (isNullValue(value)) return sqlite3_bind_null(statement_, index);
        switch (value.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(statement_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return sqlite3_bind_int64(statement_, index, value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // As Qt Sql binds them: the bits of the number, read back signed.
            return sqlite3_bind_int64(statement_, index, sqlite3_int64(value.toULongLong()));
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(statement_, index, value.toDouble());
        default: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text64(statement_, index, text.constData(), sqlite3_uint64(text.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }

    SqliteConnection &connection_;
    Cached *cached_ = nullptr;
    sqlite3_stmt *statement_ = nullptr;
};

std::string_view SqliteRow::text(int column) const {
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    return {text, std::size_t(sqlite3_column_bytes(statement_, column))};
}

QString SqliteRow::string(int column) const {
    const std::string_view utf8 = text(column);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

qint64 SqliteRow::integer(int column) const { return sqlite3_column_int64(statement_, column); }

bool SqliteRow::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

SqliteConnection::SqliteConnection(const QString &filePath, int busyTimeoutMs, SqliteJournal journal)
    : filePath_(filePath), connectionName_(QStringLiteral("korvella-sqlite-%1").arg(++connectionCounter)) {
    const auto fail = [&](const QString &reason) {
        finalizeAll();
        handle_ = nullptr;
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
        if (!db.open()) fail(describeSqlError(db.lastError()));
        handle_ = nativeHandle(db);
        if (!handle_) fail(QStringLiteral("the SQLite driver gives no connection handle"));
    }
    sqlite3_busy_timeout(handle_, busyTimeoutMs);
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
    finalizeAll();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void SqliteConnection::finalizeAll() {
    for (const auto &[sql, cached] : statements_) sqlite3_finalize(cached.statement);
    statements_.clear();
}

void SqliteConnection::fail(int code) const {
    const char *message = handle_ ? sqlite3_errmsg(handle_) : nullptr;
    const QString text = message && *message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(code));
    throw StorageError(QStringLiteral("Database %1: %2").arg(filePath_, text));
}

void SqliteConnection::exec(const QString &sql, const QVariantList &values) {
    Statement statement(*this, sql);
    statement.bind(values);
    statement.run();
}

QList<QVariantList> SqliteConnection::select(const QString &sql, const QVariantList &values) {
    Statement statement(*this, sql);
    statement.bind(values);
    sqlite3_stmt *s = statement.get();
    const int columns = sqlite3_column_count(s);
    QList<QVariantList> rows;
    // A step that ends on an error (a damaged page, an I/O error) throws:
    // what was read so far is not the whole answer.
    while (statement.step() == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite3_column_int64(s, i))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(s, i)));
                break;
            case SQLITE_BLOB: {
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(s, i));
                row.append(QVariant(QByteArray(bytes, sqlite3_column_bytes(s, i))));
                break;
            }
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                row.append(QVariant(SqliteRow(s).string(i)));
                break;
            }
        }
        rows.append(std::move(row));
    }
    return rows;
}

int SqliteConnection::write(const QString &sql, std::initializer_list<SqliteValue> values) {
    Statement statement(*this, sql);
    statement.bind(values);
    statement.run();
    return sqlite3_changes(handle_);
}

void SqliteConnection::releaseCache() { sqlite3_db_release_memory(handle_); }

void SqliteConnection::forEachRow(const QString &sql, std::initializer_list<SqliteValue> values,
                                  const std::function<void(const SqliteRow &)> &visit) {
    Statement statement(*this, sql);
    statement.bind(values);
    const SqliteRow row(statement.get());
    while (statement.step() == SQLITE_ROW) visit(row);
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
