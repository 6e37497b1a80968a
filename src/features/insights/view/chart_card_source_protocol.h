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

#include <algorithm>
#include <memory>

namespace korvella {

using ChartSessions = std::shared_ptr<const DataAnalysisServiceProtocol::SessionList>;
using ChartDayLogs = std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList>;

// The sessions that have a date inside `range` and the day logs dated inside
// it, each in the order given, as new lists.
ChartSessions sessionsInside(const DataAnalysisServiceProtocol::SessionList &sessions, const ChartDateRange &range);
ChartDayLogs dayLogsInside(const DataAnalysisServiceProtocol::DayLogList &dayLogs, const ChartDateRange &range);

// Two lists with the same elements in the same order (each compared as
// the element type compares); a missing list is an empty one.
template <typename List>
bool sameListElements(const std::shared_ptr<const List> &a, const std::shared_ptr<const List> &b) {
    if (a == b) return true;
    const std::size_t na = a ? a->size() : 0;
    const std::size_t nb = b ? b->size() : 0;
    return na == nb && (na == 0 || std::equal(a->begin(), a->end(), b->begin()));
}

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
