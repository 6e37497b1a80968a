// Plans from the generator over its fixture catalogue: settings per plan
// type, the one-week schedule on the given weekdays, the first training day,
// dynamic plans and their workout's muscle groups, the default profile, and
// rebuilding a plan in place.

#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/random_source.h"
#include "support/await_task.h"
#include "support/generator_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvella::test::workout_generator_plans_test {
namespace {

using S = SplitCategory;
using W = WeekDay;
using Generator = WorkoutPlanGeneratorService;

const QStringList kEquipment{"barbell", "dumbbell", "bench", "cable_machine", "resistance_band", "bodyweight",
                             "exercise_mat", "pull_up_bar", "treadmill", "kettlebell", "motion_capture"};

// The built-in profiles, made from the fixture catalogue's equipment.
class BuiltInProfiles : public UserEquipmentProfileServiceProtocol {
public:
    explicit BuiltInProfiles(GeneratorFixtureCatalogue &catalogue)
        : all_(catalogue.profile(kEquipment)), bodyweight_(catalogue.profile({QStringLiteral("bodyweight")}, true)) {
        all_->id = QStringLiteral("all_equipment");
        bodyweight_->id = QStringLiteral("no_equipment");
    }
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) override {
        return profileId == QLatin1String("no_equipment") ? bodyweight_ : all_;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override { ADD_FAILURE() << "profile saved"; }

private:
    std::shared_ptr<UserEquipmentProfile> all_;
    std::shared_ptr<UserEquipmentProfile> bodyweight_;
};

// A log service whose order of recently trained groups the test gives.
class RecentGroups : public FakeExerciseLogService {
public:
    std::vector<SplitCategory> returnOrderedListOfSplitCategoriesInRecentLogs(
        const std::vector<SplitCategory> &categories) const override {
        if (!neverFirst) return categories;
        return neverFirst(categories);
    }
    std::function<std::vector<SplitCategory>(const std::vector<SplitCategory> &)> neverFirst;
};

class GeneratorPlans : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.firstDay = W::monday;
        makeGenerator(&seeded);
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
    }
    void makeGenerator(RandomSource *source) {
        generator.reset();
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = source;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, catalogue.service(), profiles, users, options);
    }
    std::shared_ptr<WorkoutPlan> plan(WorkoutPlanType type, std::vector<WeekDay> days,
                                      std::optional<std::vector<S>> injuries = std::nullopt,
                                      std::shared_ptr<UserEquipmentProfile> profile = nullptr,
                                      ExperienceLevel level = ExperienceLevel::intermediate) {
        if (!profile) profile = profiles.returnEquipmentProfile(QStringLiteral("all_equipment"));
        return awaitTask(generator->createWorkoutPlan(profile, level, GoalType::bodybuilding, QStringLiteral("plan-1"),
                                                      std::move(injuries), 45, type, std::move(days)));
    }
    // Each weekday's workout names of the plan's first week ("" for an empty slot).
    static QStringList weekNames(const WorkoutPlan &p) {
        QStringList out;
        for (int d = 0; d < 7; ++d) {
            const auto day = p.schedule.at(0)->returnWorkoutPlanDay(d);
            QStringList names;
            if (day) {
                for (const auto &w : day->workouts()) names << w->name.value_or(QStringLiteral("?"));
            }
            out << names.join('+');
        }
        return out;
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    SeededRandom seeded{7};
    FakeUserService users;
    GeneratorFixtureCatalogue catalogue{users, time};
    BuiltInProfiles profiles{catalogue};
    RecentGroups logs;
    std::unique_ptr<Generator> generator;
};

TEST_F(GeneratorPlans, SettingsPerPlanType) {
    const struct {
        WorkoutPlanType type;
        int interval;
    } cases[] = {{WorkoutPlanType::periodized, 6}, {WorkoutPlanType::fixed, -1}, {WorkoutPlanType::dynamic, -1}};
    for (const auto &c : cases) {
        const WorkoutPlanSettings settings = Generator::createWorkoutPlanSettings(c.type);
        EXPECT_EQ(settings.deloadIntervalWeeks, c.interval);
        EXPECT_EQ(settings.exerciseRefreshInterval, c.interval);
        EXPECT_EQ(settings.currentWeekIndex + settings.currentWeekDayIndex + settings.currentWorkoutIndex +
                      settings.workoutCycleIndex,
                  0);
        EXPECT_TRUE(settings.progressionEnabled);
        EXPECT_EQ(settings.timePerWorkout, 30);
        EXPECT_TRUE(settings.workoutDays->empty());
        EXPECT_EQ(settings.targetMuscles, fullBodyMuscles());
    }
}

TEST_F(GeneratorPlans, TheWeekFollowsTheCallersWeekdayOrder) {
    auto fixed = plan(WorkoutPlanType::fixed, {W::monday, W::wednesday, W::friday});
    ASSERT_EQ(fixed->schedule.size(), 1u);
    EXPECT_EQ(fixed->schedule[0]->weekOrder, 0);
    EXPECT_EQ(weekNames(*fixed), (QStringList{"", "Push", "", "Pull", "", "Legs", ""}));
    EXPECT_TRUE(fixed->settings.workoutDays->empty());
    EXPECT_EQ(fixed->settings.timePerWorkout, 30);
    EXPECT_EQ(fixed->settings.exerciseRefreshInterval, -1);
    EXPECT_TRUE(fixed->dynamicWorkout->workoutItems().empty());  // the record's blank one
    EXPECT_EQ(fixed->planId, QStringLiteral("plan-1"));
    EXPECT_EQ(fixed->name, QStringLiteral("My Workout Plan"));
    EXPECT_EQ(fixed->createdByAppVersion, QStringLiteral("3.14.0"));
    EXPECT_FALSE(fixed->userID);  // stamped when saved
    EXPECT_EQ(fixed->settings.currentWeekDayIndex, 1);  // Monday, the first training day from Monday

    auto shuffled = plan(WorkoutPlanType::periodized, {W::friday, W::monday, W::wednesday});
    EXPECT_EQ(weekNames(*shuffled), (QStringList{"", "Pull", "", "Legs", "", "Push", ""}));
    EXPECT_EQ(shuffled->settings.deloadIntervalWeeks, 6);

    // A weekday given twice keeps the later day.
    auto twice = plan(WorkoutPlanType::fixed, {W::monday, W::monday, W::friday});
    EXPECT_EQ(weekNames(*twice), (QStringList{"", "Pull", "", "", "", "Legs", ""}));
}

TEST_F(GeneratorPlans, TheCurrentWeekdayIsTheFirstTrainingDayFromTheUsersFirstDay) {
    const struct {
        WeekDay firstDay;
        std::vector<WeekDay> days;
        int index;
    } cases[] = {
        {W::monday, {W::tuesday, W::saturday}, 2},
        {W::sunday, {W::saturday, W::tuesday}, 2},
        {W::wednesday, {W::tuesday, W::saturday}, 6},
        {W::monday, {}, 0},
        {W::monday, {W::monday, W::tuesday, W::wednesday, W::thursday, W::friday, W::saturday, W::sunday, W::monday},
         0},  // more than seven: no workout days
    };
    for (const auto &c : cases) {
        users.firstDay = c.firstDay;
        auto p = plan(WorkoutPlanType::periodized, c.days);
        EXPECT_EQ(p->settings.currentWeekDayIndex, c.index) << int(c.firstDay) << " " << c.days.size();
        if (c.days.empty() || c.days.size() > 7) {
            EXPECT_EQ(p->schedule.at(0)->totalNumberOfWorkouts(), 0);
        }
    }
}

TEST_F(GeneratorPlans, ADynamicPlanHoldsOneWorkoutForItsTargetsWithoutTheInjuredOnes) {
    auto p = plan(WorkoutPlanType::dynamic, {W::monday, W::thursday}, std::vector<S>{S::legs, S::chest});
    EXPECT_TRUE(p->schedule.empty());
    ASSERT_TRUE(p->dynamicWorkout);
    EXPECT_FALSE(p->dynamicWorkout->workoutItems().empty());
    ASSERT_TRUE(p->dynamicWorkout->workoutId);
    EXPECT_TRUE(p->dynamicWorkout->workoutId->startsWith(QStringLiteral("gen-")));
    EXPECT_EQ(*p->settings.workoutDays, (std::vector<W>{W::monday, W::thursday}));
    EXPECT_EQ(p->settings.timePerWorkout, 45);
    EXPECT_EQ(p->settings.exerciseRefreshInterval, -1);
    for (S target : p->settings.targetMuscles) {
        EXPECT_NE(target, S::legs);
        EXPECT_NE(target, S::chest);
    }
    EXPECT_FALSE(p->settings.targetMuscles.empty());
}

TEST_F(GeneratorPlans, WithoutAProfileThePlanUsesTheDefaultOne) {
    auto p = awaitTask(generator->createWorkoutPlan(nullptr, ExperienceLevel::beginner, GoalType::strength,
                                                    QStringLiteral("p"), std::nullopt, 30,
                                                    WorkoutPlanType::periodized, {W::monday}));
    EXPECT_EQ(p->equipmentProfileId, QStringLiteral("all_equipment"));
    auto bodyweight = profiles.returnEquipmentProfile(QStringLiteral("no_equipment"));
    EXPECT_EQ(plan(WorkoutPlanType::fixed, {W::monday}, std::nullopt, bodyweight)->equipmentProfileId,
              QStringLiteral("no_equipment"));
}

TEST_F(GeneratorPlans, TheDynamicShareIsTheTargetsPerDayAtLeastOne) {
    WorkoutPlanSettings settings;
    settings.timePerWorkout = 600;  // room for every group
    const auto bodybuilder = profiles.returnEquipmentProfile(QStringLiteral("all_equipment"));
    const std::vector<S> fourteen{S::chest, S::back, S::shoulders, S::biceps, S::triceps, S::forearms, S::abs,
                                  S::obliques, S::quadriceps, S::hamstrings, S::glutes, S::calves, S::lats,
                                  S::traps};
    const struct {
        std::vector<S> targets;
        std::size_t days;
        std::size_t groups;
    } cases[] = {{fourteen, 3, 4}, {fourteen, 7, 2}, {{S::chest, S::back}, 3, 1}};
    for (const auto &c : cases) {
        settings.targetMuscles = c.targets;
        const std::vector<W> days(c.days, W::monday);
        EXPECT_EQ(generator->dynamicWorkoutGroups(*bodybuilder, GoalType::bodybuilding, days, settings, {}).size(),
                  c.groups)
            << c.targets.size() << " over " << c.days;
    }
    EXPECT_THROW(generator->dynamicWorkoutGroups(*bodybuilder, GoalType::bodybuilding, {}, settings, {}),
                 std::invalid_argument);
    EXPECT_THROW(awaitTask(generator->createDynamicWorkout(bodybuilder, ExperienceLevel::beginner,
                                                          GoalType::bodybuilding, {}, settings)),
                 std::invalid_argument);
}

TEST_F(GeneratorPlans, CapacityCountsOneExercisePerGroup) {
    const auto all = profiles.returnEquipmentProfile(QStringLiteral("all_equipment"));
    const auto bodyweight = profiles.returnEquipmentProfile(QStringLiteral("no_equipment"));
    const auto meanRest = [&](const UserEquipmentProfile &profile, GoalType goal) {
        // The reduced rows: strength, weight loss, everything else as bodybuilding.
        const auto &rest = goal == GoalType::strength ? generator->getRepsSetsRestRanges(GoalType::strength).rest
                                                      : generator->getRepsSetsRestRanges(goal, profile.bodyweightOnly).rest;
        double sum = 0;
        for (double r : rest) sum += r;
        return sum / double(rest.size());
    };
    EXPECT_EQ(Generator::dynamicWorkoutCapacity(30, 10, 3, meanRest(*all, GoalType::bodybuilding)), 5);
    EXPECT_EQ(Generator::dynamicWorkoutCapacity(45, 5, 4, meanRest(*all, GoalType::strength)), 4);
    EXPECT_EQ(Generator::dynamicWorkoutCapacity(45, 20, 5, meanRest(*bodyweight, GoalType::strength_building)), 7);
    EXPECT_EQ(Generator::dynamicWorkoutCapacity(0, 10, 3, 60), 0);

    // A scripted draw: R = 10, S = 3 of the bodybuilding row for
    // total_body_toning gives capacity 5 at 30 minutes, below the share.
    ScriptedRandom scripted;
    makeGenerator(&scripted);
    const auto &row = generator->getRepsSetsRestRanges(GoalType::bodybuilding);
    scripted.pushIndex(std::size_t(std::find(row.reps.begin(), row.reps.end(), 10) - row.reps.begin()));
    scripted.pushIndex(std::size_t(std::find(row.sets.begin(), row.sets.end(), 3) - row.sets.begin()));
    WorkoutPlanSettings settings;
    settings.timePerWorkout = 30;
    settings.targetMuscles = {S::chest, S::back, S::shoulders, S::biceps, S::triceps, S::abs, S::quadriceps};
    EXPECT_EQ(generator->dynamicWorkoutGroups(*all, GoalType::total_body_toning, {W::monday}, settings, {}).size(), 5u);
}

TEST_F(GeneratorPlans, DynamicGroupsPutTheLongestUntrainedFirstAndNeverAnInjuredOne) {
    const auto all = profiles.returnEquipmentProfile(QStringLiteral("all_equipment"));
    WorkoutPlanSettings settings;
    settings.timePerWorkout = 600;
    settings.targetMuscles = {S::chest, S::back, S::legs, S::arms};
    logs.neverFirst = [](const std::vector<S> &) { return std::vector<S>{S::legs, S::arms, S::chest, S::back}; };
    const std::vector<W> oneDay{W::monday};
    EXPECT_EQ(generator->dynamicWorkoutGroups(*all, GoalType::bodybuilding, oneDay, settings, {}),
              (std::vector<S>{S::legs, S::arms, S::chest, S::back}));
    EXPECT_EQ(generator->dynamicWorkoutGroups(*all, GoalType::bodybuilding, oneDay, settings, {S::legs}),
              (std::vector<S>{S::arms, S::chest, S::back}));
    EXPECT_EQ(generator->dynamicWorkoutGroups(*all, GoalType::bodybuilding, {W::monday, W::friday}, settings, {S::legs}),
              (std::vector<S>{S::arms, S::chest}));
    // No order known: the stored order, still without the injured.
    logs.neverFirst = [](const std::vector<S> &) { return std::vector<S>{}; };
    EXPECT_EQ(generator->dynamicWorkoutGroups(*all, GoalType::bodybuilding, oneDay, settings, {S::chest}),
              (std::vector<S>{S::back, S::legs, S::arms}));

    // Every target injured: a workout without items.
    auto workout = awaitTask(generator->createDynamicWorkout(all, ExperienceLevel::beginner, GoalType::bodybuilding,
                                                             oneDay, settings, settings.targetMuscles));
    ASSERT_TRUE(workout);
    EXPECT_TRUE(workout->workoutItems().empty());
}

TEST_F(GeneratorPlans, RecreatingRebuildsInPlaceAndCarriesNamesOnlyWithASplit) {
    auto p = plan(WorkoutPlanType::periodized, {W::monday, W::wednesday, W::friday});
    p->name = QStringLiteral("Mine");
    p->userID = QStringLiteral("owner");
    p->dynamicWorkout = generator->createEmptyWorkout();
    p->temporaryWorkout = generator->createEmptyWorkout();
    p->settings.currentWorkoutIndex = 3;
    p->settings.progressionEnabled = false;
    p->schedule[0]->returnWorkoutPlanDay(1)->workouts()[0]->name = QStringLiteral("My Push Day");
    const auto dynamic = p->dynamicWorkout;
    const auto temporary = p->temporaryWorkout;
    time.advance(std::chrono::hours(24));

    const auto bodyweight = profiles.returnEquipmentProfile(QStringLiteral("no_equipment"));
    auto same = awaitTask(generator->recreateWorkoutPlan(bodyweight, ExperienceLevel::beginner, GoalType::strength,
                                                         WorkoutPlanType::fixed, p, 30,
                                                         std::optional<Generator::TrainingSplit>{},
                                                         {W::monday, W::wednesday, W::friday}));
    EXPECT_EQ(same, p);
    EXPECT_EQ(p->planId, QStringLiteral("plan-1"));
    EXPECT_EQ(p->name, QStringLiteral("Mine"));
    EXPECT_EQ(p->userID, QStringLiteral("owner"));
    EXPECT_EQ(p->dynamicWorkout, dynamic);
    EXPECT_EQ(p->temporaryWorkout, temporary);
    EXPECT_EQ(p->goal, GoalType::strength);
    EXPECT_EQ(p->planType, WorkoutPlanType::fixed);
    EXPECT_EQ(p->equipmentProfileId, QStringLiteral("no_equipment"));
    EXPECT_EQ(p->dateCreated, time.now().toLocalTime());
    EXPECT_EQ(p->settings.currentWorkoutIndex, 0);
    EXPECT_TRUE(p->settings.progressionEnabled);
    EXPECT_EQ(p->settings.exerciseRefreshInterval, -1);
    EXPECT_EQ(p->settings.currentWeekDayIndex, 1);
    EXPECT_EQ(weekNames(*p), (QStringList{"", "Push", "", "Pull", "", "Legs", ""}));  // "My Push Day" not carried

    // With a split: the old names stay on the same weekday and position.
    p->schedule[0]->returnWorkoutPlanDay(1)->workouts()[0]->name = QStringLiteral("Monday Special");
    const Generator::TrainingSplit split{{{S::chest}}, {{S::back}}};
    awaitTask(generator->recreateWorkoutPlan(bodyweight, ExperienceLevel::beginner, GoalType::strength,
                                             WorkoutPlanType::periodized, p, 30, split, {W::monday, W::tuesday}));
    EXPECT_EQ(weekNames(*p), (QStringList{"", "Monday Special", "Back", "", "", "", ""}));
    EXPECT_EQ(p->settings.exerciseRefreshInterval, 6);

    // Through the app's interface the split names each day's categories: one
    // workout per day.
    WorkoutPlanGeneratorServiceProtocol &app = *generator;
    awaitTask(app.recreateWorkoutPlan(bodyweight, ExperienceLevel::beginner, GoalType::strength,
                                      WorkoutPlanType::fixed, p, 30,
                                      std::vector<std::vector<SplitCategory>>{{S::legs}, {S::core, S::abs}},
                                      {W::wednesday, W::thursday}));
    EXPECT_EQ(weekNames(*p), (QStringList{"", "", "", "Legs", "Core & Abs", "", ""}));
    EXPECT_EQ(p->schedule[0]->returnWorkoutPlanDay(4)->workouts().size(), 1u);
}

}  // namespace
}  // namespace korvella::test::workout_generator_plans_test
