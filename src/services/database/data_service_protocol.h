#pragma once

#include "domain/body/body_tracking_records.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class AdvancedExerciseLogItem;
class CurrentUserSource;
class ExerciseItem;
class ExerciseServiceProtocol;
class Food;
class KorvellaUser;
class NutritionDayLogItem;
class UserEquipmentProfile;
class UserServiceProtocol;
class Workout;
class WorkoutPlan;
class WorkoutSessionItem;

// What a wipe of the local data leaves. A sign-out keeps the queued cloud
// writes of favourite foods of every owner: each collection is named by its
// owner and read only for that owner, so the writes of a user who signed out
// with some still queued are sent when that user signs in again, and no other
// account sees them. Deleting the account's or the guest's data wipes them too.
enum class LocalWipe { everything, keepQueuedFavoriteWrites };

// What a save of several records achieved: the identifiers whose write
// failed (or timed out), and how many records were skipped for lacking an
// identifier. Every other record was written.
struct SaveReport {
    QStringList failedIds;
    int withoutId = 0;
    bool ok() const { return failedIds.isEmpty() && withoutId == 0; }
};

// A running session's snapshot as stored: the session id it is kept under
// and its map.
struct PartialWorkoutSession {
    QString sessionId;
    Json snapshot;
    bool operator==(const PartialWorkoutSession &) const = default;
};

// The storage gateway: the one place that knows in which store (cloud
// document database, realtime database, local document store) each kind of
// record lives, under which path, and how failures are treated. It keeps no
// domain state of its own and never notifies listeners.
//
// Common rules:
// - Cloud writes of stored records first stamp the record in memory with the
//   owner ("user_id") and the update time ("last_date_updated").
// - Saves of several records go on past a record that fails or has no
//   identifier, and say which ones failed in their SaveReport.
// - Cloud loads throw CloudError when the read fails: a failed read is never
//   taken for "nothing stored".
// - A stored document that cannot be read as its record (not a map, wrong
//   kinds) is skipped and logged; the rest of the load goes on.
// - Local loads differ by family when the local store itself fails:
//   * they throw for workout plans, saved workouts, custom foods, favourite
//     foods and their queued writes. Their callers keep the loaded list as
//     the user's whole collection and write it back or merge cloud data into
//     it, so an empty answer to a failed read would pass for "nothing
//     stored" and could replace what is stored.
//   * they log and answer empty (null for the user document) for performed
//     sessions, exercise logs, food day logs, custom exercises, equipment
//     profiles and the user document. Their callers show or merge what they
//     get and read again later; a broken local store must not keep the app
//     from starting. This is each family's documented behaviour, which the
//     callers rely on.
class DataServiceProtocol {
public:
    virtual ~DataServiceProtocol() = default;

    // --- User document ---
    // Writes to the local document of the user's id (or its unauthenticated
    // id); a user with neither is not written. False when nothing was written.
    virtual QCoro::Task<bool> saveUserDataLocally(std::shared_ptr<KorvellaUser> user) = 0;
    // Merges the user's map (plus "last_activity_date") into the cloud
    // document, remembers the active plan id and starts the local save.
    // False without a user id; a failing cloud write throws.
    virtual QCoro::Task<bool> saveUserInDatabase(std::shared_ptr<KorvellaUser> user) = 0;
    // Null when the cloud has no document for `uid`; throws CloudError when
    // the read fails.
    virtual QCoro::Task<std::shared_ptr<KorvellaUser>> loadUserDataFromDatabase(QString uid) = 0;
    // Null when there is no readable local document.
    virtual QCoro::Task<std::shared_ptr<KorvellaUser>> loadUserDataLocally(QString uid) = 0;
    virtual QCoro::Task<std::shared_ptr<KorvellaUser>> loadUnautenticatedUserDataLocally(QString localId) = 0;
    // Deletes the cloud user document (not its sub-collections); throws on failure.
    virtual QCoro::Task<void> deleteUserRecord(std::shared_ptr<KorvellaUser> user) = 0;

    // --- Account data ---
    // Wipes every local collection of the user's data (favourites, saved
    // workouts and custom foods included) and forgets the local user
    // identifier; the sign-out's wipe keeps the queued favourite writes.
    // Finished when it returns; false when the wipe failed, in which case
    // nothing was deleted.
    virtual QCoro::Task<bool> deleteAllLocalData(LocalWipe wipe = LocalWipe::everything) = 0;
    // Deletes one local collection; false (and a console line) on failure.
    virtual QCoro::Task<bool> deleteAllLocalDataInKey(QString key) = 0;
    // Asks the app's backend to delete every record of the signed-in user.
    // True only for an answer with status 200 within the time-out.
    virtual QCoro::Task<bool> deleteAllUserDataFromServer(QString uid) = 0;

    // --- Workout plans ---
    // Stamps the plan; writes it only while someone is signed in. True when written.
    virtual QCoro::Task<bool> saveWorkoutPlanToDatabase(QString uid, std::shared_ptr<WorkoutPlan> plan) = 0;
    // Sets each plan's update time, then writes it.
    virtual QCoro::Task<SaveReport> saveWorkoutPlansLocally(std::vector<std::shared_ptr<WorkoutPlan>> plans) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> loadWorkoutPlansFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> loadWorkoutPlansLocally(
        ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) = 0;
    virtual QCoro::Task<void> deleteWorkoutPlanFromLocal(std::shared_ptr<WorkoutPlan> plan) = 0;
    // Does nothing without a user id.
    virtual QCoro::Task<void> deleteWorkoutPlanFromDatabase(std::optional<QString> uid,
                                                            std::shared_ptr<WorkoutPlan> plan) = 0;

    // --- Saved workouts (the workout bank) ---
    virtual QCoro::Task<bool> saveSavedWorkoutToDatabase(QString uid, std::shared_ptr<Workout> workout) = 0;
    virtual QCoro::Task<SaveReport> saveSavedWorkoutsLocally(std::vector<std::shared_ptr<Workout>> workouts) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<Workout>>> loadSavedWorkoutsFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<Workout>>> loadSavedWorkoutsLocally(
        ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) = 0;
    virtual QCoro::Task<void> deleteSavedWorkoutFromDatabase(std::shared_ptr<Workout> workout) = 0;
    virtual QCoro::Task<void> deleteSavedWorkoutFromLocal(std::shared_ptr<Workout> workout) = 0;

    // --- Performed sessions ---
    // Each cloud write is bounded by the session-save time-out; one that
    // does not finish in time counts as failed (the write itself goes on).
    virtual QCoro::Task<bool> saveWorkoutSessionToDatabase(QString uid, std::shared_ptr<WorkoutSessionItem> session) = 0;
    virtual QCoro::Task<SaveReport> saveWorkoutSessionsToDatabase(
        QString uid, std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) = 0;
    // Sessions read from the health store are never written.
    virtual QCoro::Task<SaveReport> saveWorkoutSessionsLocally(
        std::vector<std::shared_ptr<WorkoutSessionItem>> sessions) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> loadWorkoutSessionsFromDatabase(
        QString uid) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<WorkoutSessionItem>>> loadWorkoutSessionsLocally() = 0;
    // Deletes report whether the copy is gone: false when the store failed
    // (logged) or the session has no usable identifier.
    virtual QCoro::Task<bool> deleteWorkoutSessionFromLocal(std::shared_ptr<WorkoutSessionItem> session) = 0;
    virtual QCoro::Task<bool> deleteWorkoutSessionFromDatabase(std::shared_ptr<WorkoutSessionItem> session) = 0;

    // Writes the sessions and the logs locally in one transaction: afterwards,
    // and after a crash, all of them are stored or none. Records without a
    // usable identifier are left out (counted in withoutId); when the write
    // fails, every other one is named in failedIds.
    virtual QCoro::Task<SaveReport> saveWorkoutRecordsLocally(
        std::vector<std::shared_ptr<WorkoutSessionItem>> sessions,
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) = 0;

    // --- Exercise logs ---
    virtual QCoro::Task<SaveReport> saveAdvancedExerciseLogsToDatabase(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs, QString uid) = 0;
    virtual QCoro::Task<SaveReport> saveAdvancedExerciseLogsLocally(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> loadAdvancedExerciseLogsFromDatabase(
        ExerciseServiceProtocol *exerciseService, QString uid) = 0;
    // Documents without a workout item (deleted logs) are skipped.
    virtual QCoro::Task<std::vector<std::shared_ptr<AdvancedExerciseLogItem>>> loadAdvancedExerciseLogsLocally(
        ExerciseServiceProtocol *exerciseService) = 0;
    // Removes the cloud copies, then the local ones. Both report whether
    // every given log is gone; a failure is logged and the rest go on.
    virtual QCoro::Task<bool> deleteAdvancedExerciseLogsFromDatabase(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) = 0;
    virtual QCoro::Task<bool> deleteAdvancedExerciseLogsFromLocal(
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs) = 0;

    // --- Running-session snapshots ---
    // Each session's snapshot is stored under its session id, so a session's
    // writes never replace another's snapshot (one whose finish could not
    // store it, say). Passes a failure on to the caller.
    virtual QCoro::Task<void> savePartialActiveWorkoutSession(QString sessionId, Json session) = 0;
    // The same with the snapshot's stored text (what jsonText gives for its
    // map) made by `makeText`, which the local store may run on its writer
    // thread: it reads only what no other thread changes. Writes land in
    // call order, each whole or not at all.
    virtual QCoro::Task<void> savePartialActiveWorkoutSessionText(QString sessionId,
                                                                  std::function<std::string()> makeText) = 0;
    // The most recently saved snapshot with its session id, or none when
    // there is none or the stored ones cannot be read. Snapshots older than
    // 24 whole hours are deleted; one that lacks its required keys or whose
    // save time is not an integer is passed over and kept.
    virtual QCoro::Task<std::optional<PartialWorkoutSession>> loadPartialActiveWorkoutSession() = 0;
    // Deletes the session's snapshot, then its finished mark. Never fails.
    virtual QCoro::Task<void> deletePartialWorkoutSession(QString sessionId) = 0;
    // The mark a finish leaves beside the session's snapshot once the session
    // and its logs are stored, until the snapshot is deleted. Passes a
    // failure on.
    virtual QCoro::Task<void> savePartialWorkoutSessionFinishedMark(QString sessionId, Json mark) = 0;
    // The session's mark, or none when there is none or it cannot be read.
    virtual QCoro::Task<std::optional<Json>> loadPartialWorkoutSessionFinishedMark(QString sessionId) = 0;

    // --- Food day logs (days without entries are not written) ---
    virtual QCoro::Task<SaveReport> saveNutritionDayLogsToDatabase(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs, QString uid) = 0;
    virtual QCoro::Task<SaveReport> saveNutritionDayLogsLocally(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> loadNutritionDayLogsFromDatabase(
        QString uid) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> loadNutritionDayLogsLocally() = 0;
    // Tries every day in the cloud, then deletes the local copies.
    virtual QCoro::Task<void> deleteNutritionDayLogsFromDatabase(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) = 0;
    virtual QCoro::Task<void> deleteNutritionDayLogsFromLocal(
        std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) = 0;

    // --- Custom foods ---
    virtual QCoro::Task<void> saveCustomFoodInRealtimeDatabase(std::shared_ptr<Food> food, QString uid) = 0;
    virtual QCoro::Task<void> saveCustomFoodLocally(std::shared_ptr<Food> food) = 0;
    virtual QCoro::Task<SaveReport> saveCustomFoodsLocally(std::vector<std::shared_ptr<Food>> foods) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<Food>>> loadCustomFoodsFromRealtimeDatabase(QString uid) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<Food>>> loadCustomFoodsLocally() = 0;
    virtual QCoro::Task<void> deleteCustomFood(std::shared_ptr<Food> food, QString uid) = 0;
    virtual QCoro::Task<void> deleteCustomFoodFromLocal(std::shared_ptr<Food> food) = 0;

    // --- Custom exercises ---
    virtual QCoro::Task<void> saveCustomExerciseInRealtimeDatabase(std::shared_ptr<const ExerciseItem> exercise,
                                                                   QString uid) = 0;
    virtual QCoro::Task<void> saveCustomExerciseLocally(std::shared_ptr<const ExerciseItem> exercise) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> loadCustomExercisesFromRealtimeDatabase(
        QString uid) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> loadCustomExercisesLocally() = 0;
    // Removes the cloud copy only.
    virtual QCoro::Task<void> deleteCustomExercise(std::shared_ptr<const ExerciseItem> exercise, QString uid) = 0;
    virtual QCoro::Task<void> deleteCustomExerciseFromLocal(std::shared_ptr<const ExerciseItem> exercise) = 0;

    // --- Body records of the local user (a guest) ---
    // The same maps as in the cloud, in the collections "body_measurements"
    // and "progress_photos" (by record id) and "body_tracking_preferences"
    // (one document of that id). None of these catches: every failure
    // reaches the caller. The loads skip (and log) unreadable documents.
    virtual QCoro::Task<void> saveBodyMeasurementLocally(MeasurementEntry entry) = 0;
    virtual QCoro::Task<std::vector<MeasurementEntry>> loadBodyMeasurementsLocally() = 0;
    virtual QCoro::Task<void> deleteBodyMeasurementLocally(QString id) = 0;
    // `photo` is stored as given: its local path is the documents-relative one.
    virtual QCoro::Task<void> saveProgressPhotoLocally(ProgressPhoto photo) = 0;
    virtual QCoro::Task<std::vector<ProgressPhoto>> loadProgressPhotosLocally() = 0;
    virtual QCoro::Task<void> deleteProgressPhotoLocally(QString id) = 0;
    virtual QCoro::Task<void> saveBodyTrackingPreferencesLocally(BodyTrackingPreferences preferences) = 0;
    // None when there is no stored document.
    virtual QCoro::Task<std::optional<BodyTrackingPreferences>> loadBodyTrackingPreferencesLocally() = 0;
    virtual QCoro::Task<void> deleteBodyTrackingPreferencesLocally() = 0;

    // --- Equipment profiles ---
    // Sets the owner and starts the cloud write; returns at once.
    virtual void saveEquipmentProfileToDatabase(std::shared_ptr<UserEquipmentProfile> profile, QString ownerId) = 0;
    virtual QCoro::Task<SaveReport> saveEquipmentProfilesLocally(
        std::vector<std::shared_ptr<UserEquipmentProfile>> profiles) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> loadEquipmentProfilesFromDatabase(
        QString uid, CurrentUserSource &userService) = 0;
    virtual QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> loadEquipmentProfilesLocally(
        CurrentUserSource &userService) = 0;
    // Starts the cloud delete; returns at once.
    virtual void deleteEquipmentProfileFromDatabase(std::shared_ptr<UserEquipmentProfile> profile) = 0;
    virtual QCoro::Task<void> deleteEquipmentProfileFromLocal(std::shared_ptr<UserEquipmentProfile> profile) = 0;

    // --- Favourite foods and their queued cloud writes (per owner key) ---
    // None of these catches: every failure reaches the caller.
    virtual QCoro::Task<void> saveFavoriteFoodLocally(FavoriteFoodSnapshot snapshot, QString ownerKey) = 0;
    virtual QCoro::Task<void> replaceFavoriteFoodsLocally(std::vector<FavoriteFoodSnapshot> snapshots,
                                                          QString ownerKey) = 0;
    virtual QCoro::Task<void> deleteFavoriteFoodsLocally(QString ownerKey, QString signature) = 0;
    virtual QCoro::Task<std::vector<FavoriteFoodSnapshot>> loadFavoriteFoodsLocally(QString ownerKey) = 0;
    virtual QCoro::Task<void> saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent intent, QString ownerKey) = 0;
    virtual QCoro::Task<std::vector<FavoriteFoodSyncIntent>> loadFavoriteFoodSyncIntentsLocally(QString ownerKey) = 0;
    // Deletes the queued intent only while it is still the one with `operationId`.
    virtual QCoro::Task<void> clearFavoriteFoodSyncIntentLocally(QString operationId, QString ownerKey,
                                                                 QString signature) = 0;
    virtual QCoro::Task<void> saveFavoriteFoodToDatabase(FavoriteFoodSnapshot snapshot, QString uid) = 0;
    virtual QCoro::Task<void> deleteFavoriteFoodFromDatabase(QString signature, QString uid) = 0;
    // Reads from the server only: fails while offline.
    virtual QCoro::Task<std::vector<FavoriteFoodSnapshot>> loadFavoriteFoodsFromDatabase(QString uid) = 0;
};

}  // namespace korvella
