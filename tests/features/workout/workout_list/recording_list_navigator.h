#pragma once

// Records where a workout list and the Workout tab's buttons lead; every
// route is open unless listed as closed.

#include "features/workout/cubit/workout_list_navigator_protocol.h"

#include <QSet>
#include <QStringList>

#include <vector>

namespace korvella::test {

class RecordingListNavigator : public WorkoutListNavigatorProtocol {
public:
    void pushSetEntry(std::shared_ptr<WorkoutItem> item, WorkoutListCubit *list,
                      std::shared_ptr<WorkoutSessionItem> session, WorkoutViewMode mode) override {
        calls << QStringLiteral("SetEntryRoute");
        setEntryItem = std::move(item);
        setEntryList = list;
        setEntrySession = std::move(session);
        setEntryMode = mode;
    }
    void pushItemOptions(ItemOptionsRequest request) override {
        calls << QStringLiteral("WorkoutItemOptionsRoute");
        options.push_back(std::move(request));
    }
    void pushAddExercises(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem>) override {
        calls << QStringLiteral("AddExercisesOptionsRoute");
        addExercisesWorkout = std::move(workout);
    }
    void pushPicker(PickerRequest request) override {
        calls << (request.swap ? QStringLiteral("ExercisesRoute:swap") : QStringLiteral("ExercisesRoute:add"));
        pickers.push_back(std::move(request));
    }
    void pushWorkoutPlans() override { calls << QStringLiteral("WorkoutPlansRoute"); }
    void pushAddWorkout() override { calls << QStringLiteral("AddWorkoutOptionsRoute"); }
    void pushWorkoutBank() override { calls << QStringLiteral("WorkoutBankRoute"); }
    void pushWorkoutEdit(std::shared_ptr<Workout> workout) override {
        calls << QStringLiteral("WorkoutEditRoute");
        edited = std::move(workout);
    }
    bool canOpen(const QString &routeName) const override { return !closed.contains(routeName); }

    QStringList calls;
    QSet<QString> closed;
    std::shared_ptr<WorkoutItem> setEntryItem;
    WorkoutListCubit *setEntryList = nullptr;
    std::shared_ptr<WorkoutSessionItem> setEntrySession;
    WorkoutViewMode setEntryMode = WorkoutViewMode::display;
    std::vector<ItemOptionsRequest> options;
    std::vector<PickerRequest> pickers;
    std::shared_ptr<Workout> addExercisesWorkout;
    std::shared_ptr<Workout> edited;
};

}  // namespace korvella::test
