#pragma once

#include <qcoro/qcorotask.h>

#include "domain/domain_enums.h"

#include <QDateTime>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella {

class KorvellaUser;
class NutritionDayLogItem;

// The nutrition service as sign-out resets it, sign-in moves or deletes its
// day logs, and the coach reads them.
class NutritionServiceProtocol {
public:
    virtual ~NutritionServiceProtocol() = default;
    // Clears every in-memory list, cache, queue and flag, cancels its pending
    // timers and notifies its listeners.
    virtual void reset() = 0;
    // Uploads every local nutrition day log for the signed-in account.
    virtual void saveAllNutritionDayLogsToDatabase() = 0;
    // Deletes every nutrition day log of the current user.
    virtual QCoro::Task<void> deleteAllNutritionDayLogs() = 0;
    // The stored day logs, in the service's order, dated neither before
    // `earlier` nor after `later`. A service that holds no day logs (the
    // default) fails: an empty list would claim the user logged nothing.
    virtual std::vector<std::shared_ptr<NutritionDayLogItem>> returnNutritionDayLogsBetween(
        const QDateTime &later, const QDateTime &earlier) const {
        throw std::runtime_error("the nutrition service is not available in this build");
    }
    // The stored day log of the date's day, else a new empty day log dated
    // `date` that is not stored yet. Fails without a service (the default).
    virtual std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) {
        throw std::runtime_error("the nutrition service is not available in this build");
    }
    // Stores the day log (in memory and locally; in the cloud for a signed-in
    // user, not awaited) and notifies. True only when the local write
    // succeeded; a service that cannot store (the default) answers false.
    virtual bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> dayLog) { return false; }
    // Replaces `user`'s nutrition plan with one computed from its body
    // metrics (nutrition_plan_calculation.h), then saves the user document;
    // completes after the save. Fails, changing nothing, when the user has no
    // weight, and without a service (the default).
    virtual QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                                    NutritionNutrientRatio diet, std::shared_ptr<KorvellaUser> user,
                                                    double dailyDeficit) {
        throw std::runtime_error("the nutrition service is not available in this build");
    }
};

}  // namespace korvella
