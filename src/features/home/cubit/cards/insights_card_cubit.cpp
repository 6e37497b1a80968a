#include "features/home/cubit/cards/insights_card_cubit.h"

#include <algorithm>

namespace korvella {

namespace {

template <typename List>
bool sameElements(const std::shared_ptr<const List> &a, const std::shared_ptr<const List> &b) {
    if (a == b) return true;
    const std::size_t na = a ? a->size() : 0;
    const std::size_t nb = b ? b->size() : 0;
    return na == nb && (na == 0 || std::equal(a->begin(), a->end(), b->begin()));
}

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
    return sameElements(charts, other.charts) && sameElements(workoutSessions, other.workoutSessions) &&
           sameElements(nutritionDayLogs, other.nutritionDayLogs);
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
