#pragma once

// Stands in for the nutrition service until the app has one. Nothing writes
// nutrition day logs before that service exists, so there is nothing to
// upload or delete: the two account steps say so in the log and do nothing.
// It has no day logs to read or save either: a read or a save fails as a
// capability this build lacks, so no reader mistakes it for a user who logged
// nothing.

#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "utilities/services/nutrition/nutrition_service_protocol.h"

namespace korvella::di {

class NoNutritionService : public NutritionServiceProtocol {
public:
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

private:
    static void skipped(const QString &operation) {
        KorvellaLogger::log(QStringLiteral("[NutritionService.") + operation +
                                QStringLiteral("] skipped: no nutrition service exists in this build"),
                            EKorvellaLoggerLevels::info);
    }
};

}  // namespace korvella::di
