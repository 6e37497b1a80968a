// Placeholder definitions until this family is built.
#include "utilities/services/database/data_service.h"

#include <stdexcept>

namespace korvella {

QCoro::Task<bool> DataService::saveUserDataLocally(std::shared_ptr<KorvellaUser>) { throw std::logic_error("DataService::saveUserDataLocally is not available yet"); }
QCoro::Task<bool> DataService::saveUserInDatabase(std::shared_ptr<KorvellaUser>) { throw std::logic_error("DataService::saveUserInDatabase is not available yet"); }
QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUserDataFromDatabase(QString) { throw std::logic_error("DataService::loadUserDataFromDatabase is not available yet"); }
QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUserDataLocally(QString) { throw std::logic_error("DataService::loadUserDataLocally is not available yet"); }
QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUnautenticatedUserDataLocally(QString) { throw std::logic_error("DataService::loadUnautenticatedUserDataLocally is not available yet"); }
QCoro::Task<void> DataService::deleteUserRecord(std::shared_ptr<KorvellaUser>) { throw std::logic_error("DataService::deleteUserRecord is not available yet"); }

}  // namespace korvella
