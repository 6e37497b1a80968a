// Placeholder definitions until this family is built.
#include "utilities/services/database/data_service.h"

#include <stdexcept>

namespace korvella {

QCoro::Task<bool> DataService::saveWorkoutSessionToDatabase(QString, std::shared_ptr<WorkoutSessionItem>) { throw std::logic_error("DataService::saveWorkoutSessionToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveWorkoutSessionsToDatabase(QString, std::vector<std::shared_ptr<WorkoutSessionItem>>) { throw std::logic_error("DataService::saveWorkoutSessionsToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveWorkoutSessionsLocally(std::vector<std::shared_ptr<WorkoutSessionItem>>) { throw std::logic_error("DataService::saveWorkoutSessionsLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsFromDatabase(QString) { throw std::logic_error("DataService::loadWorkoutSessionsFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> DataService::loadWorkoutSessionsLocally() { throw std::logic_error("DataService::loadWorkoutSessionsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteWorkoutSessionFromLocal(std::shared_ptr<WorkoutSessionItem>) { throw std::logic_error("DataService::deleteWorkoutSessionFromLocal is not available yet"); }
QCoro::Task<void> DataService::deleteWorkoutSessionFromDatabase(std::shared_ptr<WorkoutSessionItem>) { throw std::logic_error("DataService::deleteWorkoutSessionFromDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsToDatabase(std::vector<std::shared_ptr<AdvancedExerciseLogItem>>, QString) { throw std::logic_error("DataService::saveAdvancedExerciseLogsToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveAdvancedExerciseLogsLocally(std::vector<std::shared_ptr<AdvancedExerciseLogItem>>) { throw std::logic_error("DataService::saveAdvancedExerciseLogsLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsFromDatabase(ExerciseServiceProtocol *, QString) { throw std::logic_error("DataService::loadAdvancedExerciseLogsFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> DataService::loadAdvancedExerciseLogsLocally(ExerciseServiceProtocol *) { throw std::logic_error("DataService::loadAdvancedExerciseLogsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteAdvancedExerciseLogsFromDatabase(std::vector<std::shared_ptr<AdvancedExerciseLogItem>>) { throw std::logic_error("DataService::deleteAdvancedExerciseLogsFromDatabase is not available yet"); }
QCoro::Task<void> DataService::deleteAdvancedExerciseLogsFromLocal(std::vector<std::shared_ptr<AdvancedExerciseLogItem>>) { throw std::logic_error("DataService::deleteAdvancedExerciseLogsFromLocal is not available yet"); }

}  // namespace korvella
