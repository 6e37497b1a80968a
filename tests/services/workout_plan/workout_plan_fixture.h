#pragma once

// The workout store over the real gateway (embedded stores in a temporary
// folder) and the real exercise-log store, with fakes for the user service,
// the generator, the catalogue, the equipment profiles and the video cache,
// on virtual time with fixed ids and a manual frame pump.

#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout_plan.h"
#include "support/fake_record_texts.h"
#include "support/fake_workout_generator.h"
#include "services/video/exercise_video_queue.h"
#include "services/workout_plan/exercise_log_fixture.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service.h"

#include <functional>

namespace korvella::test {

// Records what it is asked to queue.
class FakeVideoCache : public ExerciseVideoQueue {
public:
    bool isInitialized() const override { return initialized; }
    void queueVideos(const QStringList &keys) override { queued.push_back(keys); }
    bool initialized = true;
    std::vector<QStringList> queued;
};

class FakeEquipmentProfiles : public UserEquipmentProfileServiceProtocol {
public:
    explicit FakeEquipmentProfiles(CurrentUserSource &users) : users_(users) {}
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) override {
        asked.append(profileId);
        auto profile = std::make_shared<UserEquipmentProfile>(users_, Json(), profileId);
        return profile;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile> profile) override { saved.push_back(profile); }
    QStringList asked;
    std::vector<std::shared_ptr<UserEquipmentProfile>> saved;

private:
    CurrentUserSource &users_;
};

// Answers with what the test scripts and records the requests.
class ScriptedGenerator : public NoGeneratorFake {
public:
    std::function<std::shared_ptr<WorkoutPlan>(const QString &planId)> plan;
    std::function<std::shared_ptr<Workout>()> workout;
    std::function<std::shared_ptr<Workout>()> empty;
    std::function<std::shared_ptr<WorkoutExercise>(const std::shared_ptr<const ExerciseItem> &, int order)> exercise;
    std::shared_ptr<WorkoutExercise> replacement;  // null: the exercise itself comes back
    std::vector<std::vector<SplitCategory>> automaticSplits;
    std::vector<std::vector<std::shared_ptr<WorkoutExercise>>> avoided;
    int dynamicCalls = 0;

    QCoro::Task<std::shared_ptr<WorkoutPlan>> createWorkoutPlan(ProfilePtr, ExperienceLevel, GoalType, QString planId,
                                                                std::optional<std::vector<SplitCategory>>, double,
                                                                WorkoutPlanType, std::vector<WeekDay>) override {
        co_return plan(planId);
    }
    QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(
        ProfilePtr, ExperienceLevel, GoalType, WorkoutPlanType, std::shared_ptr<WorkoutPlan>, double,
        std::optional<std::vector<std::vector<SplitCategory>>>, std::vector<WeekDay>) override {
        co_return plan(QStringLiteral("generated"));
    }
    QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                               std::vector<WeekDay>, WorkoutPlanSettings) override {
        ++dynamicCalls;
        co_return workout();
    }
    QCoro::Task<std::shared_ptr<Workout>> createAutomaticWorkout(ProfilePtr, ExperienceLevel, GoalType,
                                                                 std::vector<SplitCategory> split, double,
                                                                 std::vector<SplitCategory>) override {
        automaticSplits.push_back(std::move(split));
        co_return workout();
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> createAutomaticSingleWorkoutExercise(
        std::shared_ptr<const ExerciseItem> entry, GoalType, int order) override {
        co_return exercise(entry, order);
    }
    QCoro::Task<std::shared_ptr<WorkoutSuperSet>> createAutomaticSingleSuperSet(CatalogueEntries entries, GoalType,
                                                                               bool) override {
        auto superSet = WorkoutSuperSet::create(nullptr);
        for (std::size_t i = 0; i < entries.size(); ++i) superSet->exercises.push_back(exercise(entries[i], int(i)));
        co_return superSet;
    }
    void appendExercisesToSuperSet(CatalogueEntries entries, GoalType, bool,
                                   std::shared_ptr<WorkoutSuperSet> superSet) override {
        for (const auto &entry : entries) {
            auto member = exercise(entry, int(superSet->exercises.size()));
            member->workout = superSet->workout;
            superSet->exercises.push_back(member);
        }
        superSet->notify();
    }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> replaceWorkoutExercise(
        ProfilePtr, GoalType, bool, bool, std::optional<std::vector<std::shared_ptr<WorkoutExercise>>> avoid,
        std::shared_ptr<WorkoutExercise> given, std::shared_ptr<const ExerciseItem>) override {
        avoided.push_back(avoid.value_or(std::vector<std::shared_ptr<WorkoutExercise>>{}));
        // A named copy: co_return moves from the value it is given.
        std::shared_ptr<WorkoutExercise> answer = replacement ? replacement : given;
        co_return answer;
    }
    std::shared_ptr<Workout> createEmptyWorkout() override {
        return empty ? empty() : NoGeneratorFake::createEmptyWorkout();
    }
};

class WorkoutPlanTest : public ExerciseLogTest {
protected:
    void SetUp() override {
        ExerciseLogTest::SetUp();
        setAppIdGenerator(&recordIds);
        for (const char *id : {"bench", "squat", "row", "curl", "press", "fly", "dip"}) {
            catalogue.add(QString::fromLatin1(id), Json{{"name", id}});
        }
        generator.exercise = [this](const std::shared_ptr<const ExerciseItem> &entry, int order) {
            auto e = exercise(entry->id, {{40, 10, std::nullopt, false}});
            e->workoutOrder = order;
            return e;
        };
        makePlans();
    }
    void TearDown() override {
        plans.reset();
        setAppIdGenerator(nullptr);
        ExerciseLogTest::TearDown();
    }

    void makePlans(bool withCache = true) {
        plans.reset();
        WorkoutPlanService::Options options;
        options.clock = &time;
        options.ids = &planIds;
        options.frames = &frames;
        if (withCache) options.videoCache = [this]() -> ExerciseVideoQueue * { return &videoCache; };
        plans = std::make_unique<WorkoutPlanService>(*service, *store, catalogue, profiles, user, generator, options);
        QObject::connect(plans.get(), &WorkoutPlanServiceProtocol::changed, [this] { ++planNotifications; });
    }

    // A workout named `name` at hh:00 holding one exercise per id.
    WorkoutPtr workoutNamed(const QString &name, const QStringList &exerciseIds = {}, int hour = 7) {
        std::vector<WorkoutItemPtr> items;
        for (const QString &id : exerciseIds) items.push_back(exercise(id, {{50, 8, std::nullopt, false}}));
        auto w = workoutOf(std::move(items));
        w->name = name;
        w->workoutId = name;
        w->reminderActivated = true;
        w->workoutReminderTime = QDateTime(time.now().date(), QTime(hour, 0));
        return w;
    }

    // A plan of one week; `days` maps weekday indexes to their workouts.
    std::shared_ptr<WorkoutPlan> planOf(const QString &id, const QString &name,
                                        const std::map<int, std::vector<WorkoutPtr>> &days = {}) {
        auto plan = WorkoutPlan::create(&catalogue, &user, Json(), id);
        plan->name = name;
        auto week = WorkoutPlanWeek::create(&catalogue, &user);
        for (const auto &[index, workouts] : days) {
            auto day = WorkoutPlanDay::create(&catalogue, &user);
            day->setWorkouts(workouts);
            week->setWorkoutPlanDay(index, day);
        }
        plan->schedule.push_back(week);
        return plan;
    }

    QStringList namesOn(const WorkoutPlan &plan, int weekDayIndex) const {
        QStringList names;
        for (const auto &w : plan.returnWorkoutList(weekDayIndex)) names << w->name.value_or(QString());
        return names;
    }
    static QStringList planNames(const WorkoutPlanServiceProtocol::PlanList &list) {
        QStringList names;
        for (const auto &p : list) names << p->planId.value_or(QStringLiteral("?")) + "=" + p->name.value_or(QString());
        return names;
    }

    FakeRecordTexts texts;
    ScriptedGenerator generator;
    FakeEquipmentProfiles profiles{user};
    FakeVideoCache videoCache;
    ManualFrames frames;
    SequentialIds planIds{QStringLiteral("plan-")};
    SequentialIds recordIds{QStringLiteral("rec-")};
    std::unique_ptr<WorkoutPlanService> plans;
    int planNotifications = 0;
};

}  // namespace korvella::test
