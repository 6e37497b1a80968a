#pragma once

// The plan schedule's weekday sections, one row per weekday that holds
// workouts, in the user's week order. Rows are kept by weekday: a day that
// appears or goes is inserted or removed, a kept day gets new cards (every
// new state of the schedule rebuilds them).

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class WorkoutCardContent;

class WorkoutPlanScheduleDaysModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the plan schedule's holder")

public:
    enum Role { DayIndexRole = Qt::UserRole + 1, DayNameRole, CardsRole };
    Q_ENUM(Role)

    struct Day {
        int dayIndex = 0;
        QString dayName;
        std::vector<WorkoutCardContent *> cards;   // owned by the model
    };

    using QAbstractListModel::QAbstractListModel;
    ~WorkoutPlanScheduleDaysModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the new sections (and their cards); rows follow by weekday.
    void setDays(std::vector<Day> days);
    const std::vector<Day> &days() const { return days_; }

private:
    static void release(Day &day);
    std::vector<Day> days_;
};

}  // namespace korvella
