#include "domain/record_reading.h"
#include "domain/shared_record_texts.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/helper_functions.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace shareable_item_test {

using namespace korvella;

namespace {
struct Item : ShareableItem {
    using ShareableItem::ShareableItem;
};

class ShareableItemTest : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }
    test::VirtualTime time{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 450), Qt::LocalTime)};
};
}  // namespace

TEST_F(ShareableItemTest, WithoutMapOnlyTheDatesAreWritten) {
    const Item item;
    EXPECT_EQ(item.dateCreated, time.now());
    EXPECT_FALSE(item.userID);
    EXPECT_EQ(item.shareableItemDictionaryObject().dump(),
              R"({"date_created":"2024-03-05 14:07:09 ","last_date_updated":"2024-03-05 14:07:09 "})");
}

TEST_F(ShareableItemTest, FullMapRoundTripsInKeyOrder) {
    // Written out of order on purpose: the written map has the fixed order.
    const Json map = Json::parse(R"({"visibility":"public","share_link":"https://x/1",
        "created_by_app_version":"3.2.1","last_date_updated":"2024-01-02 03:04:05 ",
        "date_created":"2023-11-30 08:00:00 ","previous_user_first_name":"Ana",
        "previous_user_id":"p1","user_id":"u1"})");
    const Item item(map);
    EXPECT_EQ(item.dateCreated, QDateTime(QDate(2023, 11, 30), QTime(8, 0), Qt::LocalTime));
    EXPECT_EQ(item.shareableItemDictionaryObject().dump(),
              R"({"user_id":"u1","previous_user_id":"p1","previous_user_first_name":"Ana",)"
              R"("date_created":"2023-11-30 08:00:00 ","last_date_updated":"2024-01-02 03:04:05 ",)"
              R"("created_by_app_version":"3.2.1","share_link":"https://x/1","visibility":"public"})");
}

TEST_F(ShareableItemTest, WrongKindsReadAsAbsentOrNow) {
    const Item item(Json::parse(R"({"user_id":42,"date_created":7,"visibility":null})"));
    EXPECT_FALSE(item.userID);
    EXPECT_FALSE(item.visibility());
    EXPECT_EQ(item.dateCreated, time.now());
    EXPECT_FALSE(item.shareableItemDictionaryObject().contains("user_id"));
}

TEST_F(ShareableItemTest, MalformedDateMakesTheRecordUnreadable) {
    try {
        Item item(Json::parse(R"({"date_created":"30/11/2023"})"), "Workout");
        FAIL() << "expected an error";
    } catch (const RecordReadError &e) {
        EXPECT_NE(std::string(e.what()).find("Workout"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("date_created"), std::string::npos);
    }
}

TEST_F(ShareableItemTest, BaseKeysFollowTheOwnKeysWithoutNulls) {
    Item item;
    item.userID = QStringLiteral("u1");
    const Json own = Json::parse(R"({"name":"Legs","notes":null})");
    EXPECT_EQ(item.withShareableItem(own).dump(),
              R"({"name":"Legs","user_id":"u1","date_created":"2024-03-05 14:07:09 ",)"
              R"("last_date_updated":"2024-03-05 14:07:09 "})");
}

TEST_F(ShareableItemTest, RecordsReadInOneLoadShareTheirRepeatedTexts) {
    const std::string longText(65, 'x');
    const Json map{{"user_id", "uid-1"}, {"created_by_app_version", "1.2.3"}, {"share_link", longText}};
    const Item alone(map), alsoAlone(map);
    EXPECT_NE(alone.userID->constData(), alsoAlone.userID->constData());

    SharedRecordTexts texts;
    std::optional<Item> first, second;
    {
        const SharedRecordTexts::Use sharing(texts);
        first.emplace(map);
    }
    {
        const SharedRecordTexts::Use sharing(texts);
        second.emplace(map);
    }
    EXPECT_EQ(first->userID, alone.userID);
    EXPECT_EQ(first->userID->constData(), second->userID->constData());
    EXPECT_EQ(first->createdByAppVersion->constData(), second->createdByAppVersion->constData());
    // A long text is read on its own.
    EXPECT_EQ(first->shareLink(), QString::fromStdString(longText));
    EXPECT_NE(first->shareLink()->constData(), second->shareLink()->constData());
    // Another table shares nothing with the first; the innermost Use reads.
    SharedRecordTexts other;
    const SharedRecordTexts::Use outer(texts);
    const SharedRecordTexts::Use inner(other);
    EXPECT_NE(sharedTextAt(map, "user_id")->constData(), first->userID->constData());
}

TEST_F(ShareableItemTest, SharedTextReadsEveryKindAsTryCast) {
    const Json map{{"text", "a"}, {"number", 5}, {"null", nullptr}, {"list", Json::array({"a"})},
                   {"map", Json{{"a", 1}}}};
    SharedRecordTexts texts;
    const SharedRecordTexts::Use sharing(texts);
    for (const char *key : {"text", "number", "null", "list", "missing"}) {
        EXPECT_EQ(sharedTextAt(map, key), tryCastAt<QString>(map, key)) << key;
    }
    EXPECT_THROW(sharedTextAt(map, "map"), TypeError);
}

// An exercise's muscles and instructions repeat in every log of it: lists
// read through one table share one list, lists read alone are their own, and
// either way a list reads as textsAt reads it (entries that are not texts
// left out).
TEST_F(ShareableItemTest, TextListsReadInOneLoadShareOneList) {
    const std::string longInstruction(9000, 'x');
    const Json map{{"muscles", Json::array({"chest", 3, "triceps"})},
                   {"long", Json::array({longInstruction})},
                   {"text", "chest"},
                   {"missing_list", nullptr}};
    EXPECT_NE(sharedTextsAt(map, "muscles").constData(), sharedTextsAt(map, "muscles").constData());

    SharedRecordTexts texts;
    const SharedRecordTexts::Use sharing(texts);
    const QStringList first = sharedTextsAt(map, "muscles"), second = sharedTextsAt(map, "muscles");
    EXPECT_EQ(first, QStringList({QStringLiteral("chest"), QStringLiteral("triceps")}));
    EXPECT_EQ(first.constData(), second.constData());
    EXPECT_EQ(first.front().constData(), sharedTextAt(map, "text")->constData());
    for (const char *key : {"muscles", "long", "text", "missing_list", "absent"}) {
        EXPECT_EQ(sharedTextsAt(map, key), textsAt(map, key)) << key;
    }
    EXPECT_NE(sharedTextsAt(map, "long").constData(), sharedTextsAt(map, "long").constData());
}

// The previous owner, share link and visibility: records read in one load
// with the same shared texts hold one block of them, a change to one
// record's leaves the others', and what is written stays the record's own.
TEST_F(ShareableItemTest, SeldomSetFieldsAreSharedUntilOneRecordChangesThem) {
    const Json map =
        Json::parse(R"({"previous_user_id":"p1","previous_user_first_name":"Ana","visibility":"public"})");
    SharedRecordTexts texts;
    std::optional<Item> first, second;
    {
        const SharedRecordTexts::Use sharing(texts);
        first.emplace(map);
    }
    {
        const SharedRecordTexts::Use sharing(texts);
        second.emplace(map);
    }
    EXPECT_EQ(&first->previousUserID(), &second->previousUserID());
    const std::string written = first->shareableItemDictionaryObject().dump();

    second->setVisibility(std::nullopt);
    second->setPreviousUserFirstName(QStringLiteral("Bea"));
    Item copy = *first;
    copy.setShareLink(QStringLiteral("https://x/2"));
    EXPECT_EQ(first->shareableItemDictionaryObject().dump(), written);
    EXPECT_EQ(second->previousUserID(), QStringLiteral("p1"));
    EXPECT_EQ(second->previousUserFirstName(), QStringLiteral("Bea"));
    EXPECT_FALSE(second->visibility());
    EXPECT_EQ(copy.shareLink(), QStringLiteral("https://x/2"));
    EXPECT_EQ(copy.visibility(), QStringLiteral("public"));
    EXPECT_FALSE(first->shareLink());

    // Without them a record holds none, and clearing one that is absent
    // leaves it so.
    Item none(Json::parse(R"({"user_id":"u1"})"));
    none.setShareLink(std::nullopt);
    EXPECT_FALSE(none.previousUserID() || none.previousUserFirstName() || none.shareLink() || none.visibility());
    EXPECT_EQ(none.shareableItemDictionaryObject().dump(), Item(Json::parse(R"({"user_id":"u1"})")).shareableItemDictionaryObject().dump());
}

}  // namespace shareable_item_test
