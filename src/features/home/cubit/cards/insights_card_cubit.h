#pragma once

// The home insights card's holder: it mirrors the data analysis service's
// chart order, sessions and day logs. Its first state holds the service's own
// session list (and copies of the two lists the service refills in place);
// every notification of the service emits fresh copies, and a
// copy equal to the shown lists (element by element, in order) emits
// nothing. The listener is registered at construction without running.

#include "core/cubit.h"
#include "services/data_analysis/chart_range.h"
#include "services/data_analysis/data_analysis_service_protocol.h"

#include <memory>
#include <vector>

namespace korvella {

struct InsightsHomeCardState {
    std::shared_ptr<const std::vector<ChartType>> charts;
    std::shared_ptr<const DataAnalysisServiceProtocol::SessionList> workoutSessions;
    std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList> nutritionDayLogs;

    bool operator==(const InsightsHomeCardState &other) const;
};

class InsightsHomeCardCubit : public Cubit<InsightsHomeCardState> {
    Q_OBJECT
public:
    explicit InsightsHomeCardCubit(DataAnalysisServiceProtocol &dataAnalysis, QObject *parent = nullptr);
    ~InsightsHomeCardCubit() override;

protected:
    void onClose() override;

private:
    void onDataAnalysisServiceChanged();

    DataAnalysisServiceProtocol &dataAnalysis_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
