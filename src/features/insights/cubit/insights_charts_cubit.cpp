#include "features/insights/cubit/insights_charts_cubit.h"

#include "core/clock.h"
#include "core/korvella_logger.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

bool InsightsChartsState::operator==(const InsightsChartsState &other) const {
    return charts == other.charts && sameListElements(workoutSessions, other.workoutSessions) &&
           sameListElements(nutritionDayLogs, other.nutritionDayLogs) && chartRange == other.chartRange &&
           cacheKey == other.cacheKey;
}

// ---- ChartCardListModel ----

ChartCardListModel::ChartCardListModel(MakeCard makeCard, QObject *parent)
    : QAbstractListModel(parent), makeCard_(std::move(makeCard)) {}

int ChartCardListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ChartCardListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ChartTypeRole: return static_cast<int>(row.type);
    case CardSourceRole: return row.card.source;
    case CardModelRole: return QVariant::fromValue(row.card.model);
    case CardKeyRole: return row.serial;
    default: return {};
    }
}

QHash<int, QByteArray> ChartCardListModel::roleNames() const {
    return {{ChartTypeRole, "chartType"}, {CardSourceRole, "cardSource"}, {CardModelRole, "cardModel"},
            {CardKeyRole, "cardKey"}};
}

void ChartCardListModel::remakeRow(std::size_t row) {
    QObject *former = rows_[row].card.model;
    rows_[row].card = makeCard_ ? makeCard_(rows_[row].type, this) : ChartCardView{};
    rows_[row].serial = ++serial_;
    const QModelIndex i = index(static_cast<int>(row));
    Q_EMIT dataChanged(i, i, {CardSourceRole, CardModelRole, CardKeyRole});
    // The former card goes once its view has let go of it.
    if (former) former->deleteLater();
}

void ChartCardListModel::show(const std::vector<ChartType> &order, bool remake) {
    std::vector<bool> fresh(order.size(), false);
    // Rows of kinds no longer shown go.
    for (std::size_t r = rows_.size(); r-- > 0;) {
        if (std::find(order.begin(), order.end(), rows_[r].type) != order.end()) continue;
        beginRemoveRows({}, static_cast<int>(r), static_cast<int>(r));
        if (rows_[r].card.model) rows_[r].card.model->deleteLater();
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(r));
        endRemoveRows();
    }
    for (std::size_t target = 0; target < order.size(); ++target) {
        const auto found = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(target, rows_.size())),
                                        rows_.end(), [&](const Row &row) { return row.type == order[target]; });
        if (found == rows_.end()) {
            const int at = static_cast<int>(target);
            beginInsertRows({}, at, at);
            Row row{order[target], makeCard_ ? makeCard_(order[target], this) : ChartCardView{}, ++serial_};
            rows_.insert(rows_.begin() + at, row);
            endInsertRows();
            fresh[target] = true;
            continue;
        }
        const auto from = static_cast<std::size_t>(found - rows_.begin());
        if (from == target) continue;
        beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(target));
        Row moved = *found;
        rows_.erase(found);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(target), moved);
        endMoveRows();
    }
    if (!remake) return;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (!fresh[r]) remakeRow(r);
}

// ---- InsightsChartsCubit ----

InsightsChartsCubit::InsightsChartsCubit(Services services, QObject *parent)
    : Cubit<InsightsChartsState>(
          [&] {
              InsightsChartsState first;
              first.charts = services.dataAnalysis.prioritizedCharts();
              first.workoutSessions = services.dataAnalysis.workoutSessions();
              first.nutritionDayLogs =
                  std::make_shared<const DataAnalysisServiceProtocol::DayLogList>(services.dataAnalysis.nutritionDayLogs());
              first.cacheKey = first.chartRange.cacheKey(services.clock.now().toLocalTime());
              return first;
          }(),
          parent),
      services_(std::move(services)) {
    charts_ = new ChartCardListModel([this](ChartType type, QObject *owner) { return makeCard(type, owner); }, this);
    listener_ = QObject::connect(&services_.dataAnalysis, &DataAnalysisServiceProtocol::changed, this,
                                 [this](const QString &) { onDataAnalysisChanged(); }, Qt::DirectConnection);
    emitRangeState(ChartRange::ofPreset(ChartRangePreset::week), true);
    charts_->show(state().charts, false);
}

InsightsChartsCubit::~InsightsChartsCubit() { QObject::disconnect(listener_); }

IconGlyph InsightsChartsCubit::calendarIcon() { return IconFonts::icon(IconStyle::material, 0xEBCC, 22); }

void InsightsChartsCubit::onClose() { QObject::disconnect(listener_); }

void InsightsChartsCubit::onDataAnalysisChanged() { emitRangeState(state().chartRange, true); }

void InsightsChartsCubit::selectRange(const ChartRange &range) { emitRangeState(range, false); }

void InsightsChartsCubit::emitRangeState(const ChartRange &range, bool force) {
    const QDateTime now = services_.clock.now().toLocalTime();
    if (!force && range == state().chartRange) return;
    const ChartDateRange resolved = range.resolve(now);
    InsightsChartsState next;
    next.charts = services_.dataAnalysis.prioritizedCharts();
    next.workoutSessions = sessionsInside(*services_.dataAnalysis.workoutSessions(), resolved);
    next.nutritionDayLogs = dayLogsInside(services_.dataAnalysis.nutritionDayLogs(), resolved);
    next.chartRange = range;
    next.cacheKey = range.cacheKey(now);
    emit(std::move(next));
}

void InsightsChartsCubit::stateChanged(const InsightsChartsState &before, const InsightsChartsState &after) {
    Cubit<InsightsChartsState>::stateChanged(before, after);
    if (!charts_) return;
    const bool newData = before.cacheKey != after.cacheKey || !(before.chartRange == after.chartRange) ||
                         before.workoutSessions != after.workoutSessions ||
                         before.nutritionDayLogs != after.nutritionDayLogs;
    charts_->show(after.charts, newData);
}

QString InsightsChartsCubit::titleOf(const InsightsChartsState &s) const {
    return s.chartRange.title(services_.clock.now().toLocalTime());
}

ChartCardView InsightsChartsCubit::makeCard(ChartType type, QObject *parent) const {
    if (!services_.chartCards) return {};
    ChartCardRequest request;
    request.chartType = type;
    request.chartRange = state().chartRange;
    request.workoutSessions = state().workoutSessions;
    request.nutritionDayLogs = state().nutritionDayLogs;
    request.cacheKey = state().cacheKey;
    request.compact = false;
    return services_.chartCards->makeChartCard(request, parent);
}

void InsightsChartsCubit::showRangeOptions() {
    if (!services_.openRangeOptions || isClosed()) return;
    QPointer<InsightsChartsCubit> self(this);
    services_.openRangeOptions(state().chartRange, [self](ChartRange range) {
        if (self && !self->isClosed()) self->selectRange(range);
    });
}

}  // namespace korvella
