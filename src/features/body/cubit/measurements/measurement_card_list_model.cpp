#include "features/body/cubit/measurements/measurement_card_list_model.h"

#include "features/body/domain/measurement_insights.h"

#include <QColor>

#include <algorithm>

namespace korvella {

int MeasurementCardListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QHash<int, QByteArray> MeasurementCardListModel::roleNames() const {
    return {{TypeKeyRole, "typeKey"},       {TitleRole, "title"},          {LatestTextRole, "latestText"},
            {HasChangeRole, "hasChange"},   {ChangeRole, "change"},        {HasGoalRole, "hasGoal"},
            {GoalRole, "goal"},             {StreakWeeksRole, "streakWeeks"}, {HistoryCountRole, "historyCount"},
            {RegionColorRole, "regionColor"}};
}

QVariant MeasurementCardListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const Row &row = rows_[std::size_t(index.row())];
    const MeasurementCardData &card = row.card;
    switch (role) {
    case TypeKeyRole: return BodyMeasurementTypeExtension::storedKey(card.type);
    case TitleRole: return MeasurementInsightsEngine::typeName(card.type);
    case LatestTextRole: return card.latest ? card.latest->displayString(row.unitSystem) : QString();
    case HasChangeRole: return card.change.has_value();
    case ChangeRole: return card.change.value_or(0.0);
    case HasGoalRole: return card.goal.has_value();
    case GoalRole: return card.goal.value_or(0.0);
    case StreakWeeksRole: return card.streakWeeks;
    case HistoryCountRole: return int(card.history.size());
    case RegionColorRole: return BodyMeasurementTypeExtension::regionColor(card.type);
    default: return {};
    }
}

void MeasurementCardListModel::setCards(const std::vector<MeasurementCardData> &cards, UnitSystem unitSystem) {
    const int before = count();
    const auto inNew = [&](BodyMeasurementType type) {
        return std::any_of(cards.begin(), cards.end(), [&](const MeasurementCardData &c) { return c.type == type; });
    };
    for (int i = count() - 1; i >= 0; --i) {
        if (inNew(rows_[std::size_t(i)].card.type)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Row next{cards[i], unitSystem};
        std::size_t at = i;
        while (at < rows_.size() && rows_[at].card.type != next.card.type) ++at;
        if (at == rows_.size()) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), next);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, int(at), int(at), {}, int(i));
            Row moved = std::move(rows_[at]);
            rows_.erase(rows_.begin() + std::ptrdiff_t(at));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), std::move(moved));
            endMoveRows();
        }
        if (!(rows_[i] == next)) {
            rows_[i] = next;
            const QModelIndex changedRow = index(int(i));
            Q_EMIT dataChanged(changedRow, changedRow);
        }
    }
    if (count() != before) Q_EMIT countChanged();
}

}  // namespace korvella
