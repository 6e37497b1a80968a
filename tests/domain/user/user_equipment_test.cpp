#include "domain/user/user_equipment.h"

#include "domain/user/current_user_source.h"
#include "domain/user/korvella_user.h"
#include "support/fake_record_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace user_equipment_test {

using namespace korvella;

namespace {
class FakeUserService : public CurrentUserSource {
public:
    ChangeNotifier &userChanges() override { return notifier; }
    std::shared_ptr<KorvellaUser> currentUser() const override { return user; }
    ChangeNotifier notifier;
    std::shared_ptr<KorvellaUser> user;
};
}  // namespace

TEST(UserEquipment, FreeWeightsGetTheirFullRanges) {
    const UserEquipment dumbbell(Json::parse(R"({"equipment_id":"dumbbell"})"));
    ASSERT_TRUE(dumbbell.kgAvailableWeights && dumbbell.lbAvailableWeights);
    EXPECT_EQ(dumbbell.kgAvailableWeights->size(), 44u);
    EXPECT_EQ(dumbbell.lbAvailableWeights->size(), 43u);
    const Json written = dumbbell.dictionaryObject();
    EXPECT_EQ(written["kg_available_weights"]["2.5"], true);
    EXPECT_EQ(written["kg_available_weights"]["50.0"], true);
    EXPECT_EQ(written["kg_available_weights"].begin().key(), "1.0");
    EXPECT_EQ(written["lb_available_weights"].size(), 43u);

    const UserEquipment ball(Json::parse(R"({"equipment_id":"medicine_ball"})"));
    EXPECT_EQ(ball.kgAvailableWeights->size(), 29u);
    EXPECT_EQ(ball.lbAvailableWeights->size(), 32u);
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_id":"kettlebell"})")).lbAvailableWeights->back().first, 203);

    const UserEquipment barbell(Json::parse(R"({"equipment_id":"barbell","equipment_increment":2.5})"));
    EXPECT_FALSE(barbell.kgAvailableWeights || barbell.lbAvailableWeights);
    EXPECT_EQ(barbell.dictionaryObject().dump(), R"({"equipment_id":"barbell","equipment_increment":2.5})");
}

TEST(UserEquipment, ReadsIncrementsAndWeightMapsTolerantly) {
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_increment":5})")).equipmentIncrement, 5.0);
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_increment":"5"})")).equipmentIncrement, std::nullopt);
    const UserEquipment stored(Json::parse(R"({"equipment_id":"dumbbell","kg_available_weights":{"7.5":false,"x":true,"12":"yes"}})"));
    EXPECT_EQ(*stored.kgAvailableWeights, (AvailableWeights{{7.5, false}, {0, true}, {12, true}}));
    EXPECT_EQ(stored.lbAvailableWeights->size(), 43u);  // only the missing map is filled
}

TEST(UserEquipment, ReplacingWeightsNotifiesOnce) {
    UserEquipment dumbbell(Json::parse(R"({"equipment_id":"dumbbell"})"));
    int notified = 0;
    dumbbell.addListener([&](const auto &) { ++notified; });
    dumbbell.setAvailableWeights({{10, true}}, UnitSystem::imperial);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(dumbbell.lbAvailableWeights->size(), 1u);
    EXPECT_EQ(dumbbell.kgAvailableWeights->size(), 44u);
}

TEST(UserEquipment, ReadableNameAndEquality) {
    test::FakeRecordTexts texts;
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_id":"dumbbell"})")).readableName(), texts.text("dumbbell"));
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_id":"EZ_bar_attachment"})")).readableName(),
              texts.text("ez_bar_attachment"));
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_id":"wall"})")).readableName(), QString());
    EXPECT_EQ(UserEquipment(Json::parse(R"({"equipment_id":"sled_push_track"})")).readableName(),
              QStringLiteral("Sled push track"));
    EXPECT_EQ(UserEquipment().readableName(), QString());
    EXPECT_TRUE(UserEquipment(Json::parse(R"({"equipment_id":"dumbbell","equipment_increment":2})")) ==
                UserEquipment(Json::parse(R"({"equipment_id":"dumbbell","equipment_increment":2.0,
                    "kg_available_weights":{"2":true}})")));
}

TEST(UserEquipmentProfile, FollowsTheSignedInUserUntilDisposed) {
    FakeUserService service;
    auto profile = std::make_shared<UserEquipmentProfile>(
        service, Json::parse(R"({"name":"Home","bodyweight_only":true,"user_id":"guest",
            "location":{"iconUrl":"i","name":"Gym","latitude":1,"longitude":2.5,"address":"Main St"},
            "available_equipment":[{"equipment_id":"bench"},7]})"),
        QStringLiteral("p1"));
    EXPECT_EQ(profile->id, QStringLiteral("p1"));
    EXPECT_EQ(profile->availableEquipment->size(), 1u);
    ASSERT_TRUE(profile->location);
    EXPECT_EQ(profile->location->toString(), QStringLiteral("Place{name: Gym, latitude: 1.0, longitude: 2.5}"));

    service.user = KorvellaUser::create(Json(), QStringLiteral("uid-9"));
    service.notifier.notifyListeners();
    EXPECT_EQ(profile->userID, QStringLiteral("uid-9"));
    EXPECT_EQ(profile->currentUser, service.user);

    const Json written = profile->dictionaryObject();
    EXPECT_EQ(written["name"], "Home");
    EXPECT_EQ(written["user_id"], "uid-9");
    EXPECT_FALSE(written.contains("id"));
    EXPECT_EQ(written["location"]["latitude"], 1.0);

    const auto copy = profile->copyObject();
    EXPECT_NE(copy->id, profile->id);
    EXPECT_FALSE(*copy == *profile);
    EXPECT_EQ(copy->name, QStringLiteral("Home"));

    profile->dispose();
    copy->dispose();
    service.user = KorvellaUser::create(Json(), QStringLiteral("uid-10"));
    service.notifier.notifyListeners();
    EXPECT_EQ(profile->userID, QStringLiteral("uid-9"));
}

TEST(Place, IncompleteLocationIsNone) {
    EXPECT_FALSE(Place::fromDictionary(Json::parse(R"({"iconUrl":"i","name":"Gym","latitude":1,"longitude":2})")));
    EXPECT_FALSE(Place::fromDictionary(
        Json::parse(R"({"iconUrl":"i","name":"Gym","latitude":"1","longitude":2,"address":"a"})")));
}

}  // namespace user_equipment_test
