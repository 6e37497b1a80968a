#pragma once

// The records of the nutrition cards: fasting status, diet compliance, diet
// insights and the calorie summary. Each is built once from a tool's whole
// result map by its fromToolResult and shared as a const record; a value of
// another kind than the record reads throws CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class FastingStatusCardData : public RichCardData {
public:
    static std::shared_ptr<const FastingStatusCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("FastingStatusCardData.fromToolResult"); }

    QString eatingStyle = QStringLiteral("standard");
    bool currentlyFasting = false;
    std::optional<QString> eatingWindowStart;
    std::optional<QString> eatingWindowEnd;
    std::optional<double> effectiveCalorieTarget;
    std::optional<double> baseCalorieTarget;
    bool isFastingDay = false;
    std::optional<QStringList> fastingDays;
};

class DietComplianceCardData : public RichCardData {
public:
    static std::shared_ptr<const DietComplianceCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("DietComplianceCardData.fromToolResult"); }

    double complianceScore = 0;
    qint64 compatibleCount = 0;
    qint64 cautionCount = 0;
    qint64 incompatibleCount = 0;
    QStringList violations;
    std::optional<double> netCarbs;
    std::optional<double> netCarbLimit;
    QString dietType;
};

struct DietInsightItem {
    QString severity = QStringLiteral("info");
    QString title;
    QString description;
    QString recommendation;
};

class DietInsightCardData : public RichCardData {
public:
    static std::shared_ptr<const DietInsightCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("DietInsightCardData.fromToolResult"); }

    qint64 periodDays = 14;
    qint64 totalDaysLogged = 0;
    std::vector<DietInsightItem> insights;
};

class CalorieSummaryCardData : public RichCardData {
public:
    static std::shared_ptr<const CalorieSummaryCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("CalorieSummaryCardData.fromToolResult"); }

    qint64 caloriesConsumed = 0;
    qint64 calorieTarget = 0;
    qint64 caloriesRemaining = 0;
    double proteinGrams = 0;
    double carbsGrams = 0;
    double fatGrams = 0;
};

}  // namespace korvella
