#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"

#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
// The training cards.
#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"

#include <QStringList>

namespace korvella {

namespace {
struct FactoryRow {
    const char *name;
    RichCardDataPtr (*build)(const Json &);
};

template <typename Record>
RichCardDataPtr buildWith(const Json &result) {
    return Record::fromToolResult(result);
}

const FactoryRow kFactories[] = {
    {"CalorieSummaryCardData.fromToolResult", &buildWith<CalorieSummaryCardData>},
    {"WeeklyStatsCardData.fromToolResult", &buildWith<WeeklyStatsCardData>},
    {"ComparisonCardData.fromToolResult", &buildWith<ComparisonCardData>},
    {"AchievementCardData.fromToolResult", &buildWith<AchievementCardData>},
    {"DietInsightCardData.fromToolResult", &buildWith<DietInsightCardData>},
    {"DietComplianceCardData.fromToolResult", &buildWith<DietComplianceCardData>},
    {"FastingStatusCardData.fromToolResult", &buildWith<FastingStatusCardData>},
    // The body-tracking cards.
    {"MeasurementAnalysisCardData.fromToolResult", &buildWith<MeasurementAnalysisCardData>},
    {"PhotoAnalysisCardData.fromToolResult", &buildWith<PhotoAnalysisCardData>},
    {"PhotoVisualAnalysisCardData.fromToolResult", &buildWith<PhotoVisualAnalysisCardData>},
    {"BodyAssessmentCardData.fromToolResult", &buildWith<BodyAssessmentCardData>},
    {"WeightCoachingCardData.fromToolResult", &buildWith<WeightCoachingCardData>},
    // The training cards.
    {"DailyBriefingCardData.fromToolResult", &buildWith<DailyBriefingCardData>},
    {"ExerciseInfoCardData.fromToolResult", &buildWith<ExerciseInfoCardData>},
    {"MuscleBalanceCardData.fromToolResult", &buildWith<MuscleBalanceCardData>},
    {"PlateauAlertCardData.fromToolResult", &buildWith<PlateauAlertCardData>},
    {"ProgressiveOverloadCardData.fromToolResult", &buildWith<ProgressiveOverloadCardData>},
    {"RecoveryCardData.fromToolResult", &buildWith<RecoveryCardData>},
    {"ProgressChartCardData.fromProgressTrends", [](const Json &r) -> RichCardDataPtr { return ProgressChartCardData::fromProgressTrends(r); }},
    {"ProgressChartCardData.fromExerciseHistory", [](const Json &r) -> RichCardDataPtr { return ProgressChartCardData::fromExerciseHistory(r); }},
    {"MoodCheckInCardData.fromToolResult", &buildWith<MoodCheckInCardData>},
};
}  // namespace

RichCardDataPtr RichCardFactory::build(const QString &factory, const Json &toolResult) {
    const std::string name = factory.toStdString();
    for (const FactoryRow &row : kFactories) {
        if (name != row.name) continue;
        if (isFailedToolResult(toolResult)) throw FailedToolResultError(name.substr(0, name.find('.')));
        return row.build(toolResult);
    }
    return nullptr;
}

QStringList RichCardFactory::builtFactories() {
    QStringList names;
    for (const FactoryRow &row : kFactories) names << QString::fromLatin1(row.name);
    return names;
}

}  // namespace korvella
