// The plans list and the plan settings over the real store: the list's order
// and cells, activation, rename, duplicate (with its one shimmer) and delete
// (home after the last); the settings' sections per plan type, the name, the
// progression switch, the reminder times (rescheduled at once without a
// store notification), the target muscles and the coach hand-offs.

#include "domain/workout_plan/workout_plan.h"
#include "features/workout/cubit/workout_plan_settings/plan_value_options.h"
#include "features/workout/cubit/workout_plan_settings/workout_plan_settings_cubit.h"
#include "features/workout/cubit/workout_plans/workout_plans_cubit.h"
#include "features/workout/plans/recording_coach.h"
#include "features/workout/plans/scripted_alert.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "services/notifications/fake_notification_service.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace korvella::test::workout_plans_test {
namespace {

using S = SplitCategory;

class Plans : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        time.install();
    }
    std::shared_ptr<WorkoutPlan> dated(const QString &id, const QString &name, int day,
                                       const std::map<int, std::vector<WorkoutPtr>> &days = {}) {
        auto plan = planOf(id, name, days);
        plan->lastDateUpdated = berlinTime(2024, 3, day, 9);
        plan->dateCreated = berlinTime(2024, 3, day, 9);
        return plan;
    }
    void hold(std::vector<std::shared_ptr<WorkoutPlan>> list, const QString &current) {
        plans->setWorkoutPlans(std::move(list));
        plans->loadCurrentWorkoutPlan(current);
    }
    std::unique_ptr<WorkoutPlansCubit> list() {
        WorkoutPlansCubit::Services s;
        s.alert = &alert;
        s.plans = plans.get();
        s.users = &user;
        s.coach = &coach;
        s.haptics = &haptics;
        s.goHome = [this] { ++homes; };
        s.openOptions = [this](std::function<void()> rename, std::function<void()> duplicate,
                               std::function<void()> remove) {
            optionActions = {std::move(rename), std::move(duplicate), std::move(remove)};
        };
        return std::make_unique<WorkoutPlansCubit>(std::move(s));
    }
    static QStringList names(const KeyedRowsModel &model) {
        QStringList out;
        for (const auto &r : model.rows()) out << r.values.value(QStringLiteral("name")).toString();
        return out;
    }
    static QVariant cell(const KeyedRowsModel &model, int row, const char *role) {
        return model.rows()[std::size_t(row)].values.value(QLatin1String(role));
    }

    ScriptedPlansAlert alert;
    RecordingPlanCoach coach;
    RecordingHaptics haptics;
    int homes = 0;
    std::vector<std::function<void()>> optionActions;
};

}  // namespace

TEST_F(Plans, WithOnlyTheActivePlanItsCellShowsAloneAndDeletingItGoesHome) {
    hold({dated(QStringLiteral("p1"), QStringLiteral("Only"), 1)}, QStringLiteral("p1"));
    auto cubit = list();
    QAbstractItemModelTester tester(cubit->plans());
    EXPECT_EQ(names(*cubit->plans()), QStringList{QStringLiteral("Only")});
    EXPECT_TRUE(cell(*cubit->plans(), 0, "isActive").toBool());
    EXPECT_EQ(cell(*cubit->plans(), 0, "cardColor").value<QColor>(), QColor(0x00, 0x7A, 0xFF));
    cubit->tapPlan(cubit->plans()->keys().front());   // the active cell does nothing
    drainEventLoop();
    EXPECT_TRUE(alert.titles.isEmpty());
    awaitTask(cubit->deleteWorkoutPlan(plans->workoutPlan()));
    EXPECT_EQ(homes, 0);   // not confirmed
    alert.confirm = true;
    awaitTask(cubit->deleteWorkoutPlan(plans->workoutPlan()));
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(cubit->isEmpty());
    EXPECT_EQ(alert.titles.back(), Translations().delete_workout_plan());
}

TEST_F(Plans, ADuplicateIsNamedAfterTheDisplayNameComesFirstAndShimmersOnce) {
    auto active = dated(QStringLiteral("p1"), QStringLiteral("  "), 1);
    hold({active, dated(QStringLiteral("p2"), QStringLiteral("Second"), 2), dated(QStringLiteral("p3"), QStringLiteral("Third"), 3)},
         QStringLiteral("p1"));
    auto cubit = list();
    QAbstractItemModelTester tester(cubit->plans());
    EXPECT_EQ(names(*cubit->plans()), (QStringList{QStringLiteral("My Workout Plan"), QStringLiteral("Third"),
                                                   QStringLiteral("Second")}));
    cubit->duplicateWorkoutPlan(active);
    drainEventLoop();
    EXPECT_EQ(names(*cubit->plans()), (QStringList{QStringLiteral("My Workout Plan"), QStringLiteral("My Workout Plan Copy"),
                                                   QStringLiteral("Third"), QStringLiteral("Second")}));
    EXPECT_EQ(plans->workoutPlan(), active);   // the active plan stays active
    EXPECT_TRUE(cell(*cubit->plans(), 1, "shimmers").toBool());
    EXPECT_FALSE(cell(*cubit->plans(), 0, "shimmers").toBool());
    cubit->shimmerFinished(cubit->plans()->keys()[1]);
    EXPECT_FALSE(cell(*cubit->plans(), 1, "shimmers").toBool());
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(Plans, ABlankRenameChangesNothingAndARenameMovesThePlanToTheTop) {
    auto second = dated(QStringLiteral("p2"), QString(), 2);
    second->name.reset();
    hold({dated(QStringLiteral("p1"), QStringLiteral("Active"), 1), second, dated(QStringLiteral("p3"), QStringLiteral("Third"), 3)},
         QStringLiteral("p1"));
    auto cubit = list();
    EXPECT_EQ(names(*cubit->plans())[2], QStringLiteral("My Workout Plan"));
    alert.text = QStringLiteral("   ");
    awaitTask(cubit->renameWorkoutPlan(second));
    EXPECT_EQ(alert.prefilled, QString());   // the field starts empty
    EXPECT_FALSE(second->name);
    EXPECT_EQ(cubit->refreshCount(), 0);
    alert.text = QStringLiteral("  Legs  ");
    awaitTask(cubit->renameWorkoutPlan(second));
    EXPECT_EQ(second->name, QStringLiteral("Legs"));
    EXPECT_EQ(cubit->refreshCount(), 1);
    EXPECT_EQ(names(*cubit->plans()), (QStringList{QStringLiteral("Active"), QStringLiteral("Legs"), QStringLiteral("Third")}));
}

TEST_F(Plans, TappingAnotherCellAsksAndActivatesOnlyWhenConfirmed) {
    hold({dated(QStringLiteral("p1"), QStringLiteral("Active"), 1), dated(QStringLiteral("p2"), QStringLiteral("Other"), 2)},
         QStringLiteral("p1"));
    auto cubit = list();
    cubit->tapPlan(QStringLiteral("p2"));
    drainEventLoop();
    EXPECT_EQ(alert.titles, QStringList{Translations().activate_workout_plan()});
    EXPECT_EQ(*plans->workoutPlan()->planId, QStringLiteral("p1"));
    alert.confirm = true;
    cubit->tapPlan(QStringLiteral("p2"));
    drainEventLoop();
    EXPECT_EQ(*plans->workoutPlan()->planId, QStringLiteral("p2"));
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(names(*cubit->plans()).front(), QStringLiteral("Other"));
}

struct CellCase {
    const char *name;
    WorkoutPlanType type;
    int weeks;
    std::vector<WeekDay> dynamicDays;
    const char *typeText;
    const char *scheduleText;
};
void PrintTo(const CellCase &c, std::ostream *os) { *os << c.name; }
const CellCase kCells[] = {
    {"Dynamic", WorkoutPlanType::dynamic, 1, {WeekDay::monday, WeekDay::friday}, "Dynamic Workout Plan", "2 days per week"},
    {"FixedCountsItsFirstWeek", WorkoutPlanType::fixed, 1, {}, "1 Week Cycle", "3 days per week"},
    {"PeriodizedOfFourWeeks", WorkoutPlanType::periodized, 4, {}, "4 Week Cycle", "3 days per week"},
    {"NoWeekAtAll", WorkoutPlanType::fixed, 0, {}, "0 Week Cycle", "0 days per week"},
};
class Cells : public Plans, public ::testing::WithParamInterface<CellCase> {};

TEST_P(Cells, ShowTheTypeAndTheWorkoutDays) {
    const auto &c = GetParam();
    auto plan = dated(QStringLiteral("p1"), QStringLiteral("Plan"), 1,
                      {{1, {workoutNamed(QStringLiteral("A"))}}, {3, {workoutNamed(QStringLiteral("B"))}},
                       {5, {workoutNamed(QStringLiteral("C"))}}});
    plan->planType = c.type;
    *plan->settings.workoutDays = c.dynamicDays;
    for (int w = 1; w < c.weeks; ++w) plan->schedule.push_back(WorkoutPlanWeek::create(&catalogue, &user));
    if (c.weeks == 0) plan->schedule.clear();
    hold({plan}, QStringLiteral("p1"));
    auto cubit = list();
    EXPECT_EQ(cell(*cubit->plans(), 0, "type").toString(), QString::fromUtf8(c.typeText));
    EXPECT_EQ(cell(*cubit->plans(), 0, "schedule").toString(), QString::fromUtf8(c.scheduleText));
    EXPECT_EQ(cell(*cubit->plans(), 0, "dateCreated").toString(), QStringLiteral("about a month ago"));
}
INSTANTIATE_TEST_SUITE_P(Table, Cells, ::testing::ValuesIn(kCells),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Plans, ThePlusButtonOpensGuidedCreationOnlyWhileTheCoachCan) {
    hold({}, QString());
    coach.open = false;
    auto closed = list();
    EXPECT_TRUE(closed->isEmpty());
    EXPECT_FALSE(closed->canCreatePlan());
    closed->createPlan();
    EXPECT_TRUE(coach.toggled.empty());
    coach.open = true;
    auto open = list();
    EXPECT_TRUE(open->canCreatePlan());
    open->createPlan();
    EXPECT_EQ(coach.toggled, std::vector<AssistantMode>{AssistantMode::guidedWorkoutPlan});
}

// --- Plan settings ---

class Settings : public Plans {
protected:
    std::unique_ptr<WorkoutPlanSettingsCubit> settings() {
        WorkoutPlanSettingsCubit::Services s;
        s.plans = plans.get();
        s.logs = store.get();
        s.notifications = &notificationsFake;
        s.profiles = &profiles;
        s.users = &user;
        s.coach = &coach;
        s.haptics = &haptics;
        auto &n = s.navigation;
        n.pickTime = [this](QTime initial, QString) -> QCoro::Task<std::optional<QTime>> {
            initialTimes.push_back(initial);
            co_return pickedTime;
        };
        n.pickMuscles = [this](std::vector<SplitCategory> pre) -> QCoro::Task<std::optional<std::vector<SplitCategory>>> {
            preSelected = pre;
            co_return pickedMuscles;
        };
        n.openEquipmentProfiles = [this](std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<WorkoutPlan>,
                                         std::function<void(std::shared_ptr<UserEquipmentProfile>)> apply) {
            shownProfile = current;
            applyProfile = std::move(apply);
        };
        n.pickGoal = [this]() -> QCoro::Task<std::optional<GoalType>> { co_return pickedGoal; };
        n.pickDifficulty = [this]() -> QCoro::Task<std::optional<ExperienceLevel>> { co_return pickedLevel; };
        return std::make_unique<WorkoutPlanSettingsCubit>(std::move(s));
    }
    std::shared_ptr<WorkoutPlan> current(WorkoutPlanType type) {
        auto plan = dated(QStringLiteral("p1"), QStringLiteral("Plan"), 1);
        plan->planType = type;
        hold({plan}, QStringLiteral("p1"));
        return plan;
    }

    FakeNotificationService notificationsFake;
    std::vector<QTime> initialTimes;
    std::optional<QTime> pickedTime;
    std::vector<SplitCategory> preSelected;
    std::optional<std::vector<SplitCategory>> pickedMuscles;
    std::optional<GoalType> pickedGoal;
    std::optional<ExperienceLevel> pickedLevel;
    std::shared_ptr<UserEquipmentProfile> shownProfile;
    std::function<void(std::shared_ptr<UserEquipmentProfile>)> applyProfile;
};

struct SectionCase {
    const char *name;
    WorkoutPlanType type;
    bool dynamic;
    bool periodized;
};
void PrintTo(const SectionCase &c, std::ostream *os) { *os << c.name; }
const SectionCase kSections[] = {
    {"FixedShowsTheCommonItemsOnly", WorkoutPlanType::fixed, false, false},
    {"PeriodizedAddsTheSwitch", WorkoutPlanType::periodized, false, true},
    {"DynamicAddsDaysAndMuscles", WorkoutPlanType::dynamic, true, false},
};
class Sections : public Settings, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(Sections, FollowThePlanType) {
    const auto &c = GetParam();
    current(c.type);
    auto cubit = settings();
    EXPECT_TRUE(cubit->hasPlan());
    EXPECT_EQ(cubit->isDynamic(), c.dynamic);
    EXPECT_EQ(cubit->isPeriodized(), c.periodized);
    EXPECT_EQ(cubit->difficultyText(), QStringLiteral("Beginner"));
    cubit->equipmentProfileName();
    EXPECT_EQ(profiles.asked.back(), QStringLiteral("all_equipment"));   // the plan names none
}
INSTANTIATE_TEST_SUITE_P(Table, Sections, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Settings, WithoutAPlanItShowsTheTitleOnlyAndABlankNameShowsTheDefault) {
    auto empty = settings();
    EXPECT_FALSE(empty->hasPlan());
    empty->updateWorkoutPlanName(QStringLiteral("Ignored"));   // nothing to rename
    auto plan = current(WorkoutPlanType::fixed);
    plan->name = QStringLiteral("   ");
    auto cubit = settings();
    EXPECT_EQ(cubit->initialName(), QStringLiteral("My Workout Plan"));
    cubit->updateWorkoutPlanName(QStringLiteral("  \t "));
    EXPECT_EQ(plan->name, QStringLiteral("   "));
    const int before = planNotifications;
    cubit->updateWorkoutPlanName(QStringLiteral(" Strong "));
    EXPECT_EQ(plan->name, QStringLiteral("Strong"));
    EXPECT_EQ(planNotifications, before + 1);
    EXPECT_EQ(cubit->initialName(), QStringLiteral("Strong"));
}

TEST_F(Settings, AMissingSwitchShowsOnAndATapTurnsItOffAndSaves) {
    auto plan = current(WorkoutPlanType::periodized);
    auto cubit = settings();
    EXPECT_TRUE(cubit->progressionEnabled());
    cubit->toggleProgressionEnabled(!cubit->progressionEnabled());
    drainEventLoop();
    EXPECT_FALSE(plan->settings.progressionEnabled);
    EXPECT_FALSE(cubit->progressionEnabled());
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_TRUE(settle([&] {
        const Json stored = readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1"));
        return stored.is_object() && stored.contains("settings") &&
               stored["settings"].value("progression_enabled", true) == false;
    }));
}

TEST_F(Settings, ADayWithoutAReminderShowsSevenAndAChangeReschedulesWithoutANotification) {
    auto plan = current(WorkoutPlanType::dynamic);
    *plan->settings.workoutDays = {WeekDay::friday, WeekDay::monday};
    plans->notifyListeners();
    auto cubit = settings();
    QAbstractItemModelTester tester(cubit->workoutDays());
    ASSERT_EQ(cubit->workoutDays()->count(), 2);
    EXPECT_EQ(cubit->workoutDays()->keys(), (QStringList{QStringLiteral("monday"), QStringLiteral("friday")}));
    EXPECT_EQ(cubit->workoutDays()->value(QStringLiteral("monday"), QStringLiteral("reminderText")), QStringLiteral("7:00 AM"));
    EXPECT_EQ(cubit->workoutCycleText(), QStringLiteral("2 days per week"));

    pickedTime = QTime(7, 0);   // the same time changes nothing
    awaitTask(cubit->changeReminderFlow(WeekDay::monday));
    EXPECT_EQ(notificationsFake.calls.count(QStringLiteral("setReminderNotifications")), 0);
    const int before = planNotifications;
    pickedTime = QTime(18, 30);
    awaitTask(cubit->changeReminderFlow(WeekDay::monday));
    EXPECT_EQ(initialTimes.back(), QTime(7, 0));
    EXPECT_EQ(plan->settings.returnWorkoutReminder(WeekDay::monday).time(), QTime(18, 30));
    EXPECT_EQ(cubit->workoutDays()->value(QStringLiteral("monday"), QStringLiteral("reminderText")), QStringLiteral("6:30 PM"));
    drainEventLoop();
    EXPECT_EQ(notificationsFake.calls.count(QStringLiteral("setReminderNotifications")), 1);
    EXPECT_EQ(planNotifications, before);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(Settings, ItsPropertiesSignalExactlyWhenTheirValuesChange) {
    auto plan = current(WorkoutPlanType::periodized);
    auto cubit = settings();
    NotifyChecker checker(cubit.get());
    cubit->toggleProgressionEnabled(false);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    cubit->updateWorkoutPlanName(QStringLiteral("Renamed"));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    plan->planType = WorkoutPlanType::dynamic;
    *plan->settings.workoutDays = {WeekDay::monday};
    plans->notifyListeners();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(cubit->isDynamic());
    EXPECT_EQ(cubit->workoutDays()->count(), 1);
}

TEST_F(Plans, TheListsPropertiesSignalExactlyWhenTheirValuesChange) {
    hold({dated(QStringLiteral("p1"), QStringLiteral("Only"), 1)}, QStringLiteral("p1"));
    auto cubit = list();
    NotifyChecker checker(cubit.get());
    alert.text = QStringLiteral("Renamed");
    awaitTask(cubit->renameWorkoutPlan(plans->workoutPlan()));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    alert.confirm = true;
    awaitTask(cubit->deleteWorkoutPlan(plans->workoutPlan()));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(cubit->isEmpty());
}

TEST_F(Settings, TheMuscleOrderCountsAsAChangeAndTheSameListDoesNot) {
    auto plan = current(WorkoutPlanType::dynamic);
    plan->settings.targetMuscles = {S::chest, S::back};
    plans->notifyListeners();
    auto cubit = settings();
    EXPECT_EQ(cubit->targetMuscles()->count(), 2);
    pickedMuscles = std::vector<SplitCategory>{S::chest, S::back};
    awaitTask(cubit->editTargetMusclesFlow());
    EXPECT_TRUE(coach.muscles.empty());
    pickedMuscles = std::vector<SplitCategory>{S::back, S::chest};
    awaitTask(cubit->editTargetMusclesFlow());
    ASSERT_EQ(coach.muscles.size(), 1u);
    EXPECT_EQ(coach.muscles.front(), (std::vector<SplitCategory>{S::back, S::chest}));
    EXPECT_EQ(coach.plans.front(), plan);
    pickedMuscles.reset();
    awaitTask(cubit->editTargetMusclesFlow());
    EXPECT_EQ(coach.muscles.size(), 1u);
}

TEST_F(Settings, TheCurrentGoalOrLevelStillRegeneratesAndACancelledSheetDoesNot) {
    auto plan = current(WorkoutPlanType::fixed);
    auto cubit = settings();
    pickedGoal = plan->goal;
    awaitTask(cubit->chooseGoalFlow());
    pickedLevel = plan->experienceLevel;
    awaitTask(cubit->chooseDifficultyFlow());
    pickedGoal.reset();
    awaitTask(cubit->chooseGoalFlow());
    EXPECT_EQ(coach.goals, std::vector<GoalType>{plan->goal});
    EXPECT_EQ(coach.levels, std::vector<ExperienceLevel>{plan->experienceLevel});
}

TEST_F(Settings, TheEquipmentHandOffAppliesForTheWholePlanAndACancelChangesNothing) {
    auto plan = current(WorkoutPlanType::fixed);
    plan->equipmentProfileId = QStringLiteral("home");
    auto cubit = settings();
    cubit->openEquipmentProfiles();
    ASSERT_TRUE(shownProfile);
    EXPECT_EQ(shownProfile->id, QStringLiteral("home"));
    EXPECT_TRUE(coach.profiles.empty());   // nothing until applied; a cancel never calls back
    auto chosen = std::make_shared<UserEquipmentProfile>(user, Json(), QStringLiteral("gym"));
    applyProfile(chosen);
    drainEventLoop();
    ASSERT_EQ(coach.profiles.size(), 1u);
    EXPECT_EQ(coach.profiles.front(), chosen);
    EXPECT_TRUE(coach.wholePlan);
    EXPECT_EQ(coach.workouts.front(), nullptr);
}

TEST_F(Settings, CoachControlsAreRefusedWhileTheCoachCannotTakeThem) {
    current(WorkoutPlanType::dynamic);
    coach.open = false;
    auto cubit = settings();
    EXPECT_FALSE(cubit->canAdjustPlan());
    cubit->openEquipmentProfiles();
    cubit->chooseGoal();
    drainEventLoop();
    EXPECT_FALSE(shownProfile);
    EXPECT_TRUE(coach.goals.empty());
}

TEST(PlanValueOptions, TheGoalAndDifficultySheetsCloseWithTheRowsValue) {
    QVariant closedWith;
    PlanValueOptions goals(PlanValueOptions::goalRows(), [&](QVariant v) { closedWith = std::move(v); });
    ASSERT_EQ(goals.options().size(), 5);
    EXPECT_EQ(goals.options()[0].toMap().value(QStringLiteral("title")), QStringLiteral("Build Muscle"));
    goals.choose(4);
    EXPECT_EQ(closedWith.value<GoalType>(), GoalType::general_fitness);
    PlanValueOptions levels(PlanValueOptions::difficultyRows(), [&](QVariant v) { closedWith = std::move(v); });
    ASSERT_EQ(levels.options().size(), 3);
    levels.choose(1);
    EXPECT_EQ(closedWith.value<ExperienceLevel>(), ExperienceLevel::intermediate);
    levels.pop();
    EXPECT_FALSE(closedWith.isValid());
}

}  // namespace korvella::test::workout_plans_test
