// Placeholder definitions until this family is built.
#include "utilities/services/database/data_service.h"

#include <stdexcept>

namespace korvella {

QCoro::Task<SaveReport> DataService::saveNutritionDayLogsToDatabase(std::vector<std::shared_ptr<NutritionDayLogItem>>, QString) { throw std::logic_error("DataService::saveNutritionDayLogsToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveNutritionDayLogsLocally(std::vector<std::shared_ptr<NutritionDayLogItem>>) { throw std::logic_error("DataService::saveNutritionDayLogsLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> DataService::loadNutritionDayLogsFromDatabase(QString) { throw std::logic_error("DataService::loadNutritionDayLogsFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> DataService::loadNutritionDayLogsLocally() { throw std::logic_error("DataService::loadNutritionDayLogsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteNutritionDayLogsFromDatabase(std::vector<std::shared_ptr<NutritionDayLogItem>>) { throw std::logic_error("DataService::deleteNutritionDayLogsFromDatabase is not available yet"); }
QCoro::Task<void> DataService::deleteNutritionDayLogsFromLocal(std::vector<std::shared_ptr<NutritionDayLogItem>>) { throw std::logic_error("DataService::deleteNutritionDayLogsFromLocal is not available yet"); }
QCoro::Task<void> DataService::saveCustomFoodInRealtimeDatabase(std::shared_ptr<Food>, QString) { throw std::logic_error("DataService::saveCustomFoodInRealtimeDatabase is not available yet"); }
QCoro::Task<void> DataService::saveCustomFoodLocally(std::shared_ptr<Food>) { throw std::logic_error("DataService::saveCustomFoodLocally is not available yet"); }
QCoro::Task<SaveReport> DataService::saveCustomFoodsLocally(std::vector<std::shared_ptr<Food>>) { throw std::logic_error("DataService::saveCustomFoodsLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<Food>>> DataService::loadCustomFoodsFromRealtimeDatabase(QString) { throw std::logic_error("DataService::loadCustomFoodsFromRealtimeDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<Food>>> DataService::loadCustomFoodsLocally() { throw std::logic_error("DataService::loadCustomFoodsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteCustomFood(std::shared_ptr<Food>, QString) { throw std::logic_error("DataService::deleteCustomFood is not available yet"); }
QCoro::Task<void> DataService::deleteCustomFoodFromLocal(std::shared_ptr<Food>) { throw std::logic_error("DataService::deleteCustomFoodFromLocal is not available yet"); }
QCoro::Task<void> DataService::saveCustomExerciseInRealtimeDatabase(std::shared_ptr<const ExerciseItem>, QString) { throw std::logic_error("DataService::saveCustomExerciseInRealtimeDatabase is not available yet"); }
QCoro::Task<void> DataService::saveCustomExerciseLocally(std::shared_ptr<const ExerciseItem>) { throw std::logic_error("DataService::saveCustomExerciseLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> DataService::loadCustomExercisesFromRealtimeDatabase(QString) { throw std::logic_error("DataService::loadCustomExercisesFromRealtimeDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> DataService::loadCustomExercisesLocally() { throw std::logic_error("DataService::loadCustomExercisesLocally is not available yet"); }
QCoro::Task<void> DataService::deleteCustomExercise(std::shared_ptr<const ExerciseItem>, QString) { throw std::logic_error("DataService::deleteCustomExercise is not available yet"); }
QCoro::Task<void> DataService::deleteCustomExerciseFromLocal(std::shared_ptr<const ExerciseItem>) { throw std::logic_error("DataService::deleteCustomExerciseFromLocal is not available yet"); }
void DataService::saveEquipmentProfileToDatabase(std::shared_ptr<UserEquipmentProfile>, QString) { throw std::logic_error("DataService::saveEquipmentProfileToDatabase is not available yet"); }
QCoro::Task<SaveReport> DataService::saveEquipmentProfilesLocally(std::vector<std::shared_ptr<UserEquipmentProfile>>) { throw std::logic_error("DataService::saveEquipmentProfilesLocally is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> DataService::loadEquipmentProfilesFromDatabase(QString, CurrentUserSource &) { throw std::logic_error("DataService::loadEquipmentProfilesFromDatabase is not available yet"); }
QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> DataService::loadEquipmentProfilesLocally(CurrentUserSource &) { throw std::logic_error("DataService::loadEquipmentProfilesLocally is not available yet"); }
void DataService::deleteEquipmentProfileFromDatabase(std::shared_ptr<UserEquipmentProfile>) { throw std::logic_error("DataService::deleteEquipmentProfileFromDatabase is not available yet"); }
QCoro::Task<void> DataService::deleteEquipmentProfileFromLocal(std::shared_ptr<UserEquipmentProfile>) { throw std::logic_error("DataService::deleteEquipmentProfileFromLocal is not available yet"); }

}  // namespace korvella
