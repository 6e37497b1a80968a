#include "services/database/data_service_fixture.h"

#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/constants.h"

#include <algorithm>

namespace data_service_plans_test {

using namespace korvella;
using namespace korvella::test;

namespace {

const QString plansNode = QStringLiteral("advanced_workout_plans");
const QString savedNode = QStringLiteral("saved_workouts");

class WorkoutRecordsTest : public DataServiceTest {
protected:
    WorkoutPlanPtr plan(std::optional<QString> id, const char *name) {
        return WorkoutPlan::create(&exercises, &users, Json{{"name", name}}, std::move(id));
    }
    WorkoutPtr workout(std::optional<QString> id, const char *name) {
        Json map{{"name", name}};
        if (id) map["workout_id"] = id->toStdString();
        return Workout::create(&exercises, &users, map);
    }
    Json cloudRecord(const QString &node, const QString &key) {
        return awaitTask(realTime->get(node + QLatin1Char('/') + key));
    }
    // Makes `op` fail on the local document or cloud record `path`.
    static FaultInjector::Rule failOn(QString kind, QString path) {
        return [kind, path](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == kind && op.path == path) return Fault::failure();
            return std::nullopt;
        };
    }
    template <typename Record>
    static QStringList namesOf(const std::vector<std::shared_ptr<Record>> &records) {
        QStringList names;
        for (const auto &r : records) names.append(r->name.value_or(QString()));
        names.sort();
        return names;
    }

    FakeExerciseService exercises;
    FakeUserService users;
};

}  // namespace

TEST_F(WorkoutRecordsTest, PlansRoundTripLocallyWithTheirUpdateTimeAndSkipUnreadableDocuments) {
    const auto strength = plan(QStringLiteral("p1"), "Strength");
    const auto cardio = plan(QStringLiteral("p2"), "Cardio");
    writeLocal(plansNode, QStringLiteral("p0"), Json{{"name", "Broken"}, {"schedule", 5}});

    const SaveReport report = awaitTask(service->saveWorkoutPlansLocally({strength, cardio}));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(strength->lastDateUpdated, time.now());
    EXPECT_EQ(readLocal(plansNode, QStringLiteral("p1")), strength->dictionaryObject());
    EXPECT_FALSE(readLocal(plansNode, QStringLiteral("p1")).contains("user_id"));  // no owner stamp locally

    const auto loaded = awaitTask(service->loadWorkoutPlansLocally(&exercises, &users));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->planId, QStringLiteral("p1"));
    EXPECT_EQ(loaded[1]->planId, QStringLiteral("p2"));
    EXPECT_EQ(loaded[0]->dictionaryObject(), strength->dictionaryObject());
    EXPECT_EQ(loaded[0]->exerciseService(), &exercises);

    awaitTask(service->deleteWorkoutPlanFromLocal(strength));
    EXPECT_EQ(namesOf(awaitTask(service->loadWorkoutPlansLocally(&exercises, &users))), QStringList{"Cardio"});
}

TEST_F(WorkoutRecordsTest, PlansRoundTripThroughTheCloudByOwner) {
    // Another user's plan in the same node.
    identity.signIn(QStringLiteral("u2"), QStringLiteral("token-u2"));
    ASSERT_TRUE(awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u2"), plan(QStringLiteral("p9"), "Theirs"))));
    identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));

    const auto mine = plan(QStringLiteral("p1"), "Mine");
    EXPECT_TRUE(awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), mine)));
    EXPECT_EQ(mine->userID, QStringLiteral("u1"));
    EXPECT_EQ(mine->lastDateUpdated, time.now());
    Json stored = cloudRecord(plansNode, QStringLiteral("p1"));
    EXPECT_EQ(stored["user_id"], "u1");
    EXPECT_EQ(stored["last_date_updated"], Constants::formatDatabaseDate(time.now()).toStdString());
    awaitTask(realTime->set(plansNode + QStringLiteral("/p0"), Json{{"user_id", "u1"}, {"schedule", "x"}}));

    const auto loaded = awaitTask(service->loadWorkoutPlansFromDatabase(&exercises, QStringLiteral("u1"), &users));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->planId, QStringLiteral("p1"));
    EXPECT_EQ(loaded[0]->dictionaryObject(), mine->dictionaryObject());
}

TEST_F(WorkoutRecordsTest, SignedOutCloudSavesStampInMemoryButWriteNothing) {
    QStringList attempted;  // what reached the realtime database
    realTime->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        attempted.append(op.kind + QLatin1Char(' ') + op.path);
        return std::nullopt;
    });
    identity.signOut();
    time.setNow(time.now().addSecs(90));
    const auto p = plan(QStringLiteral("p1"), "Strength");
    const auto w = workout(QStringLiteral("w1"), "Push");

    EXPECT_FALSE(awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), p)));
    EXPECT_FALSE(awaitTask(service->saveSavedWorkoutToDatabase(QStringLiteral("u1"), w)));
    EXPECT_EQ(p->userID, QStringLiteral("u1"));
    EXPECT_EQ(p->lastDateUpdated, time.now());
    EXPECT_EQ(w->userID, QStringLiteral("u1"));
    EXPECT_EQ(w->lastDateUpdated, time.now());
    EXPECT_EQ(attempted, QStringList());

    identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
    EXPECT_TRUE(cloudRecord(plansNode, QStringLiteral("p1")).is_null());
    EXPECT_TRUE(cloudRecord(savedNode, QStringLiteral("w1")).is_null());
}

TEST_F(WorkoutRecordsTest, CloudPlanDeleteNeedsAUserId) {
    const auto p = plan(QStringLiteral("p1"), "Strength");
    ASSERT_TRUE(awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), p)));

    awaitTask(service->deleteWorkoutPlanFromDatabase(std::nullopt, p));
    EXPECT_FALSE(cloudRecord(plansNode, QStringLiteral("p1")).is_null());

    awaitTask(service->deleteWorkoutPlanFromDatabase(QStringLiteral("u1"), p));
    EXPECT_TRUE(cloudRecord(plansNode, QStringLiteral("p1")).is_null());
}

TEST_F(WorkoutRecordsTest, LocalMultiSavesGoOnPastFailedAndIdlessRecords) {
    local->faults().setRule(failOn(QStringLiteral("set"), plansNode + QStringLiteral("/p3")));
    const SaveReport plans = awaitTask(service->saveWorkoutPlansLocally(
        {plan(QStringLiteral("p1"), "A"), plan(std::nullopt, "NoId"), plan(QStringLiteral("p3"), "C"),
         plan(QStringLiteral("p4"), "D")}));
    EXPECT_EQ(plans.failedIds, QStringList{"p3"});
    EXPECT_EQ(plans.withoutId, 1);
    EXPECT_EQ(namesOf(awaitTask(service->loadWorkoutPlansLocally(&exercises, &users))), (QStringList{"A", "D"}));

    local->faults().setRule(failOn(QStringLiteral("set"), savedNode + QStringLiteral("/w2")));
    const SaveReport saved = awaitTask(service->saveSavedWorkoutsLocally(
        {workout(QStringLiteral("w1"), "Push"), nullptr, workout(QStringLiteral("w2"), "Pull"),
         workout(QStringLiteral("w3"), "Legs")}));
    EXPECT_EQ(saved.failedIds, QStringList{"w2"});
    EXPECT_EQ(saved.withoutId, 1);
    EXPECT_EQ(namesOf(awaitTask(service->loadSavedWorkoutsLocally(&exercises, &users))),
              (QStringList{"Legs", "Push"}));
}

TEST_F(WorkoutRecordsTest, FailedStoreReadsReachTheCallerAndFailedWritesReturnFalse) {
    realTime->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadWorkoutPlansFromDatabase(&exercises, QStringLiteral("u1"), &users)),
                 CloudError);
    EXPECT_THROW(awaitTask(service->loadSavedWorkoutsFromDatabase(&exercises, QStringLiteral("u1"), &users)),
                 CloudError);
    EXPECT_FALSE(awaitTask(service->saveWorkoutPlanToDatabase(QStringLiteral("u1"), plan(QStringLiteral("p1"), "A"))));
    EXPECT_FALSE(awaitTask(service->saveSavedWorkoutToDatabase(QStringLiteral("u1"), workout(QStringLiteral("w1"), "B"))));
    EXPECT_NO_THROW(awaitTask(service->deleteSavedWorkoutFromDatabase(workout(QStringLiteral("w1"), "B"))));

    local->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadWorkoutPlansLocally(&exercises, &users)), CloudError);
    EXPECT_THROW(awaitTask(service->loadSavedWorkoutsLocally(&exercises, &users)), CloudError);
    EXPECT_NO_THROW(awaitTask(service->deleteWorkoutPlanFromLocal(plan(QStringLiteral("p1"), "A"))));
}

TEST_F(WorkoutRecordsTest, SavedWorkoutsRoundTripWithTheIdentifierInTheirMap) {
    const auto fresh = workout(std::nullopt, "Push");
    ASSERT_TRUE(awaitTask(service->saveSavedWorkoutToDatabase(QStringLiteral("u1"), fresh)));
    ASSERT_TRUE(fresh->workoutId);  // given on its first write
    Json stored = cloudRecord(savedNode, *fresh->workoutId);
    EXPECT_EQ(stored["workout_id"], fresh->workoutId->toStdString());
    EXPECT_EQ(stored["user_id"], "u1");
    awaitTask(realTime->set(savedNode + QStringLiteral("/bad"), Json{{"user_id", "u1"}, {"workout_items", 3}}));

    const auto fromCloud = awaitTask(service->loadSavedWorkoutsFromDatabase(&exercises, QStringLiteral("u1"), &users));
    ASSERT_EQ(fromCloud.size(), 1u);
    EXPECT_EQ(fromCloud[0]->workoutId, fresh->workoutId);
    EXPECT_EQ(fromCloud[0]->name, QStringLiteral("Push"));

    // Local copies are not stamped; a document without "workout_id" keeps
    // its document name, and an unreadable one is skipped.
    const auto local1 = workout(QStringLiteral("w1"), "Pull");
    ASSERT_TRUE(awaitTask(service->saveSavedWorkoutsLocally({local1})).ok());
    EXPECT_FALSE(readLocal(savedNode, QStringLiteral("w1")).contains("user_id"));
    writeLocal(savedNode, QStringLiteral("legacy"), Json{{"name", "Legs"}});
    writeLocal(savedNode, QStringLiteral("broken"), Json{{"name", "Broken"}, {"workout_items", "x"}});

    auto fromLocal = awaitTask(service->loadSavedWorkoutsLocally(&exercises, &users));
    std::sort(fromLocal.begin(), fromLocal.end(), [](const auto &a, const auto &b) { return *a->name < *b->name; });
    ASSERT_EQ(fromLocal.size(), 2u);
    EXPECT_EQ(fromLocal[0]->name, QStringLiteral("Legs"));
    EXPECT_EQ(fromLocal[0]->workoutId, QStringLiteral("legacy"));
    EXPECT_EQ(fromLocal[1]->workoutId, QStringLiteral("w1"));

    awaitTask(service->deleteSavedWorkoutFromDatabase(fresh));
    EXPECT_TRUE(cloudRecord(savedNode, *fresh->workoutId).is_null());
    awaitTask(service->deleteSavedWorkoutFromLocal(local1));
    EXPECT_TRUE(readLocal(savedNode, QStringLiteral("w1")).is_null());
}

}  // namespace data_service_plans_test
