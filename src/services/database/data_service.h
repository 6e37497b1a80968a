#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/realtime_database.h"
#include "services/database/data_service_protocol.h"
#include "services/database/local_document_store_protocol.h"

#include <chrono>
#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace korvella {

class ShareableItem;
class SharedPrefs;

// A record whose cloud copy is owed: its family (the local collection and
// cloud node) and identifier.
struct PendingUpload {
    QString family;
    QString id;
    friend bool operator==(const PendingUpload &, const PendingUpload &) = default;
};

struct DataServiceOptions {
    // The base URL of the app's backend functions (the app configuration's);
    // without it the server deletion reports failure.
    std::function<QString()> baseApiUrl;
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // Bounds each cloud write of a session or an exercise log.
    std::chrono::milliseconds sessionSaveTimeout{std::chrono::seconds(12)};
    std::chrono::milliseconds serverDeleteTimeout{std::chrono::seconds(30)};
    // Without a base URL, the server deletion runs these instead: each
    // deletes everything the signed-in account owns in one embedded cloud
    // store (and throws when it cannot). None: the deletion reports failure.
    std::vector<std::function<QCoro::Task<int>()>> embeddedAccountDeletions;
};

// The gateway over the cloud document database, the realtime database and
// the local document store. Its operations are spread over several source
// files by record family (data_service*.cpp).
class DataService : public DataServiceProtocol {
public:
    using Options = DataServiceOptions;

    DataService(DocumentDatabase &fireStoreDB, RealtimeDatabase &realTimeDB, LocalDocumentStoreProtocol &localDB,
                const CloudIdentity &identity, SharedPrefs &prefs, Options options = {});
    ~DataService() override;

    // --- User document ---
    QCoro::Task<bool> saveUserDataLocally(std::shared_ptr<KorvellaUser> user) override;
    QCoro::Task<bool> saveUserInDatabase(std::shared_ptr<KorvellaUser> user) override;
    QCoro::Task<std::shared_ptr<KorvellaUser>> loadUserDataFromDatabase(QString uid) override;
    QCoro::Task<std::shared_ptr<KorvellaUser>> loadUserDataLocally(QString uid) override;
    QCoro::Task<std::shared_ptr<KorvellaUser>> loadUnautenticatedUserDataLocally(QString localId) override;
    QCoro::Task<void> deleteUserRecord(std::shared_ptr<KorvellaUser> user) override;
    // --- Account data ---
    QCoro::Task<bool> deleteAllLocalData(LocalWipe wipe = LocalWipe::everything) override;
    QCoro::Task<bool> deleteAllLocalDataInKey(QString key) override;
    QCoro::Task<bool> deleteAllUserDataFromServer(QString uid) override;
    // --- Workout plans ---
    QCoro::Task<bool> saveWorkoutPlanToDatabase(QString uid, std::shared_ptr<WorkoutPlan> plan) override;
    QCoro::Task<SaveReport> saveWorkoutPlansLocally(std::vector<std::shared_ptr<WorkoutPlan>> plans) override;
    QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> loadWorkoutPlansFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) override;
    QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> loadWorkoutPlansLocally(
        ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) override;
    QCoro::Task<void> deleteWorkoutPlanFromLocal(std::shared_ptr<WorkoutPlan> plan) override;
    QCoro::Task<void> deleteWorkoutPlanFromDatabase(std::optional<QString> uid,
                                                            std::shared_ptr<WorkoutPlan> plan) override;
    // --- Saved workouts (the workout bank) ---
    QCoro::Task<bool> saveSavedWorkoutToDatabase(QString uid, std::shared_ptr<Workout> workout) override;
    QCoro::Task<SaveReport> saveSavedWorkoutsLocally(std::vector<std::shared_ptr<Workout>> workouts) override;
    QCoro::Task<std::vector<std::shared_ptr<Workout>>> loadSavedWorkoutsFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) override;
    QCoro::Task<std::vector<std::shared_ptr<Workout>>> loadSavedWorkoutsLocally(
        ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) override;
    QCoro::Task<void> deleteSavedWorkoutFromDatabase(std::shared_ptr<Workout> workout) override;
    QCoro::Task<void> deleteSavedWorkoutFromLocal(std::shared_ptr<Workout> workout) override;
    // --- Performed sessions ---
    QCoro::Task<bool> saveWorkoutSessionToDatabase(QString uid, std::shared_ptr<WorkoutSessionItem> session) override;
    QCoro::Task<SaveReport> saveWorkoutSessionsToDatabase(
        QString uid, std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) override;
    QCoro::Task<SaveReport> saveWorkoutSessionsLocally(
        std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) override;
    QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> loadWorkoutSessionsFromDatabase(
        QString uid) override;
    QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> loadWorkoutSessionsLocally() override;
    QCoro::Task<bool> deleteWorkoutSessionFromLocal(std::shared_ptr<WorkoutSessionItem> session) override;
    QCoro::Task<bool> deleteWorkoutSessionFromDatabase(std::shared_ptr<WorkoutSessionItem> session) override;
    QCoro::Task<SaveReport> saveWorkoutRecordsLocally(
        std::vector<std::shared_ptr<WorkoutSessionItem>> sessions,
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) override;
    // --- Exercise logs ---
    QCoro::Task<SaveReport> saveAdvancedExerciseLogsToDatabase(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs, QString uid) override;
    QCoro::Task<SaveReport> saveAdvancedExerciseLogsLocally(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) override;
    QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> loadAdvancedExerciseLogsFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid) override;
    QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> loadAdvancedExerciseLogsLocally(
        ExerciseServiceProtocol *exerciseService) override;
    QCoro::Task<bool> deleteAdvancedExerciseLogsFromDatabase(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) override;
    QCoro::Task<bool> deleteAdvancedExerciseLogsFromLocal(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) override;
    // --- Running-session snapshot ---
    QCoro::Task<void> savePartialActiveWorkoutSession(QString sessionId, Json session) override;
    QCoro::Task<void> savePartialActiveWorkoutSessionText(QString sessionId,
                                                          std::function<std::string()> makeText) override;
    QCoro::Task<std::optional<PartialWorkoutSession>> loadPartialActiveWorkoutSession() override;
    QCoro::Task<void> deletePartialWorkoutSession(QString sessionId) override;
    QCoro::Task<void> savePartialWorkoutSessionFinishedMark(QString sessionId, Json mark) override;
    QCoro::Task<std::optional<Json>> loadPartialWorkoutSessionFinishedMark(QString sessionId) override;
    // --- Food day logs (days without entries are not written) ---
    QCoro::Task<SaveReport> saveNutritionDayLogsToDatabase(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs, QString uid) override;
    QCoro::Task<SaveReport> saveNutritionDayLogsLocally(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) override;
    QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> loadNutritionDayLogsFromDatabase(
        QString uid) override;
    QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> loadNutritionDayLogsLocally() override;
    QCoro::Task<void> deleteNutritionDayLogsFromDatabase(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) override;
    QCoro::Task<void> deleteNutritionDayLogsFromLocal(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) override;
    // --- Custom foods ---
    QCoro::Task<void> saveCustomFoodInRealtimeDatabase(std::shared_ptr<Food> food, QString uid) override;
    QCoro::Task<void> saveCustomFoodLocally(std::shared_ptr<Food> food) override;
    QCoro::Task<SaveReport> saveCustomFoodsLocally(std::vector<std::shared_ptr<Food>> foods) override;
    QCoro::Task<std::vector<std::shared_ptr<Food>>> loadCustomFoodsFromRealtimeDatabase(QString uid) override;
    QCoro::Task<std::vector<std::shared_ptr<Food>>> loadCustomFoodsLocally() override;
    QCoro::Task<void> deleteCustomFood(std::shared_ptr<Food> food, QString uid) override;
    QCoro::Task<void> deleteCustomFoodFromLocal(std::shared_ptr<Food> food) override;
    // --- Custom exercises ---
    QCoro::Task<void> saveCustomExerciseInRealtimeDatabase(std::shared_ptr<const ExerciseItem> exercise,
                                                                   QString uid) override;
    QCoro::Task<void> saveCustomExerciseLocally(std::shared_ptr<const ExerciseItem> exercise) override;
    QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> loadCustomExercisesFromRealtimeDatabase(
        QString uid) override;
    QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> loadCustomExercisesLocally() override;
    QCoro::Task<void> deleteCustomExercise(std::shared_ptr<const ExerciseItem> exercise, QString uid) override;
    QCoro::Task<void> deleteCustomExerciseFromLocal(std::shared_ptr<const ExerciseItem> exercise) override;
    // --- Body records of the local user (data_service_body.cpp) ---
    QCoro::Task<void> saveBodyMeasurementLocally(MeasurementEntry entry) override;
    QCoro::Task<std::vector<MeasurementEntry>> loadBodyMeasurementsLocally() override;
    QCoro::Task<void> deleteBodyMeasurementLocally(QString id) override;
    QCoro::Task<void> saveProgressPhotoLocally(ProgressPhoto photo) override;
    QCoro::Task<std::vector<ProgressPhoto>> loadProgressPhotosLocally() override;
    QCoro::Task<void> deleteProgressPhotoLocally(QString id) override;
    QCoro::Task<void> saveBodyTrackingPreferencesLocally(BodyTrackingPreferences preferences) override;
    QCoro::Task<std::optional<BodyTrackingPreferences>> loadBodyTrackingPreferencesLocally() override;
    QCoro::Task<void> deleteBodyTrackingPreferencesLocally() override;
    // --- Equipment profiles ---
    void saveEquipmentProfileToDatabase(std::shared_ptr<UserEquipmentProfile> profile, QString ownerId) override;
    QCoro::Task<SaveReport> saveEquipmentProfilesLocally(
        std::vector<std::shared_ptr<UserEquipmentProfile>> profiles) override;
    QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> loadEquipmentProfilesFromDatabase(
        QString uid, CurrentUserSource &userService) override;
    QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> loadEquipmentProfilesLocally(
        CurrentUserSource &userService) override;
    void deleteEquipmentProfileFromDatabase(std::shared_ptr<UserEquipmentProfile> profile) override;
    QCoro::Task<void> deleteEquipmentProfileFromLocal(std::shared_ptr<UserEquipmentProfile> profile) override;
    // --- Favourite foods and their queued cloud writes (per owner key) ---
    QCoro::Task<void> saveFavoriteFoodLocally(FavoriteFoodSnapshot snapshot, QString ownerKey) override;
    QCoro::Task<void> replaceFavoriteFoodsLocally(std::vector<FavoriteFoodSnapshot> snapshots,
                                                          QString ownerKey) override;
    QCoro::Task<void> deleteFavoriteFoodsLocally(QString ownerKey, QString signature) override;
    QCoro::Task<std::vector<FavoriteFoodSnapshot>> loadFavoriteFoodsLocally(QString ownerKey) override;
    QCoro::Task<void> saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent intent, QString ownerKey) override;
    QCoro::Task<std::vector<FavoriteFoodSyncIntent>> loadFavoriteFoodSyncIntentsLocally(QString ownerKey) override;
    QCoro::Task<void> clearFavoriteFoodSyncIntentLocally(QString operationId, QString ownerKey,
                                                                 QString signature) override;
    QCoro::Task<void> saveFavoriteFoodToDatabase(FavoriteFoodSnapshot snapshot, QString uid) override;
    QCoro::Task<void> deleteFavoriteFoodFromDatabase(QString signature, QString uid) override;
    QCoro::Task<std::vector<FavoriteFoodSnapshot>> loadFavoriteFoodsFromDatabase(QString uid) override;

    // The local collections that deleteAllLocalData(wipe) deletes, as they are now.
    QStringList localUserCollections(LocalWipe wipe = LocalWipe::everything);

    // --- Uploads the cloud still owes (data_service_pending.cpp) ---
    // A record is listed when its cloud save fails or times out and leaves
    // the list when a later cloud save of it succeeds. The records whose
    // cloud write its caller does not wait for (custom foods and exercises,
    // equipment profiles) and favourite foods are listed from before the
    // write starts, so a write that hangs or is cut off by the end of the
    // app is owed too. The list lives in the local store, so it survives a
    // restart; deleteAllLocalData clears it.
    static inline const QString pendingUploadsCollection = QStringLiteral("pending_uploads");
    QCoro::Task<std::vector<PendingUpload>> pendingUploads();
    // Writes each listed record again from its local copy, for the signed-in
    // user; gives how many are still owed.
    QCoro::Task<int> retryPendingUploads();
    // How many documents the local collections that the wipe deletes hold
    // (the owed-upload list aside).
    QCoro::Task<int> localRecordCount(LocalWipe wipe = LocalWipe::everything);
    // How many owed uploads the wipe would lose: all of them, except the
    // signed-in user's favourites whose queued write the wipe keeps.
    QCoro::Task<int> owedUploadsLostBy(LocalWipe wipe);

    // --- Document writes made but not yet acknowledged by the service ---
    // How many the signed-in account has queued (none on a backend that
    // writes in place).
    int unsentDocumentWrites() const;
    // Whether they were all sent within `timeout`; they stay queued if not.
    QCoro::Task<bool> waitForDocumentWrites(std::chrono::milliseconds timeout);
    // Drops them, and their effect on what the account reads; how many.
    int discardUnsentDocumentWrites();

    // The per-owner local collections of favourites and their intents.
    static QString favoriteFoodsLocalKey(const QString &ownerKey);
    static QString favoriteFoodSyncIntentsLocalKey(const QString &ownerKey);
    // The cloud document id of the favourite with `signature`.
    static QString favoriteFoodDocumentIdForSignature(const QString &signature);

private:
    Clock &clock() const;
    Scheduler &scheduler() const;
    // The server deletion, by the app's backend or (without a base URL)
    // in the embedded cloud stores.
    QCoro::Task<bool> deleteUserDataOnServer(QString uid);
    // The server deletion without a base URL: the embedded cloud stores'.
    QCoro::Task<bool> deleteAllEmbeddedUserData(QString uid);
    // Sets the owner and the update time (now, local) before a cloud write.
    void stampForCloud(ShareableItem &record, const QString &uid) const;
    // Lists the `failed` ones of the `attempted` cloud saves of `family` as
    // owed, and drops the rest from the list.
    QCoro::Task<void> trackUploads(QString family, QStringList attempted, QStringList failed);
    QCoro::Task<SaveReport> saveSessionsToCloud(QString operation, QString uid,
                                                std::vector<std::shared_ptr<WorkoutSessionItem>> sessions);
    // Writes record `id` of `family` to the cloud for `uid` (cloudWriteOf),
    // listed as owed from before the write starts until a write of it
    // succeeds (a document write: once the document database holds it,
    // queued for the service); passes the write's failure on.
    QCoro::Task<void> writeOwed(QString family, QString id, QString uid, Json map);
    // The cloud write of record `id` of `family` from its local map, for
    // `uid`: the one form of both its save and a retry. Gives the backend's
    // task (this is no coroutine); throws for a family without one.
    QCoro::Task<void> cloudWriteOf(const QString &family, const QString &id, const QString &uid, Json map);
    // The local collection that holds `uid`'s records of `family`, for the
    // families that a retry writes again.
    static std::optional<QString> localCollectionOf(const QString &family, const QString &uid);

    DocumentDatabase &fireStoreDB_;
    RealtimeDatabase &realTimeDB_;
    LocalDocumentStoreProtocol &localDB_;
    const CloudIdentity &identity_;
    SharedPrefs &prefs_;
    Options options_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // The keys of the owed uploads ("family:id"), read once from the local
    // store, so that a save that succeeds writes nothing more unless its
    // record was owed.
    std::optional<QSet<QString>> pendingKeys_;
    // How many writeOwed writes of each owed key are running: only the last
    // one to end may take the record off the list.
    QHash<QString, int> owedWritesInFlight_;
    // Expires with this object: a write that nobody waits for checks it
    // before it settles the list.
    Lifetime lifetime_;
};

}  // namespace korvella
