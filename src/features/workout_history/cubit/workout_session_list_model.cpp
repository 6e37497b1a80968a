#include "features/workout_history/cubit/workout_session_list_model.h"

#include "features/workout_history/cubit/recent_workout_card.h"

#include <QSet>

namespace korvella {

WorkoutSessionListModel::WorkoutSessionListModel(CardFactory factory, QObject *parent)
    : QAbstractListModel(parent), factory_(std::move(factory)) {}

WorkoutSessionListModel::~WorkoutSessionListModel() = default;

int WorkoutSessionListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant WorkoutSessionListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case CardKeyRole: return row.key;
    case CardRole: return QVariant::fromValue(static_cast<QObject *>(cardOf(row)));
    default: return {};
    }
}

QHash<int, QByteArray> WorkoutSessionListModel::roleNames() const {
    return {{CardKeyRole, "cardKey"}, {CardRole, "card"}};
}

QString WorkoutSessionListModel::keyOf(const WorkoutSessionItem &session) {
    return session.sessionId.value_or(QString()) + QLatin1Char('_') + session.lastDateUpdated.storedText();
}

QString WorkoutSessionListModel::keyAt(int row) const { return rows_.at(std::size_t(row)).key; }

RecentWorkoutCard *WorkoutSessionListModel::cardAt(int row) const { return cardOf(rows_.at(std::size_t(row))); }

RecentWorkoutCard *WorkoutSessionListModel::cardOf(const Row &row) const {
    if (!row.card) row.card = factory_(row.session);
    return row.card.get();
}

QString WorkoutSessionListModel::keyFor(const WorkoutSessionItemPtr &session,
                                       const QHash<const WorkoutSessionItem *, int> &rowOf) const {
    const auto found = rowOf.constFind(session.get());
    if (found != rowOf.cend()) {
        const Row &row = rows_[std::size_t(*found)];
        if (row.keyedId == session->sessionId && row.keyedUpdate.sameStoredFields(session->lastDateUpdated)) {
            return row.key;
        }
    }
    return keyOf(*session);
}

void WorkoutSessionListModel::setSessions(const std::vector<WorkoutSessionItemPtr> &sessions) {
    const int before = count();
    QHash<const WorkoutSessionItem *, int> rowOf;
    rowOf.reserve(count());
    for (int i = 0; i < count(); ++i) rowOf.insert(rows_[std::size_t(i)].session.get(), i);
    QStringList keys;
    keys.reserve(qsizetype(sessions.size()));
    bool same = int(sessions.size()) == count();
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        keys.append(keyFor(sessions[i], rowOf));
        same = same && rows_[i].key == keys.back();
    }
    const auto keyed = [&](Row &row, std::size_t i) {
        row.session = sessions[i];
        row.keyedId = sessions[i]->sessionId;
        row.keyedUpdate = sessions[i]->lastDateUpdated;
    };
    // The rows as they are: nothing moves.
    if (same) {
        for (std::size_t i = 0; i < sessions.size(); ++i) keyed(rows_[i], i);
        return;
    }
    const QSet<QString> wanted(keys.cbegin(), keys.cend());

    // Rows that go, from the end so that the indexes stay valid; rows next
    // to each other go as one removal.
    for (int last = count() - 1; last >= 0; --last) {
        if (wanted.contains(rows_[std::size_t(last)].key)) continue;
        int first = last;
        while (first > 0 && !wanted.contains(rows_[std::size_t(first - 1)].key)) --first;
        std::vector<std::unique_ptr<RecentWorkoutCard>> cards;
        for (int i = first; i <= last; ++i) cards.push_back(std::move(rows_[std::size_t(i)].card));
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        for (auto &card : cards) retire(std::move(card));
        last = first;
    }
    // Then row by row: in place, moved up from further down, or new. A key
    // given twice gets its second row new. New rows next to each other come
    // in as one insertion (the whole list, on the first load).
    QHash<QString, int> remaining;  // the keys of the rows not yet placed
    remaining.reserve(count());
    for (const Row &row : rows_) ++remaining[row.key];
    const auto placed = [&](const QString &key) {
        auto it = remaining.find(key);
        if (it != remaining.end() && --*it == 0) remaining.erase(it);
    };
    for (int i = 0; i < int(sessions.size()); ++i) {
        const QString &key = keys[i];
        if (i < count() && rows_[std::size_t(i)].key == key) {
            keyed(rows_[std::size_t(i)], std::size_t(i));
            placed(key);
            continue;
        }
        if (remaining.contains(key)) {
            int from = -1;
            for (int j = i + 1; j < count(); ++j) {
                if (rows_[std::size_t(j)].key == key) {
                    from = j;
                    break;
                }
            }
            Q_ASSERT(from >= 0);
            beginMoveRows({}, from, from, {}, i);
            Row moved = std::move(rows_[std::size_t(from)]);
            rows_.erase(rows_.begin() + from);
            keyed(moved, std::size_t(i));
            rows_.insert(rows_.begin() + i, std::move(moved));
            endMoveRows();
            placed(key);
            continue;
        }
        int end = i + 1;
        while (end < int(sessions.size()) && !remaining.contains(keys[end])) ++end;
        std::vector<Row> fresh;
        fresh.reserve(std::size_t(end - i));
        for (int j = i; j < end; ++j) {
            Row row{keys[j], sessions[std::size_t(j)], nullptr, {}, {}};
            keyed(row, std::size_t(j));
            fresh.push_back(std::move(row));
        }
        beginInsertRows({}, i, end - 1);
        rows_.insert(rows_.begin() + i, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
        endInsertRows();
        i = end - 1;
    }
    // Rows left over at the end (a key that was given fewer times now).
    if (count() > int(sessions.size())) {
        beginRemoveRows({}, int(sessions.size()), count() - 1);
        std::vector<std::unique_ptr<RecentWorkoutCard>> cards;
        for (auto it = rows_.begin() + qsizetype(sessions.size()); it != rows_.end(); ++it) {
            cards.push_back(std::move(it->card));
        }
        rows_.erase(rows_.begin() + qsizetype(sessions.size()), rows_.end());
        endRemoveRows();
        for (auto &card : cards) retire(std::move(card));
    }
    if (before != count()) Q_EMIT countChanged();
}

// A removed row's card outlives the removal until the event loop turns, so
// the view's delegate, destroyed after the row has gone, never reads a
// destroyed card; it never outlives the model.
void WorkoutSessionListModel::retire(std::unique_ptr<RecentWorkoutCard> card) {
    if (!card) return;
    RecentWorkoutCard *retired = card.release();
    retired->setParent(this);
    retired->deleteLater();
}

void WorkoutSessionListModel::refreshTexts() {
    for (auto &row : rows_) {
        if (row.card) row.card->refreshTexts();
    }
}

}  // namespace korvella
