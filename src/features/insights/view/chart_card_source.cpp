#include "features/insights/view/chart_card_source.h"

#include "domain/nutrition/meal_log_item.h"

namespace korvella {

ChartSessions sessionsInside(const DataAnalysisServiceProtocol::SessionList &sessions, const ChartDateRange &range) {
    auto kept = std::make_shared<DataAnalysisServiceProtocol::SessionList>();
    for (const auto &session : sessions)
        if (session && session->startTime && range.contains(*session->startTime)) kept->push_back(session);
    return kept;
}

ChartDayLogs dayLogsInside(const DataAnalysisServiceProtocol::DayLogList &dayLogs, const ChartDateRange &range) {
    auto kept = std::make_shared<DataAnalysisServiceProtocol::DayLogList>();
    for (const auto &dayLog : dayLogs) {
        if (!dayLog) continue;
        const QDateTime date = dayLog->dateCreated.dateTime();
        if (date.isValid() && range.contains(date)) kept->push_back(dayLog);
    }
    return kept;
}

ChartCardView ChartCardSource::makeChartCard(const ChartCardRequest &request, QObject *parent) {
    auto *model = new ChartCardModel(request, services_.card, parent);
    if (services_.followLanguage) services_.followLanguage(model);
    return {cardSource(), model};
}

}  // namespace korvella
