#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <exception>
#include <type_traits>
#include <utility>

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

// One SQLite database file, opened through Qt Sql. Every statement is
// prepared and every value bound; nothing from outside is spliced into SQL.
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

    QSqlQuery &run(const QString &sql, const QVariantList &values);
    void begin(bool write);
    void commit();
    void rollback();

    QString filePath_;
    QString connectionName_;
    QHash<QString, QSqlQuery> statements_;
    int depth_ = 0;
};

}  // namespace korvella
