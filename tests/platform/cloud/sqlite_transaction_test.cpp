#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sqlite_connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace sqlite_transaction_test {

using namespace korvella;

// Another connection holds the write lock longer than this one waits: the
// transaction cannot begin. Once the lock is gone, transactions work as
// before: one that throws leaves none of its writes behind.
TEST(SqliteTransaction, FailedBeginLeavesLaterTransactionsWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("db.sqlite"));
    SqliteConnection db(file, /*busyTimeoutMs=*/50);
    db.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));

    {
        SqliteConnection other(file, 50);
        other.exec(QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_THROW(db.transaction([&] { db.exec(QStringLiteral("INSERT INTO t VALUES (1)")); }), StorageError);
        other.exec(QStringLiteral("ROLLBACK"));
    }

    EXPECT_THROW(db.transaction([&] {
        db.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        throw std::runtime_error("abandoned");
    }),
                 std::runtime_error);
    EXPECT_TRUE(db.select(QStringLiteral("SELECT v FROM t")).isEmpty());

    // And a transaction that completes is committed for every connection.
    db.transaction([&] { db.exec(QStringLiteral("INSERT INTO t VALUES (3)")); });
    SqliteConnection reader(file, 50);
    EXPECT_EQ(reader.select(QStringLiteral("SELECT v FROM t")).size(), 1);
}

}  // namespace sqlite_transaction_test
