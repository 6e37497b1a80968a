#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout_migration.h"
#include "domain/workout_plan/workout_plan.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"
#include "services/database/data_migration_service.h"

#include <gtest/gtest.h>

namespace data_migration_test {

using namespace korvella;

namespace {
struct VersionCase {
    const char *version;
    double major;
};
const VersionCase kVersions[] = {{"2.14.1", 2}, {"3", 3}, {"10.2", 10}, {nullptr, 3}, {"beta", 3}};

struct RepairCase {
    const char *name;
    const char *version;
    const char *counterType;
    int time;
    int expected;
};
void PrintTo(const RepairCase &c, std::ostream *os) { *os << c.name; }
const RepairCase kRepairs[] = {
    {"OldRecord320", "2.9.0", "time_only", 320, 20},
    {"OldRecord330", "2.9.0", "time_only", 330, 30},
    {"OldRecord345", "2.9.0", "time_and_sets", 345, 45},
    {"OldRecord360", "2.9.0", "resistance_band_strength_and_time", 360, 60},
    {"OldRecord1845", "2.9.0", "time_only", 1845, 45},
    {"OldRecord60Stays", "2.9.0", "time_only", 60, 60},
    {"OldRecord90Stays", "2.9.0", "time_only", 90, 90},
    {"OldRecord300Stays", "2.9.0", "time_only", 300, 300},
    {"OldRecord400Stays", "2.9.0", "time_only", 400, 400},
    {"OldRecordRepsStay", "2.9.0", "reps_and_weight", 320, 320},
    {"CurrentRecord360IsReal", "3.2.0", "time_only", 360, 360},
    {"CurrentRecord1845IsReal", "3.2.0", "time_only", 1845, 1845},
    {"UnversionedRecordIsCurrent", nullptr, "time_only", 320, 320},
};

class MigrationTest : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }
    WorkoutPtr workout(const char *version, const char *counterType, int seconds, const char *muscles = "[]") {
        Json map = Json::parse(std::string(R"({"workout_items":[{"exercise_counter_type":")") + counterType +
                               R"(","exercise_primary_muscles":)" + muscles + R"(,"working_sets":[{"exercise_time":)" +
                               std::to_string(seconds) + R"(,"planned_exercise_time":)" + std::to_string(seconds) +
                               R"(,"actual_exercise_time":)" + std::to_string(seconds) + "}]}]}");
        if (version) map["created_by_app_version"] = version;
        return Workout::create(&catalogue, &users, map);
    }
    static const ExerciseStandardSet &firstSet(const Workout &w) {
        return *std::dynamic_pointer_cast<WorkoutExercise>(w.workoutItems()[0])->workingSets()[0];
    }
    test::VirtualTime time;
    test::FakeRecordTexts texts;
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
    DataMigrationService migration{QStringLiteral("3.4.0")};
};
class Repair : public MigrationTest, public ::testing::WithParamInterface<RepairCase> {};
}  // namespace

TEST_F(MigrationTest, MajorVersionOfARecord) {
    for (const auto &c : kVersions) {
        Workout w(&catalogue, &users);
        if (c.version) w.createdByAppVersion = QString::fromLatin1(c.version);
        EXPECT_EQ(migration::createdByMajor(w), c.major) << (c.version ? c.version : "none");
    }
}

TEST_P(Repair, OnlyOnTheVersionsThatHadTheFault) {
    const auto &c = GetParam();
    auto w = workout(c.version, c.counterType, c.time);
    migration.convertWorkout(*w);
    EXPECT_EQ(firstSet(*w).exerciseTime, c.expected);
    EXPECT_EQ(firstSet(*w).planned().exerciseTime, c.expected);
    EXPECT_EQ(firstSet(*w).actualExerciseTime, c.expected);
    EXPECT_EQ(w->createdByAppVersion, QStringLiteral("3.4.0"));
    migration.convertWorkout(*w);  // once: the stamp keeps it from running again
    EXPECT_EQ(firstSet(*w).exerciseTime, c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, Repair, ::testing::ValuesIn(kRepairs),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MigrationTest, CardioMinutesBecomeSeconds) {
    auto cardio = workout("2.14.1", "time_and_distance", 20, R"(["cardio"])");
    migration.convertWorkout(*cardio);
    EXPECT_EQ(firstSet(*cardio).exerciseTime, 1200);
    auto strength = workout("2.14.1", "time_and_distance", 20, R"(["chest"])");
    migration.convertWorkout(*strength);
    EXPECT_EQ(firstSet(*strength).exerciseTime, 20);
    auto timedCardio = workout("2.14.1", "time_only", 6, R"(["cardio"])");
    migration.convertWorkout(*timedCardio);
    EXPECT_EQ(firstSet(*timedCardio).exerciseTime, 60);  // 360 s, then repaired
    auto current = workout("3.0.1", "time_and_distance", 20, R"(["cardio"])");
    migration.convertWorkout(*current);
    EXPECT_EQ(firstSet(*current).exerciseTime, 20);
}

TEST_F(MigrationTest, ExerciseLogsGetTheCardioStepOnly) {
    AdvancedExerciseLogItem log(&catalogue, Json::parse(R"({"created_by_app_version":"2.0","workout_item":{
        "exercise_counter_type":"time_only","exercise_primary_muscles":["cardio"],"working_sets":[{"exercise_time":6}]}})"),
                                QStringLiteral("l1"));
    migration.convertAdvancedExerciseLog(log);
    EXPECT_EQ(std::dynamic_pointer_cast<WorkoutExercise>(log.workoutItem)->workingSets()[0]->exerciseTime, 360);
    EXPECT_EQ(log.createdByAppVersion, QStringLiteral("3.4.0"));
}

TEST_F(MigrationTest, PlanDaysAreConvertedAndSorted) {
    const Json map = Json::parse(R"({"created_by_app_version":"2.0","schedule":[{"days":{"monday":{"workouts":[
        {"reminder_time":"6:00 PM","created_by_app_version":"2.0","workout_items":[{"exercise_counter_type":"time_only",
         "exercise_primary_muscles":["cardio"],"working_sets":[{"exercise_time":5}]}]},
        {"reminder_time":"7:30 AM"}]}}}],"temporary_workout":{"created_by_app_version":"1.0"}})");
    users.version = QStringLiteral("3.5.0");
    auto plan = WorkoutPlan::create(&catalogue, &users, map);
    // Days convert their workouts as they are read, stamped with the user
    // service's app version.
    const auto day = plan->schedule[0]->returnWorkoutPlanDay(1);
    ASSERT_EQ(day->workouts().size(), 2u);
    EXPECT_EQ(day->workouts()[0]->workoutReminderTime->time(), QTime(7, 30));
    EXPECT_EQ(firstSet(*day->workouts()[1]).exerciseTime, 300);
    EXPECT_EQ(day->workouts()[1]->createdByAppVersion, QStringLiteral("3.5.0"));
    int notified = 0;
    day->addListener([&](const auto &) { ++notified; });
    migration.convertWorkoutPlan(*plan);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(firstSet(*day->workouts()[1]).exerciseTime, 300);  // converted once only
    EXPECT_EQ(plan->createdByAppVersion, QStringLiteral("3.4.0"));
    EXPECT_EQ(plan->temporaryWorkout->createdByAppVersion, QStringLiteral("3.4.0"));
}

TEST_F(MigrationTest, WeeklyGoalFromTheCurrentWeek) {
    const Json map = Json::parse(R"({"schedule":[{"days":{"monday":{"workouts":[{},{}]},"friday":{"workouts":[{},{}]}}}]})");
    auto plan = WorkoutPlan::create(&catalogue, &users, map);
    migration.createWeeklyWorkoutGoalFromWorkoutPlan(*plan, users);
    EXPECT_EQ(users.weeklyGoal, 4);
    EXPECT_EQ(users.saves, 1);
    users.weeklyGoal = 2;
    migration.createWeeklyWorkoutGoalFromWorkoutPlan(*plan, users);
    EXPECT_EQ(users.weeklyGoal, 2);
    // A week index outside the schedule, or an empty week, sets no goal.
    users.weeklyGoal.reset();
    plan->settings.currentWeekIndex = 4;
    migration.createWeeklyWorkoutGoalFromWorkoutPlan(*plan, users);
    EXPECT_FALSE(users.weeklyGoal);
    auto empty = WorkoutPlan::create(&catalogue, &users, Json::parse(R"({"schedule":[{"days":{}}]})"));
    migration.createWeeklyWorkoutGoalFromWorkoutPlan(*empty, users);
    EXPECT_FALSE(users.weeklyGoal);
    EXPECT_EQ(users.saves, 1);
}

}  // namespace data_migration_test
