#pragma once

// What the many-seed runs of the generator over the shipped English
// catalogue share: a random source seeded anew per run, a fixture holding
// the catalogue, the profile service and the generator on fixed time and
// ids, the three profiles of the runs (built-in all equipment, built-in
// bodyweight, a dumbbell and a bench), and the checks every generated
// workout must pass: it holds items, fits its budget unless it holds one
// item, uses only exercises the profile allows (a cardio circuit: the
// bodyweight profile), is numbered 0 to n - 1, keeps its supersets aligned
// and holds no negative time, rest or repetition count.

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/random_source.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "services/database/data_service_fixture.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvella::test {

// A seeded source that can be seeded anew between runs of one generator.
class ReseededRandom : public RandomSource {
public:
    void reseed(std::uint64_t seed) { inner_ = SeededRandom(seed); }
    std::size_t uniformIndex(std::size_t n) override { return inner_.uniformIndex(n); }
    bool coin() override { return inner_.coin(); }
    double nextDouble() override { return inner_.nextDouble(); }

private:
    SeededRandom inner_{0};
};

// Collects the faults of a run; the first few are reported in full.
struct SeedFaults {
    std::string run;
    int count = 0;
    void add(const std::string &what) {
        if (++count <= 12) ADD_FAILURE() << run << ": " << what;
    }
};

class EnglishCatalogueGeneratorTest : public DataServiceTest {
protected:
    using Generator = WorkoutPlanGeneratorService;

    void SetUp() override {
        DataServiceTest::SetUp();
        time.install();
        setAppIdGenerator(&appIds);
        exercises = std::make_unique<ExerciseService>(*service, users, std::make_shared<ResourceAssetSource>());
        awaitTask(exercises->loadExerciseData(QStringLiteral("en")));
        ASSERT_GT(exercises->exerciseItemsArray().size(), 100u) << "the English catalogue is not in the resources";
        equipmentProfiles = std::make_unique<UserEquipmentProfileService>(*service, *exercises, users);
        bodyweight = equipmentProfiles->defaultBodyweightEquipmentProfileObject();
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<Generator>(logs, *exercises, *equipmentProfiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        equipmentProfiles.reset();
        exercises.reset();
        setAppIdGenerator(nullptr);
        DataServiceTest::TearDown();
    }

    UserEquipmentProfilePtr dumbbellAndBench() {
        return std::make_shared<UserEquipmentProfile>(
            users,
            Json{{"name", "Dumbbells"},
                 {"bodyweight_only", false},
                 {"available_equipment", {Json{{"equipment_id", "dumbbell"}}, Json{{"equipment_id", "bench"}}}}},
            QStringLiteral("dumbbell_and_bench"));
    }

    // The profiles of the runs: the dumbbell one has no bodyweight and no
    // cardio machine, so its cardio days get the bodyweight circuit.
    std::vector<std::pair<const char *, UserEquipmentProfilePtr>> seedProfiles() {
        return {{"all_equipment", equipmentProfiles->defaultEquipmentProfileObject()},
                {"bodyweight", bodyweight},
                {"dumbbell_and_bench", dumbbellAndBench()}};
    }

    bool allowed(const UserEquipmentProfile &profile, const std::shared_ptr<ExerciseItem> &entry) const {
        return !Generator::filterExerciseForEquipment(profile, {entry}).empty();
    }

    // A cardio circuit: on a day that may get one, a superset of bodyweight
    // exercises with cardio among their secondary muscles (the circuit's
    // pool, which takes neither the profile nor the exclusions).
    bool isCircuit(const WorkoutSuperSet &superSet, bool circuitDay) const {
        return circuitDay && std::all_of(superSet.exercises.begin(), superSet.exercises.end(), [&](const auto &m) {
                   const auto entry = exercises->returnSingleExerciseItem(m->exerciseId);
                   return entry && entry->secondaryMuscles.contains(QStringLiteral("cardio")) &&
                          allowed(*bodyweight, entry);
               });
    }

    void checkSets(const WorkoutExercise &exercise, SeedFaults &faults) const {
        std::vector<ExerciseStandardSetPtr> sets = exercise.allSets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            for (const auto &drop : sets[i]->dropSets) sets.push_back(drop);
        }
        for (const auto &set : sets) {
            if (set->exerciseTime < 0 || set->restTime < 0 || set->reps < 0) {
                faults.add(exercise.exerciseId.toStdString() + " has a set of " + std::to_string(set->exerciseTime) +
                           " s, rest " + std::to_string(set->restTime) + " s, " + std::to_string(set->reps) +
                           " reps");
            }
        }
    }

    void checkExercise(const WorkoutExercise &exercise, const UserEquipmentProfile &profile, bool inCircuit,
                       SeedFaults &faults) const {
        const auto entry = exercises->returnSingleExerciseItem(exercise.exerciseId);
        if (!entry) {
            faults.add("unknown exercise " + exercise.exerciseId.toStdString());
            return;
        }
        const bool byProfile = allowed(profile, entry);
        const bool byCircuit = inCircuit && entry->secondaryMuscles.contains(QStringLiteral("cardio")) &&
                               allowed(*bodyweight, entry);
        if (!byProfile && !byCircuit) faults.add(exercise.exerciseId.toStdString() + " is not allowed");
        checkSets(exercise, faults);
    }

    void checkSuperSet(const WorkoutSuperSet &superSet, const UserEquipmentProfile &profile, bool circuitDay,
                       SeedFaults &faults) {
        if (superSet.exercises.size() < 2) faults.add("a superset of " + std::to_string(superSet.exercises.size()));
        const bool circuit = isCircuit(superSet, circuitDay);
        ++(circuit ? circuits : supersets);
        std::set<std::size_t> warmupCounts, workingCounts;
        std::set<int> warmupRests, workingRests;
        for (const auto &member : superSet.exercises) {
            checkExercise(*member, profile, circuit, faults);
            warmupCounts.insert(member->warmupSets().size());
            workingCounts.insert(member->workingSets().size());
            for (const auto &set : member->warmupSets()) warmupRests.insert(set->restTime);
            for (const auto &set : member->workingSets()) workingRests.insert(set->restTime);
        }
        if (warmupCounts.size() > 1 || workingCounts.size() > 1 || warmupRests.size() > 1 || workingRests.size() > 1) {
            faults.add("a superset is not aligned");
        }
    }

    // `circuitDay`: the workout may hold a cardio circuit. `needsItems`:
    // an empty workout is a fault.
    void checkWorkout(const Workout &workout, const UserEquipmentProfile &profile, bool circuitDay, double minutes,
                      SeedFaults &faults, bool needsItems = true) {
        const auto &items = workout.workoutItems();
        if (items.empty()) {
            if (needsItems) faults.add("no items");
            return;
        }
        const double budgetMinutes = minutes < 5 ? 45 : minutes;
        const int budget = int(std::lround(budgetMinutes * 60));
        if (items.size() > 1 && estimatedWorkoutTime(items) > budget) {
            faults.add(std::to_string(estimatedWorkoutTime(items)) + " s over a budget of " + std::to_string(budget));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->workoutOrder != int(i)) {
                faults.add("item " + std::to_string(i) + " has order " + std::to_string(items[i]->workoutOrder));
            }
            if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(items[i].get())) {
                checkSuperSet(*superSet, profile, circuitDay, faults);
            } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(items[i].get())) {
                checkExercise(*exercise, profile, false, faults);
            } else {
                faults.add("an item of another kind");
            }
        }
    }

    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ReseededRandom random;
    FakeExerciseLogService logs;
    FakeUserService users;
    std::unique_ptr<ExerciseService> exercises;
    std::unique_ptr<UserEquipmentProfileService> equipmentProfiles;
    std::unique_ptr<Generator> generator;
    UserEquipmentProfilePtr bodyweight;
    // How many cardio circuits and other supersets the checked workouts held.
    int circuits = 0;
    int supersets = 0;
};

}  // namespace korvella::test
