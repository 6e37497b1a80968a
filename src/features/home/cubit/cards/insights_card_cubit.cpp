#include "features/home/cubit/cards/insights_card_cubit.h"

#include "features/insights/view/chart_card_source_protocol.h"

#include <algorithm>

namespace korvella {

namespace {

// The service keeps its chart order and day logs in lists it refills in
// place, so a state that shared them would change with them and a new order
// would compare equal to the shown one: the first state takes copies of
// those two and shares only the session list, which the service replaces.
template <typename List>
std::shared_ptr<const List> copyOf(const List &list) {
    return std::make_shared<const List>(list);
}

}  // namespace

bool InsightsHomeCardState::operator==(const InsightsHomeCardState &other) const {
    return sameListElements(charts, other.charts) && sameListElements(workoutSessions, other.workoutSessions) &&
           sameListElements(nutritionDayLogs, other.nutritionDayLogs);
}

InsightsHomeCardCubit::InsightsHomeCardCubit(DataAnalysisServiceProtocol &dataAnalysis, QObject *parent)
    : Cubit<InsightsHomeCardState>(InsightsHomeCardState{.charts = copyOf(dataAnalysis.prioritizedCharts()),
                                                         .workoutSessions = dataAnalysis.workoutSessions(),
                                                         .nutritionDayLogs = copyOf(dataAnalysis.nutritionDayLogs())},
                                   parent),
      dataAnalysis_(dataAnalysis) {
    listener_ = QObject::connect(&dataAnalysis_, &DataAnalysisServiceProtocol::changed, this,
                                 [this](const QString &) { onDataAnalysisServiceChanged(); }, Qt::DirectConnection);
}

InsightsHomeCardCubit::~InsightsHomeCardCubit() { QObject::disconnect(listener_); }

void InsightsHomeCardCubit::onClose() { QObject::disconnect(listener_); }

void InsightsHomeCardCubit::onDataAnalysisServiceChanged() {
    const auto &sessions = dataAnalysis_.workoutSessions();
    emit(InsightsHomeCardState{
        .charts = copyOf(dataAnalysis_.prioritizedCharts()),
        .workoutSessions = std::make_shared<const DataAnalysisServiceProtocol::SessionList>(
            sessions ? *sessions : DataAnalysisServiceProtocol::SessionList{}),
        .nutritionDayLogs = copyOf(dataAnalysis_.nutritionDayLogs())});
}

}  // namespace korvella
