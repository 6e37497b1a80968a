#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

namespace korvella {

std::shared_ptr<const BodyAssessmentCardData> BodyAssessmentCardData::empty() {
    static const auto record = std::make_shared<const BodyAssessmentCardData>();
    return record;
}

std::shared_ptr<const BodyAssessmentCardData> BodyAssessmentCardData::fromToolResult(const Json &result) {
    const CardReader r("BodyAssessmentCardData", result);
    if (!r.flag("has_data")) return empty();
    auto d = std::make_shared<BodyAssessmentCardData>();
    d->hasData = true;
    d->weightTrend = r.text("weight_trend");
    d->weeklyRate = r.decimal("weekly_rate");
    d->goalProgress = r.decimal("goal_progress");
    d->muscleGrowthTypes = r.textList("muscle_growth_types").value_or(QStringList());
    d->fatLossTypes = r.textList("fat_loss_types").value_or(QStringList());
    d->recompositionDetected = r.flag("recomposition_detected");
    d->estimatedBodyFat = r.decimal("estimated_body_fat");
    d->consistencyScore = r.text("consistency_score");
    d->areasToImprove = r.textList("areas_to_improve").value_or(QStringList());
    d->unit = r.text("unit", QStringLiteral("kg"));
    return d;
}

MeasurementTypeData MeasurementTypeData::fromMap(const Json &map) {
    const CardReader r("MeasurementTypeData", map);
    MeasurementTypeData d;
    d.type = r.text("type", QString());
    d.region = r.text("region", QString());
    d.currentValue = r.decimal("current_value", 0);
    d.totalChange = r.decimal("total_change", 0);
    d.entryCount = r.whole("entry_count", 0);
    d.weeklyStreak = r.whole("weekly_streak", 0);
    d.unit = r.text("unit", QString());
    d.goalValue = r.decimal("goal_value");
    d.distanceToGoal = r.decimal("distance_to_goal");
    return d;
}

std::shared_ptr<const MeasurementAnalysisCardData> MeasurementAnalysisCardData::fromToolResult(const Json &result) {
    const CardReader r("MeasurementAnalysisCardData", result);
    auto d = std::make_shared<MeasurementAnalysisCardData>();
    d->focus = r.text("focus", QStringLiteral("overview"));
    d->hasData = r.flag("has_data");
    d->message = r.text("message");
    if (!d->hasData) return d;
    d->recompositionStatus = r.text("recomposition_status");
    for (const Json &map : r.mapList("measurements")) d->measurements.push_back(MeasurementTypeData::fromMap(map));
    if (r.at("measurement").is_object()) d->measurements.push_back(MeasurementTypeData::fromMap(r.at("measurement")));
    for (const Json &map : r.mapList("muscle_indicators")) d->measurements.push_back(MeasurementTypeData::fromMap(map));
    for (const Json &map : r.mapList("fat_loss_indicators")) d->measurements.push_back(MeasurementTypeData::fromMap(map));
    return d;
}

std::shared_ptr<const WeightCoachingCardData> WeightCoachingCardData::empty() {
    static const auto record = std::make_shared<const WeightCoachingCardData>();
    return record;
}

std::shared_ptr<const WeightCoachingCardData> WeightCoachingCardData::fromToolResult(const Json &result) {
    const CardReader r("WeightCoachingCardData", result);
    if (!r.flag("has_data")) return empty();
    auto d = std::make_shared<WeightCoachingCardData>();
    d->hasData = true;
    d->currentWeight = r.decimal("current_weight");
    d->trendWeight = r.decimal("trend_weight");
    d->weeklyChange = r.decimal("weekly_change");
    d->goalWeight = r.decimal("goal_weight");
    d->distanceToGoal = r.decimal("distance_to_goal");
    d->unit = r.text("unit", QStringLiteral("kg"));
    d->trackingDays = r.whole("tracking_days", 0);
    d->consistencyScore = r.text("consistency_score");
    d->rateStatus = r.text("rate_status");
    d->plateauStatus = r.text("plateau_status");
    d->plateauDays = r.whole("plateau_days");
    return d;
}

}  // namespace korvella
