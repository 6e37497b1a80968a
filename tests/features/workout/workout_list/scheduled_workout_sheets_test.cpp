// The scheduled-workout sheets: the weekday chooser's order from the user's
// first day, the options sheet's rename (blanks taken as typed, an empty or
// cancelled name renames nothing), its delete only when confirmed, and the
// add-workout sheet's custom and automatic workouts on a chosen day over the
// real store.

#include "domain/workout_plan/workout_plan_week.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout/cubit/scheduled_workout/add_workout_options_cubit.h"
#include "features/workout/cubit/scheduled_workout/choose_workout_day_options.h"
#include "features/workout/cubit/scheduled_workout/workout_options_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/plans/recording_coach.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "support/event_loop.h"

#include <gtest/gtest.h>

namespace korvella::test::scheduled_workout_sheets_test {
namespace {

// Answers every question with the scripted answer and records the titles.
class ScriptedAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &) override { titles << title; }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &title,
                                                const std::optional<QString> &) override {
        titles << title;
        co_return confirm;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>,
                                                               const std::optional<QString> &initialText,
                                                               const QString &title, AlertTextFieldOptions) override {
        titles << title;
        prefilled = initialText;
        co_return std::optional<QString>(text);   // a copy: the answer stays for the next question
    }
    bool confirm = false;
    std::optional<QString> text;
    std::optional<QString> prefilled;
    QStringList titles;
};

struct WeekCase {
    const char *name;
    WeekDay first;
    std::vector<WeekDay> order;
};
void PrintTo(const WeekCase &c, std::ostream *os) { *os << c.name; }
using W = WeekDay;
const WeekCase kWeeks[] = {
    {"MondayFirst", W::monday, {W::monday, W::tuesday, W::wednesday, W::thursday, W::friday, W::saturday, W::sunday}},
    {"SundayFirst", W::sunday, {W::sunday, W::monday, W::tuesday, W::wednesday, W::thursday, W::friday, W::saturday}},
    {"SaturdayFirst", W::saturday, {W::saturday, W::sunday, W::monday, W::tuesday, W::wednesday, W::thursday, W::friday}},
};
class Chooser : public ::testing::TestWithParam<WeekCase> {};

struct RenameCase {
    const char *name;
    std::optional<QString> answer;
    bool renamed;
};
void PrintTo(const RenameCase &c, std::ostream *os) { *os << c.name; }
const RenameCase kRenames[] = {
    {"Typed", QStringLiteral("Leg Day"), true},
    {"BlanksAsTyped", QStringLiteral("   "), true},
    {"Empty", QString(), false},
    {"Cancelled", std::nullopt, false},
};
class Rename : public ::testing::TestWithParam<RenameCase> {};

class AddWorkout : public SessionTest {
protected:
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    std::unique_ptr<AddWorkoutOptionsCubit> make(std::optional<WeekDay> answer, bool shown = true) {
        AddWorkoutOptionsCubit::Services s;
        s.plans = plans.get();
        s.haptics = &haptics;
        s.chooseDay = [this, answer]() -> QCoro::Task<std::optional<WeekDay>> {
            ++asked;
            co_return answer;
        };
        s.closeSheet = [this] { ++closes; };
        s.isShown = [shown] { return shown; };
        s.profiles = &profiles;
        return std::make_unique<AddWorkoutOptionsCubit>(std::move(s));
    }
    // The sheet with the automatic row, the day answered as scripted.
    std::unique_ptr<AddWorkoutOptionsCubit> makeAutomatic(std::optional<WeekDay> day, bool shown = true) {
        auto cubit = make(day, shown);
        return cubit;
    }
    RecordingHaptics haptics;
    int asked = 0;
    int closes = 0;
};

struct AutomaticCase {
    const char *name;
    std::optional<WeekDay> day;
    bool shown;
    bool made;
};
void PrintTo(const AutomaticCase &c, std::ostream *os) { *os << c.name; }
const AutomaticCase kAutomatic[] = {
    {"MadeOnTheChosenDay", WeekDay::thursday, true, true},
    {"NoDay", std::nullopt, true, false},
    {"SheetGone", WeekDay::thursday, false, false},
};
class Automatic : public AddWorkout, public ::testing::WithParamInterface<AutomaticCase> {};

}  // namespace

TEST_P(Chooser, ListsSevenDaysFromTheUsersFirstDay) {
    const auto &c = GetParam();
    std::optional<WeekDay> chosen;
    ChooseWorkoutDayOptions chooser(c.first, [&](WeekDay day) { chosen = day; });
    EXPECT_EQ(chooser.days(), c.order);
    EXPECT_EQ(chooser.dayNames().size(), 7);
    EXPECT_EQ(chooser.dayNames().front(), WeekDayExtension::translatedString(c.first));
    chooser.choose(6);
    EXPECT_EQ(chosen, c.order.back());
    chosen.reset();
    chooser.choose(7);
    EXPECT_FALSE(chosen);
}
INSTANTIATE_TEST_SUITE_P(Table, Chooser, ::testing::ValuesIn(kWeeks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(Rename, TakesTheNameAsTypedAndNothingForNoName) {
    const auto &c = GetParam();
    ScriptedAlert alert;
    alert.text = c.answer;
    auto workout = std::make_shared<Workout>(nullptr, nullptr);
    workout->name = QStringLiteral("Push");
    QStringList names;
    int closes = 0;
    WorkoutOptionsCubit cubit(alert, workout, {.rename = [&](QString name) { names << name; }},
                              {.closeSheet = [&] { ++closes; }});
    EXPECT_EQ(awaitTask(cubit.renameWorkout()), c.renamed);
    EXPECT_EQ(alert.prefilled, QStringLiteral("Push"));
    EXPECT_EQ(names, c.renamed ? QStringList{*c.answer} : QStringList{});
    cubit.chooseRename();
    drainEventLoop();
    EXPECT_EQ(closes, c.renamed ? 1 : 0);   // no name leaves the sheet open
}
INSTANTIATE_TEST_SUITE_P(Table, Rename, ::testing::ValuesIn(kRenames),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WorkoutOptions, DeletesOnlyWhenConfirmedAndChangesDayOnlyWithAChoice) {
    ScriptedAlert alert;
    int deletes = 0, closes = 0;
    std::vector<WeekDay> days;
    std::optional<WeekDay> answer;
    WorkoutOptionsCubit cubit(alert, nullptr,
                              {.changeDay = [&](WeekDay d) { days.push_back(d); }, .remove = [&] { ++deletes; }},
                              {.chooseDay = [&]() -> QCoro::Task<std::optional<WeekDay>> { co_return answer; },
                               .closeSheet = [&] { ++closes; }});
    cubit.chooseDelete();
    drainEventLoop();
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(closes, 1);   // the sheet closes at once; the question stays
    alert.confirm = true;
    cubit.chooseDelete();
    drainEventLoop();
    EXPECT_EQ(deletes, 1);
    cubit.chooseChangeDay();
    drainEventLoop();
    EXPECT_TRUE(days.empty());
    EXPECT_EQ(closes, 2);
    answer = WeekDay::friday;
    cubit.chooseChangeDay();
    drainEventLoop();
    EXPECT_EQ(days, std::vector<WeekDay>{WeekDay::friday});
    EXPECT_EQ(closes, 3);
}

TEST_F(AddWorkout, ACustomWorkoutOnAnEmptyDayCreatesThatDay) {
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {workoutNamed(QStringLiteral("Mon"))}}}));
    generator.empty = [this] { return workoutNamed(QStringLiteral("Custom Workout")); };
    auto cubit = make(WeekDay::thursday);
    ASSERT_FALSE(plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(4));
    awaitTask(cubit->customWorkoutFlow());
    const auto day = plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(4);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->workouts().size(), 1u);
    EXPECT_TRUE(day->workouts().front()->highlightAsNew);
    EXPECT_EQ(plans->workoutPlan()->settings.currentWeekDayIndex, 4);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(closes, 1);
    // A plan naming target muscles offers the automatic row too.
    EXPECT_TRUE(cubit->canCreateAutomaticWorkout());
}

TEST_F(AddWorkout, NoChoiceOrAClosedSheetCreatesNothingAndNoPlanChangesNothing) {
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {}));
    awaitTask(make(std::nullopt)->customWorkoutFlow());
    awaitTask(make(WeekDay::monday, false)->customWorkoutFlow());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(1));
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_EQ(closes, 0);
}

TEST_P(Automatic, TheGeneratorMakesTheWorkoutOnTheChosenDayForThePlansTargets) {
    const auto &c = GetParam();
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {workoutNamed(QStringLiteral("Mon"))}}});
    plan->settings.targetMuscles = {SplitCategory::back, SplitCategory::chest};
    follow(plan);
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated"), {QStringLiteral("fly")}); };
    auto cubit = makeAutomatic(c.day, c.shown);
    ASSERT_TRUE(cubit->canCreateAutomaticWorkout());
    awaitTask(cubit->automaticWorkoutFlow());
    drain();
    EXPECT_EQ(asked, 1);
    const auto day = plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(4);
    if (!c.made) {
        EXPECT_TRUE(generator.automaticSplits.empty());
        EXPECT_FALSE(day);
        EXPECT_TRUE(haptics.impacts().isEmpty());
        EXPECT_EQ(closes, 0);
        return;
    }
    EXPECT_EQ(generator.automaticSplits,
              (std::vector<std::vector<SplitCategory>>{{SplitCategory::back, SplitCategory::chest}}));
    ASSERT_TRUE(day);
    ASSERT_EQ(day->workouts().size(), 1u);
    EXPECT_EQ(day->workouts().front()->name, QStringLiteral("Generated"));
    EXPECT_EQ(day->workouts().front()->equipmentProfileId, QStringLiteral("all_equipment"));
    EXPECT_EQ(plans->workoutPlan()->settings.currentWeekDayIndex, 4);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(closes, 1);
}
INSTANTIATE_TEST_SUITE_P(Table, Automatic, ::testing::ValuesIn(kAutomatic),
                         [](const auto &info) { return std::string(info.param.name); });

// With a coach that can open its guided workout, the automatic row hands it
// the day after the sheet has closed (the coach closes when the page under
// it changes) and generates nothing itself; a coach that cannot open leaves
// the generator to make it.
TEST_F(AddWorkout, WithACoachTheAutomaticRowClosesTheSheetThenOpensTheGuidedWorkout) {
    for (const bool coachOpens : {true, false}) {
        SCOPED_TRACE(coachOpens ? "the coach opens" : "the coach cannot open");
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {workoutNamed(QStringLiteral("Mon"))}}});
        plan->settings.targetMuscles = {SplitCategory::chest};
        follow(plan);
        generator.automaticSplits.clear();
        generator.workout = [this] { return workoutNamed(QStringLiteral("Generated"), {QStringLiteral("fly")}); };
        test::RecordingPlanCoach coach;
        coach.open = coachOpens;
        AddWorkoutOptionsCubit::Services s;
        s.plans = plans.get();
        s.haptics = &haptics;
        s.chooseDay = []() -> QCoro::Task<std::optional<WeekDay>> { co_return WeekDay::thursday; };
        s.closeSheet = [&coach] { coach.calls << QStringLiteral("close"); };
        s.isShown = [] { return true; };
        s.profiles = &profiles;
        s.coach = &coach;
        AddWorkoutOptionsCubit cubit(std::move(s));
        awaitTask(cubit.automaticWorkoutFlow());
        drain();
        if (coachOpens) {
            EXPECT_EQ(coach.calls, (QStringList{"close", "guidedWorkout"}));
            EXPECT_EQ(coach.guidedDays, std::vector<WeekDay>{WeekDay::thursday});
            EXPECT_TRUE(generator.automaticSplits.empty());
        } else {
            EXPECT_EQ(coach.calls, QStringList{"close"});
            EXPECT_EQ(generator.automaticSplits.size(), 1u);
        }
    }
}

TEST_F(AddWorkout, WithoutAPlanOrItsTargetMusclesTheAutomaticRowIsNotOffered) {
    EXPECT_FALSE(makeAutomatic(WeekDay::monday)->canCreateAutomaticWorkout());
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {});
    plan->settings.targetMuscles.clear();
    follow(plan);
    auto cubit = makeAutomatic(WeekDay::monday);
    EXPECT_FALSE(cubit->canCreateAutomaticWorkout());
    awaitTask(cubit->automaticWorkoutFlow());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(generator.automaticSplits.empty());
}

}  // namespace korvella::test::scheduled_workout_sheets_test
