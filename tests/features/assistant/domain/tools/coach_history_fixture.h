#pragma once

// The coach's exercise and history tools through the handler, over the real
// exercise log store (embedded stores in a temporary folder), the coach's
// fixture catalogue on the real exercise service and the registered
// generator's class, on virtual time in Berlin: "now" is Wednesday
// 2024-04-03 at 12:00.

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/json_parse.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "support/await_task.h"
#include "support/coach_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "services/database/data_service_fixture.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace korvella::test {

// A set as the tests describe it. A weight of none leaves the set's tracked
// value without a measurement.
struct HistorySet {
    std::optional<double> weight = 0;
    int reps = 0;
    bool logged = true;
    bool warmup = false;
    bool record = false;
    const MeasurementUnit *unit = &UnitKilograms::instance();
};

class CoachHistoryTest : public DataServiceTest {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        DataServiceTest::SetUp();
        time.setNow(berlin(2024, 4, 3, 12));
        time.install();
        setAppIdGenerator(&appIds);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        catalogue = std::make_unique<CoachFixtureCatalogue>(users, time);
        ExerciseLogService::Options logOptions;
        logOptions.clock = &time;
        logOptions.scheduler = &time;
        logOptions.ids = &logIds;
        store = std::make_unique<ExerciseLogService>(*service, catalogue->service(), health, users, logOptions);
        WorkoutPlanGeneratorService::Options options;
        options.clock = &time;
        options.ids = &generatorIds;
        options.random = &random;
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(*store, catalogue->service(), unasked, users, options);
    }
    void TearDown() override {
        generator.reset();
        store.reset();
        catalogue.reset();
        setAppIdGenerator(nullptr);
        DataServiceTest::TearDown();
        setenv("TZ", "UTC", 1);
        tzset();
    }

    GeminiToolHandler::Services services() {
        GeminiToolHandler::Services s;
        s.exerciseLogs = store.get();
        s.exercises = &catalogue->service();
        s.users = &users;
        s.plans = &plans;
        s.planGenerator = generator.get();
        s.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        return s;
    }
    Json call(const char *tool, Json args = Json::object()) {
        GeminiToolHandler handler(services(), QStringLiteral("u1"), current, std::nullopt);
        Json result = awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), std::move(args), QString()}));
        current = handler.currentWorkout();
        return result;
    }
    Json call(const char *tool, const char *args) { return call(tool, *parseJson(args)); }

    void imperial() { users.user->setUnitSystem(UnitSystem::imperial); }

    // An exercise of the catalogue (or any id) with its working sets, and
    // warm-up sets for the sets marked so.
    WorkoutExercisePtr exercise(const char *id, const char *name, const std::vector<HistorySet> &sets,
                                const char *counter = "reps_and_weight") {
        auto e = WorkoutExercise::create(&catalogue->service(), Json{{"exercise_id", id},
                                                                     {"exercise_name", name},
                                                                     {"exercise_counter_type", counter}});
        std::vector<ExerciseStandardSetPtr> warmups;
        std::vector<ExerciseStandardSetPtr> working;
        for (const HistorySet &given : sets) {
            auto set = ExerciseStandardSet::create(Json(), given.warmup);
            set->trackedValue = TrackedValue::fromValueAndUnit(given.weight.value_or(0), *given.unit);
            if (!given.weight) set->trackedValue->measurement.reset();
            set->reps = given.reps;
            if (given.logged) {
                set->actualTrackedValue = set->trackedValue->copyObject();
                if (!given.weight) set->actualTrackedValue->measurement.reset();
                set->actualReps = given.reps;
                set->setLogged = true;
            }
            if (given.record) set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
            (given.warmup ? warmups : working).push_back(set);
        }
        e->setWarmupSets(std::move(warmups));
        e->setWorkingSets(std::move(working));
        e->orderAllSets();
        return e;
    }
    WorkoutSuperSetPtr superSet(std::vector<WorkoutExercisePtr> members) {
        auto s = WorkoutSuperSet::create(&catalogue->service());
        s->exercises = std::move(members);
        return s;
    }
    // A stored log of the item; every set of it is stamped with the log's
    // date (when it has one), as a finished session stamps them.
    AdvancedExerciseLogItemPtr log(const QString &id, WorkoutItemPtr item, std::optional<QDateTime> stamp,
                                   std::optional<QString> sessionId = std::nullopt) {
        auto l = std::make_shared<AdvancedExerciseLogItem>(&catalogue->service());
        l->id = id;
        l->workoutSessionId = std::move(sessionId);
        l->timeStamp.reset();
        if (stamp) {
            l->timeStamp = StoredDateTime(*stamp);
            item->setTimestampForAllSets(*stamp);
        }
        l->workoutItem = std::move(item);
        store->setAdvancedExerciseLogs({l});
        return l;
    }
    WorkoutSessionItemPtr session(const QString &id, std::optional<QDateTime> start, const QString &name = {},
                                  const QString &muscles = {}, int seconds = 3600) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->sessionId = id;
        s->startTime = std::move(start);
        if (!name.isEmpty()) s->workoutName = name;
        s->targetMuscles = muscles;
        s->workoutDuration = seconds;
        sessionList.push_back(s);
        store->setWorkoutSessions({s});
        return s;
    }
    QDateTime daysAgo(double days) const { return time.now().addMSecs(-qint64(days * 24 * 3600 * 1000)); }

    SequentialIds appIds{QStringLiteral("app-")};
    SequentialIds logIds{QStringLiteral("log-")};
    SequentialIds generatorIds{QStringLiteral("gen-")};
    ScriptedRandom random;
    FakeUserService users;
    FakeHealthKit health;
    UnaskedEquipmentProfiles unasked;
    HeldProfiles profiles;
    PlanHeld plans;
    std::unique_ptr<CoachFixtureCatalogue> catalogue;
    std::unique_ptr<ExerciseLogService> store;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
    std::shared_ptr<Workout> current;
    std::vector<WorkoutSessionItemPtr> sessionList;
};

}  // namespace korvella::test
