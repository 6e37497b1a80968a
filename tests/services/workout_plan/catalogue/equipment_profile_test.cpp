// The equipment list and the equipment profile service over the real
// gateway: built-ins, lookups, save, duplicate, delete, both loads, reset.

#include "services/workout_plan/catalogue/catalogue_fixture.h"
#include "services/workout_plan/user_equipment_profile_service.h"

namespace korvella::test::equipment_profile_test {
namespace {

// Counts how often listeners read the current user: each profile's listener
// reads it once per notification.
class CountingUserService : public FakeUserService {
public:
    std::shared_ptr<KorvellaUser> currentUser() const override {
        ++reads;
        return FakeUserService::currentUser();
    }
    mutable int reads = 0;
};

class EquipmentProfileTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        makeProfiles();
    }
    void TearDown() override {
        profiles.reset();
        CatalogueTest::TearDown();
    }
    void makeProfiles() {
        profiles.reset();
        UserEquipmentProfileService::Options options;
        options.clock = &time;
        options.ids = &newIds;
        profiles = std::make_unique<UserEquipmentProfileService>(*service, *exercises, user, options);
        QObject::connect(profiles.get(), &UserEquipmentProfileService::changed, [this] { ++profileNotifications; });
    }
    UserEquipmentProfilePtr profile(const QString &id, const QString &name, int minutesAgo = 0) {
        auto p = std::make_shared<UserEquipmentProfile>(user, Json(), id);
        p->name = name;
        p->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", "dumbbell"}}));
        p->lastDateUpdated = StoredDateTime(time.now().addSecs(-60 * minutesAgo));
        return p;
    }
    QStringList heldIds() {
        QStringList out;
        for (const auto &p : profiles->userEquipmentProfiles()) out << p->id;
        return out;
    }
    QStringList localIds() {
        QStringList out;
        for (const auto &p : awaitTask(service->loadEquipmentProfilesLocally(user))) out << p->id;
        out.sort();
        return out;
    }
    QStringList cloudIds(const char *uid) {
        QStringList out;
        for (const auto &p : awaitTask(service->loadEquipmentProfilesFromDatabase(QString::fromLatin1(uid), user)))
            out << p->id;
        out.sort();
        return out;
    }

    SequentialIds newIds{QStringLiteral("new-")};
    std::unique_ptr<UserEquipmentProfileService> profiles;
    int profileNotifications = 0;
};

TEST_F(EquipmentProfileTest, AllEquipmentListWithTheUsersIncrement) {
    auto list = profiles->userEquipmentService().returnAllEquipmentObjects();
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list[4]->equipmentId, QStringLiteral("plate"));
    EXPECT_EQ(list[31]->equipmentId, QStringLiteral("plate"));
    EXPECT_EQ(list[0]->equipmentId, QStringLiteral("bodyweight"));
    EXPECT_EQ(list[39]->equipmentId, QStringLiteral("EZ_bar_attachment"));
    EXPECT_TRUE(list[1]->kgAvailableWeights.has_value());  // dumbbell range
    EXPECT_FALSE(list[3]->kgAvailableWeights.has_value());  // barbell
    for (const auto &piece : list) EXPECT_EQ(piece->equipmentIncrement, 0.0);

    user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    user.announce();
    for (const auto &piece : profiles->userEquipmentService().returnAllEquipmentObjects())
        EXPECT_EQ(piece->equipmentIncrement, 2.5);
    user.user->setUnitSystem(UnitSystem::imperial);
    user.announce();
    list = profiles->userEquipmentService().returnAllEquipmentObjects();
    for (const auto &piece : list) EXPECT_EQ(piece->equipmentIncrement, 5.0);
    EXPECT_NE(list[0], profiles->userEquipmentService().returnAllEquipmentObjects()[0]);  // new entries each call
}

TEST_F(EquipmentProfileTest, WhatAStoredIdentifierStandsFor) {
    signIn();
    const auto builtIn = profiles->returnEquipmentProfile(QStringLiteral("all_equipment"));
    EXPECT_TRUE(builtIn->isDefaultProfile);
    EXPECT_EQ(builtIn->name, QStringLiteral("All Equipment"));
    EXPECT_EQ(builtIn->availableEquipment->size(), 40u);
    EXPECT_EQ(builtIn->userID, QStringLiteral("u1"));
    EXPECT_EQ(builtIn->dateCreated.dateTime(), time.now());
    const auto bodyweight = profiles->returnEquipmentProfile(QStringLiteral("no_equipment"));
    EXPECT_EQ(bodyweight->name, QStringLiteral("Bodyweight Only"));
    EXPECT_TRUE(bodyweight->bodyweightOnly);
    ASSERT_EQ(bodyweight->availableEquipment->size(), 1u);
    EXPECT_EQ(bodyweight->availableEquipment->front()->equipmentId, QStringLiteral("bodyweight"));

    profiles->setEquipmentProfiles({profile("only", "Only Gym")});
    struct Case {
        std::optional<QString> id;
        const char *expected;
    };
    const Case withOne[] = {{QStringLiteral("only"), "only"}, {QStringLiteral("zzz"), "only"}, {std::nullopt, "only"},
                            {QStringLiteral("all_equipment"), "all_equipment"}};
    for (const Case &c : withOne) EXPECT_EQ(profiles->returnEquipmentProfile(c.id)->id, c.expected) << c.expected;

    profiles->setEquipmentProfiles({profile("a", "A"), profile("b", "B")});
    const Case withThree[] = {{QStringLiteral("b"), "b"},
                              {QStringLiteral("zzz"), "all_equipment"},
                              {std::nullopt, "all_equipment"},
                              {QStringLiteral("all_equipment"), "all_equipment"},
                              {QStringLiteral("no_equipment"), "no_equipment"}};
    for (const Case &c : withThree) EXPECT_EQ(profiles->returnEquipmentProfile(c.id)->id, c.expected) << c.expected;
}

TEST_F(EquipmentProfileTest, SavingABuiltInKeepsItOutOfTheListAndTheCloud) {
    signIn();
    profiles->saveEquipmentProfile(profile("gym", "Gym"));
    drain();
    const int before = profileNotifications;
    profiles->saveEquipmentProfile(profiles->defaultEquipmentProfileObject());
    drain();
    EXPECT_EQ(heldIds(), QStringList{"gym"});
    EXPECT_EQ(localIds(), QStringList{"gym"});
    EXPECT_EQ(cloudIds("u1"), QStringList{"gym"});
    EXPECT_EQ(profileNotifications, before + 1);
}

TEST_F(EquipmentProfileTest, ASignedOutSaveIsLocalAndUploadedAfterSignIn) {
    profiles->saveEquipmentProfile(profile("home", "Home"));
    drain();
    EXPECT_EQ(heldIds(), QStringList{"home"});
    EXPECT_EQ(localIds(), QStringList{"home"});
    // Nothing in the cloud under any owner.
    EXPECT_TRUE(awaitTask(fireStoreBackend->query(DocumentQuery(QStringLiteral("equipment_profiles")))).documents.empty());

    signIn();
    awaitTask(service->loadEquipmentProfilesFromDatabase("u1", user));  // nothing there yet
    announceServer();
    ASSERT_TRUE(settle([&] { return cloudIds("u1") == QStringList{"home"}; }));
    EXPECT_EQ(heldIds(), QStringList{"home"});
    EXPECT_EQ(profiles->userEquipmentProfiles().front()->userID, QStringLiteral("u1"));
}

TEST_F(EquipmentProfileTest, DuplicatingAppendsACopy) {
    signIn();
    profiles->setEquipmentProfiles({profile("gym", "My Gym", 5), profile("home", "Home", 1)});
    time.advance(std::chrono::minutes(1));
    profiles->duplicateEquipmentProfile(profiles->returnEquipmentProfile(QStringLiteral("gym")));
    drain();
    EXPECT_EQ(heldIds(), (QStringList{"gym", "home", "new-1"}));
    const auto copy = profiles->userEquipmentProfiles().back();
    EXPECT_EQ(copy->name, QStringLiteral("My Gym Copy"));
    EXPECT_EQ(copy->lastDateUpdated.dateTime(), time.now());
    EXPECT_EQ(copy->availableEquipment->size(), 1u);
    EXPECT_FALSE(copy->isDefaultProfile);
    EXPECT_EQ(localIds(), (QStringList{"gym", "home", "new-1"}));
    EXPECT_EQ(cloudIds("u1"), QStringList{"new-1"});
}

TEST_F(EquipmentProfileTest, DeletingAnUnheldProfileStillDeletesItsDocuments) {
    signIn();
    awaitTask(service->saveEquipmentProfilesLocally({profile("stray", "Stray")}));
    service->saveEquipmentProfileToDatabase(profile("stray", "Stray"), "u1");
    drain();
    ASSERT_EQ(cloudIds("u1"), QStringList{"stray"});
    profiles->deleteEquipmentProfile(profile("stray", "Stray"));
    drain();
    EXPECT_TRUE(localIds().isEmpty());
    EXPECT_TRUE(cloudIds("u1").isEmpty());
    EXPECT_TRUE(heldIds().isEmpty());
}

TEST_F(EquipmentProfileTest, ResetThenTheLocalEventReadsAgain) {
    awaitTask(service->saveEquipmentProfilesLocally({profile("newer", "Newer", 1), profile("older", "Older", 9)}));
    announceLocal();
    ASSERT_TRUE(settle([&] { return heldIds().size() == 2; }));
    EXPECT_EQ(heldIds(), (QStringList{"older", "newer"}));
    profiles->reset();
    EXPECT_TRUE(heldIds().isEmpty());
    EXPECT_FALSE(profiles->hasLoadedLocalEquipmentProfiles());
    announceLocal();
    ASSERT_TRUE(settle([&] { return heldIds().size() == 2; }));
}

TEST_F(EquipmentProfileTest, AStalledCloudQueryLeavesTheLocalProfilesAnswering) {
    awaitTask(service->saveEquipmentProfilesLocally({profile("home", "Home")}));
    announceLocal();
    ASSERT_TRUE(settle([&] { return heldIds().size() == 1; }));
    signIn();
    service->saveEquipmentProfileToDatabase(profile("gym", "Gym", 3), "u1");
    drain();

    fireStore->faults().stallAll();
    announceServer();
    drain();
    EXPECT_EQ(profiles->returnEquipmentProfile(QStringLiteral("home"))->id, QStringLiteral("home"));
    EXPECT_EQ(heldIds(), QStringList{"home"});
    fireStore->faults().clear();
    fireStore->faults().releaseStalled();
    ASSERT_TRUE(settle([&] { return heldIds().size() == 2; }));
    EXPECT_EQ(heldIds(), (QStringList{"gym", "home"}));
    drain();
    EXPECT_EQ(cloudIds("u1"), (QStringList{"gym", "home"}));
}

TEST_F(EquipmentProfileTest, AFailedCloudQueryKeepsTheListAndTriesAgainLater) {
    profiles->setEquipmentProfiles({profile("home", "Home")});
    signIn();
    fireStore->faults().failAll();
    announceServer();
    drain();
    drain();
    EXPECT_EQ(heldIds(), QStringList{"home"});
    EXPECT_FALSE(profiles->hasLoadedServerEquipmentProfiles());
    EXPECT_EQ(crashReports, 0);
    fireStore->faults().clear();
    announceServer();
    ASSERT_TRUE(settle([&] { return profiles->hasLoadedServerEquipmentProfiles(); }));
    drain();
    EXPECT_EQ(cloudIds("u1"), QStringList{"home"});
}

TEST_F(EquipmentProfileTest, BuiltInsReleaseTheirListenersWhenDropped) {
    CountingUserService counting;
    counting.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    UserEquipmentProfileService own(*service, *exercises, counting);
    counting.reads = 0;
    counting.announce();
    const int baseline = counting.reads;
    for (int i = 0; i < 1000; ++i) {
        const auto p = own.returnEquipmentProfile(QStringLiteral("no_equipment"));
        EXPECT_TRUE(p->isDefaultProfile);
    }
    counting.reads = 0;
    counting.announce();
    EXPECT_EQ(counting.reads, baseline);
    // While held, a profile listens.
    const auto held = own.defaultEquipmentProfileObject();
    counting.reads = 0;
    counting.announce();
    EXPECT_EQ(counting.reads, baseline + 1);
}

}  // namespace
}  // namespace korvella::test::equipment_profile_test
