// The coach's stored conversations: the store on the embedded document
// database, and the holder storing, resuming and editing turns.

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/embedded_document_database.h"

#include <gtest/gtest.h>

namespace assistant_conversations_test {

using namespace korvella;
using namespace korvella::test;

Json j(const std::string &text) { return *parseJson(text); }

std::string reply(const std::string &text) {
    return R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"}, "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": ")" +
           text + R"("}]}, "finishReason": "STOP"}]}}]}})";
}
Json steps(const std::vector<std::string> &list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return j(out + "]");
}

ConversationMessage message(const char *role, const char *text, const char *type = "text") {
    ConversationMessage m;
    m.role = QString::fromUtf8(role);
    m.text = QString::fromUtf8(text);
    m.answerType = QString::fromUtf8(type);
    return m;
}

// ---- titles ----------------------------------------------------------------------------

TEST(ConversationTitle, CountsFiftyUnitsAndNeverSplitsAPair) {
    const QString fifty(50, QLatin1Char('a'));
    EXPECT_EQ(ConversationPersistence::titleFor(fifty), fifty);
    EXPECT_EQ(ConversationPersistence::titleFor(fifty + QLatin1Char('b')), fifty + QStringLiteral("..."));
    // An emoji in units 50 and 51: the pair is not cut in half.
    const QString emoji = QString(49, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zz");
    EXPECT_EQ(ConversationPersistence::titleFor(emoji), QString(49, QLatin1Char('a')) + QStringLiteral("..."));
    const QString endsInEmoji = QString(48, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(ConversationPersistence::titleFor(endsInEmoji), endsInEmoji) << "50 units: whole";
}

// ---- the store --------------------------------------------------------------------------

class ConversationStoreTest : public CoachHolderTest {
protected:
    ConversationPersistence store() { return ConversationPersistence(*embedded, QStringLiteral("u1"), time); }
    Json document(const QString &id) {
        return awaitTask(embedded->get(QStringLiteral("users/u1/assistant_conversations/") + id)).data;
    }
};

TEST_F(ConversationStoreTest, CreatesAppendsListsAndDeletes) {
    ConversationPersistence s = store();
    const QString id = awaitTask(s.createConversation(QStringLiteral("Hello coach")));
    EXPECT_EQ(id.size(), 20);
    Json doc = document(id);
    EXPECT_EQ(doc["title"], "Hello coach");
    EXPECT_EQ(doc["messageCount"], 1);
    ASSERT_EQ(doc["messages"].size(), 1u);
    EXPECT_EQ(doc["messages"][0]["role"], "user");
    EXPECT_EQ(doc["messages"][0]["answerType"], "text");
    EXPECT_FALSE(doc["messages"][0].contains("imageUrl"));

    time.advance(std::chrono::minutes(1));
    awaitTask(s.addMessage(id, message("assistant", "Hi!")));
    doc = document(id);
    EXPECT_EQ(doc["messageCount"], 2);
    EXPECT_EQ(doc["messages"][1]["text"], "Hi!");
    EXPECT_EQ(readTimestamp(doc["updatedAt"]), time.now());

    const auto listed = awaitTask(s.loadConversations());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, id);
    EXPECT_EQ(listed[0].messages.size(), 2u);
    EXPECT_EQ(listed[0].messages[1].role, QStringLiteral("assistant"));

    awaitTask(s.deleteConversation(id));
    EXPECT_TRUE(awaitTask(s.loadConversations()).empty());
    EXPECT_THROW(awaitTask(s.deleteConversation(QStringLiteral("../../other"))), CloudError);
}

TEST_F(ConversationStoreTest, ListsTheTwentyNewestAndSkipsAnUnreadableOne) {
    ConversationPersistence s = store();
    for (int i = 0; i < 25; ++i) {
        awaitTask(s.createConversation(QStringLiteral("chat %1").arg(i)));
        time.advance(std::chrono::minutes(1));
    }
    auto listed = awaitTask(s.loadConversations());
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(listed.front().title, QStringLiteral("chat 24"));
    EXPECT_EQ(listed.back().title, QStringLiteral("chat 5"));

    // The newest one gets a message of the wrong kind: the others still list.
    const QString broken = listed.front().id;
    Json fields = Json::object();
    fields["messages"] = j(R"([{"role": "user", "text": "x", "imageUrl": 5}])");
    awaitTask(embedded->update(QStringLiteral("users/u1/assistant_conversations/") + broken, fields));
    listed = awaitTask(s.loadConversations());
    ASSERT_EQ(listed.size(), 19u);
    EXPECT_EQ(listed.front().title, QStringLiteral("chat 23"));
}

TEST(ConversationRecords, DefaultsForWhatIsMissingOrOfTheWrongKind) {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1712138400000);
    const ConversationMessage m = ConversationMessage::fromMap(j(R"({"text": 5, "answerType": null})"), now);
    EXPECT_EQ(m.role, QStringLiteral("user"));
    EXPECT_EQ(m.text, QString());
    EXPECT_EQ(m.answerType, QStringLiteral("text"));
    EXPECT_EQ(m.timestamp, now);
    EXPECT_THROW(ConversationMessage::fromMap(j(R"({"toolResult": [1]})"), now), ConversationReadError);
    const AssistantConversation c = AssistantConversation::fromMap(QStringLiteral("c1"), j(R"({"messageCount": "3"})"), now);
    EXPECT_EQ(c.messageCount, 0);
    EXPECT_EQ(c.title, QString());
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(c.createdAt, now);
    // A message survives its own round trip.
    ConversationMessage food = message("assistant", "Logged", "nutrition");
    food.timestamp = now;
    food.foodItems = std::vector<Json>{j(R"({"name": "Egg"})")};
    food.toolsCalled = QStringList{QStringLiteral("log_food")};
    const ConversationMessage back = ConversationMessage::fromMap(food.toMap(), QDateTime());
    EXPECT_EQ(back.foodItems->size(), 1u);
    EXPECT_EQ(back.toolsCalled, food.toolsCalled);
    EXPECT_EQ(back.timestamp, now);
}

// ---- the holder ---------------------------------------------------------------------------

class ConversationHolderTest : public ConversationStoreTest {
protected:
    std::shared_ptr<ConversationPersistence> storeOfHolder() { return awaitTask(coach->getConversationPersistence()); }
    std::vector<AssistantConversation> listed() { return awaitTask(storeOfHolder()->loadConversations()); }
    bool idle() { return !st().isWorking && server->stepsLeft() == 0; }
    AssistantConversation conversation(std::vector<ConversationMessage> messages) {
        AssistantConversation c;
        c.id = QStringLiteral("c1");
        c.messages = std::move(messages);
        return c;
    }
};

TEST_F(ConversationHolderTest, TheFirstTurnCreatesThenEveryTurnAddsTwo) {
    script(steps({reply("First answer"), reply("Second answer")}));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("First question"));
    ASSERT_TRUE(until([&] { return !st().isWorking && coach->currentConversationId().has_value(); }));
    ASSERT_TRUE(until([&] { return document(*coach->currentConversationId())["messageCount"] == 2; }));
    const QString id = *coach->currentConversationId();
    coach->processChatAction(false, QStringLiteral("Second question"));
    ASSERT_TRUE(until([&] { return idle() && document(id)["messageCount"] == 4; }));
    const Json doc = document(id);
    EXPECT_EQ(doc["title"], "First question");
    ASSERT_EQ(doc["messages"].size(), 4u);
    EXPECT_EQ(doc["messages"][2]["text"], "Second question");
    EXPECT_EQ(doc["messages"][3]["role"], "assistant");
    EXPECT_EQ(doc["messages"][3]["text"], "Second answer");
    EXPECT_EQ(listed().size(), 1u);
}

TEST_F(ConversationHolderTest, NoUserIdMeansNoStore) {
    for (const std::optional<QString> &id : {std::optional<QString>(), std::optional<QString>(QString())}) {
        users.userId = id;
        script(steps({reply("Answer")}));
        make();
        openChat();
        coach->processChatAction(false, QStringLiteral("Hi"));
        ASSERT_TRUE(until([&] { return idle(); }));
        pass(200);
        EXPECT_EQ(storeOfHolder(), nullptr);
        EXPECT_FALSE(coach->currentConversationId().has_value());
        coach->close();
        coach.reset();
    }
    users.userId = QStringLiteral("u1");
    EXPECT_TRUE(awaitTask(store().loadConversations()).empty()) << "nothing was saved";
}

TEST_F(ConversationHolderTest, ResumingRebuildsTheAnswersAsStored) {
    script(steps({}));
    make();
    ConversationMessage workout = message("assistant", "  ", "workout");
    workout.workoutData = Json::object();
    ConversationMessage food = message("assistant", "Logged your lunch", "nutrition");
    food.foodItems = std::vector<Json>{j(R"({"name": "Soup", "quantity_string": "1 bowl", "calories": 150})")};
    awaitTask(coach->resumeConversation(conversation({
        message("assistant", "Welcome back"),  // starts with an answer
        message("user", "Plan my week"),
        workout,                                // blank: dropped
        message("user", "And lunch?"),
        food,
        message("user", "Thanks"),  // the last user message has no answer
    })));
    ASSERT_TRUE(st().isActive());
    EXPECT_EQ(st().mode, AssistantMode::chat);
    EXPECT_EQ(coach->currentConversationId(), QStringLiteral("c1"));
    const auto &feed = st().answerStream;
    ASSERT_EQ(feed.size(), 4u);
    EXPECT_FALSE(feed[0]->question.has_value());
    EXPECT_EQ(dynamic_cast<AssistantStreamTextAnswer *>(feed[0].get())->answer, QStringLiteral("Welcome back"));
    // "Plan my week" lost its blank workout answer: the next kept message is a user's.
    EXPECT_EQ(feed[1]->question, QStringLiteral("Plan my week"));
    EXPECT_EQ(dynamic_cast<AssistantStreamTextAnswer *>(feed[1].get())->answer, QString());
    auto *nutrition = dynamic_cast<AssistantStreamNutritionAnswer *>(feed[2].get());
    ASSERT_NE(nutrition, nullptr);
    EXPECT_TRUE(nutrition->isAlreadyLogged);
    ASSERT_EQ(nutrition->foods.size(), 1u);
    EXPECT_EQ(nutrition->foods[0]->name, QStringLiteral("Soup"));
    ASSERT_NE(nutrition->nutritionDayLogItem, nullptr);
    EXPECT_EQ(nutrition->nutritionDayLogItem->dateCreated.dateTime().date(), time.now().date()) << "today's log";
    EXPECT_EQ(feed[3]->question, QStringLiteral("Thanks"));
    for (size_t i = 0; i < feed.size(); ++i) {
        EXPECT_EQ(feed[i]->index, int(i));
        EXPECT_EQ(feed[i]->isLastIndex, i + 1 == feed.size());
    }
}

TEST_F(ConversationHolderTest, ALargeConversationResumes) {
    script(steps({}));
    make();
    std::vector<ConversationMessage> messages;
    for (int i = 0; i < 250; ++i) {
        messages.push_back(message("user", "q"));
        messages.push_back(message("assistant", "a"));
    }
    messages.back().text = QString(1 << 20, QLatin1Char('x'));  // one message of a megabyte
    awaitTask(coach->resumeConversation(conversation(std::move(messages))));
    ASSERT_EQ(st().answerStream.size(), 250u);
    EXPECT_EQ(coach->answerFeed()->rowCount(), 250);
}

TEST_F(ConversationHolderTest, EditingTheThirdAnswerCutsTheChatAndAppendsToTheSameConversation) {
    script(steps({reply("New answer")}));
    make();
    ConversationPersistence s = store();
    const QString id = awaitTask(s.createConversation(QStringLiteral("one")));
    for (const char *text : {"a1", "two", "a2", "three", "a3"}) {
        awaitTask(s.addMessage(id, message(text[0] == 'a' ? "assistant" : "user", text)));
    }
    AssistantConversation stored = awaitTask(s.loadConversations()).front();
    awaitTask(coach->resumeConversation(stored));
    ASSERT_EQ(st().answerStream.size(), 3u);
    awaitTask(coach->editMessage(2, QStringLiteral("three, edited")));
    ASSERT_TRUE(until([&] { return idle() && document(id)["messageCount"] == 8; }));
    ASSERT_EQ(st().answerStream.size(), 3u) << "two kept, then the new turn";
    EXPECT_EQ(st().answerStream[2]->question, QStringLiteral("three, edited"));
    // The model saw the first two exchanges and the edited text.
    const Json contents = bodies().back()["contents"];
    ASSERT_EQ(contents.size(), 5u) << contents.dump();
    EXPECT_EQ(contents[2]["parts"][0]["text"], "two");
    EXPECT_EQ(contents[4]["role"], "user");
    const Json doc = document(id);
    EXPECT_EQ(doc["messages"][6]["text"], "three, edited");
    EXPECT_EQ(doc["messages"][7]["text"], "New answer");
}

TEST_F(ConversationHolderTest, ANewAppOnTheSameDataListsAndResumesWhatTheLastOneStored) {
    script(steps({reply("Stored answer")}));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Remember me"));
    ASSERT_TRUE(until([&] { return idle() && coach->currentConversationId().has_value(); }));
    const QString id = *coach->currentConversationId();
    ASSERT_TRUE(until([&] { return document(id)["messageCount"] == 2; }));
    coach->close();
    coach.reset();
    faulty.reset();
    embedded.reset();

    // A new app instance: a new database on the same file, a new holder.
    embedded = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")), identity,
                                                          &time);
    faulty = std::make_unique<FaultyDocumentDatabase>(*embedded);
    make();
    const auto conversations = listed();
    ASSERT_EQ(conversations.size(), 1u);
    EXPECT_EQ(conversations[0].title, QStringLiteral("Remember me"));
    awaitTask(coach->resumeConversation(conversations[0]));
    ASSERT_EQ(st().answerStream.size(), 1u);
    EXPECT_EQ(st().answerStream[0]->question, QStringLiteral("Remember me"));
    EXPECT_EQ(dynamic_cast<AssistantStreamTextAnswer *>(st().answerStream[0].get())->answer,
              QStringLiteral("Stored answer"));
}

}  // namespace assistant_conversations_test
