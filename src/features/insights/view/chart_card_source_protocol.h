#pragma once

// What other features ask of the insights charts: a chart card (the chart of
// one kind over one range, in its shareable frame) as a view and its model,
// for the sessions and day logs of the range, its cache key and whether the
// card is the compact one. The view takes the model as `model`.

#include "services/data_analysis/chart_range.h"
#include "services/data_analysis/data_analysis_service_protocol.h"

#include <QColor>
#include <QObject>
#include <QUrl>

#include <memory>

namespace korvella {

struct ChartCardRequest {
    ChartType chartType = ChartType::workoutStatistics;
    ChartRange chartRange = ChartRange::ofPreset(ChartRangePreset::week);
    // Lists are compared by identity: a new list object is new data.
    std::shared_ptr<const DataAnalysisServiceProtocol::SessionList> workoutSessions;
    std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList> nutritionDayLogs;
    QString cacheKey;
    bool compact = false;
};

struct ChartCardView {
    QUrl source;
    QObject *model = nullptr;  // owned by the parent given
};

class ChartCardSourceProtocol {
public:
    virtual ~ChartCardSourceProtocol() = default;
    virtual ChartCardView makeChartCard(const ChartCardRequest &request, QObject *parent) = 0;
    // The colour of the cards of `type`, for hosts that frame a card.
    virtual QColor backgroundColorOf(ChartType type) const = 0;
};

}  // namespace korvella
