#pragma once

// The record of the mood check-in card: the levels of the check-in just
// logged (from "entry", else from the result itself), the tool's trend
// summary and the recent check-ins, oldest first.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class MoodCheckInCardData : public RichCardData {
public:
    static std::shared_ptr<const MoodCheckInCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("MoodCheckInCardData.fromToolResult"); }

    qint64 energy = 3;
    qint64 mood = 3;
    std::optional<qint64> sleepQuality;
    std::optional<QString> trendSummary;
    std::vector<Json> recentEntries;
};

}  // namespace korvella
