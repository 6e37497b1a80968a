// The local user's body records: measurements, progress photo records and
// the tracking preferences of a guest, kept in the local store in their
// cloud maps until the guest signs in.

#include "services/database/data_service.h"
#include "services/database/data_service_support.h"

namespace korvella {

using dataservice::loadAll;

namespace {

const QString localBodyMeasurements = QStringLiteral("body_measurements");
const QString localProgressPhotos = QStringLiteral("progress_photos");
const QString localBodyTrackingPreferences = QStringLiteral("body_tracking_preferences");

}  // namespace

QCoro::Task<void> DataService::saveBodyMeasurementLocally(MeasurementEntry entry) {
    co_await localDB_.writeDocument(localBodyMeasurements, entry.id, entry.dictionaryObject());
}

QCoro::Task<std::vector<MeasurementEntry>> DataService::loadBodyMeasurementsLocally() {
    co_return co_await loadAll<MeasurementEntry>(
        localDB_, localBodyMeasurements, [](const QString &, const Json &map) { return MeasurementEntry::fromDictionary(map); });
}

QCoro::Task<void> DataService::deleteBodyMeasurementLocally(QString id) {
    co_await localDB_.deleteDocument(localBodyMeasurements, std::move(id));
}

QCoro::Task<void> DataService::saveProgressPhotoLocally(ProgressPhoto photo) {
    co_await localDB_.writeDocument(localProgressPhotos, photo.id, photo.dictionaryObject());
}

QCoro::Task<std::vector<ProgressPhoto>> DataService::loadProgressPhotosLocally() {
    co_return co_await loadAll<ProgressPhoto>(
        localDB_, localProgressPhotos, [](const QString &, const Json &map) { return ProgressPhoto::fromDictionary(map); });
}

QCoro::Task<void> DataService::deleteProgressPhotoLocally(QString id) {
    co_await localDB_.deleteDocument(localProgressPhotos, std::move(id));
}

QCoro::Task<void> DataService::saveBodyTrackingPreferencesLocally(BodyTrackingPreferences preferences) {
    co_await localDB_.writeDocument(localBodyTrackingPreferences, localBodyTrackingPreferences, preferences.dictionaryObject());
}

QCoro::Task<std::optional<BodyTrackingPreferences>> DataService::loadBodyTrackingPreferencesLocally() {
    const Json map = co_await localDB_.readDocument(localBodyTrackingPreferences, localBodyTrackingPreferences);
    if (!map.is_object()) co_return std::nullopt;
    co_return BodyTrackingPreferences::fromDictionary(map);
}

QCoro::Task<void> DataService::deleteBodyTrackingPreferencesLocally() {
    co_await localDB_.deleteDocument(localBodyTrackingPreferences, localBodyTrackingPreferences);
}

}  // namespace korvella
