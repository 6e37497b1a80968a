#include "platform/cloud/embedded_document_database.h"
#include "support/await_task.h"
#include "support/cloud_error_of.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace document_transforms_test {

using namespace korvella;
using namespace std::chrono_literals;

class DocumentTransforms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        db = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")), identity, &time);
    }
    Json data(const QString &path) { return test::awaitTask(db->get(path)).data; }

    QTemporaryDir dir;
    SessionIdentity identity;
    test::VirtualTime time;
    std::unique_ptr<EmbeddedDocumentDatabase> db;
};

TEST_F(DocumentTransforms, AddGivesNewAutomaticIdsFromTheInjectedRandomSource) {
    SeededRandom random(7);
    const QString collection = QStringLiteral("users/u1/assistant_conversations");
    const QString first = test::awaitTask(addDocument(*db, collection, Json{{"title", "a"}}, random));
    const QString second = test::awaitTask(addDocument(*db, collection, Json{{"title", "b"}}, random));
    const QRegularExpression shape(QStringLiteral("^users/u1/assistant_conversations/[A-Za-z0-9]{20}$"));
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(shape.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(data(first), (Json{{"title", "a"}}));
    SeededRandom again(7);
    EXPECT_EQ(collection + QLatin1Char('/') + automaticDocumentId(again), first);
    EXPECT_THROW(addDocument(*db, QStringLiteral("users/u1"), Json::object(), random), CloudError);
}

TEST_F(DocumentTransforms, ArrayUnionDeduplicatesWhileIncrementAlwaysCounts) {
    const QString path = QStringLiteral("users/u1/settings/trainer_notes");
    for (int i = 0; i < 2; ++i) {
        test::awaitTask(db->set(path,
                                Json{{"notes", FieldValue::arrayUnion(Json::array({"rest well", Json{{"k", 1}}}))},
                                     {"count", FieldValue::increment(1)},
                                     {"stats", {{"load", FieldValue::increment(2.5)}}}},
                                /*merge=*/true));
    }
    test::awaitTask(db->update(path, Json{{"stats.load", FieldValue::increment(1)},
                                          {"notes", FieldValue::arrayUnion(Json::array({"sleep", "rest well"}))}}));
    WriteBatch batch;
    batch.update(path, Json{{"count", FieldValue::increment(-10)}});
    test::awaitTask(db->commit(std::move(batch)));
    const Json stored = data(path);
    EXPECT_EQ(stored["notes"], Json::array({"rest well", Json{{"k", 1}}, "sleep"}));
    EXPECT_TRUE(stored["count"].is_number_integer());
    EXPECT_EQ(stored["count"], -8);
    EXPECT_TRUE(stored["stats"]["load"].is_number_float());
    EXPECT_EQ(stored["stats"]["load"], 6.0);

    // A plain set replaces the document: its transforms start from nothing.
    test::awaitTask(db->set(path, Json{{"count", FieldValue::increment(3)},
                                       {"notes", FieldValue::arrayUnion(Json::array({"x", "x"}))}}));
    EXPECT_EQ(data(path), (Json{{"count", 3}, {"notes", Json::array({"x"})}}));
    // An update of a missing document writes nothing, transforms or not.
    EXPECT_EQ(test::cloudErrorOf(db->update(QStringLiteral("users/u1/settings/none"), Json{{"n", FieldValue::increment(1)}})),
              CloudErrorCode::notFound);
    EXPECT_FALSE(test::awaitTask(db->get(QStringLiteral("users/u1/settings/none"))).exists);
}

TEST_F(DocumentTransforms, ServerTimestampsOrderTheLatestTwentyConversations) {
    const QString collection = QStringLiteral("users/u1/assistant_conversations");
    SeededRandom random(3);
    std::vector<QString> paths;
    for (int i = 0; i < 25; ++i) {
        paths.push_back(test::awaitTask(
            addDocument(*db, collection, Json{{"n", i}, {"updatedAt", FieldValue::serverTimestamp()}}, random)));
        time.advance(1min);
    }
    // Touching an old one moves it to the front.
    test::awaitTask(db->update(paths[2], Json{{"updatedAt", FieldValue::serverTimestamp()}}));
    const QuerySnapshot latest = test::awaitTask(db->query(DocumentQuery(collection).order("updatedAt", true).take(20)));
    ASSERT_EQ(latest.documents.size(), 20u);
    std::vector<int> order;
    for (const DocumentSnapshot &d : latest.documents) order.push_back(d.data["n"].get<int>());
    std::vector<int> expected{2};
    for (int n = 24; n >= 6; --n) expected.push_back(n);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(readTimestamp(latest.documents[0].data["updatedAt"]), time.now());
}

}  // namespace document_transforms_test
