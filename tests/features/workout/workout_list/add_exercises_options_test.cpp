// The add-exercises sheet: each row opens the picker with its mode and the
// list's workout, session and target superset, and the sheet closes when the
// picker returns, added or not, unless it is no longer shown.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/add_exercises_options.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

namespace korvella::test::add_exercises_options_test {
namespace {

struct Sheet {
    std::vector<WorkoutListNavigatorProtocol::PickerRequest> requests;
    int closes = 0;
    bool shown = true;
    std::unique_ptr<AddExercisesOptions> make(AddExercisesOptions::Args args) {
        AddExercisesOptions::Services s;
        s.openPicker = [this](WorkoutListNavigatorProtocol::PickerRequest r) -> QCoro::Task<void> {
            requests.push_back(std::move(r));
            co_return;   // backed out without adding
        };
        s.closeSheet = [this] { ++closes; };
        s.isShown = [this] { return shown; };
        return std::make_unique<AddExercisesOptions>(std::move(s), std::move(args));
    }
};

}  // namespace

TEST(AddExercisesSheet, EachRowOpensThePickerAndTheSheetClosesAfterIt) {
    Sheet sheet;
    auto workout = std::make_shared<Workout>(nullptr, nullptr);
    workout->isPastWorkout = true;
    auto target = WorkoutSuperSet::create(nullptr);
    auto options = sheet.make({.workout = workout, .targetSuperSet = target});
    awaitTask(options->pick(false));
    awaitTask(options->pick(true));
    ASSERT_EQ(sheet.requests.size(), 2u);
    EXPECT_FALSE(sheet.requests[0].newSuperSet);
    EXPECT_TRUE(sheet.requests[1].newSuperSet);
    for (const auto &r : sheet.requests) {
        EXPECT_FALSE(r.swap);
        EXPECT_TRUE(r.isPastWorkout);
        EXPECT_EQ(r.workout, workout);
        EXPECT_EQ(r.targetSuperSet, target);
    }
    EXPECT_EQ(sheet.closes, 2);
}

TEST(AddExercisesSheet, WithoutAWorkoutThePastFlagIsOffAndAGoneSheetStaysAlone) {
    Sheet sheet;
    auto options = sheet.make({});
    sheet.shown = false;
    awaitTask(options->pick(false));
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_FALSE(sheet.requests[0].isPastWorkout);
    EXPECT_EQ(sheet.requests[0].workout, nullptr);
    EXPECT_EQ(sheet.closes, 0);
}

}  // namespace korvella::test::add_exercises_options_test
