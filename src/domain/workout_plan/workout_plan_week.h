#pragma once

// One week of a plan's schedule: a slot per weekday, Sunday (0) to
// Saturday (6), each empty or holding a day of workouts, and one slot of
// extra workouts that belong to no weekday.

#include "domain/workout_plan/protocols/shareable_item.h"
#include "domain/workout_plan/workout.h"

#include <array>
#include <memory>
#include <vector>

namespace korvella {

class WorkoutPlanDay;
class WorkoutPlanWeek;
using WorkoutPlanDayPtr = std::shared_ptr<WorkoutPlanDay>;
using WorkoutPlanWeekPtr = std::shared_ptr<WorkoutPlanWeek>;

// The workouts planned for one weekday, kept in order of their planned time.
class WorkoutPlanDay : public ShareableChangeNotifier {
public:
    // Throws RecordReadError when "workouts" is present but not a list. Every
    // workout read is upgraded by the record migration and stamped with the
    // user service's app version.
    WorkoutPlanDay(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                   const Json &dictionary = Json());
    ~WorkoutPlanDay() override;
    static WorkoutPlanDayPtr create(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                                    const Json &dictionary = Json()) {
        return std::make_shared<WorkoutPlanDay>(exerciseService, userService, dictionary);
    }

    const std::vector<WorkoutPtr> &workouts() const { return workouts_; }
    // Sorts by planned time of day (stable), stores and notifies.
    void setWorkouts(std::vector<WorkoutPtr> workouts);
    // The list itself, for in-place edits that do not notify.
    std::vector<WorkoutPtr> &mutableWorkouts() { return workouts_; }
    // Sorts by full planned date and time (creation date when there is none); no notification.
    void reorderWorkouts();
    Json dictionaryObject() const;
    void dispose() {}

    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }
    UserServiceProtocol *userService() const { return userService_; }

private:
    ExerciseServiceProtocol *exerciseService_;
    UserServiceProtocol *userService_;
    std::vector<WorkoutPtr> workouts_;
};

class WorkoutPlanWeek : public ShareableItem {
public:
    WorkoutPlanWeek(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                    const Json &dictionary = Json());
    static WorkoutPlanWeekPtr create(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                                     const Json &dictionary = Json()) {
        return std::make_shared<WorkoutPlanWeek>(exerciseService, userService, dictionary);
    }

    WorkoutPlanDayPtr extraWorkouts;
    int weekOrder = 0;

    // None for an empty slot or an index outside 0-6.
    WorkoutPlanDayPtr returnWorkoutPlanDay(int weekDayIndex) const;
    void setWorkoutPlanDay(int weekDayIndex, WorkoutPlanDayPtr day);
    int totalNumberOfWorkouts() const;
    int firstWorkoutDayIndex(WeekDay firstDayOfWeek) const;
    std::vector<WeekDay> returnListOfWorkoutDays() const;
    std::vector<std::vector<std::vector<SplitCategory>>> returnWorkoutDaysSplitCategories() const;
    Json dictionaryObject() const;

private:
    bool hasWorkouts(int index) const;
    std::array<WorkoutPlanDayPtr, 7> days_;
};

}  // namespace korvella
