// Placeholder definitions until this family is built.
#include "utilities/services/database/data_service.h"

#include <stdexcept>

namespace korvella {

QCoro::Task<bool> DataService::saveWorkoutPlanToDatabase(QString, std::shared_ptr<WorkoutPlan>) { throw std::logic_error("DataService::saveWorkoutPlanToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveWorkoutPlansLocally(std::vector<std::shared_ptr<WorkoutPlan>>) { throw std::logic_error("DataService::saveWorkoutPlansLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> DataService::loadWorkoutPlansFromDatabase(ExerciseServiceProtocol *, QString, UserServiceProtocol *) { throw std::logic_error("DataService::loadWorkoutPlansFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> DataService::loadWorkoutPlansLocally(ExerciseServiceProtocol *, UserServiceProtocol *) { throw std::logic_error("DataService::loadWorkoutPlansLocally is not available yet"); }
QCoro::Task<void> DataService::deleteWorkoutPlanFromLocal(std::shared_ptr<WorkoutPlan>) { throw std::logic_error("DataService::deleteWorkoutPlanFromLocal is not available yet"); }
QCoro::Task<void> DataService::deleteWorkoutPlanFromDatabase(std::optional<QString>, std::shared_ptr<WorkoutPlan>) { throw std::logic_error("DataService::deleteWorkoutPlanFromDatabase is not available yet"); }
QCoro::Task<bool> DataService::saveSavedWorkoutToDatabase(QString, std::shared_ptr<Workout>) { throw std::logic_error("DataService::saveSavedWorkoutToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveSavedWorkoutsLocally(std::vector<std::shared_ptr<Workout>>) { throw std::logic_error("DataService::saveSavedWorkoutsLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<Workout>>> DataService::loadSavedWorkoutsFromDatabase(ExerciseServiceProtocol *, QString, UserServiceProtocol *) { throw std::logic_error("DataService::loadSavedWorkoutsFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<Workout>>> DataService::loadSavedWorkoutsLocally(ExerciseServiceProtocol *, UserServiceProtocol *) { throw std::logic_error("DataService::loadSavedWorkoutsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteSavedWorkoutFromDatabase(std::shared_ptr<Workout>) { throw std::logic_error("DataService::deleteSavedWorkoutFromDatabase is not available yet"); }
QCoro::Task<void> DataService::deleteSavedWorkoutFromLocal(std::shared_ptr<Workout>) { throw std::logic_error("DataService::deleteSavedWorkoutFromLocal is not available yet"); }

}  // namespace korvella
