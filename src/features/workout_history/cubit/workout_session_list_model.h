#pragma once

// Sessions as cards, in the order given: one row per session, keyed by the
// session's identifier and last-updated date joined by "_". A row whose key
// stays keeps its card holder; a session whose last-updated date changed
// gets a new row with a freshly built card. Rows move one by one and appear
// or go in runs of neighbours (the first load is one insertion), never by a
// reset. A row's card is built when it is first asked for
// (the list asks for the rows it shows), so a long history costs its cards
// only as they come into view.

#include "domain/workout_plan/logs/workout_session_item.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class RecentWorkoutCard;

class WorkoutSessionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a history state holder")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CardKeyRole = Qt::UserRole + 1, CardRole };
    Q_ENUM(Role)

    using CardFactory = std::function<std::unique_ptr<RecentWorkoutCard>(const WorkoutSessionItemPtr &)>;

    explicit WorkoutSessionListModel(CardFactory factory, QObject *parent = nullptr);
    ~WorkoutSessionListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }

    // Follows `sessions` (in their order), keeping the rows whose key stays.
    void setSessions(const std::vector<WorkoutSessionItemPtr> &sessions);
    // Every card reads its texts again.
    void refreshTexts();

    static QString keyOf(const WorkoutSessionItem &session);
    QString keyAt(int row) const;
    RecentWorkoutCard *cardAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString key;
        WorkoutSessionItemPtr session;
        mutable std::unique_ptr<RecentWorkoutCard> card;  // built on first use
        // What the key was made of, so that the same session unchanged is
        // not keyed again at every notification.
        OptionalText keyedId;
        StoredDateTime keyedUpdate;
    };
    // The session's key, taken from its row when the row holds the same
    // session with the same identifier and stored last-updated fields.
    QString keyFor(const WorkoutSessionItemPtr &session, const QHash<const WorkoutSessionItem *, int> &rowOf) const;
    RecentWorkoutCard *cardOf(const Row &row) const;
    void retire(std::unique_ptr<RecentWorkoutCard> card);

    CardFactory factory_;
    std::vector<Row> rows_;
};

}  // namespace korvella
