#pragma once

// The measurement cards as the measurements page lists them, one row per
// tracked type, kept by the type's stored key: a refresh moves, inserts and
// removes rows, and signals a row only when its card changed.

#include "domain/domain_enums.h"
#include "features/body/cubit/measurements/body_measurements_state.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class MeasurementCardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the measurements state holder")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        TypeKeyRole = Qt::UserRole + 1,
        TitleRole,
        LatestTextRole,
        HasChangeRole,
        ChangeRole,
        HasGoalRole,
        GoalRole,
        StreakWeeksRole,
        HistoryCountRole,
        RegionColorRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }

    // Shows `cards` (one per type) in the display unit of `unitSystem`.
    void setCards(const std::vector<MeasurementCardData> &cards, UnitSystem unitSystem);

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        MeasurementCardData card;
        UnitSystem unitSystem = UnitSystem::metric;
        bool operator==(const Row &) const = default;
    };
    std::vector<Row> rows_;
};

}  // namespace korvella
