#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <exception>

namespace korvella {

// One SQLite database file, opened through Qt Sql. Every statement is
// prepared and every value bound; nothing from outside is spliced into SQL.
// Opened in write-ahead-log mode: a committed transaction survives the
// process being killed.
class SqliteConnection {
public:
    // Creates the file (and its folder) when missing. Throws StorageError
    // naming the file when it cannot be opened or is not a database. A
    // statement waits up to `busyTimeoutMs` for another connection's lock.
    explicit SqliteConnection(const QString &filePath, int busyTimeoutMs = 5000);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    const QString &filePath() const { return filePath_; }

    // Runs one statement with its bound values; throws StorageError.
    void exec(const QString &sql, const QVariantList &values = {});
    // Runs one query and gives all its rows, each a list of column values.
    QList<QVariantList> select(const QString &sql, const QVariantList &values = {});

    // Runs `work` inside one transaction: committed when it returns,
    // rolled back when it throws (the exception goes on). When the
    // transaction cannot begin (the database stays locked, a disk error),
    // throws StorageError and nothing is counted as open.
    template <typename F>
    auto transaction(F &&work) -> decltype(work()) {
        begin();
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

private:
    QSqlQuery &run(const QString &sql, const QVariantList &values);
    void begin();
    void commit();
    void rollback();

    QString filePath_;
    QString connectionName_;
    QHash<QString, QSqlQuery> statements_;
    int depth_ = 0;
};

}  // namespace korvella
