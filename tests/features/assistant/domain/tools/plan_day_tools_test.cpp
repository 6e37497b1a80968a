#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/plan_day_tools.h"

#include <gtest/gtest.h>

namespace plan_day_tools_test {

using namespace korvella;
using namespace korvella::test;

class PlanDayToolsTest : public CoachHistoryTest {
protected:
    std::shared_ptr<Workout> workout(std::optional<QString> name, std::vector<WorkoutItemPtr> items = {}) {
        auto w = Workout::create(&catalogue->service(), &users);
        w->name = std::move(name);
        w->setWorkoutItems(std::move(items));
        return w;
    }
    // A plan of `weeks` weeks; `days` fills the given weekday slots of the
    // first week with workouts of those names (the other weeks stay empty).
    WorkoutPlanPtr plan(std::optional<QString> name, int weeks,
                        std::vector<std::pair<int, std::vector<std::optional<QString>>>> days = {}) {
        auto p = WorkoutPlan::create(&catalogue->service(), &users);
        p->name = std::move(name);
        for (int i = 0; i < weeks; ++i) p->schedule.push_back(WorkoutPlanWeek::create(&catalogue->service(), &users));
        for (auto &[index, names] : days) {
            auto day = std::make_shared<WorkoutPlanDay>(&catalogue->service(), &users);
            std::vector<WorkoutPtr> workouts;
            for (auto &n : names) workouts.push_back(workout(n));
            day->setWorkouts(std::move(workouts));
            p->schedule.front()->setWorkoutPlanDay(index, day);
        }
        plans.plan = p;
        return p;
    }
};

TEST_F(PlanDayToolsTest, TodaysPlanWithoutPlanOrWorkout) {
    EXPECT_EQ(call("get_todays_plan").dump(),
              R"({"status":"success","has_plan":false,"message":"No active workout plan found."})");
    // The current slot (week 0, Sunday) is a rest day.
    plan(QStringLiteral("Strength"), 1, {{1, {QStringLiteral("Legs")}}});
    EXPECT_EQ(call("get_todays_plan").dump(),
              R"({"status":"success","has_plan":true,"plan_name":"Strength","has_workout_today":false,"message":"No workout scheduled for today."})");
    plans.plan->name.reset();
    EXPECT_EQ(call("get_todays_plan")["plan_name"], "Workout Plan");
    plans.plan->name = QString();
    EXPECT_EQ(call("get_todays_plan")["plan_name"], "");
}

TEST_F(PlanDayToolsTest, TodaysPlanListsTheItemsASupersetAsOne) {
    auto p = plan(QStringLiteral("Strength"), 1, {{3, {std::nullopt}}});
    p->settings.currentWeekDayIndex = 3;
    auto w = p->currentWorkout();
    ASSERT_TRUE(w);
    w->setWorkoutItems({exercise("Bench_Press", "Bench Press", {}),
                        superSet({exercise("Barbell_Curl", "curls", {}), exercise("Push_Up", "dips", {})})});
    EXPECT_EQ(call("get_todays_plan").dump(),
              R"({"status":"success","has_plan":true,"plan_name":"Strength","has_workout_today":true,"workout_name":"Today's Workout","exercise_count":2,)"
              R"("exercises":[{"name":"Bench Press","type":"exercise"},{"name":"curls + dips","type":"superset","exercise_count":2}]})");
    // A dynamic plan answers its dynamic workout whatever the slot.
    p->planType = WorkoutPlanType::dynamic;
    p->dynamicWorkout = workout(QStringLiteral("Flow"), {exercise("Crunch", "Crunch", {})});
    const Json dynamic = call("get_todays_plan");
    EXPECT_EQ(dynamic["workout_name"], "Flow");
    EXPECT_EQ(dynamic["exercise_count"], 1);
}

TEST_F(PlanDayToolsTest, RescheduleSuggestsAndChangesNothing) {
    auto p = plan(QStringLiteral("Strength"), 3,
                  {{1, {QStringLiteral("Push"), std::nullopt}}, {4, {QStringLiteral("Pull")}}});
    // A plan in its third week still answers from its first week.
    p->settings.currentWeekIndex = 2;
    const Json before = p->dictionaryObject();
    EXPECT_EQ(call("reschedule_workout", R"({"from_day": "MONDAY", "to_day": "friday"})").dump(),
              R"({"status":"success","action":"reschedule_suggested","from_day":"monday","to_day":"friday",)"
              R"("workouts_to_move":["Push","Workout"],"to_day_current":"Rest day",)"
              R"("message":"Suggested moving Push, Workout from monday to friday. The user should confirm this change in their workout plan settings."})");
    EXPECT_EQ(call("reschedule_workout", R"({"from_day": "monday", "to_day": "thursday"})")["to_day_current"].dump(),
              R"(["Pull"])");
    EXPECT_EQ(call("reschedule_workout", R"({"from_day": "monday", "to_day": "monday"})")["to_day_current"].dump(),
              R"(["Push","Workout"])");
    EXPECT_EQ(p->dictionaryObject(), before);
}

struct RefusalCase {
    const char *name;
    bool withPlan;
    const char *args;
    const char *message;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }
const RefusalCase kRefusals[] = {
    {"EmptyToDay", true, R"({"from_day": "monday", "to_day": ""})", "Both from_day and to_day are required."},
    {"AbsentFromDay", true, R"({"to_day": "monday"})", "Both from_day and to_day are required."},
    {"NoPlanBeforeTheNameTest", false, R"({"from_day": "someday", "to_day": "x"})",
     "No active workout plan to reschedule."},
    {"LeadingSpace", true, R"({"from_day": " monday", "to_day": "friday"})",
     "Invalid day name. Use: sunday, monday, tuesday, wednesday, thursday, friday, saturday."},
    {"OtherWord", true, R"({"from_day": "monday", "to_day": "weekend"})",
     "Invalid day name. Use: sunday, monday, tuesday, wednesday, thursday, friday, saturday."},
    {"NoWorkoutThatDay", true, R"({"from_day": "Tuesday", "to_day": "friday"})", "No workout scheduled on tuesday."},
    {"DayNotText", true, R"({"from_day": 1, "to_day": "friday"})",
     "Failed to reschedule workout: from_day must be text."},
};
class RescheduleRefusals : public PlanDayToolsTest, public ::testing::WithParamInterface<RefusalCase> {};
TEST_P(RescheduleRefusals, AnswerTheirMessage) {
    const RefusalCase &c = GetParam();
    if (c.withPlan) plan(QStringLiteral("Strength"), 1, {{1, {QStringLiteral("Push")}}});
    const Json result = call("reschedule_workout", c.args);
    EXPECT_EQ(result["status"], "error");
    EXPECT_EQ(result["message"], c.message);
}
INSTANTIATE_TEST_SUITE_P(Table, RescheduleRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlanDayToolsTest, RescheduleOnAnEmptySchedule) {
    plan(QStringLiteral("Strength"), 0);
    EXPECT_EQ(call("reschedule_workout", R"({"from_day": "monday", "to_day": "friday"})")["message"],
              "Workout plan has no schedule.");
}

}  // namespace plan_day_tools_test
