#include "services/auth/sign_out_service.h"

#include "services/body/body_tracking_service_protocol.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/database/data_service.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <functional>
#include <optional>

namespace korvella {

SignOutWouldLoseData::SignOutWouldLoseData(int records, bool signedIn)
    : std::runtime_error(QStringLiteral("Signing out would delete %1 record(s) that exist only on this device")
                             .arg(records)
                             .toStdString()),
      records_(records), signedIn_(signedIn) {}

SignOutWouldEndWorkout::SignOutWouldEndWorkout(bool discardAgreed)
    : std::runtime_error(discardAgreed ? "The workout in progress cannot be ended now"
                                       : "Signing out would end the workout in progress"),
      discardAgreed_(discardAgreed) {}

LocalDataDeletionFailed::LocalDataDeletionFailed()
    : std::runtime_error("The local data could not be deleted; nothing was deleted") {}

namespace {

// One of the reset steps: started, and its failure logged, never passed on.
void startStep(const char *name, const std::function<void()> &step) {
    try {
        step();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] %1 failed").arg(QLatin1String(name)),
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
}

// The sign-out's wipe keeps the queued favourite writes: they are sent at the
// owner's next sign-in, so neither they nor the favourites they carry count.
constexpr LocalWipe signOutWipe = LocalWipe::keepQueuedFavoriteWrites;

// Sends what the cloud is still owed: the owed uploads again, then the
// document writes queued for the account, each as far as it gets.
QCoro::Task<int> sendOwed(DataService *dataService, std::chrono::milliseconds limit) {
    const int stillOwed = co_await dataService->retryPendingUploads();
    co_await dataService->waitForDocumentWrites(limit);
    co_return stillOwed;
}

// How many records would exist nowhere once the local store is wiped: the
// owed uploads the wipe loses and the account's document writes still
// unsent. A record counts once: a document write, once queued, is no longer
// owed.
QCoro::Task<int> recordsAtRisk(DataService &dataService, bool signedIn, std::chrono::milliseconds retryLimit,
                               Scheduler &scheduler) {
    if (!signedIn) co_return co_await dataService.localRecordCount(signOutWipe);
    std::optional<int> stillOwed;
    try {
        stillOwed = co_await withTimeout(sendOwed(&dataService, retryLimit), retryLimit, scheduler);
    } catch (const TimeoutError &) {
        KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] the owed uploads did not finish in time"),
                            EKorvellaLoggerLevels::warning);
    }
    const int unsent = dataService.unsentDocumentWrites();
    const int owedLost = stillOwed == 0 ? 0 : co_await dataService.owedUploadsLostBy(signOutWipe);
    co_return owedLost + unsent;
}

}  // namespace

QCoro::Task<void> performSignOutAndReset(SignOutServices services, DataService &dataService, SharedPrefs &prefs,
                                         SignOutOptions options) {
    Scheduler &scheduler = options.scheduler ? *options.scheduler : appScheduler();
    const bool signedIn = services.userService.isUserLoggedIn();
    if (services.workoutSession.hasUnfinishedWorkout() && !options.discardUnfinishedWorkout)
        throw SignOutWouldEndWorkout(false);
    const int atRisk = co_await recordsAtRisk(dataService, signedIn, options.retryLimit, scheduler);
    if (atRisk > 0) {
        if (!options.discardLocalOnly) throw SignOutWouldLoseData(atRisk, signedIn);
        KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] discarding %1 record(s) kept only on this device, "
                                           "as agreed")
                                .arg(atRisk),
                            EKorvellaLoggerLevels::warning);
    }

    // The workout ends first, so no write of it lands after the wipe under
    // the next account.
    if (services.workoutSession.hasUnfinishedWorkout()) {
        if (!co_await services.workoutSession.discardUnfinishedWorkout()) throw SignOutWouldEndWorkout(true);
        KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] the unfinished workout was discarded, as agreed"),
                            EKorvellaLoggerLevels::warning);
    }
    // The wipe before the sign-out: a failed wipe leaves the account signed
    // in with its data, never another account's app over it.
    if (!co_await dataService.deleteAllLocalData(signOutWipe)) throw LocalDataDeletionFailed();
    // Nothing unsent is left but what the person agreed to lose.
    if (options.discardLocalOnly) {
        const int discarded = dataService.discardUnsentDocumentWrites();
        if (discarded > 0) {
            KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] discarded %1 unsent document write(s), as agreed")
                                    .arg(discarded),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_await services.userService.signOutUser();

    startStep("feedback logOut", [&] { services.feedbackService.logOut(); });
    startStep("workout plan reset", [&] { services.workoutPlanService.reset(); });
    startStep("equipment profile reset", [&] { services.equipmentProfileService.reset(); });
    startStep("exercise catalogue reset", [&] { services.exerciseService.reset(); });
    startStep("nutrition reset", [&] { services.nutritionService.reset(); });
    if (services.bodyTrackingService) {
        startStep("body tracking reset", [&] { services.bodyTrackingService->reset(); });
    }
    startStep("exercise log reset", [&] { services.exerciseLogService.reset(); });
    startStep("notification reset", [&] {
        NotificationServiceProtocol *notifications = &services.notificationService;
        runDetached(
            [notifications]() -> QCoro::Task<void> {
                try {
                    co_await notifications->reset();
                } catch (...) {
                    KorvellaLogger::log(QStringLiteral("[performSignOutAndReset] notification reset failed"),
                                        EKorvellaLoggerLevels::error, describeCurrentException());
                }
            },
            QStringLiteral("performSignOutAndReset.notificationReset"));
    });
    startStep("analytics logOut", [&] { services.analyticsService.logOut(); });
    startStep("post-onboarding flag", [&] { prefs.setBool(QStringLiteral("post_onboarding_completed"), false); });
}

}  // namespace korvella
