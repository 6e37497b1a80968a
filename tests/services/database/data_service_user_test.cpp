#include "services/database/data_service_fixture.h"

#include "domain/user/korvella_user.h"

namespace data_service_user_test {

using namespace korvella;
using namespace korvella::test;

namespace {

class UserDocumentTest : public DataServiceTest {
protected:
    static KorvellaUserPtr user(std::optional<QString> id, std::optional<QString> localId = std::nullopt,
                                std::optional<QString> activePlan = std::nullopt) {
        Json map{{"account_details", {{"first_name", "Ana"}}}};
        if (activePlan) map["active_workout_plan_id"] = activePlan->toStdString();
        return KorvellaUser::create(map, std::move(id), std::move(localId));
    }
    DocumentSnapshot cloud(const QString &path) { return awaitTask(fireStore->get(path)); }
    std::optional<QString> activePlanPreference() const {
        return prefs.getString(QStringLiteral("active_workout_plan_id"));
    }
};

}  // namespace

TEST_F(UserDocumentTest, SignedOutUserIsKeptLocallyUnderItsLocalIdAndNeverInTheCloud) {
    const auto signedOut = user(std::nullopt, QStringLiteral("local-7"), QStringLiteral("p1"));

    EXPECT_TRUE(awaitTask(service->saveUserDataLocally(signedOut)));
    EXPECT_EQ(readLocal(QStringLiteral("users"), QStringLiteral("local-7")), signedOut->dictionaryObject());

    EXPECT_FALSE(awaitTask(service->saveUserInDatabase(signedOut)));
    EXPECT_TRUE(awaitTask(fireStore->query(DocumentQuery(QStringLiteral("users")))).documents.empty());
    EXPECT_EQ(activePlanPreference(), std::nullopt);

    const auto loaded = awaitTask(service->loadUnautenticatedUserDataLocally(QStringLiteral("local-7")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->userId, std::nullopt);
    EXPECT_EQ(loaded->unauthenticatedUserId, QStringLiteral("local-7"));
    EXPECT_EQ(loaded->dictionaryObject(), signedOut->dictionaryObject());

    // Without either identifier nothing is written anywhere.
    EXPECT_FALSE(awaitTask(service->saveUserDataLocally(user(std::nullopt))));
    EXPECT_FALSE(awaitTask(service->saveUserInDatabase(user(std::nullopt))));
    EXPECT_EQ(localCollection(QStringLiteral("users")).size(), 1u);
}

TEST_F(UserDocumentTest, CloudSaveMergesAddsTheActivityDateAndMirrorsLocally) {
    // A document written by an older version, with keys this one no longer knows.
    awaitTask(fireStore->set(QStringLiteral("users/u1"),
                             Json{{"legacy_flag", true}, {"account_details", {{"first_name", "Old"}, {"legacy", 1}}}}));
    const auto signedIn = user(QStringLiteral("u1"), std::nullopt, QStringLiteral("p9"));

    EXPECT_TRUE(awaitTask(service->saveUserInDatabase(signedIn)));

    Json stored = cloud(QStringLiteral("users/u1")).data;
    EXPECT_EQ(stored.value("legacy_flag", false), true);
    EXPECT_EQ(stored["account_details"]["legacy"], 1);
    EXPECT_EQ(stored["account_details"]["first_name"], "Ana");
    EXPECT_EQ(readTimestamp(stored.value("last_activity_date", Json())), time.now());

    const Json local = readLocal(QStringLiteral("users"), QStringLiteral("u1"));
    EXPECT_EQ(local, signedIn->dictionaryObject());
    EXPECT_FALSE(local.contains("last_activity_date"));
    EXPECT_EQ(activePlanPreference(), QStringLiteral("p9"));

    const auto loaded = awaitTask(service->loadUserDataFromDatabase(QStringLiteral("u1")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->userId, QStringLiteral("u1"));
    EXPECT_EQ(loaded->accountDetails->firstName, QStringLiteral("Ana"));
    EXPECT_EQ(loaded->activeWorkoutPlanId, QStringLiteral("p9"));

    const auto localCopy = awaitTask(service->loadUserDataLocally(QStringLiteral("u1")));
    ASSERT_TRUE(localCopy);
    EXPECT_EQ(localCopy->dictionaryObject(), signedIn->dictionaryObject());
}

TEST_F(UserDocumentTest, UserWithoutActivePlanLeavesThePreferenceAlone) {
    prefs.setString(QStringLiteral("active_workout_plan_id"), QStringLiteral("earlier"));
    EXPECT_TRUE(awaitTask(service->saveUserInDatabase(user(QStringLiteral("u1")))));
    EXPECT_EQ(activePlanPreference(), QStringLiteral("earlier"));
}

TEST_F(UserDocumentTest, FailedCloudWriteFailsTheSaveBeforeAnythingElseIsWritten) {
    fireStore->faults().failAll();
    EXPECT_THROW(awaitTask(service->saveUserInDatabase(user(QStringLiteral("u1"), std::nullopt, QStringLiteral("p9")))),
                 CloudError);
    EXPECT_TRUE(readLocal(QStringLiteral("users"), QStringLiteral("u1")).is_null());
    EXPECT_EQ(activePlanPreference(), std::nullopt);
}

TEST_F(UserDocumentTest, CloudLoadTellsAMissingDocumentFromAFailedRead) {
    EXPECT_EQ(awaitTask(service->loadUserDataFromDatabase(QStringLiteral("u1"))), nullptr);

    awaitTask(fireStore->set(QStringLiteral("users/u1"), Json{{"active_workout_plan_id", "p1"}}));
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("get")) return Fault::failure(CloudErrorCode::unavailable);
        return std::nullopt;
    });
    EXPECT_THROW(awaitTask(service->loadUserDataFromDatabase(QStringLiteral("u1"))), CloudError);
}

TEST_F(UserDocumentTest, LocalLoadsGiveNullWhenMissingOrUnreadable) {
    EXPECT_EQ(awaitTask(service->loadUserDataLocally(QStringLiteral("u1"))), nullptr);
    EXPECT_EQ(awaitTask(service->loadUnautenticatedUserDataLocally(QStringLiteral("local-7"))), nullptr);

    writeLocal(QStringLiteral("users"), QStringLiteral("u1"), user(QStringLiteral("u1"))->dictionaryObject());
    local->faults().failAll();
    EXPECT_EQ(awaitTask(service->loadUserDataLocally(QStringLiteral("u1"))), nullptr);
    EXPECT_FALSE(awaitTask(service->saveUserDataLocally(user(QStringLiteral("u1")))));
}

TEST_F(UserDocumentTest, DeletingTheUserRecordKeepsItsSubCollections) {
    awaitTask(fireStore->set(QStringLiteral("users/u1"), Json{{"active_workout_plan_id", "p1"}}));
    awaitTask(fireStore->set(QStringLiteral("users/u1/custom_foods/f1"), Json{{"name", "Oats"}}));

    awaitTask(service->deleteUserRecord(user(QStringLiteral("u1"))));

    EXPECT_FALSE(cloud(QStringLiteral("users/u1")).exists);
    EXPECT_TRUE(cloud(QStringLiteral("users/u1/custom_foods/f1")).exists);

    fireStore->faults().failAll();
    EXPECT_THROW(awaitTask(service->deleteUserRecord(user(QStringLiteral("u1")))), CloudError);
}

}  // namespace data_service_user_test
