#pragma once

// The record of the progress chart card: one series, oldest first, of body
// weights (get_progress_trends), best weights or best reps of an exercise
// (query_exercise_history). The entries' dates are checked, not kept: the
// points are evenly spaced.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

struct ChartDataPoint {
    double value = 0;
    bool operator==(const ChartDataPoint &) const = default;
};

class ProgressChartCardData : public RichCardData {
public:
    static std::shared_ptr<const ProgressChartCardData> fromProgressTrends(const Json &result);
    static std::shared_ptr<const ProgressChartCardData> fromExerciseHistory(const Json &result);
    QString factory() const override { return factory_; }

    std::vector<ChartDataPoint> points;
    std::optional<QString> exerciseName;
    QString kind = QStringLiteral("weight");  // "weight", "strength" or "reps"
    qint64 periodDays = 30;

private:
    QString factory_;
};

}  // namespace korvella
