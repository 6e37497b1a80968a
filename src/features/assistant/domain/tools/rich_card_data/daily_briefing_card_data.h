#pragma once

// The record of the daily briefing card: the day's workout, the week's
// training, yesterday's nutrition, the body weight and the nested sections of
// the briefing tool, each kept only when the tool sent it. Numeric keys, the
// section maps and the due list are strict: another kind throws CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvella {

class DailyBriefingCardData : public RichCardData {
public:
    static std::shared_ptr<const DailyBriefingCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("DailyBriefingCardData.fromToolResult"); }

    std::optional<QString> todaysWorkout;
    qint64 workoutsThisWeek = 0;
    qint64 consecutiveTrainingDays = 0;
    // {"calories", "protein"}, each only when the tool sent it.
    std::optional<Json> yesterdayNutrition;
    std::optional<double> currentWeight;
    std::optional<QString> weightTrend;
    // {"current": ...}
    std::optional<Json> streakInfo;
    // {"weekly_xp": ...}
    std::optional<Json> xpProgress;
    // The tool's section maps, unchanged; the presenter reads their keys.
    std::optional<Json> nutritionAdherence;
    std::optional<Json> trainingVolume;
    std::optional<Json> memoryHighlights;
    std::optional<Json> upcoming;
    std::optional<qint64> measurementStreakWeeks;
    std::optional<QStringList> measurementsDue;
    std::optional<qint64> daysSinceLastPhoto;
};

}  // namespace korvella
