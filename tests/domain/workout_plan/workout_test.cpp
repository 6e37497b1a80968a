#include "domain/record_reading.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/record_fixtures.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace workout_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

class WorkoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
        DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    }
    void TearDown() override {
        setAppIdGenerator(nullptr);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    WorkoutPtr read(const Json &map) { return Workout::create(&catalogue, &users, map); }

    test::VirtualTime time{kNow};
    test::SequentialIds ids{QStringLiteral("id-")};
    test::FakeRecordTexts texts;
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
};
}  // namespace

TEST_F(WorkoutTest, StoredFormRoundTripsInKeyOrder) {
    const Json stored = test::loadFixture("workout_stored.json");
    const auto workout = read(stored);
    EXPECT_EQ(workout->dictionaryObject().dump(2), stored.dump(2));
    EXPECT_EQ(workout->workoutReminderTime->time(), QTime(7, 5));
    EXPECT_EQ(workout->totalNumberOfExercises(), 3);
    EXPECT_EQ(workout->getExerciseIds(), (QStringList{"bench", "row", "curl"}));
    auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(workout->workoutItems()[1]);
    ASSERT_TRUE(superSet);
    EXPECT_EQ(superSet->exercises[1]->workout, workout.get());
    // The massive form reads back to the same massive form.
    const Json massive = workout->massiveDictionaryObject();
    EXPECT_EQ(read(massive)->massiveDictionaryObject().dump(), massive.dump());
}

TEST_F(WorkoutTest, ItemsAreTypedAndRenumberedInListOrder) {
    const auto workout = read(Json::parse(R"({"workout_items":[
        {"workout_item_type":"superset","workout_order":5,"exercises":[{},{}]},
        {"workout_item_type":"circuit","workout_order":2},
        {"workout_order":9}, 3]})"));
    ASSERT_EQ(workout->workoutItems().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<WorkoutSuperSet>(workout->workoutItems()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<WorkoutExercise>(workout->workoutItems()[1]));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(workout->workoutItems()[std::size_t(i)]->workoutOrder, i);
    EXPECT_THROW(read(Json::parse(R"({"workout_items":{"a":1}})")), RecordReadError);
    EXPECT_THROW(read(Json::parse(R"({"compound_to_isolation_ratio":3})")), RecordReadError);
}

TEST_F(WorkoutTest, AWorkoutWithoutIdGetsOneIdOnce) {
    const auto workout = read(Json::object());
    const Json first = workout->dictionaryObject();
    EXPECT_EQ(first["workout_id"], "id-1");
    EXPECT_EQ(workout->dictionaryObject()["workout_id"], "id-1");
    EXPECT_EQ(workout->watchObject(UnitSystem::metric)["workout_id"], "id-1");
    const auto ratios = read(Json::parse(R"({"compound_to_isolation_ratio":[3,"1",1]})"));
    EXPECT_EQ(ratios->compoundToIsolationRatio, (std::vector{3, 1}));
    EXPECT_FALSE(ratios->dictionaryObject().contains("compound_to_isolation_ratio"));
}

TEST_F(WorkoutTest, ReminderTimeIsLocaleNeutral) {
    EXPECT_EQ(read(Json::object())->workoutReminderTime, kNow);
    EXPECT_EQ(read(Json::parse(R"({"reminder_time":"7:00 AM"})"))->workoutReminderTime->time(), QTime(7, 0));
    EXPECT_EQ(read(Json::parse(R"({"reminder_time":"soon"})"))->workoutReminderTime, kNow);
    // Under another language the planned time is still written and read the same way ...
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    const auto evening = read(Json::parse(R"({"reminder_time":"6:30 PM"})"));
    EXPECT_EQ(evening->workoutReminderTime->time(), QTime(18, 30));
    EXPECT_EQ(evening->dictionaryObject()["reminder_time"], "6:30 PM");
    // ... and a text that older versions wrote in that language is still understood.
    const QString old = QLocale().toString(QTime(18, 30), QStringLiteral("h:mm AP"));
    ASSERT_NE(old, QStringLiteral("6:30 PM"));
    EXPECT_EQ(Workout::parseReminderTime(old, QLocale()), QTime(18, 30));
}

TEST_F(WorkoutTest, EmptyWorkout) {
    const auto workout = read(Json::object());
    EXPECT_FALSE(workout->returnLatestSet());
    EXPECT_FALSE(workout->hasLoggedAnySet());
    EXPECT_EQ(workout->returnEstimatedWorkoutTime(), 0);
    EXPECT_TRUE(workout->returnTargetPrimaryMusclesFrequencies().empty());
    EXPECT_TRUE(workout->returnNormalizedSplitCategoriesFrequenciesFromPrimaryMuscles().empty());
    EXPECT_EQ(workout->returnTargetMuscleString(), QString());
}

TEST_F(WorkoutTest, MusclesRecordsAndTime) {
    const auto workout = read(Json::parse(R"({"workout_items":[
        {"exercise_id":"a","exercise_counter_type":"reps_and_weight","exercise_primary_muscles":["chest","triceps"],
         "exercise_secondary_muscles":["shoulders","triceps"],"working_sets":[{"reps":10,"rest_time":60}]},
        {"exercise_id":"b","exercise_primary_muscles":["chest"],"exercise_secondary_muscles":["abs"]},
        {"exercise_id":"a","exercise_primary_muscles":["lats"],"exercise_secondary_muscles":["triceps"]},
        {"exercise_id":"c","exercise_primary_muscles":["pecs"]}]})"));
    const Workout::Frequencies expected{{"chest", 2}, {"lats", 1}, {"pecs", 1}};
    EXPECT_EQ(workout->returnTargetPrimaryMusclesFrequencies(), expected);
    EXPECT_EQ(workout->returnTargetSecondaryMuscles(), (QStringList{"shoulders", "triceps", "abs"}));
    const auto normalised = workout->returnNormalizedSplitCategoriesFrequenciesFromPrimaryMuscles();
    ASSERT_EQ(normalised.size(), 3u);
    EXPECT_EQ(normalised[0], std::make_pair(SplitCategory::chest, 1.0));
    EXPECT_EQ(normalised[1], std::make_pair(SplitCategory::lats, 0.3));
    EXPECT_EQ(normalised[2].first, SplitCategory::custom);
    EXPECT_EQ(workout->returnTargetMuscleString(), QStringLiteral("<chest>, <lats>, <custom_exercises>"));
    // 10 reps x 10 s + 60 s rest, plus 45 s for each of the four items.
    EXPECT_EQ(workout->returnEstimatedWorkoutTime(), 160 + 4 * 45);
    const auto exercises = workout->returnAllExercises();
    exercises[0]->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
    exercises[2]->setWorkingSets({ExerciseStandardSet::create()});
    exercises[2]->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
    const auto withRecords = workout->getWorkoutExercisesWithPersonalRecords();
    ASSERT_EQ(withRecords.size(), 1u);
    EXPECT_EQ(withRecords[0], exercises[2]);
    EXPECT_EQ(workout->getTotalNumberOfPersonalRecords(), 2);
}

TEST_F(WorkoutTest, SessionCountsAndVolume) {
    const auto workout = read(Json::parse(R"({"workout_items":[
        {"workout_item_type":"superset","exercises":[
            {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":5,"tracked_value":{"value":100,"unit":"kg"}}]},
            {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":5}]},
            {"exercise_counter_type":"time_and_weight","working_sets":[{"tracked_value":{"value":10,"unit":"kg"}}]}]},
        {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":8},{"reps":8}]}]})"));
    workout->setUpForTracking();
    EXPECT_EQ(workout->returnNumberOfTotalSets(), 5);
    EXPECT_EQ(workout->totalNumberOfExercises(), 4);
    for (const auto &set : workout->returnSequentialSets()) set->setLogged = true;
    workout->returnSequentialSets().back()->setLogged = false;
    EXPECT_EQ(workout->numberOfCompletedExercises(), 3);
    EXPECT_EQ(workout->returnLatestSet(), workout->returnSequentialSets().back());
    EXPECT_DOUBLE_EQ(workout->returnTotalTrackedWeightVolumeKg(), 500 + 10);
    EXPECT_EQ(workout->returnTotalTrackedWeightVolume()->measurement, Measurement(510, UnitKilograms::instance()));
    workout->progressionChanges = ProgressionChanges{
        std::make_shared<std::vector<ProgressionOption>>(
            std::vector{ProgressionOption::increased_reps, ProgressionOption::no_changes}),
        std::make_shared<std::vector<ProgressionOption>>(std::vector{ProgressionOption::increased_weight})};
    EXPECT_EQ(workout->getTotalNumberOfProgressionChanges(), 2);
}

TEST_F(WorkoutTest, WatchUpdatesLeadingItemsAndNotifiesOnce) {
    const auto workout = read(Json::parse(R"({"workout_items":[
        {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":5}]},
        {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":6}]}]})"));
    Json payload = workout->watchObject(UnitSystem::metric);
    payload["workout_items"].erase(1);
    payload["workout_items"][0]["workingSets"][0]["setFields"][2]["value"] = "9";
    int notified = 0;
    workout->addListener([&](const auto &) { ++notified; });
    workout->updateFromWatchObject(UnitSystem::metric, payload);
    workout->updateFromWatchObject(UnitSystem::metric, Json::object());
    const auto exercises = workout->returnAllExercises();
    EXPECT_EQ(exercises[0]->workingSets()[0]->reps, 9);
    EXPECT_EQ(exercises[1]->workingSets()[0]->reps, 6);
    EXPECT_EQ(notified, 2);
}

TEST_F(WorkoutTest, CopyAndUserFollowing) {
    const auto workout = read(test::loadFixture("workout_stored.json"));
    const auto copy = workout->copyObject();
    EXPECT_FALSE(*copy == *workout);
    EXPECT_NE(copy->workoutId, workout->workoutId);
    users.announce();
    EXPECT_EQ(workout->currentUser, users.user);
    EXPECT_TRUE(users.userChanges().hasListeners());
    workout->dispose();
    copy->dispose();
    EXPECT_FALSE(users.userChanges().hasListeners());
}

}  // namespace workout_test
