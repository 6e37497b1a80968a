#pragma once

// Stands in for the nutrition service until the app has one. Nothing writes
// nutrition day logs before that service exists, so there is nothing to
// upload or delete: the two account steps say so in the log and do nothing.
// It has no day logs to read or save either: a read or a save fails as a
// capability this build lacks, so no reader mistakes it for a user who logged
// nothing. The nutrition plan is computed here already (the onboarding ends
// with one) and stored on the user through the user service.

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/service_unavailable.h"
#include "services/nutrition/nutrition_plan_calculation.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"

namespace korvella::di {

class NoNutritionService : public NutritionServiceProtocol {
public:
    explicit NoNutritionService(UserService *users = nullptr, Clock *clock = nullptr) : users_(users), clock_(clock) {}
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override { skipped(QStringLiteral("saveAllNutritionDayLogsToDatabase")); }
    QCoro::Task<void> deleteAllNutritionDayLogs() override {
        skipped(QStringLiteral("deleteAllNutritionDayLogs"));
        co_return;
    }
    std::vector<std::shared_ptr<NutritionDayLogItem>> returnNutritionDayLogsBetween(const QDateTime &,
                                                                                    const QDateTime &) const override {
        throw ServiceUnavailable(QStringLiteral("the nutrition service"));
    }
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &) override {
        throw ServiceUnavailable(QStringLiteral("the nutrition service"));
    }
    // Nothing can be stored: a save fails as the reads do.
    bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem>) override {
        throw ServiceUnavailable(QStringLiteral("the nutrition service"));
    }

    QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal, NutritionNutrientRatio diet,
                                            std::shared_ptr<KorvellaUser> user, double dailyDeficit) override {
        if (!users_ || !user || !user->bodyMetrics) throw ServiceUnavailable(QStringLiteral("the nutrition service"));
        const QDateTime today = (clock_ ? *clock_ : appClock()).now();
        auto plan = calculateNutritionPlan(activity, goal, diet, *user->bodyMetrics, dailyDeficit, today);
        if (user == users_->currentUser()) {
            users_->setNutritionPlan(plan);
        } else {
            user->bodyMetrics->nutritionPlan = plan;
        }
        co_await users_->saveUserInDatabaseAsync();
    }

private:
    UserService *users_;
    Clock *clock_;
    static void skipped(const QString &operation) {
        KorvellaLogger::log(QStringLiteral("[NutritionService.") + operation +
                                QStringLiteral("] skipped: no nutrition service exists in this build"),
                            EKorvellaLoggerLevels::info);
    }
};

}  // namespace korvella::di
