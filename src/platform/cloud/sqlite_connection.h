#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace korvella {

// How a connection journals its writes.
enum class SqliteJournal {
    // Write-ahead log: a committed transaction survives the process being
    // killed, and readers do not wait for the writer.
    writeAheadLog,
    // The file's own mode, left as it is (a new file keeps SQLite's rollback
    // journal): for a file that other programs open read-only.
    unchanged,
};

// One value bound to a statement of SqliteConnection::write or forEachRow.
// Text given as a std::string_view is UTF-8 and bound without a copy: it must
// live until the call returns. A null QString binds NULL, as Qt Sql does.
class SqliteValue {
public:
    SqliteValue() = default;  // NULL
    SqliteValue(std::nullptr_t) {}
    SqliteValue(std::string_view utf8) : kind_(Kind::text), text_(utf8) {}
    SqliteValue(const char *utf8) : SqliteValue(std::string_view(utf8)) {}
    SqliteValue(const QString &text) {
        if (text.isNull()) return;
        kind_ = Kind::ownedText;
        owned_ = text.toUtf8();
    }
    SqliteValue(qint64 number) : kind_(Kind::integer), integer_(number) {}
    SqliteValue(int number) : SqliteValue(qint64(number)) {}

private:
    friend class SqliteConnection;
    enum class Kind { null, text, ownedText, integer };
    Kind kind_ = Kind::null;
    std::string_view text_;
    QByteArray owned_;
    qint64 integer_ = 0;
};

// The current row of SqliteConnection::forEachRow. Text columns are read as
// SQLite holds them (UTF-8), without a conversion; a view stays valid only
// until the visitor returns.
class SqliteRow {
public:
    std::string_view text(int column) const;
    QString string(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;

private:
    friend class SqliteConnection;
    explicit SqliteRow(sqlite3_stmt *statement) : statement_(statement) {}
    sqlite3_stmt *statement_;
};

// One SQLite database file. It is opened through Qt Sql (so that a caller
// may still prepare Qt queries on database()), and its own statements talk to
// SQLite's C API on that same connection: text is bound and read as UTF-8,
// with no conversion to and from UTF-16, and rows are read forward only, one
// at a time. Every statement is prepared once and every value bound; nothing
// from outside is spliced into SQL.
class SqliteConnection {
public:
    // Creates the file (and its folder) when missing. Throws StorageError
    // naming the file when it cannot be opened or is not a database. A
    // statement waits up to `busyTimeoutMs` for another connection's lock.
    explicit SqliteConnection(const QString &filePath, int busyTimeoutMs = 5000,
                              SqliteJournal journal = SqliteJournal::writeAheadLog);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    const QString &filePath() const { return filePath_; }

    // Runs one statement with its bound values; throws StorageError.
    void exec(const QString &sql, const QVariantList &values = {});
    // Runs one query and gives all its rows, each a list of column values.
    QList<QVariantList> select(const QString &sql, const QVariantList &values = {});

    // Runs one statement and gives how many rows it inserted, changed or
    // deleted (0 for a conflict clause whose WHERE refused the row). Throws
    // StorageError.
    int write(const QString &sql, std::initializer_list<SqliteValue> values);
    // Runs one query and hands each row to `visit` as it is read, forward
    // only: no row is kept once `visit` returns. A failure (a damaged page,
    // an I/O error) throws StorageError after the rows before it were
    // visited; an exception from `visit` ends the query and goes on.
    void forEachRow(const QString &sql, std::initializer_list<SqliteValue> values,
                    const std::function<void(const SqliteRow &)> &visit);

    // Gives back the page cache's memory (the pages stay in the file): for
    // after a read of a whole table, which leaves up to the cache's size of
    // pages that the next statements seldom need.
    void releaseCache();

    // The connection itself, for statements a caller prepares on its own.
    QSqlDatabase database() const;

    // Runs `work` inside one transaction that takes the write lock at once:
    // committed when it returns, rolled back when it throws (the exception
    // goes on). When the transaction cannot begin (the database stays
    // locked, a disk error), throws StorageError and nothing is counted as
    // open.
    template <typename F>
    auto transaction(F &&work) -> decltype(work()) {
        return inTransaction(true, std::forward<F>(work));
    }
    // The same for reads: no lock until the first statement, and then a
    // shared one, so it neither waits for nor holds up a writer; every
    // statement sees one snapshot. Inside a transaction it joins that one.
    template <typename F>
    auto readTransaction(F &&work) -> decltype(work()) {
        return inTransaction(false, std::forward<F>(work));
    }

private:
    class Statement;
    struct Cached {
        sqlite3_stmt *statement = nullptr;
        bool inUse = false;
    };

    template <typename F>
    auto inTransaction(bool write, F &&work) -> decltype(work()) {
        begin(write);
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    [[noreturn]] void fail(int code) const;
    void begin(bool write);
    void commit();
    void rollback();
    void finalizeAll();

    QString filePath_;
    QString connectionName_;
    sqlite3 *handle_ = nullptr;
    // Node-based: a statement in use keeps its entry while others are added.
    std::unordered_map<QString, Cached> statements_;
    int depth_ = 0;
};

}  // namespace korvella
