// The user document: the cloud document "users/{uid}" and its local copy.
#include "services/database/data_service.h"

#include "domain/user/korvella_user.h"
#include "core/korvella_logger.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service_support.h"

namespace korvella {

using dataservice::lcStorage;

namespace {

const QString users = QStringLiteral("users");
const QString activePlanPreference = QStringLiteral("active_workout_plan_id");

QString userDocumentPath(const QString &uid) { return recordPath(users, uid); }

}  // namespace

QCoro::Task<bool> DataService::saveUserDataLocally(std::shared_ptr<KorvellaUser> user) {
    if (!user) co_return false;
    const std::optional<QString> id = user->documentId();
    if (!dataservice::checkedKey(QStringLiteral("saveUserDataLocally"), id)) co_return false;
    bool saved = true;
    try {
        co_await localDB_.writeDocument(users, *id, user->dictionaryObject());
    } catch (...) {
        saved = false;
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveUserDataLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return saved;
}

QCoro::Task<bool> DataService::saveUserInDatabase(std::shared_ptr<KorvellaUser> user) {
    if (!user || !dataservice::checkedKey(QStringLiteral("saveUserInDatabase"), user->userId)) co_return false;
    const QString uid = *user->userId;

    // The activity date lives only in the cloud document, as a timestamp.
    Json map = user->dictionaryObject();
    map["last_activity_date"] = timestampValue(clock().now());
    // A merge: keys this version of the app no longer writes keep their values.
    std::exception_ptr failure;
    try {
        // Done once this device reads it: offline the write waits in the
        // database's queue and is sent when the service answers again.
        co_await fireStoreDB_.setLocally(userDocumentPath(uid), std::move(map), true);
    } catch (...) {
        failure = std::current_exception();
    }
    // Named lists: GCC 12 miscompiles braced lists inside a co_await's arguments.
    const QStringList attempted(uid);
    const QStringList failed = failure ? attempted : QStringList();
    co_await trackUploads(users, attempted, failed);
    if (failure) std::rethrow_exception(failure);

    if (user->activeWorkoutPlanId) prefs_.setString(activePlanPreference, *user->activeWorkoutPlanId);
    // The cloud copy is written; a failing local copy does not undo that.
    if (!co_await saveUserDataLocally(user)) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveUserInDatabase] the local copy of user ") + uid +
                                QStringLiteral(" was not saved"),
                            EKorvellaLoggerLevels::warning);
    }
    co_return true;
}

QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUserDataFromDatabase(QString uid) {
    // Only a document that is not there gives null: a read that failed must
    // never look like a new user, whose defaults would then be written back.
    try {
        const DocumentSnapshot snapshot = co_await fireStoreDB_.get(userDocumentPath(uid));
        if (!snapshot.exists) co_return std::shared_ptr<KorvellaUser>();
        co_return KorvellaUser::create(snapshot.data, uid, std::nullopt, &prefs_);
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.loadUserDataFromDatabase] Error loading user data from database: ") +
                describeCurrentException(),
            EKorvellaLoggerLevels::warning);
        throw;
    }
}

QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUserDataLocally(QString uid) {
    std::shared_ptr<KorvellaUser> user;
    try {
        const Json document = co_await localDB_.readDocument(users, uid);
        if (document.is_object()) user = KorvellaUser::create(document, uid, std::nullopt, &prefs_);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadUserDataLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return user;
}

QCoro::Task<std::shared_ptr<KorvellaUser>> DataService::loadUnautenticatedUserDataLocally(QString localId) {
    std::shared_ptr<KorvellaUser> user;
    try {
        const Json document = co_await localDB_.readDocument(users, localId);
        if (document.is_object()) user = KorvellaUser::create(document, std::nullopt, localId, &prefs_);
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.loadUnautenticatedUserDataLocally] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    co_return user;
}

QCoro::Task<void> DataService::deleteUserRecord(std::shared_ptr<KorvellaUser> user) {
    // A user who never had an account has no cloud document.
    if (!user || !dataservice::checkedKey(QStringLiteral("deleteUserRecord"), user->userId)) co_return;
    co_await fireStoreDB_.remove(userDocumentPath(*user->userId));
}

}  // namespace korvella
