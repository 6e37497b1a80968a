#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_days_model.h"

#include "features/workout/cubit/workout_plan_schedule/workout_card_content.h"

#include <algorithm>

namespace korvella {

WorkoutPlanScheduleDaysModel::~WorkoutPlanScheduleDaysModel() {
    for (Day &day : days_) release(day);
}

int WorkoutPlanScheduleDaysModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(days_.size());
}

QVariant WorkoutPlanScheduleDaysModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(days_.size())) return {};
    const Day &day = days_[std::size_t(index.row())];
    switch (role) {
    case DayIndexRole: return day.dayIndex;
    case DayNameRole: return day.dayName;
    case CardsRole: {
        QList<QObject *> cards;
        for (WorkoutCardContent *card : day.cards) cards.append(card);
        return QVariant::fromValue(cards);
    }
    default: return {};
    }
}

QHash<int, QByteArray> WorkoutPlanScheduleDaysModel::roleNames() const {
    return {{DayIndexRole, "dayIndex"}, {DayNameRole, "dayName"}, {CardsRole, "cards"}};
}

void WorkoutPlanScheduleDaysModel::release(Day &day) {
    for (WorkoutCardContent *card : day.cards) card->deleteLater();
    day.cards.clear();
}

void WorkoutPlanScheduleDaysModel::setDays(std::vector<Day> next) {
    for (Day &day : next) {
        for (WorkoutCardContent *card : day.cards) card->setParent(this);
    }
    const auto inNext = [&next](int dayIndex) {
        return std::any_of(next.begin(), next.end(), [dayIndex](const Day &d) { return d.dayIndex == dayIndex; });
    };
    // Days that went, last first.
    for (int i = int(days_.size()) - 1; i >= 0; --i) {
        if (inNext(days_[std::size_t(i)].dayIndex)) continue;
        beginRemoveRows({}, i, i);
        release(days_[std::size_t(i)]);
        days_.erase(days_.begin() + i);
        endRemoveRows();
    }
    // Both lists follow the same week order: what is left is a subsequence of
    // the new days, so each new day is either the kept one at its place or
    // goes in there.
    for (std::size_t j = 0; j < next.size(); ++j) {
        if (j < days_.size() && days_[j].dayIndex == next[j].dayIndex) {
            release(days_[j]);
            days_[j] = std::move(next[j]);
            const QModelIndex at = index(int(j));
            Q_EMIT dataChanged(at, at, {DayNameRole, CardsRole});
            continue;
        }
        beginInsertRows({}, int(j), int(j));
        days_.insert(days_.begin() + std::ptrdiff_t(j), std::move(next[j]));
        endInsertRows();
    }
}

}  // namespace korvella
