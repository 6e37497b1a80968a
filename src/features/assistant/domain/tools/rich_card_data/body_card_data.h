#pragma once

// The records of the body-tracking cards: the body assessment, the body
// measurement analysis and the weight coaching. Each is built once from a
// tool's whole result map by its fromToolResult; a value of another kind
// than the record reads throws CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class BodyAssessmentCardData : public RichCardData {
public:
    // Without "has_data" true: the one constant empty record, read no further.
    static std::shared_ptr<const BodyAssessmentCardData> fromToolResult(const Json &result);
    static std::shared_ptr<const BodyAssessmentCardData> empty();
    QString factory() const override { return QStringLiteral("BodyAssessmentCardData.fromToolResult"); }

    bool hasData = false;
    std::optional<QString> weightTrend;
    std::optional<double> weeklyRate;
    std::optional<double> goalProgress;
    QStringList muscleGrowthTypes;
    QStringList fatLossTypes;
    bool recompositionDetected = false;
    std::optional<double> estimatedBodyFat;
    std::optional<QString> consistencyScore;
    QStringList areasToImprove;
    QString unit = QStringLiteral("kg");
};

// One tile of the measurement card.
struct MeasurementTypeData {
    // Throws CardTypeError for a value of another kind.
    static MeasurementTypeData fromMap(const Json &map);

    QString type;
    QString region;
    double currentValue = 0;
    double totalChange = 0;
    qint64 entryCount = 0;
    qint64 weeklyStreak = 0;
    QString unit;
    std::optional<double> goalValue;
    std::optional<double> distanceToGoal;
};

class MeasurementAnalysisCardData : public RichCardData {
public:
    // With "has_data" true the tiles come from "measurements", the
    // "measurement" map, "muscle_indicators" and "fat_loss_indicators", in
    // that order; each list element must be a map.
    static std::shared_ptr<const MeasurementAnalysisCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("MeasurementAnalysisCardData.fromToolResult"); }

    QString focus = QStringLiteral("overview");
    bool hasData = false;
    std::vector<MeasurementTypeData> measurements;
    std::optional<QString> recompositionStatus;
    std::optional<QString> message;
};

class WeightCoachingCardData : public RichCardData {
public:
    // Without "has_data" true: the one constant empty record, read no further.
    static std::shared_ptr<const WeightCoachingCardData> fromToolResult(const Json &result);
    static std::shared_ptr<const WeightCoachingCardData> empty();
    QString factory() const override { return QStringLiteral("WeightCoachingCardData.fromToolResult"); }

    bool hasData = false;
    std::optional<double> currentWeight;
    std::optional<double> trendWeight;
    std::optional<double> weeklyChange;
    std::optional<double> goalWeight;
    std::optional<double> distanceToGoal;
    QString unit = QStringLiteral("kg");
    qint64 trackingDays = 0;
    std::optional<QString> consistencyScore;
    std::optional<QString> rateStatus;
    std::optional<QString> plateauStatus;
    std::optional<qint64> plateauDays;
};

}  // namespace korvella
