#pragma once

// The weight page's two range-filtered lists as list models: the history
// entries and the trend points dated after the chosen range's start. Rows
// keep their identity across updates (an entry by its object, a point by its
// date): a new range or a new entry inserts and removes rows, an edited
// value changes its row in place.

#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct WeightHistoryRow {
    const TrackedValue *key = nullptr;  // the entry's identity
    int entryIndex = 0;                 // its position in the whole history
    QVariant value;                     // in the user's unit; undefined without one
    QString valueText;                  // with the unit symbol; empty without a value
    QDateTime date;
    bool operator==(const WeightHistoryRow &) const = default;
};

struct WeightTrendRow {
    qint64 key = 0;  // the point's date in ms
    QDateTime date;
    double raw = 0;
    double trend = 0;
    bool operator==(const WeightTrendRow &) const = default;
};

class WeightHistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by BodyWeightCubit")
public:
    enum Role { EntryIndexRole = Qt::UserRole + 1, ValueRole, ValueTextRole, DateRole };
    Q_ENUM(Role)
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The entries of `history` given, with their positions in `whole`.
    void setEntries(const std::vector<TrackedValuePtr> &entries, const std::vector<TrackedValuePtr> &whole,
                    UnitSystem unitSystem);
    const std::vector<WeightHistoryRow> &rows() const { return rows_; }

private:
    std::vector<WeightHistoryRow> rows_;
};

class WeightTrendListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by BodyWeightCubit")
public:
    enum Role { DateRole = Qt::UserRole + 1, RawRole, TrendRole };
    Q_ENUM(Role)
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setPoints(const std::vector<TrendPoint> &points);
    const std::vector<WeightTrendRow> &rows() const { return rows_; }

private:
    std::vector<WeightTrendRow> rows_;
};

}  // namespace korvella
