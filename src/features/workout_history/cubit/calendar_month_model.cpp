#include "features/workout_history/cubit/calendar_month_model.h"

namespace korvella {

CalendarMonthModel::CalendarMonthModel(QObject *parent) : QAbstractListModel(parent), cells_(kCells) {}

int CalendarMonthModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(cells_.size()); }

QVariant CalendarMonthModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CalendarCell &c = cells_[std::size_t(index.row())];
    switch (role) {
    case DateRole: return c.date.toString(Qt::ISODate);
    case DayNumberRole: return c.date.day();
    case InMonthRole: return c.inMonth;
    case InRangeRole: return c.inRange;
    case TrainingRole: return c.training;
    case RoundedStartRole: return c.roundedStart;
    case RoundedEndRole: return c.roundedEnd;
    case SelectedRole: return c.selected;
    default: return {};
    }
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const {
    return {{DateRole, "date"},         {DayNumberRole, "dayNumber"},       {InMonthRole, "inMonth"},
            {InRangeRole, "inRange"},   {TrainingRole, "training"},         {RoundedStartRole, "roundedStart"},
            {RoundedEndRole, "roundedEnd"}, {SelectedRole, "selected"}};
}

std::vector<CalendarCell> CalendarMonthModel::buildCells(QDate month, int firstDayOfWeek, QDate selected,
                                                         QDate firstDay, QDate lastDay,
                                                         const std::function<bool(QDate)> &isTrainingDay) {
    const QDate first(month.year(), month.month(), 1);
    const int back = (first.dayOfWeek() - firstDayOfWeek + 7) % 7;
    const QDate start = first.addDays(-back);
    std::vector<CalendarCell> cells;
    cells.reserve(kCells);
    bool previous = isTrainingDay(start.addDays(-1));
    bool current = isTrainingDay(start);
    for (int i = 0; i < kCells; ++i) {
        const QDate day = start.addDays(i);
        const bool next = isTrainingDay(day.addDays(1));
        cells.push_back(CalendarCell{.date = day,
                                     .inMonth = day.month() == first.month() && day.year() == first.year(),
                                     .inRange = day >= firstDay && day <= lastDay,
                                     .training = current,
                                     .roundedStart = current && !previous,
                                     .roundedEnd = current && !next,
                                     .selected = day == selected});
        previous = current;
        current = next;
    }
    return cells;
}

void CalendarMonthModel::setCells(std::vector<CalendarCell> cells) {
    cells.resize(kCells);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = 0; i < kCells; ++i) {
        if (cells_[std::size_t(i)] == cells[std::size_t(i)]) continue;
        if (firstChanged < 0) firstChanged = i;
        lastChanged = i;
    }
    cells_ = std::move(cells);
    if (firstChanged >= 0) Q_EMIT dataChanged(index(firstChanged), index(lastChanged));
}

}  // namespace korvella
