#pragma once

// The set entry page's holder over the real stores and the real running
// session (embedded stores in a temporary folder, virtual time, manual
// frames), with the workout keyboard, the app-wide alert, the Workout tab's
// holder that logs sets, and recording haptics. Hooks the shell wires are
// counted here.

#include "domain/workout_plan/workout_super_set.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "platform/apple/haptics.h"

#include <memory>

namespace korvella::test {

class SetEntryTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        WorkoutKeyboardCubit::Services k;
        k.unitSystem = [] { return UnitSystem::metric; };
        k.haptics = &haptics;
        keyboard = std::make_unique<WorkoutKeyboardCubit>(std::move(k));
    }
    void TearDown() override {
        page.reset();
        workoutPage.reset();
        keyboard.reset();
        SessionTest::TearDown();
    }

    // The Workout tab's holder, which the page hands its sets to.
    void makeWorkoutPage() {
        WorkoutPageCubit::Services s;
        s.workoutPlanService = plans.get();
        s.exerciseLogService = store.get();
        s.alert = &alert;
        s.session = cubit.get();
        s.unitSystem = [] { return UnitSystem::metric; };
        s.haptics = &haptics;
        s.clock = &time;
        s.scheduler = &time;
        // No personal-record check: the test's sets are logged at once.
        s.recordCheck = [](const Workout &, const ExerciseStandardSet &, UnitSystem,
                           const WorkoutExercise &) -> QCoro::Task<RecordsMap> { co_return RecordsMap{}; };
        workoutPage = std::make_unique<WorkoutPageCubit>(std::move(s));
    }

    SetEntryPageCubit::Services pageServices() {
        SetEntryPageCubit::Services s;
        s.alert = &alert;
        s.exerciseLogService = store.get();
        s.keyboard = keyboard.get();
        s.workoutPlanService = plans.get();
        s.workoutPage = workoutPage.get();
        s.saveSession = [this] {
            ++sessionSaves;
            cubit->saveAndUpdate();
        };
        s.isSessionActive = [this] { return cubit->active() != nullptr; };
        s.refreshWorkoutList = [this] { ++listRefreshes; };
        s.closePage = [this] { ++pageCloses; };
        s.videoCache = &videoCache;
        s.prefs = &prefs;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.frames = &frames;
        return s;
    }

    void openPage(const WorkoutItemPtr &item, WorkoutViewMode mode = WorkoutViewMode::active_workout,
                  WorkoutSessionItemPtr session = nullptr) {
        page.reset();
        page = std::make_unique<SetEntryPageCubit>(pageServices(), item, std::move(session), mode);
    }

    // Follows a plan holding `workout` and starts a session on it.
    void runSession(const WorkoutPtr &workout) {
        plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workout}}})});
        plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
        ASSERT_TRUE(cubit->startWorkoutSession(workout, plans->workoutPlan()));
        makeWorkoutPage();
    }

    // `count` working sets of 50 kg x 8, the first `logged` of them logged.
    WorkoutExercisePtr exerciseWith(const QString &id, int count, int logged = 0, int warmups = 0) {
        std::vector<PlannedSet> working;
        for (int i = 0; i < count; ++i) working.push_back({50, 8, std::nullopt, i < logged});
        std::vector<PlannedSet> warm;
        for (int i = 0; i < warmups; ++i) warm.push_back({20, 10, std::nullopt, false});
        auto e = exercise(id, working, warm);
        e->orderAllSets();
        return e;
    }

    static WorkoutSuperSetPtr superSetOf(std::vector<WorkoutExercisePtr> members) {
        auto s = WorkoutSuperSet::create(nullptr);
        s->exercises = std::move(members);
        return s;
    }

    // A workout of the items, in order, with their positions set; kept as
    // long as the test (the items point back at it).
    WorkoutPtr workoutWith(std::vector<WorkoutItemPtr> items) {
        auto w = workoutOf(std::move(items));
        w->workoutId = QStringLiteral("w1");
        w->orderWorkoutItems();
        workouts.push_back(w);
        return w;
    }

    AlertCubit alert;
    RecordingHaptics haptics;
    std::unique_ptr<WorkoutKeyboardCubit> keyboard;
    std::unique_ptr<WorkoutPageCubit> workoutPage;
    std::unique_ptr<SetEntryPageCubit> page;
    std::vector<WorkoutPtr> workouts;
    int sessionSaves = 0;
    int listRefreshes = 0;
    int pageCloses = 0;
};

}  // namespace korvella::test
