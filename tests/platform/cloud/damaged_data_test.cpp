// Stored data that was damaged on disk: values nested far too deep, pages of
// the database file overwritten, documents that cannot be read under a write.
#include "support/await_task.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/cloud/embedded_remote_config.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/database/local_document_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace damaged_data_test {

using namespace korvella;

namespace {

constexpr int kDeep = 200000;

// A map whose one member holds lists nested kDeep levels deep.
QString deepText() {
    return QStringLiteral("{\"x\": ") + QString(kDeep, QLatin1Char('[')) + QString(kDeep, QLatin1Char(']')) +
           QLatin1Char('}');
}

void overwrite(const QString &file, const QString &sql, const QVariantList &values) {
    SqliteConnection raw(file);
    raw.exec(sql, values);
}

struct StoreCase {
    const char *name;
    // Stores "a", "b" and "c", makes "c" nested kDeep deep on disk, then
    // checks that reading gives "a" and "b" only.
    std::function<void(const QString &dir)> run;
};
void PrintTo(const StoreCase &c, std::ostream *os) { *os << c.name; }

SessionIdentity &signedIn() {
    static SessionIdentity identity;
    identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
    return identity;
}

const StoreCase kDeepCases[] = {
    {"LocalDocumentStore",
     [](const QString &dir) {
         const QString file = dir + QStringLiteral("/local.sqlite");
         {
             LocalDocumentStore store(file);
             for (const char *id : {"a", "b", "c"}) {
                 test::awaitTask(store.writeDocument(QStringLiteral("logs"), QString::fromLatin1(id), Json{{"n", 1}}));
             }
         }
         overwrite(file, QStringLiteral("UPDATE documents SET data = ? WHERE id = 'c'"), {deepText()});
         LocalDocumentStore store(file);
         const Json all = test::awaitTask(store.readCollection(QStringLiteral("logs")));
         EXPECT_EQ(all, (Json{{"/logs/a", {{"n", 1}}}, {"/logs/b", {{"n", 1}}}}));
         EXPECT_TRUE(test::awaitTask(store.readDocument(QStringLiteral("logs"), QStringLiteral("c"))).is_null());
     }},
    {"DocumentDatabase",
     [](const QString &dir) {
         const QString file = dir + QStringLiteral("/documents.sqlite");
         {
             EmbeddedDocumentDatabase db(file, signedIn());
             for (const char *id : {"a", "b", "c"}) {
                 test::awaitTask(db.set(QStringLiteral("users/u1/logs/") + QLatin1String(id), Json{{"n", 1}}));
             }
         }
         overwrite(file, QStringLiteral("UPDATE documents SET data = ? WHERE path = 'users/u1/logs/c'"), {deepText()});
         EmbeddedDocumentDatabase db(file, signedIn());
         const QuerySnapshot all = test::awaitTask(db.query(DocumentQuery(QStringLiteral("users/u1/logs"))));
         ASSERT_EQ(all.documents.size(), 2u);
         EXPECT_EQ(all.documents[1].id(), "b");
         EXPECT_THROW(test::awaitTask(db.get(QStringLiteral("users/u1/logs/c"))), CloudError);
     }},
    {"RealtimeDatabase",
     [](const QString &dir) {
         const QString file = dir + QStringLiteral("/realtime.sqlite");
         {
             EmbeddedRealtimeDatabase db(file, signedIn());
             for (const char *id : {"a", "b", "c"}) {
                 test::awaitTask(db.set(QStringLiteral("logs/") + QLatin1String(id), Json{{"user_id", "u1"}, {"n", 1}}));
             }
         }
         overwrite(file, QStringLiteral("UPDATE nodes SET value = ? WHERE key = 'c'"), {deepText()});
         EmbeddedRealtimeDatabase db(file, signedIn());
         const Json all = test::awaitTask(db.get(QStringLiteral("logs")));
         ASSERT_TRUE(all.is_object());
         EXPECT_EQ(all.size(), 2u);
         EXPECT_TRUE(all.contains("a") && all.contains("b"));
     }},
    {"RemoteConfig",
     [](const QString &dir) {
         const QString file = dir + QStringLiteral("/remote_config.sqlite");
         {
             SqliteConnection raw(file);
             raw.exec(QStringLiteral("CREATE TABLE active (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
             for (const char *key : {"a", "b"}) {
                 raw.exec(QStringLiteral("INSERT INTO active (key, value) VALUES (?, '1')"), {QString::fromLatin1(key)});
             }
             raw.exec(QStringLiteral("INSERT INTO active (key, value) VALUES ('c', ?)"), {deepText()});
         }
         EmbeddedRemoteConfig config(file);  // reads the active values at start-up
         EXPECT_EQ(config.value("a"), Json(1));
         EXPECT_EQ(config.value("b"), Json(1));
         EXPECT_TRUE(config.value("c").is_null());
     }},
};

class DeeplyNestedValue : public ::testing::TestWithParam<StoreCase> {};

}  // namespace

TEST_P(DeeplyNestedValue, IsSkippedAndTheOthersStillLoad) {
    QTemporaryDir dir;
    GetParam().run(dir.path());
}
INSTANTIATE_TEST_SUITE_P(Table, DeeplyNestedValue, ::testing::ValuesIn(kDeepCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- A damaged page ---

namespace {

// Overwrites the last page of the file: filled in order, it holds the last
// documents, so a read gets the first ones before it meets the damage.
void damageLastPage(const QString &file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    const qint64 pages = f.size() / pageSize;
    ASSERT_GE(pages, 4) << "too small to have several pages of documents";
    ASSERT_TRUE(f.seek((pages - 1) * pageSize));
    f.write(QByteArray(int(pageSize), char(0xA5)));
}

struct PageCase {
    const char *name;
    std::function<void(const QString &file)> fill;  // 13 documents of about 800 bytes
    std::function<void(const QString &file)> readAll;
};
void PrintTo(const PageCase &c, std::ostream *os) { *os << c.name; }

// Small enough to stay inside a page (no overflow pages), so the damage hits
// the pages that hold the rows.
Json bulky(int i) { return Json{{"i", i}, {"text", std::string(800, char('a' + i))}}; }

const PageCase kPageCases[] = {
    {"LocalDocumentStore",
     [](const QString &file) {
         LocalDocumentStore store(file);
         for (int i = 0; i < 13; ++i) {
             test::awaitTask(store.writeDocument(QStringLiteral("logs"), QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')), bulky(i)));
         }
     },
     [](const QString &file) { test::awaitTask(LocalDocumentStore(file).readCollection(QStringLiteral("logs"))); }},
    {"LocalDocumentStoreStreamed",
     [](const QString &file) {
         LocalDocumentStore store(file);
         for (int i = 0; i < 13; ++i) {
             test::awaitTask(store.writeDocument(QStringLiteral("logs"), QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')), bulky(i)));
         }
     },
     [](const QString &file) {
         test::awaitTask(LocalDocumentStore(file).visitCollection(QStringLiteral("logs"), [](const QString &, Json) {}));
     }},
    {"RealtimeDatabaseStreamed",
     [](const QString &file) {
         EmbeddedRealtimeDatabase db(file, signedIn());
         for (int i = 0; i < 13; ++i) {
             Json record = bulky(i);
             record["user_id"] = "u1";
             test::awaitTask(db.set(QStringLiteral("logs/d%1").arg(i, 2, 10, QLatin1Char('0')), std::move(record)));
         }
     },
     [](const QString &file) {
         EmbeddedRealtimeDatabase db(file, signedIn());
         test::awaitTask(db.visitEqualTo(QStringLiteral("logs"), "user_id", "u1", [](const QString &, Json) {}));
     }},
    {"DocumentDatabase",
     [](const QString &file) {
         EmbeddedDocumentDatabase db(file, signedIn());
         for (int i = 0; i < 13; ++i) {
             test::awaitTask(db.set(QStringLiteral("users/u1/logs/d%1").arg(i, 2, 10, QLatin1Char('0')), bulky(i)));
         }
     },
     [](const QString &file) {
         EmbeddedDocumentDatabase db(file, signedIn());
         test::awaitTask(db.query(DocumentQuery(QStringLiteral("users/u1/logs"))));
     }},
};

class DamagedPage : public ::testing::TestWithParam<PageCase> {};

}  // namespace

// Reading stops with an error: a short answer would look complete.
TEST_P(DamagedPage, FailsTheReadWithStorageError) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.sqlite"));
    GetParam().fill(file);
    damageLastPage(file);
    EXPECT_THROW(GetParam().readAll(file), StorageError);
}
INSTANTIATE_TEST_SUITE_P(Table, DamagedPage, ::testing::ValuesIn(kPageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Writes over an unreadable document ---

namespace {

struct WriteCase {
    const char *name;
    bool realtime;
    std::function<QCoro::Task<void>(EmbeddedDocumentDatabase &, EmbeddedRealtimeDatabase &)> write;
};
void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

const WriteCase kWriteCases[] = {
    {"MergeSet", false,
     [](EmbeddedDocumentDatabase &db, EmbeddedRealtimeDatabase &) {
         return db.set(QStringLiteral("users/u1/logs/a"), Json{{"extra", 1}}, true);
     }},
    {"Update", false,
     [](EmbeddedDocumentDatabase &db, EmbeddedRealtimeDatabase &) {
         return db.update(QStringLiteral("users/u1/logs/a"), Json{{"extra", 1}});
     }},
    {"RealtimeChildSet", true,
     [](EmbeddedDocumentDatabase &, EmbeddedRealtimeDatabase &rt) {
         return rt.set(QStringLiteral("logs/a/extra"), Json(1));
     }},
    {"RealtimeChildUpdate", true,
     [](EmbeddedDocumentDatabase &, EmbeddedRealtimeDatabase &rt) {
         return rt.update(QStringLiteral("logs/a"), Json{{"extra", 1}});
     }},
};

class WriteOverUnreadable : public ::testing::TestWithParam<WriteCase> {};

}  // namespace

TEST_P(WriteOverUnreadable, FailsAsUnreadableAndReplacesNothing) {
    const WriteCase &c = GetParam();
    QTemporaryDir dir;
    const QString docs = dir.filePath(QStringLiteral("documents.sqlite"));
    const QString nodes = dir.filePath(QStringLiteral("realtime.sqlite"));
    const QString damaged = QStringLiteral("{\"user_id\": \"u1\", \"n\": ");
    {
        EmbeddedDocumentDatabase db(docs, signedIn());
        EmbeddedRealtimeDatabase rt(nodes, signedIn());
        test::awaitTask(db.set(QStringLiteral("users/u1/logs/a"), Json{{"user_id", "u1"}, {"n", 1}}));
        test::awaitTask(rt.set(QStringLiteral("logs/a"), Json{{"user_id", "u1"}, {"n", 1}}));
    }
    const QString file = c.realtime ? nodes : docs;
    const QString table = c.realtime ? QStringLiteral("nodes SET value") : QStringLiteral("documents SET data");
    overwrite(file, QStringLiteral("UPDATE %1 = ?").arg(table), {damaged});

    EmbeddedDocumentDatabase db(docs, signedIn());
    EmbeddedRealtimeDatabase rt(nodes, signedIn());
    try {
        test::awaitTask(c.write(db, rt));
        ADD_FAILURE() << "the write went through";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.code(), CloudErrorCode::internal);
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QLatin1String("Unreadable document")), -1) << e.what();
    }
    const QString column = c.realtime ? QStringLiteral("value FROM nodes") : QStringLiteral("data FROM documents");
    const auto rows = SqliteConnection(file).select(QStringLiteral("SELECT %1").arg(column));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), damaged);
}
INSTANTIATE_TEST_SUITE_P(Table, WriteOverUnreadable, ::testing::ValuesIn(kWriteCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace damaged_data_test
