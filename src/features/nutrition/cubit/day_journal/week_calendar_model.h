#pragma once

// The day journal's one-week calendar: the seven days of the week that holds
// the focused day, starting on the user's first day of the week, each with
// its number, the today and selected marks and the ring of the day's budget.
// Rows are kept and changed in place when a state changes; the calendar
// covers the weeks from 1 January 2010 to 1 January 2030.

#include "domain/domain_enums.h"
#include "features/nutrition/cubit/day_journal/day_journal_state.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

struct WeekCalendarDay {
    QDate date{};
    QString numberText{};
    bool isToday = false;
    bool isSelected = false;
    double progress = 0;
    bool overBudget = false;
    bool operator==(const WeekCalendarDay &) const = default;
};

// The ring of a day that ate `eaten` with `burned` burned and a `goal`:
// (E - B) / G, at most 1, 0 when E - B is not above 0 (or the goal is not
// above 0); over budget when G - E + B is below 0.
double budgetRingProgress(double eaten, double burned, double goal);
bool budgetRingOverBudget(double eaten, double burned, double goal);

class WeekCalendarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by DayJournalCubit")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY rangeChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY rangeChanged)

public:
    enum Role { DateRole = Qt::UserRole + 1, NumberTextRole, IsTodayRole, IsSelectedRole, ProgressRole, OverBudgetRole };
    Q_ENUM(Role)

    static QDate firstDay() { return QDate(2010, 1, 1); }
    static QDate lastDay() { return QDate(2030, 1, 1); }

    explicit WeekCalendarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The week of the state's calendar page, as seen on `today`, starting on
    // `firstDayOfWeek`.
    void update(const DayJournalState &state, const QDate &today, WeekDay firstDayOfWeek);

    QString title() const { return title_; }
    bool canGoBack() const;
    bool canGoForward() const;
    const std::array<WeekCalendarDay, 7> &days() const { return days_; }
    // The day at the same place `weeks` weeks away from the focused one,
    // kept inside the calendar's range.
    QDate shiftedFocus(int weeks) const;

Q_SIGNALS:
    void titleChanged();
    void rangeChanged();

private:
    std::array<WeekCalendarDay, 7> days_{};
    QDate focused_{};
    QString title_{};
};

}  // namespace korvella
