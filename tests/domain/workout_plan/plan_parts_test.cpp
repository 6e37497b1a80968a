#include "domain/record_reading.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_super_set.h"
#include "domain/workout_plan/workout_plan_settings.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace plan_parts_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

class PlanPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
    }
    void TearDown() override { setAppIdGenerator(nullptr); }
    test::VirtualTime time{kNow};
    test::SequentialIds ids{QStringLiteral("id-")};
    test::FakeRecordTexts texts;
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
};
}  // namespace

TEST_F(PlanPartsTest, SettingsDefaults) {
    const WorkoutPlanSettings s;
    EXPECT_EQ(s.dictionaryObject().dump(),
              R"({"current_week_index":0,"current_week_day_index":0,"current_workout_index":0,)"
              R"("deload_interval_weeks":6,"exercise_refresh_interval":6,"workout_cycle_index":0,)"
              R"("target_muscles":["triceps","quadriceps","chest","glutes","shoulders","abs","biceps","lats",)"
              R"("middle_back","hamstrings","abs","hamstrings","quadriceps","glutes"],"injured_muscles":[],)"
              R"("workout_days":[],"workout_reminders":{},"time_per_workout":30.0,"progression_enabled":true})");
    EXPECT_EQ(s.returnWorkoutReminder(WeekDay::friday), QDateTime(kNow.date(), QTime(7, 0)));
    EXPECT_TRUE(s == s);
    EXPECT_FALSE(s == WorkoutPlanSettings());  // day lists and reminders are separate objects
}

TEST_F(PlanPartsTest, SettingsReadTheirLists) {
    const WorkoutPlanSettings s(Json::parse(R"({"workout_days":["monday","friday","someday"],
        "target_muscles":["chest","wings"],"time_per_workout":45,"current_week_index":1.0,
        "workout_reminders":{"tuesday":"2024-01-02 18:30:00 ","sunday":"2024-01-07 08:00:00 "}})"));
    EXPECT_EQ(*s.workoutDays, (std::vector{WeekDay::monday, WeekDay::friday, WeekDay::monday}));
    EXPECT_EQ(s.targetMuscles, (std::vector{SplitCategory::chest, SplitCategory::custom}));
    // JSON and the realtime database keep 45.0 as 45: it is the same time.
    EXPECT_EQ(s.timePerWorkout, 45.0);
    EXPECT_EQ(WorkoutPlanSettings(Json::parse(R"({"time_per_workout":45.5})")).timePerWorkout, 45.5);
    EXPECT_EQ(WorkoutPlanSettings(Json::parse(R"({"time_per_workout":"45"})")).timePerWorkout, 30.0);
    EXPECT_EQ(s.currentWeekIndex, 0);
    EXPECT_EQ(s.returnWorkoutReminder(WeekDay::tuesday).time(), QTime(18, 30));
    EXPECT_EQ(s.dictionaryObject()["workout_reminders"].dump(),
              R"({"tuesday":"2024-01-02 18:30:00 ","sunday":"2024-01-07 08:00:00 "})");
    WorkoutPlanSettings days;
    *days.workoutDays = {WeekDay::sunday, WeekDay::wednesday};
    EXPECT_EQ(days.returnOrderedWorkoutDays(WeekDay::monday), (std::vector{WeekDay::wednesday, WeekDay::sunday}));
    EXPECT_EQ(days.returnOrderedWorkoutDays(WeekDay::sunday), (std::vector{WeekDay::sunday, WeekDay::wednesday}));
    for (const char *bad : {R"({"workout_days":"monday"})", R"({"target_muscles":[1]})",
                            R"({"workout_reminders":[]})", R"({"workout_reminders":{"monday":"7am"}})"}) {
        EXPECT_THROW(WorkoutPlanSettings(Json::parse(bad)), RecordReadError) << bad;
    }
}

TEST_F(PlanPartsTest, WeeksKeepNullSlotsAndTheirOrder) {
    const Json map = Json::parse(R"({"days":{"monday":{},"tuesday":{"workouts":[{"reminder_time":"6:00 PM"},
        {"reminder_time":"7:30 AM"}]},"friday":"x","extraWorkouts":{"workouts":[{}]}},"week_order":3})");
    const auto week = WorkoutPlanWeek::create(&catalogue, &users, map);
    EXPECT_FALSE(week->returnWorkoutPlanDay(1));  // an empty map is an empty slot
    EXPECT_FALSE(week->returnWorkoutPlanDay(7));
    EXPECT_FALSE(week->returnWorkoutPlanDay(-1));
    ASSERT_TRUE(week->returnWorkoutPlanDay(2));
    EXPECT_EQ(week->returnWorkoutPlanDay(2)->workouts()[0]->workoutReminderTime->time(), QTime(7, 30));
    EXPECT_EQ(week->totalNumberOfWorkouts(), 2);  // the extra slot is not counted
    EXPECT_EQ(week->firstWorkoutDayIndex(WeekDay::friday), 2);
    EXPECT_EQ(week->returnListOfWorkoutDays(), std::vector{WeekDay::tuesday});
    const Json written = week->dictionaryObject();
    EXPECT_EQ(written["week_order"], 3);
    EXPECT_TRUE(written["days"]["monday"].is_null());
    EXPECT_TRUE(written["days"].contains("saturday"));
    EXPECT_EQ(WorkoutPlanWeek(&catalogue, &users, written).dictionaryObject(), written);
    week->setWorkoutPlanDay(7, WorkoutPlanDay::create(&catalogue, &users));
    EXPECT_EQ(WorkoutPlanWeek(&catalogue, &users).firstWorkoutDayIndex(WeekDay::sunday), -1);
    EXPECT_THROW(WorkoutPlanDay(&catalogue, &users, Json::parse(R"({"workouts":3})")), RecordReadError);
}

TEST_F(PlanPartsTest, DayReorderUsesFullDates) {
    auto day = WorkoutPlanDay::create(&catalogue, &users);
    auto stored = Workout::create(&catalogue, &users, Json::parse(R"({"reminder_time":"6:00 PM"})"));
    auto today = Workout::create(&catalogue, &users);
    today->workoutReminderTime = QDateTime(kNow.date(), QTime(6, 0));
    day->setWorkouts({stored, today});
    EXPECT_EQ(day->workouts()[0], today);  // 06:00 before 18:00
    day->reorderWorkouts();
    EXPECT_EQ(day->workouts()[0], stored);  // its date part lies in the past
}

TEST_F(PlanPartsTest, SessionRoundTripAndRounding) {
    const Json map = Json::parse(R"({"identifier":"s1","workout_plan_id":"p1","start_time":"2024-03-01 10:00:00 ",
        "end_time":"2024-03-01 11:00:00 ","workout_name":"Push","notes":{"a":[1]},"completed_sets":{},
        "target_muscles":"Chest","workout_duration":59.5,"deload_mode_active":true,"manual_workout_session":false})");
    const WorkoutSessionItem s(map);
    EXPECT_EQ(s.sessionId, QStringLiteral("s1"));
    EXPECT_EQ(s.workoutDuration, 60);
    EXPECT_FALSE(s.averageHeartRateBpm);
    const Json stored = s.dictionaryObject();
    EXPECT_EQ(stored.dump(), R"({"workout_plan_id":"p1","start_time":"2024-03-01 10:00:00 ","workout_name":"Push",)"
                             R"("notes":{"a":[1]},"completed_sets":{},"target_muscles":"Chest","workout_duration":60,)"
                             R"("deload_mode_active":true,"average_heart_rate_bpm":0,"manual_workout_session":false,)"
                             R"("end_time":"2024-03-01 11:00:00 ","date_created":"2024-03-05 14:07:09 ",)"
                             R"("last_date_updated":"2024-03-05 14:07:09 "})");
    EXPECT_EQ(s.localDictionaryObject()["identifier"], "s1");
    EXPECT_EQ(WorkoutSessionItem(stored, QStringLiteral("s1")), s);
    EXPECT_EQ(WorkoutSessionItem(Json::parse(R"({"start_time":"2024-03-01 10:00:00 ","workout_duration":59.4})")).workoutDuration, 59);
    EXPECT_EQ(WorkoutSessionItem(Json::parse(R"({"start_time":"2024-03-01 10:00:00 ","workout_duration":-2.5})")).workoutDuration, -3);
    EXPECT_EQ(WorkoutSessionItem(Json::parse(R"({"start_time":"2024-03-01 10:00:00 ","workout_duration":"60"})")).workoutDuration, 0);
    EXPECT_EQ(WorkoutSessionItem(map, QStringLiteral("arg")).sessionId, QStringLiteral("arg"));
    const auto copy = s.copyObject();
    EXPECT_FALSE(*copy == s);
    EXPECT_EQ(copy->notes, s.notes);
    EXPECT_TRUE(WorkoutSessionItem().localDictionaryObject()["identifier"].is_null());
    for (const char *bad : {R"({})", R"({"start_time":5})", R"({"start_time":"2024-03-01 10:00:00 ","end_time":"later"})"}) {
        EXPECT_THROW(WorkoutSessionItem(Json::parse(bad)), RecordReadError) << bad;
    }
}

TEST_F(PlanPartsTest, ExerciseLogRoundTrip) {
    const Json map = Json::parse(R"({"workout_item":{"workout_item_type":"superset","exercises":[
        {"exercise_counter_type":"reps_and_weight","working_sets":[{"reps":5,"set_logged":true,"actual_tracked_reps":6}]}]},
        "workout_session_id":"s1","workout_plan_id":"p1","time_stamp":"2024-03-01 10:30:00 "})");
    const AdvancedExerciseLogItem log(&catalogue, map, QStringLiteral("log-1"));
    ASSERT_TRUE(std::dynamic_pointer_cast<WorkoutSuperSet>(log.workoutItem));
    EXPECT_EQ(log.workoutItem->sourceLogId, QStringLiteral("log-1"));
    const Json written = log.dictionaryObject();
    const Json member = written["workout_item"]["exercises"][0];
    EXPECT_EQ(member["working_sets"][0]["actual_tracked_reps"], 6);  // the tracked form of each member
    EXPECT_EQ(written["time_stamp"], "2024-03-01 10:30:00 ");
    // The tracked form carries no template reps, so only "baseline_reps" does not come back.
    const AdvancedExerciseLogItem again(&catalogue, written, QStringLiteral("log-1"));
    Json rewritten = again.dictionaryObject();
    EXPECT_EQ(rewritten["workout_item"]["exercises"][0]["working_sets"][0]["baseline_reps"], 0);
    rewritten["workout_item"]["exercises"][0]["working_sets"][0]["baseline_reps"] = 5;
    EXPECT_EQ(rewritten, written);
    const AdvancedExerciseLogItem empty(&catalogue, Json::object(), QStringLiteral("x"));
    EXPECT_EQ(empty.dictionaryObject()["workout_item"], Json::object());
    EXPECT_FALSE(AdvancedExerciseLogItem(&catalogue, Json(), QStringLiteral("x")).id);
    EXPECT_THROW(AdvancedExerciseLogItem(&catalogue, Json::parse(R"({"time_stamp":"soon"})")), RecordReadError);
}

}  // namespace plan_parts_test
