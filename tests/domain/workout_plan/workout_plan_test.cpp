#include "domain/record_reading.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace workout_plan_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

// A week map: per weekday index, the planned times of its workouts ("07:30").
Json weekMap(const std::map<int, std::vector<const char *>> &slots, int order = 0) {
    static const char *keys[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    Json days = Json::object();
    for (const auto &[index, times] : slots) {
        Json workouts = Json::array();
        for (const char *t : times) {
            workouts.push_back(Json{{"workout_id", std::string(keys[index]) + "@" + t},
                                    {"reminder_time", QTime::fromString(t, "HH:mm").toString("h:mm AP").toStdString()}});
        }
        days[keys[index]] = Json{{"workouts", workouts}};
    }
    return Json{{"days", days}, {"week_order", order}};
}

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
    }
    void TearDown() override { setAppIdGenerator(nullptr); }
    WorkoutPlanPtr plan(const std::map<int, std::vector<const char *>> &slots, int day, int workout,
                        const char *type = "periodized") {
        Json map{{"schedule", Json::array({weekMap(slots)})},
                 {"plan_type", type},
                 {"settings", Json{{"current_week_day_index", day}, {"current_workout_index", workout}}}};
        return WorkoutPlan::create(&catalogue, &users, map, QStringLiteral("plan-1"));
    }
    static QString currentId(const WorkoutPlan &p) {
        const auto w = p.currentWorkout();
        return w ? w->workoutId.value_or(QString()) : QStringLiteral("none");
    }

    test::VirtualTime time{kNow};
    test::SequentialIds ids{QStringLiteral("id-")};
    test::FakeRecordTexts texts;
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
};

struct MoveCase {
    const char *name;
    std::map<int, std::vector<const char *>> slots;
    int day, workout;
    int expectedDay, expectedWorkout;
};
void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
const MoveCase kNextCases[] = {
    {"NextOnTheSameDay", {{1, {"07:00", "18:00"}}}, 1, 0, 1, 1},
    {"NextDayWithWorkouts", {{1, {"07:00", "18:00"}}, {4, {"09:00"}}}, 1, 1, 4, 0},
    {"SaturdayWrapsToSunday", {{0, {"09:00"}}, {6, {"09:00"}}}, 6, 0, 0, 0},
    {"OnlyTodayComesBackToToday", {{3, {"07:00", "08:00"}}}, 3, 1, 3, 0},
    {"EmptyWeekReturnsToStart", {}, 2, 0, 2, 0},
};
class PlanNext : public PlanTest, public ::testing::WithParamInterface<MoveCase> {};
}  // namespace

TEST_P(PlanNext, AdvancesThroughTheWeek) {
    const auto &c = GetParam();
    auto p = plan(c.slots, c.day, c.workout);
    int notified = 0;
    p->addListener([&](const auto &) { ++notified; });
    p->goToNextWorkout();
    EXPECT_EQ(p->settings.currentWeekDayIndex, c.expectedDay);
    EXPECT_EQ(p->settings.currentWorkoutIndex, c.expectedWorkout);
    EXPECT_EQ(p->settings.currentWeekIndex, 0);
    EXPECT_EQ(notified, 1);
}
INSTANTIATE_TEST_SUITE_P(Table, PlanNext, ::testing::ValuesIn(kNextCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlanTest, ReadsDefaultsAndNeverWritesItsIdentifier) {
    const auto p = WorkoutPlan::create(&catalogue, &users, Json::parse(R"({"identifier":"stored","name":"   "})"));
    EXPECT_EQ(p->planId, QStringLiteral("stored"));
    EXPECT_EQ(p->planType, WorkoutPlanType::periodized);
    EXPECT_EQ(p->equipmentProfileId, QStringLiteral("all_equipment"));
    ASSERT_TRUE(p->dynamicWorkout);
    EXPECT_TRUE(p->dynamicWorkout->workoutItems().empty());
    EXPECT_FALSE(p->temporaryWorkout);
    EXPECT_EQ(p->displayName(), QStringLiteral("My Workout Plan"));
    const Json written = p->dictionaryObject();
    EXPECT_FALSE(written.contains("identifier"));
    EXPECT_EQ(written["plan_type"], "periodized");
    const auto copy = p->copyObject();
    EXPECT_EQ(copy->planId, QStringLiteral("stored"));
    EXPECT_EQ(copy->dictionaryObject(), written);
    EXPECT_THROW(WorkoutPlan(&catalogue, &users, Json::parse(R"({"schedule":{"a":1}})")), RecordReadError);
}

TEST_F(PlanTest, CurrentWorkoutClampsWithoutChangingTheIndex) {
    auto p = plan({{1, {"07:00", "18:00"}}}, 1, 5);
    EXPECT_EQ(currentId(*p), QStringLiteral("monday@18:00"));
    EXPECT_EQ(p->settings.currentWorkoutIndex, 5);
    p->correctTheIndexes();
    EXPECT_EQ(p->settings.currentWorkoutIndex, 1);
    auto dynamic = plan({{1, {"07:00"}}}, 1, 0, "dynamic");
    dynamic->goToNextWorkout();
    EXPECT_EQ(dynamic->currentWorkout(), dynamic->dynamicWorkout);
    EXPECT_EQ(dynamic->settings.currentWorkoutIndex, 0);
    EXPECT_EQ(currentId(*plan({}, 0, 0)), QStringLiteral("none"));
}

TEST_F(PlanTest, CorrectingAnEmptyDayFindsTheFirstWorkoutDay) {
    auto p = plan({{2, {"07:00"}}, {5, {"07:00"}}}, 3, 4);
    users.firstDay = WeekDay::wednesday;
    p->correctTheIndexes();
    EXPECT_EQ(p->settings.currentWeekDayIndex, 5);
    EXPECT_EQ(p->settings.currentWorkoutIndex, 0);
    auto empty = plan({}, 3, 2);
    empty->schedule.front()->setWorkoutPlanDay(3, WorkoutPlanDay::create(&catalogue, &users));
    empty->correctTheIndexes();
    EXPECT_EQ(empty->settings.currentWeekDayIndex, 0);
    EXPECT_EQ(empty->settings.currentWorkoutIndex, 0);
}

TEST_F(PlanTest, PositionOutsideTheScheduleIsAnError) {
    auto p = plan({{1, {"07:00"}}}, 1, 0);
    p->settings.currentWeekIndex = 3;
    EXPECT_THROW(p->goToNextWorkout(), PlanPositionError);
    EXPECT_THROW(p->returnNumberOfWorkoutsInCurrentWeek(), PlanPositionError);
    EXPECT_EQ(p->tryNumberOfWorkoutsInCurrentWeek(), std::nullopt);
    EXPECT_EQ(currentId(*p), QStringLiteral("none"));
    EXPECT_TRUE(p->returnWorkoutList(1).empty());
}

TEST_F(PlanTest, MovingTheCurrentWorkoutFollowsIt) {
    auto p = plan({{1, {"07:00", "18:00"}}, {3, {"12:00"}}}, 1, 1);
    p->moveWorkout(1, 1, 3);
    EXPECT_EQ(p->settings.currentWeekDayIndex, 3);
    EXPECT_EQ(p->settings.currentWorkoutIndex, 1);  // after the 12:00 one
    EXPECT_EQ(currentId(*p), QStringLiteral("monday@18:00"));
    EXPECT_EQ(p->returnWorkoutList(1).size(), 1u);
    // Moving another workout, into an empty slot, leaves the position alone.
    p->moveWorkout(1, 0, 6);
    EXPECT_EQ(p->settings.currentWeekDayIndex, 3);
    ASSERT_TRUE(p->schedule.front()->returnWorkoutPlanDay(6));
    EXPECT_EQ(p->returnWorkoutList(6).size(), 1u);
    EXPECT_THROW(p->moveWorkout(2, 0, 4), PlanPositionError);
}

TEST_F(PlanTest, MovingToTheSameDayPutsTheWorkoutLastAndKeepsTheSelection) {
    auto p = plan({{2, {"07:00", "12:00", "18:00"}}}, 2, 0);
    const auto ids = [&] {
        QStringList out;
        for (const auto &w : p->returnWorkoutList(2)) out << w->workoutId.value_or(QString());
        return out;
    };
    p->moveWorkout(2, 0, 2);
    EXPECT_EQ(ids(), QStringList({"tuesday@12:00", "tuesday@18:00", "tuesday@07:00"}));
    EXPECT_EQ(currentId(*p), QStringLiteral("tuesday@07:00"));
    EXPECT_EQ(p->settings.currentWorkoutIndex, 2);
    // Another workout of the selected day moving keeps the selected one selected.
    p->moveWorkout(2, 0, 2);
    EXPECT_EQ(ids(), QStringList({"tuesday@18:00", "tuesday@07:00", "tuesday@12:00"}));
    EXPECT_EQ(currentId(*p), QStringLiteral("tuesday@07:00"));
    EXPECT_THROW(p->moveWorkout(2, 3, 2), PlanPositionError);
}

TEST_F(PlanTest, MovingInAGivenWeekLeavesTheOtherWeeksAlone) {
    Json map{{"schedule", Json::array({weekMap({{1, {"07:00"}}}, 0), weekMap({{1, {"08:00"}}, {3, {"09:00"}}}, 1)})},
             {"settings", Json{{"current_week_index", 1}, {"current_week_day_index", 1}, {"current_workout_index", 0}}}};
    auto p = WorkoutPlan::create(&catalogue, &users, map, QStringLiteral("plan-1"));
    p->moveWorkout(1, 0, 3, 1);
    EXPECT_EQ(p->schedule[1]->returnWorkoutPlanDay(3)->workouts().size(), 2u);
    EXPECT_EQ(p->settings.currentWeekDayIndex, 3);
    EXPECT_EQ(p->settings.currentWorkoutIndex, 0);   // a day keeps its workouts in time order
    EXPECT_EQ(currentId(*p), QStringLiteral("monday@08:00"));
    ASSERT_TRUE(p->schedule[0]->returnWorkoutPlanDay(1));
    EXPECT_EQ(p->schedule[0]->returnWorkoutPlanDay(1)->workouts().size(), 1u);
    EXPECT_FALSE(p->schedule[0]->returnWorkoutPlanDay(3));
    EXPECT_THROW(p->moveWorkout(1, 0, 3, 2), PlanPositionError);
}

TEST_F(PlanTest, ReplacingAWorkoutByIdentifier) {
    auto p = plan({{1, {"07:00"}}, {4, {"09:00", "19:00"}}}, 1, 0);
    auto replacement = Workout::create(&catalogue, &users, Json::parse(R"({"workout_id":"new","reminder_time":"6:00 AM"})"));
    int notified = 0;
    p->addListener([&](const auto &) { ++notified; });
    p->setWorkout(replacement, QStringLiteral("thursday@19:00"));
    const auto thursday = p->returnWorkoutList(4);
    ASSERT_EQ(thursday.size(), 2u);
    EXPECT_EQ(thursday[0], replacement);  // sorted by planned time
    EXPECT_EQ(notified, 1);
    p->setWorkout(replacement, QStringLiteral("missing"));
    EXPECT_EQ(notified, 1);
}

TEST_F(PlanTest, AverageWorkoutTimeAndWeeklyCount) {
    EXPECT_EQ(plan({}, 0, 0)->returnAverageWorkoutTime(), 0);
    auto p = plan({{1, {"07:00", "08:00"}}, {2, {"07:00"}}}, 1, 0);
    const std::vector<int> reps{95, 95, 96};  // 950+45, 950+45, 960+45 seconds with no rest
    int i = 0;
    for (int day : {1, 2}) {
        for (const auto &w : p->returnWorkoutList(day)) {
            auto e = WorkoutExercise::create(&catalogue, Json::parse(R"({"exercise_counter_type":"reps_and_weight"})"));
            auto set = ExerciseStandardSet::create();
            set->reps = reps[std::size_t(i++)];
            set->restTime = 0;
            e->setWorkingSets({set});
            w->setWorkoutItems({e});
        }
    }
    EXPECT_EQ(p->returnAverageWorkoutTime(), (995 + 995 + 1005) / 3);
    EXPECT_EQ(p->returnNumberOfWorkoutsInCurrentWeek(), 3);
}

TEST_F(PlanTest, EmptyDayIsStampedForTheUser) {
    users.user = std::shared_ptr<KorvellaUser>(reinterpret_cast<KorvellaUser *>(new int(0)), [](KorvellaUser *u) {
        delete reinterpret_cast<int *>(u);
    });
    users.userId = QStringLiteral("u1");
    users.firstName = QStringLiteral("Ana");
    const auto day = plan({}, 0, 0)->createEmptyWorkoutPlanDay();
    EXPECT_EQ(day->userID, QStringLiteral("u1"));
    EXPECT_EQ(day->previousUserFirstName(), QStringLiteral("Ana"));
    EXPECT_EQ(day->dateCreated, kNow);
    EXPECT_TRUE(day->workouts().empty());
}

TEST_F(PlanTest, FollowsTheUserUntilDisposed) {
    auto p = plan({}, 0, 0);
    users.userId = QStringLiteral("u7");
    users.announce();
    EXPECT_EQ(p->userID, QStringLiteral("u7"));
    p->dispose();
    users.userId = QStringLiteral("u8");
    users.announce();
    EXPECT_EQ(p->userID, QStringLiteral("u7"));
}

// A stored position no list can have (and one an int cannot hold) reads as
// the start, so stepping on from it cannot overflow.
TEST_F(PlanTest, OutOfRangeStoredPositionsReadAsTheStart) {
    const Json extremes[] = {Json(2147483647), Json(std::int64_t(2147483648)), Json(-1),
                             Json(std::numeric_limits<std::int64_t>::min()),
                             Json(std::numeric_limits<std::uint64_t>::max())};
    for (const Json &v : extremes) {
        Json map{{"schedule", Json::array({weekMap({{0, {"07:00", "08:00"}}})})},
                 {"plan_type", "periodized"},
                 {"settings", Json{{"current_week_index", v}, {"current_week_day_index", v}, {"current_workout_index", v}}}};
        auto p = WorkoutPlan::create(&catalogue, &users, map, QStringLiteral("plan-1"));
        EXPECT_EQ(p->settings.currentWeekIndex, 0) << v.dump();
        EXPECT_EQ(p->settings.currentWeekDayIndex, 0) << v.dump();
        EXPECT_EQ(p->settings.currentWorkoutIndex, 0) << v.dump();
        p->goToNextWorkout();
        EXPECT_EQ(p->settings.currentWorkoutIndex, 1) << v.dump();
    }
}

}  // namespace workout_plan_test
