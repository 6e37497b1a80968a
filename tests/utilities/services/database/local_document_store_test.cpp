#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/faulty_backends.h"
#include "utilities/services/database/local_document_store.h"
#include "utilities/services/database/record_key.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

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
