#pragma once

// The records of the training analysis cards: how often each muscle group
// was trained, a stalled exercise, the next progression step of an exercise,
// and the recovery of the muscle groups. Built once from a tool's whole
// result map; a strictly read key of another kind throws CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class MuscleBalanceCardData : public RichCardData {
public:
    static std::shared_ptr<const MuscleBalanceCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("MuscleBalanceCardData.fromToolResult"); }

    // Sessions per muscle text, in the tool's order.
    std::vector<std::pair<QString, qint64>> rawFrequency;
    QString mostTrained;
    QString leastTrained;
};

class PlateauAlertCardData : public RichCardData {
public:
    static std::shared_ptr<const PlateauAlertCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("PlateauAlertCardData.fromToolResult"); }

    QString exerciseName;
    bool isPlateaued = false;
    qint64 weeksSinceProgress = 0;
    std::optional<QString> trend;
    std::optional<double> trendChange;  // percent
};

class ProgressiveOverloadCardData : public RichCardData {
public:
    // Weights and reps never fail: unusable values are 0.
    static std::shared_ptr<const ProgressiveOverloadCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("ProgressiveOverloadCardData.fromToolResult"); }

    QString exerciseName;
    double currentWeight = 0;
    double suggestedWeight = 0;
    qint64 currentReps = 0;
    qint64 suggestedReps = 0;
};

struct MuscleRecoveryItem {
    QString muscleGroup;
    QString status = QStringLiteral("recovered");
};

class RecoveryCardData : public RichCardData {
public:
    static std::shared_ptr<const RecoveryCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("RecoveryCardData.fromToolResult"); }

    std::vector<MuscleRecoveryItem> muscleRecovery;
};

}  // namespace korvella
