#include "support/await_task.h"
#include "support/clustered_document_file.h"
#include "support/event_loop.h"
#include "support/faulty_backends.h"
#include "services/database/local_document_store.h"
#include "services/database/record_key.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"

#include "core/async.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace local_document_store_test {

using namespace korvella;

namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        open();
    }
    void open() {
        store.reset();
        store = std::make_unique<LocalDocumentStore>(path());
    }
    QString path() const { return dir.filePath(QStringLiteral("local.sqlite")); }
    void write(const char *c, const char *id, Json map) {
        test::awaitTask(store->writeDocument(QString::fromUtf8(c), QString::fromUtf8(id), std::move(map)));
    }
    Json read(const char *c, const char *id) {
        return test::awaitTask(store->readDocument(QString::fromUtf8(c), QString::fromUtf8(id)));
    }
    Json collection(const char *c) { return test::awaitTask(store->readCollection(QString::fromUtf8(c))); }

    QTemporaryDir dir;
    std::unique_ptr<LocalDocumentStore> store;
};

}  // namespace

TEST_F(LocalStoreTest, DocumentsAreReplacedListedAndKeptAcrossRestarts) {
    write("workout_sessions", "s2", Json{{"a", 1}, {"b", 2}});
    write("workout_sessions", "s2", Json{{"a", 3}});  // replaces the whole document
    write("workout_sessions", "s1", Json::object());
    write("users", "u1", Json{{"name", "Ana"}});
    EXPECT_EQ(read("workout_sessions", "s2"), (Json{{"a", 3}}));

    open();
    EXPECT_EQ(read("workout_sessions", "s2"), (Json{{"a", 3}}));
    EXPECT_EQ(collection("workout_sessions"),
              (Json{{"/workout_sessions/s1", Json::object()}, {"/workout_sessions/s2", {{"a", 3}}}}));
    EXPECT_EQ(LocalDocumentStore::idFromPath(QStringLiteral("/workout_sessions/s2")), "s2");
    EXPECT_EQ(store->collectionNames(), (QStringList{QStringLiteral("users"), QStringLiteral("workout_sessions")}));
    EXPECT_TRUE(read("workout_sessions", "none").is_null());
    EXPECT_TRUE(collection("empty").is_null());
}

TEST_F(LocalStoreTest, DeletesRemoveDocumentsAndCollections) {
    write("a", "1", Json{{"x", 1}});
    write("a", "2", Json{{"x", 2}});
    write("b", "1", Json{{"x", 3}});
    write("c", "1", Json{{"x", 4}});
    test::awaitTask(store->deleteDocument(QStringLiteral("a"), QStringLiteral("1")));
    test::awaitTask(store->deleteDocument(QStringLiteral("a"), QStringLiteral("missing")));
    EXPECT_TRUE(read("a", "1").is_null());
    EXPECT_EQ(read("a", "2"), (Json{{"x", 2}}));

    test::awaitTask(store->deleteCollections({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(read("a", "2").is_null());  // gone from memory as well as disk
    EXPECT_TRUE(collection("b").is_null());
    open();
    EXPECT_EQ(store->collectionNames(), QStringList{QStringLiteral("c")});
}

TEST_F(LocalStoreTest, UnreadableDocumentsAreSkippedAndLogged) {
    write("logs", "good", Json{{"x", 1}});
    write("logs", "broken", Json{{"x", 2}});
    write("logs", "list", Json{{"x", 3}});
    {
        SqliteConnection raw(path());
        raw.exec(QStringLiteral("UPDATE documents SET data = ? WHERE id = ?"), {QStringLiteral("{\"x\": "), QStringLiteral("broken")});
        raw.exec(QStringLiteral("UPDATE documents SET data = ? WHERE id = ?"), {QStringLiteral("[1, 2]"), QStringLiteral("list")});
    }
    open();
    std::vector<QString> warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings.push_back(e.message);
    });
    EXPECT_EQ(collection("logs"), (Json{{"/logs/good", {{"x", 1}}}}));
    EXPECT_TRUE(read("logs", "broken").is_null());
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(LocalStoreTest, RejectsNonMapsAndReportsInjectedFailures) {
    EXPECT_THROW(write("a", "1", Json::array()), StorageError);
    test::FaultyLocalDocumentStore faulty(*store);
    faulty.faults().failAll();
    EXPECT_THROW(test::awaitTask(faulty.writeDocument(QStringLiteral("a"), QStringLiteral("1"), Json{{"x", 1}})),
                 CloudError);
    faulty.faults().clear();
    EXPECT_TRUE(read("a", "1").is_null());
}

TEST_F(LocalStoreTest, MemoryStaysBoundedAndDroppedDocumentsStillReadBack) {
    const int count = LocalDocumentStore::memoryLimit * 2 + 10;
    for (int i = 0; i < count; ++i) write("logs", ("d" + std::to_string(i)).c_str(), Json{{"n", i}});
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(read("logs", ("d" + std::to_string(i)).c_str()), (Json{{"n", i}}));
        ASSERT_LE(store->documentsInMemory(), LocalDocumentStore::memoryLimit);
    }
    EXPECT_GT(store->documentsInMemory(), 0);
    write("logs", "d0", Json{{"n", -1}});  // rewritten after it left memory
    const std::string last = "d" + std::to_string(count - 1);
    write("logs", last.c_str(), Json{{"n", -2}});  // rewritten while in memory
    EXPECT_EQ(read("logs", "d0"), (Json{{"n", -1}}));
    EXPECT_EQ(read("logs", "d1"), (Json{{"n", 1}}));
    EXPECT_EQ(read("logs", last.c_str()), (Json{{"n", -2}}));
    EXPECT_EQ(read("logs", "d300"), (Json{{"n", 300}}));
    EXPECT_EQ(collection("logs").size(), std::size_t(count));
    test::awaitTask(store->deleteCollection(QStringLiteral("logs")));
    EXPECT_EQ(store->documentsInMemory(), 0);
    EXPECT_TRUE(read("logs", "d1").is_null());
}

TEST_F(LocalStoreTest, DocumentTextIsStoredAsItIsAndReplacesWhatWasRead) {
    write("logs", "l1", Json{{"a", 1}});
    EXPECT_EQ(read("logs", "l1"), (Json{{"a", 1}}));  // now held in memory too
    test::awaitTask(store->writeDocumentText(QStringLiteral("logs"), QStringLiteral("l1"), R"({"a":2,"b":[5.0]})"));
    EXPECT_EQ(read("logs", "l1").dump(), R"({"a":2,"b":[5.0]})");
    open();
    EXPECT_EQ(read("logs", "l1").dump(), R"({"a":2,"b":[5.0]})");

    for (const char *text : {"", "[1]", "\"{}\"", "{\"a\":1"}) {
        EXPECT_THROW(test::awaitTask(store->writeDocumentText(QStringLiteral("logs"), QStringLiteral("l1"), text)),
                     StorageError)
            << text;
    }
    EXPECT_THROW(test::awaitTask(store->writeDocumentText(QStringLiteral("logs"), QStringLiteral("a/b"), "{}")),
                 InvalidRecordId);
    EXPECT_EQ(read("logs", "l1").dump(), R"({"a":2,"b":[5.0]})");
}

// A collection name is refused where a record id would be: empty, or holding a
// "/" that would address another node. Nothing is read, written or deleted.
TEST_F(LocalStoreTest, CollectionNamesThatWouldAddressAnotherNodeAreRefused) {
    write("good", "1", Json{{"x", 1}});
    using Operation = std::function<void(const QString &collection)>;
    const std::pair<const char *, Operation> operations[] = {
        {"writeDocument", [&](const QString &c) { test::awaitTask(store->writeDocument(c, QStringLiteral("1"), Json{{"x", 2}})); }},
        {"writeDocumentText", [&](const QString &c) { test::awaitTask(store->writeDocumentText(c, QStringLiteral("1"), "{}")); }},
        {"readDocument", [&](const QString &c) { test::awaitTask(store->readDocument(c, QStringLiteral("1"))); }},
        {"deleteDocument", [&](const QString &c) { test::awaitTask(store->deleteDocument(c, QStringLiteral("1"))); }},
        {"readCollection", [&](const QString &c) { test::awaitTask(store->readCollection(c)); }},
        {"visitCollection", [&](const QString &c) { test::awaitTask(store->visitCollection(c, [](const QString &, Json) {})); }},
        {"deleteCollection", [&](const QString &c) { test::awaitTask(store->deleteCollection(c)); }},
        // One refused name keeps the whole batch from being deleted.
        {"deleteCollections", [&](const QString &c) { test::awaitTask(store->deleteCollections({QStringLiteral("good"), c})); }},
        {"replaceCollection", [&](const QString &c) {
             std::vector<std::pair<QString, Json>> documents{{QStringLiteral("1"), Json{{"x", 2}}}};
             test::awaitTask(store->replaceCollection(c, std::move(documents)));
         }},
    };
    for (const QString &name : {QString(), QStringLiteral(""), QStringLiteral("x/y"), QStringLiteral("/"), QStringLiteral("good/")}) {
        for (const auto &[operation, run] : operations) {
            SCOPED_TRACE(std::string(operation) + " on \"" + name.toStdString() + "\"");
            EXPECT_THROW(run(name), InvalidCollectionName);
        }
    }
    // A document id with a "/" is refused in a replaced collection too, and
    // the collection keeps what it held.
    std::vector<std::pair<QString, Json>> documents{{QStringLiteral("2"), Json{{"x", 2}}},
                                                    {QStringLiteral("a/b"), Json{{"x", 3}}}};
    EXPECT_THROW(test::awaitTask(store->replaceCollection(QStringLiteral("good"), std::move(documents))), InvalidRecordId);
    open();
    EXPECT_EQ(store->collectionNames(), QStringList{QStringLiteral("good")});
    EXPECT_EQ(collection("good"), (Json{{"/good/1", {{"x", 1}}}}));
}

// A batch of several collections is one write: a document the store refuses
// refuses the batch, and a batch that fails in the file leaves nothing of it.
TEST_F(LocalStoreTest, ABatchIsStoredWholeOrNotAtAll) {
    using Batch = std::vector<LocalDocumentStoreProtocol::DocumentText>;
    write("logs", "l1", Json{{"v", 0}});
    const auto batch = [](const char *lastText, const char *lastId) {
        return Batch{{QStringLiteral("sessions"), QStringLiteral("s1"), R"({"v":1})"},
                     {QStringLiteral("logs"), QStringLiteral("l1"), R"({"v":1})"},
                     {QStringLiteral("logs"), QString::fromUtf8(lastId), lastText}};
    };
    EXPECT_THROW(test::awaitTask(store->writeDocumentTexts(batch("[1]", "l2"))), StorageError);
    EXPECT_THROW(test::awaitTask(store->writeDocumentTexts(batch(R"({"v":1})", "a/b"))), InvalidRecordId);
    // The file refuses the third write (a trigger standing in for a full disk).
    store->connection().exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON documents WHEN NEW.id = 'l2' BEGIN SELECT RAISE(ABORT, 'full'); END"));
    EXPECT_THROW(test::awaitTask(store->writeDocumentTexts(batch(R"({"v":1})", "l2"))), StorageError);
    EXPECT_TRUE(read("sessions", "s1").is_null());
    EXPECT_EQ(read("logs", "l1"), (Json{{"v", 0}}));
    store->connection().exec(QStringLiteral("DROP TRIGGER refuse"));

    test::awaitTask(store->writeDocumentTexts(batch(R"({"v":2})", "l1")));  // a later one of a place wins
    EXPECT_EQ(read("sessions", "s1"), (Json{{"v", 1}}));
    EXPECT_EQ(read("logs", "l1"), (Json{{"v", 2}}));
    open();
    EXPECT_EQ(read("logs", "l1"), (Json{{"v", 2}}));
}

namespace {
// Pages of the documents table's rows that spilled off their leaf pages.
qint64 overflowPages(const QString &path) {
    SqliteConnection db(path, 5000, SqliteJournal::unchanged);
    const auto rows =
        db.select(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = 'documents' AND pagetype = 'overflow'"));
    return rows.front().front().toLongLong();
}
}  // namespace

// A file written before the rowid table is moved to it when the store opens
// it: every document kept byte for byte (an unreadable one too, still skipped
// when read), nothing of the move left behind, and documents of a few kB then
// lie whole on their pages. The move is done once.
TEST_F(LocalStoreTest, AnOldClusteredFileIsMovedToTheRowidTableWithEveryDocument) {
    EXPECT_FALSE(test::documentsClusteredOnKey(path()));  // a new file starts in the rowid table
    store.reset();
    ASSERT_TRUE(QFile::remove(path()));

    std::vector<test::StoredDocument> documents{
        {QStringLiteral("workout_sessions"), QStringLiteral("s1"), R"({"start_time":"2024-03-01 10:00:00 "})"},
        {QStringLiteral("workout_sessions"), QStringLiteral("s2"), "{}"},
        {QStringLiteral("users"), QStringLiteral("\u00fc1"), R"({"name":"\u00dcla","weights":[1.50,2e3]})"},
        {QStringLiteral("logs"), QStringLiteral("broken"), R"({"x": )"},
    };
    // Logs of about 3.9 kB, as a logged exercise with its sets is stored.
    for (int i = 0; i < 20; ++i) {
        documents.push_back({QStringLiteral("advanced_exercise_logs"), QStringLiteral("l%1").arg(i, 2, 10, QLatin1Char('0')),
                             R"({"n":)" + std::to_string(i) + R"(,"sets":")" + std::string(3900, char('a' + i)) + "\"}"});
    }
    test::writeClusteredDocumentFile(path(), documents);
    ASSERT_TRUE(test::documentsClusteredOnKey(path()));
    EXPECT_GE(overflowPages(path()), 20);  // each log spills in the clustered table

    std::vector<QString> moves;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.message.startsWith(QLatin1String("Moved"))) moves.push_back(e.message);
    });
    open();
    open();
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(moves, std::vector<QString>{QStringLiteral("Moved 24 local documents to the rowid table")});
    EXPECT_FALSE(test::documentsClusteredOnKey(path()));
    EXPECT_EQ(overflowPages(path()), 0);

    std::sort(documents.begin(), documents.end(), [](const auto &a, const auto &b) {
        return std::tie(a.collection, a.id) < std::tie(b.collection, b.id);
    });
    {
        SqliteConnection raw(path());
        std::vector<test::StoredDocument> stored;
        raw.forEachRow(QStringLiteral("SELECT collection, id, data FROM documents ORDER BY collection, id"), {},
                       [&](const SqliteRow &row) {
                           stored.push_back({row.string(0), row.string(1), std::string(row.text(2))});
                       });
        ASSERT_EQ(stored.size(), documents.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].collection, documents[i].collection);
            EXPECT_EQ(stored[i].id, documents[i].id);
            EXPECT_EQ(stored[i].text, documents[i].text) << stored[i].id.toStdString();
        }
        QStringList objects;
        for (const auto &row : raw.select(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")))
            objects.append(row[0].toString());
        EXPECT_EQ(objects, (QStringList{QStringLiteral("documents"), QStringLiteral("sqlite_autoindex_documents_1")}));
    }
    EXPECT_EQ(read("advanced_exercise_logs", "l07")["n"], 7);
    EXPECT_EQ(collection("advanced_exercise_logs").size(), 20u);
    EXPECT_EQ(read("users", "\u00fc1"), (Json{{"name", "\u00dcla"}, {"weights", {1.5, 2000.0}}}));
    EXPECT_TRUE(read("logs", "broken").is_null());

    // A rewritten document keeps its row, and so its place among its collection's.
    const auto rowid = [&] {
        SqliteConnection raw(path());
        return raw.select(QStringLiteral("SELECT rowid FROM documents WHERE id = 'l03'")).front().front().toLongLong();
    };
    const qint64 before = rowid();
    write("advanced_exercise_logs", "l03", Json{{"n", -3}});
    EXPECT_EQ(rowid(), before);
    EXPECT_EQ(read("advanced_exercise_logs", "l03"), (Json{{"n", -3}}));
}

// Texts made and stored on the store's writer thread.
TEST_F(LocalStoreTest, TextsWrittenOffTheCallingThreadLandInCallOrderAndReplaceWhatWasRead) {
    write("snapshots", "current", Json{{"n", 0}});
    EXPECT_EQ(read("snapshots", "current"), (Json{{"n", 0}}));  // now held in memory too
    const Qt::HANDLE caller = QThread::currentThreadId();
    std::vector<Qt::HANDLE> makers;
    int landed = 0;
    for (int n = 1; n <= 20; ++n) {
        runDetached([&, n]() -> QCoro::Task<void> {
            LocalDocumentStoreProtocol::TextMaker make = [&makers, n] {
                makers.push_back(QThread::currentThreadId());
                return "{\"n\":" + std::to_string(n) + "}";
            };
            co_await store->writeDocumentTextFrom(QStringLiteral("snapshots"), QStringLiteral("current"), std::move(make));
            EXPECT_EQ(++landed, n);  // completions come back in call order
        });
    }
    ASSERT_TRUE(test::settleEventLoop([&] { return landed == 20; }));
    EXPECT_EQ(read("snapshots", "current"), (Json{{"n", 20}}));
    ASSERT_EQ(makers.size(), 20u);
    for (const Qt::HANDLE maker : makers) EXPECT_NE(maker, caller);

    // A text that is no map, or a maker that throws, fails that write and
    // leaves the document as it was.
    const std::vector<LocalDocumentStoreProtocol::TextMaker> bad = {
        [] { return std::string("[1]"); },
        [] { return std::string("{"); },
        [] { return std::string("{\"n\":"); },
        []() -> std::string { throw StorageError(QStringLiteral("the maker failed")); },
    };
    for (const auto &make : bad) {
        EXPECT_THROW(test::awaitTask(store->writeDocumentTextFrom(QStringLiteral("snapshots"), QStringLiteral("current"), make)),
                     StorageError);
    }
    EXPECT_EQ(read("snapshots", "current"), (Json{{"n", 20}}));
}

// Closing the store waits for the write handed to its thread: reopened, the
// file holds it whole.
TEST_F(LocalStoreTest, ClosingTheStoreWaitsForTheWriteHandedOver) {
    const std::string big = "{\"filler\":\"" + std::string(1 << 20, 'x') + "\"}";
    runDetached([&]() -> QCoro::Task<void> {
        LocalDocumentStoreProtocol::TextMaker make = [&big] { return big; };
        co_await store->writeDocumentTextFrom(QStringLiteral("snapshots"), QStringLiteral("current"), std::move(make));
    });
    open();  // destroys the store at once
    EXPECT_EQ(read("snapshots", "current").dump(), big);
}


TEST_F(LocalStoreTest, AWorkerReadVisitsOnItsOwnThreadSkipsTheUnreadableAndLogsIt) {
    for (int i = 0; i < 50; ++i) write("logs", QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), Json{{"n", i}});
    {
        SqliteConnection raw(path());
        raw.exec(QStringLiteral("UPDATE documents SET data = ? WHERE id = ?"), {QStringLiteral("{\"n\": "), QStringLiteral("d07")});
    }
    open();
    std::vector<QString> warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings.push_back(e.message);
    });
    std::vector<int> numbers;
    std::set<QThread *> threads;
    test::awaitTask(store->visitCollectionOnWorker(QStringLiteral("logs"), [&](const QString &, Json map) {
        threads.insert(QThread::currentThread());
        numbers.push_back(map["n"].get<int>());
    }));
    QCoreApplication::processEvents();  // the worker's log line reaches the sink here
    KorvellaLogger::setSink(nullptr);

    ASSERT_EQ(numbers.size(), 49u);
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers[7], 8);  // d07 skipped, the order kept
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), QThread::currentThread());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("logs/d07"))) << warnings[0].toStdString();
    // The store's own connection still serves this thread.
    EXPECT_EQ(read("logs", "d01"), (Json{{"n", 1}}));
}

TEST_F(LocalStoreTest, AStoreClosedDuringAWorkerReadWaitsForItAndTheReadFails) {
    for (int i = 0; i < 20; ++i) write("logs", QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), Json{{"n", i}});
    QSemaphore started;
    QSemaphore proceed;
    std::atomic<int> visited{0};
    bool failed = false;
    bool ended = false;
    runDetached(
        [&, s = store.get()]() -> QCoro::Task<void> {
            try {
                co_await s->visitCollectionOnWorker(QStringLiteral("logs"), [&](const QString &, Json) {
                    if (visited++ == 0) {
                        started.release();
                        proceed.acquire();
                    }
                });
            } catch (const StorageError &) {
                failed = true;
            }
            ended = true;
        });
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    // The worker goes on only once the store is closing.
    std::thread release([&] {
        QThread::msleep(100);
        proceed.release();
    });
    store.reset();  // waits for the worker
    release.join();
    EXPECT_EQ(visited.load(), 1);
    QDeadlineTimer deadline(5000);
    while (!ended && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(failed);  // a cut-short read is never taken for the whole collection
}

}  // namespace local_document_store_test
