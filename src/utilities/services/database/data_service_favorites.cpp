// Placeholder definitions until this family is built.
#include "utilities/services/database/data_service.h"

#include <stdexcept>

namespace korvella {

QCoro::Task<void> DataService::saveFavoriteFoodLocally(FavoriteFoodSnapshot, QString) { throw std::logic_error("DataService::saveFavoriteFoodLocally is not available yet"); }
QCoro::Task<void> DataService::replaceFavoriteFoodsLocally(std::vector<FavoriteFoodSnapshot>, QString) { throw std::logic_error("DataService::replaceFavoriteFoodsLocally is not available yet"); }
QCoro::Task<void> DataService::deleteFavoriteFoodsLocally(QString, QString) { throw std::logic_error("DataService::deleteFavoriteFoodsLocally is not available yet"); }
QCoro::Task<std::vector<FavoriteFoodSnapshot>> DataService::loadFavoriteFoodsLocally(QString) { throw std::logic_error("DataService::loadFavoriteFoodsLocally is not available yet"); }
QCoro::Task<void> DataService::saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent, QString) { throw std::logic_error("DataService::saveFavoriteFoodSyncIntentLocally is not available yet"); }
QCoro::Task<std::vector<FavoriteFoodSyncIntent>> DataService::loadFavoriteFoodSyncIntentsLocally(QString) { throw std::logic_error("DataService::loadFavoriteFoodSyncIntentsLocally is not available yet"); }
QCoro::Task<void> DataService::clearFavoriteFoodSyncIntentLocally(QString, QString, QString) { throw std::logic_error("DataService::clearFavoriteFoodSyncIntentLocally is not available yet"); }
QCoro::Task<void> DataService::saveFavoriteFoodToDatabase(FavoriteFoodSnapshot, QString) { throw std::logic_error("DataService::saveFavoriteFoodToDatabase is not available yet"); }
QCoro::Task<void> DataService::deleteFavoriteFoodFromDatabase(QString, QString) { throw std::logic_error("DataService::deleteFavoriteFoodFromDatabase is not available yet"); }
QCoro::Task<std::vector<FavoriteFoodSnapshot>> DataService::loadFavoriteFoodsFromDatabase(QString) { throw std::logic_error("DataService::loadFavoriteFoodsFromDatabase is not available yet"); }

}  // namespace korvella
