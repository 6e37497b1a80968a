#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/card_value_text.h"

#include <cmath>

namespace korvella {

std::shared_ptr<const MuscleBalanceCardData> MuscleBalanceCardData::fromToolResult(const Json &result) {
    const CardReader r("MuscleBalanceCardData", result);
    auto d = std::make_shared<MuscleBalanceCardData>();
    const Json frequency = r.map("raw_frequency");
    const CardReader counts("MuscleBalanceCardData.raw_frequency", frequency);
    d->rawFrequency.reserve(frequency.size());
    for (auto it = frequency.begin(); it != frequency.end(); ++it)
        d->rawFrequency.emplace_back(QString::fromStdString(it.key()), counts.whole(it.key().c_str(), 0));
    d->mostTrained = r.text("most_trained", QString());
    d->leastTrained = r.text("least_trained", QString());
    return d;
}

std::shared_ptr<const PlateauAlertCardData> PlateauAlertCardData::fromToolResult(const Json &result) {
    const CardReader r("PlateauAlertCardData", result);
    auto d = std::make_shared<PlateauAlertCardData>();
    d->exerciseName = r.text(r.either("exercise_name", "exercise_id"), QString());
    d->isPlateaued = r.flag(r.either("is_plateaued", "plateau_detected"));
    if (const auto weeks = r.whole("weeks_since_progress")) {
        d->weeksSinceProgress = *weeks;
    } else {
        // std::round takes halves away from zero.
        d->weeksSinceProgress = qint64(std::round(double(r.whole("period_days", 0)) / 7.0));
    }
    d->trend = r.text("trend");
    d->trendChange = numberOrNumericText(r.at(r.either("trend_change", "weight_change_pct")));
    return d;
}

std::shared_ptr<const ProgressiveOverloadCardData> ProgressiveOverloadCardData::fromToolResult(const Json &result) {
    const CardReader r("ProgressiveOverloadCardData", result);
    auto d = std::make_shared<ProgressiveOverloadCardData>();
    d->exerciseName = r.text(r.either("exercise_name", "exercise_id"), QString());
    d->currentWeight = numberOrNumericText(r.at(r.either("current_weight", "last_weight"))).value_or(0);
    d->suggestedWeight = numberOrNumericText(r.at("suggested_weight")).value_or(0);
    d->currentReps = wholeOrWholeText(r.at(r.either("current_reps", "last_reps"))).value_or(0);
    d->suggestedReps = wholeOrWholeText(r.at("suggested_reps")).value_or(0);
    return d;
}

std::shared_ptr<const RecoveryCardData> RecoveryCardData::fromToolResult(const Json &result) {
    const CardReader r("RecoveryCardData", result);
    auto d = std::make_shared<RecoveryCardData>();
    for (const Json &element : r.mapList("muscle_recovery")) {
        const CardReader item("MuscleRecoveryItem", element);
        d->muscleRecovery.push_back({item.text("muscle_group", QString()), item.text("status", QStringLiteral("recovered"))});
    }
    return d;
}

}  // namespace korvella
