// The workout bank over the real store: the instant workouts' profile chain,
// naming, muscle lists, loading look and failure handling; the saved
// workouts' order (the store's own list too), duplicate and delete; the bank
// options' rows per plan, the running-session refusal, the copy handed to
// the plan and the weekday choice.

#include "features/workout/cubit/workout_bank/instant_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/mini_workout_list.h"
#include "features/workout/cubit/workout_bank/saved_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/workout_bank_options_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/plans/recording_coach.h"
#include "features/workout/plans/scripted_alert.h"
#include "domain/workout_plan/workout_super_set.h"
#include "l10n/translations.h"
#include "l10n/app_locale.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "support/event_loop.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace korvella::test::workout_bank_test {
namespace {

using S = SplitCategory;

class Bank : public SessionTest {
protected:
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    std::shared_ptr<WorkoutPlan> planWithToday(const QString &workoutProfile = {}, const QString &planProfile = {}) {
        auto today = workoutNamed(QStringLiteral("Today"), {QStringLiteral("bench")});
        if (!workoutProfile.isEmpty()) today->equipmentProfileId = workoutProfile;
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{3, {today}}});
        plan->settings.currentWeekDayIndex = 3;
        plan->equipmentProfileId = planProfile;
        plan->goal = GoalType::strength;
        plan->experienceLevel = ExperienceLevel::advanced;
        return plan;
    }
    std::unique_ptr<InstantWorkoutsCubit> instants() {
        InstantWorkoutsCubit::Services s;
        s.plans = plans.get();
        s.profiles = &profiles;
        s.generator = &generator;
        s.coach = &coach;
        s.alert = &alert;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.openOptions = [this](std::shared_ptr<Workout> w) -> QCoro::Task<void> {
            opened.push_back(std::move(w));
            co_return;
        };
        return std::make_unique<InstantWorkoutsCubit>(std::move(s));
    }
    std::unique_ptr<WorkoutBankOptionsCubit> options(std::shared_ptr<Workout> workout,
                                                     std::optional<WeekDay> day = std::nullopt) {
        WorkoutBankOptionsCubit::Services s;
        s.plans = plans.get();
        s.alert = &alert;
        s.haptics = &haptics;
        s.isSessionActive = [this] { return cubit->active() != nullptr; };
        s.unitSystem = [] { return UnitSystem::metric; };
        s.chooseDay = [this, day]() -> QCoro::Task<std::optional<WeekDay>> {
            ++daysAsked;
            co_return day;
        };
        s.showTrain = [this] { shown << QStringLiteral("TrainRoute"); };
        s.showSchedule = [this] { shown << QStringLiteral("WorkoutPlanScheduleRoute"); };
        s.closeSheet = [this] { ++closes; };
        return std::make_unique<WorkoutBankOptionsCubit>(std::move(workout), std::move(s));
    }
    // Runs the generation of card `index` through the 2 s loading look.
    void generate(InstantWorkoutsCubit &c, int index) {
        c.generate(index);
        drain();
        time.advance(std::chrono::milliseconds(2000));
        drain();
    }

    RecordingPlanCoach coach;
    ScriptedPlansAlert alert;
    RecordingHaptics haptics;
    std::vector<std::shared_ptr<Workout>> opened;
    QStringList shown;
    int daysAsked = 0;
    int closes = 0;
};

struct ProfileCase {
    const char *name;
    const char *workoutProfile;
    const char *planProfile;
    const char *used;
};
void PrintTo(const ProfileCase &c, std::ostream *os) { *os << c.name; }
const ProfileCase kProfiles[] = {
    {"CurrentWorkoutsProfileWins", "home", "gym", "home"},
    {"PlansProfileWithoutTheWorkouts", "", "gym", "gym"},
    {"AllEquipmentWithoutEither", "", "", "all_equipment"},
};
class ProfileChain : public Bank, public ::testing::WithParamInterface<ProfileCase> {};

}  // namespace

TEST_P(ProfileChain, PicksTheProfileAndPassesThePlansLevelAndGoal) {
    const auto &c = GetParam();
    follow(planWithToday(QString::fromLatin1(c.workoutProfile), QString::fromLatin1(c.planProfile)));
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated"), {QStringLiteral("squat")}); };
    auto cubit = instants();
    generate(*cubit, 2);
    EXPECT_EQ(profiles.asked, QStringList{QString::fromLatin1(c.used)});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->name, QStringLiteral("Leg Workout"));  // never the generator's name
    ASSERT_EQ(generator.automaticSplits.size(), 1u);
    EXPECT_EQ(generator.automaticSplits.front(), (std::vector<SplitCategory>{S::quadriceps, S::hamstrings, S::calves}));
}
INSTANTIATE_TEST_SUITE_P(Table, ProfileChain, ::testing::ValuesIn(kProfiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Bank, TheSevenWorkoutsFollowTheTableAndTheFullBodyListGoesOnWithItsRepeats) {
    const auto list = InstantWorkoutsCubit::getInstantWorkouts();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].name, QStringLiteral("Push Workout"));
    EXPECT_EQ(list[6].muscles, (std::vector<SplitCategory>{S::lats, S::middle_back, S::lower_back, S::back}));
    follow(planWithToday());
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated")); };
    auto cubit = instants();
    QAbstractItemModelTester tester(cubit->workouts());
    EXPECT_EQ(cubit->workouts()->rowCount(), 7);
    generate(*cubit, 3);
    ASSERT_EQ(generator.automaticSplits.size(), 1u);
    EXPECT_EQ(generator.automaticSplits.front().size(), 14u);
    EXPECT_EQ(generator.automaticSplits.front(), SplitCategoryExtension::fullBodyMuscles());
}

TEST_F(Bank, TheNamesFollowTheLanguageAtEachCall) {
    follow(planWithToday());
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated")); };
    auto cubit = instants();
    QAbstractItemModelTester tester(cubit->workouts());
    struct English {
        ~English() { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US")))); }
    } restore;
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("de"))));
    EXPECT_EQ(InstantWorkoutsCubit::getInstantWorkouts()[2].name, QStringLiteral("Beintraining"));
    EXPECT_EQ(cubit->workouts()->data(cubit->workouts()->index(2), InstantWorkoutListModel::NameRole).toString(),
              QStringLiteral("Beintraining"));
    generate(*cubit, 2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->name, QStringLiteral("Beintraining"));
}

TEST_F(Bank, TheLoadingLookStartsAfterTheGenerationAndLastsTwoSeconds) {
    follow(planWithToday());
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated")); };
    auto cubit = instants();
    cubit->generate(0);
    drain();
    EXPECT_EQ(coach.calls, QStringList{QStringLiteral("showLoading")});
    EXPECT_TRUE(cubit->generating());
    cubit->generate(1);  // ignored while the first runs
    time.advance(std::chrono::milliseconds(1999));
    drain();
    EXPECT_TRUE(opened.empty());
    time.advance(std::chrono::milliseconds(1));
    drain();
    EXPECT_EQ(coach.calls, (QStringList{QStringLiteral("showLoading"), QStringLiteral("deactivate")}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->name, QStringLiteral("Push Workout"));
    EXPECT_EQ(generator.automaticSplits.size(), 1u);
    EXPECT_FALSE(cubit->generating());
}

TEST_F(Bank, WithoutAPlanItAlertsWithAHeavyImpactAndGeneratesNothing) {
    auto cubit = instants();
    generate(*cubit, 0);
    EXPECT_EQ(alert.titles, QStringList{Translations().no_active_workout_plan()});
    EXPECT_EQ(alert.messages, QStringList{Translations().no_active_workout_plan_message()});
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Heavy});
    EXPECT_TRUE(generator.automaticSplits.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(Bank, AFailedGenerationShowsTheServerErrorAndNothingElse) {
    follow(planWithToday());
    generator.workout = []() -> std::shared_ptr<Workout> { throw std::runtime_error("catalogue empty"); };
    auto cubit = instants();
    generate(*cubit, 0);
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{Translations().server_error_description()});
    EXPECT_TRUE(coach.calls.isEmpty());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(cubit->generating());
    generator.workout = [this] { return workoutNamed(QStringLiteral("Generated")); };
    generate(*cubit, 0);  // the next tap works again
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Bank, SavedWorkoutsShowNewestFirstAndSortTheStoresOwnList) {
    auto older = workoutNamed(QStringLiteral("Older"), {QStringLiteral("bench")});
    auto newer = workoutNamed(QStringLiteral("Newer"), {QStringLiteral("squat")});
    older->lastDateUpdated = berlinTime(2024, 3, 1, 9);
    newer->lastDateUpdated = berlinTime(2024, 4, 1, 9);
    *plans->savedWorkouts() = {older, newer};
    SavedWorkoutsCubit saved(alert, *plans, {}, &haptics);
    QAbstractItemModelTester tester(saved.workouts());
    EXPECT_EQ(saved.state().workouts, (std::vector<std::shared_ptr<Workout>>{newer, older}));
    EXPECT_EQ(*plans->savedWorkouts(), (std::vector<std::shared_ptr<Workout>>{newer, older}));
    ASSERT_EQ(saved.workouts()->count(), 2);
    EXPECT_EQ(saved.workouts()->rows()[0].values.value(QStringLiteral("name")), QStringLiteral("Newer"));
    EXPECT_EQ(saved.workouts()->rows()[1].values.value(QStringLiteral("lastUpdated")).toString(),
              QStringLiteral("Last updated: about a month ago"));

    saved.duplicateWorkout(older);
    frames.drawFrame();
    drain();
    ASSERT_EQ(saved.state().workouts.size(), 3u);
    EXPECT_NE(saved.state().workouts.front(), older);   // the copy, with fresh dates, comes first
    EXPECT_EQ(saved.state().workouts.front()->name, QStringLiteral("Older"));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});   // and no question
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(Bank, DeletingAsksFirstAndTheLastDeleteShowsTheEmptyText) {
    auto only = workoutNamed(QStringLiteral(""), {QStringLiteral("bench")});
    only->name.reset();
    *plans->savedWorkouts() = {only};
    SavedWorkoutsCubit saved(alert, *plans, {}, &haptics);
    EXPECT_EQ(saved.workouts()->rows()[0].values.value(QStringLiteral("name")).toString(), QString());
    awaitTask(saved.deleteWorkout(only));
    frames.drawFrame();
    drain();
    EXPECT_EQ(alert.titles, QStringList{Translations().delete_()});
    EXPECT_EQ(alert.messages, QStringList{Translations().delete_workout_message()});
    EXPECT_FALSE(saved.isEmpty());
    alert.confirm = true;
    awaitTask(saved.deleteWorkout(only));
    frames.drawFrame();
    drain();
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(saved.emptyText(), QStringLiteral("No saved workouts"));
    EXPECT_EQ(saved.workouts()->count(), 0);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(Bank, ASuperSetShowsItsHeadingOnceOverItsMembers) {
    auto superSet = WorkoutSuperSet::create(nullptr);
    superSet->exercises = {exercise(QStringLiteral("curl"), {{10, 10, std::nullopt, false}}),
                           exercise(QStringLiteral("dip"), {{0, 12, std::nullopt, false}})};
    auto workout = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet});
    const auto boxes = MiniWorkoutList::boxesOf(*workout);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0].isSuperSet);
    EXPECT_EQ(boxes[0].labels.size(), 1u);
    EXPECT_TRUE(boxes[1].isSuperSet);
    ASSERT_EQ(boxes[1].labels.size(), 2u);
    EXPECT_EQ(boxes[1].labels[0].title, QStringLiteral("curl"));
    const QVariantList shown = MiniWorkoutList::toVariant(boxes);
    EXPECT_EQ(shown[0].toMap().value(QStringLiteral("heading")).toString(), QString());
    EXPECT_EQ(shown[1].toMap().value(QStringLiteral("heading")).toString(), QStringLiteral("Super Set"));
    const QVariantMap palette = MiniWorkoutList::palette(std::nullopt, std::nullopt);
    EXPECT_EQ(palette.value(QStringLiteral("label")).value<QColor>().alpha(), 0);  // no colour given: none
}

struct RowsCase {
    const char *name;
    bool temporary;
    WorkoutPlanType type;
    bool apply;
    bool add;
};
void PrintTo(const RowsCase &c, std::ostream *os) { *os << c.name; }
const RowsCase kRows[] = {
    {"FixedPlanShowsAll", false, WorkoutPlanType::fixed, true, true},
    {"ATemporaryWorkoutHidesRowTwo", true, WorkoutPlanType::periodized, false, true},
    {"ADynamicPlanHidesRowThree", false, WorkoutPlanType::dynamic, true, false},
};
class Rows : public Bank, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(Rows, ShowsTheRowsThePlanAllows) {
    const auto &c = GetParam();
    auto plan = planWithToday();
    plan->planType = c.type;
    if (c.temporary) plan->temporaryWorkout = workoutNamed(QStringLiteral("Earlier"));
    follow(plan);
    auto sheet = options(workoutNamed(QStringLiteral("Bank")));
    EXPECT_EQ(sheet->showsApplyToCurrentWorkout(), c.apply);
    EXPECT_EQ(sheet->showsAddToWorkoutPlan(), c.add);
}
INSTANTIATE_TEST_SUITE_P(Table, Rows, ::testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Bank, TheTemporaryWorkoutIsACopySoLoggingLeavesTheSavedWorkoutAlone) {
    follow(planWithToday());
    auto saved = workoutNamed(QStringLiteral("Saved"), {QStringLiteral("bench")});
    *plans->savedWorkouts() = {saved};
    options(saved)->addAsTemporaryWorkout();
    const auto temporary = plans->workoutPlan()->temporaryWorkout;
    ASSERT_TRUE(temporary);
    EXPECT_NE(temporary, saved);
    EXPECT_EQ(temporary->name, QStringLiteral("Saved"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("TrainRoute")});
    const auto logged = temporary->returnSequentialSets().front();
    logged->setLogged = true;
    EXPECT_FALSE(saved->returnSequentialSets().front()->setLogged);
}

TEST_F(Bank, DuringASessionRowOneWorksAndRowsTwoAndThreeAreRefused) {
    follow(planWithToday());
    cubit->startWorkoutSession(twoExerciseWorkout(), plans->workoutPlan());
    ASSERT_TRUE(cubit->active());
    const QString before = plans->workoutPlan()->currentWorkout()->name.value_or(QString());
    auto sheet = options(workoutNamed(QStringLiteral("Bank"), {QStringLiteral("row")}));
    sheet->applyToCurrentWorkout();
    awaitTask(sheet->addToWorkoutPlanFlow());
    EXPECT_EQ(alert.titles, (QStringList{Translations().active_workout_session(), Translations().active_workout_session()}));
    EXPECT_EQ(alert.messages.front(), Translations().cant_perform_action_during_workout_message());
    EXPECT_EQ(daysAsked, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(plans->workoutPlan()->currentWorkout()->name.value_or(QString()), before);
    sheet->addAsTemporaryWorkout();
    EXPECT_TRUE(plans->workoutPlan()->temporaryWorkout);
    EXPECT_EQ(shown, QStringList{QStringLiteral("TrainRoute")});
}

TEST_F(Bank, AChosenWeekdayGetsACopyOnTheCurrentWeekCreatingTheDayAndSelectingIt) {
    follow(planWithToday());
    auto bank = workoutNamed(QStringLiteral("Bank"), {QStringLiteral("row")});
    ASSERT_FALSE(plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(5));
    awaitTask(options(bank, WeekDay::friday)->addToWorkoutPlanFlow());
    const auto day = plans->workoutPlan()->schedule.front()->returnWorkoutPlanDay(5);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->workouts().size(), 1u);
    EXPECT_NE(day->workouts().front(), bank);
    EXPECT_EQ(day->workouts().front()->name, QStringLiteral("Bank"));
    EXPECT_EQ(plans->workoutPlan()->settings.currentWeekDayIndex, 5);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("TrainRoute"), QStringLiteral("WorkoutPlanScheduleRoute")}));

    shown.clear();
    awaitTask(options(bank, std::nullopt)->addToWorkoutPlanFlow());   // no choice: nothing, the sheet stays
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(closes, 0);
}

TEST_F(Bank, WithoutAPlanEveryRowSaysSoAndTheSheetStays) {
    auto sheet = options(workoutNamed(QStringLiteral("Bank")));
    EXPECT_TRUE(sheet->showsApplyToCurrentWorkout());
    EXPECT_TRUE(sheet->showsAddToWorkoutPlan());
    sheet->addAsTemporaryWorkout();
    sheet->applyToCurrentWorkout();
    awaitTask(sheet->addToWorkoutPlanFlow());
    EXPECT_EQ(alert.titles, QStringList(3, Translations().no_active_workout_plan()));
    EXPECT_EQ(daysAsked, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(closes, 0);
}

}  // namespace korvella::test::workout_bank_test
