#pragma once

// The day cells of the shown month: six whole weeks from the user's first day
// of the week, each with what decides its look (in the month or not, in the
// calendar's range, a training day and the roundness of its band ends, the
// selected day). The rows stay; a new month or new marks change their data.

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

struct CalendarCell {
    QDate date;
    bool inMonth = false;
    bool inRange = false;
    bool training = false;
    bool roundedStart = false;  // the previous day is no training day
    bool roundedEnd = false;    // the next day is no training day
    bool selected = false;
    bool operator==(const CalendarCell &) const = default;
};

class CalendarMonthModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the calendar state holder")

public:
    static constexpr int kCells = 42;
    enum Role {
        DateRole = Qt::UserRole + 1,
        DayNumberRole,
        InMonthRole,
        InRangeRole,
        TrainingRole,
        RoundedStartRole,
        RoundedEndRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    explicit CalendarMonthModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The cells of the month of `month` from `firstDayOfWeek` (Qt's 1 Monday
    // .. 7 Sunday), with `isTrainingDay` asked for each cell and its two
    // neighbours.
    static std::vector<CalendarCell> buildCells(QDate month, int firstDayOfWeek, QDate selected, QDate firstDay,
                                                QDate lastDay, const std::function<bool(QDate)> &isTrainingDay);
    void setCells(std::vector<CalendarCell> cells);
    const std::vector<CalendarCell> &cells() const { return cells_; }

private:
    std::vector<CalendarCell> cells_;
};

}  // namespace korvella
