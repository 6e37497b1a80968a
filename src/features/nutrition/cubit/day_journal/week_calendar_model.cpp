#include "features/nutrition/cubit/day_journal/week_calendar_model.h"

#include "core/date_pattern_formatter.h"
#include "core/locale_helpers.h"
#include "core/number_formatters.h"
#include "domain/enums.h"

#include <QTime>

#include <unicode/locid.h>
#include <unicode/numsys.h>

#include <algorithm>
#include <memory>

namespace korvella {

namespace {

// The app locale with the digits the numbers are written in (those of the
// device locale, as the day numbers below the title): "ar@numbers=latn" for
// Arabic texts on a device that writes Latin digits.
QString titleLocale() {
    // The device locale's digits, looked up again only when it changes.
    thread_local QString device;
    thread_local QString digitsKeyword;
    const QString system = returnSystemLocale();
    if (system != device || device.isEmpty()) {
        device = system;
        digitsKeyword.clear();
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::NumberingSystem> digits(
            icu::NumberingSystem::createInstance(icu::Locale(system.toLatin1().constData()), status));
        if (U_SUCCESS(status) && digits && !digits->isAlgorithmic())
            digitsKeyword = QStringLiteral("@numbers=") + QLatin1String(digits->getName());
    }
    return returnCurrentLocale() + digitsKeyword;
}

}  // namespace

double budgetRingProgress(double eaten, double burned, double goal) {
    const double net = eaten - burned;
    if (net <= 0 || goal <= 0) return 0;
    return std::min(1.0, net / goal);
}

bool budgetRingOverBudget(double eaten, double burned, double goal) { return goal - eaten + burned < 0; }

WeekCalendarModel::WeekCalendarModel(QObject *parent) : QAbstractListModel(parent) {}

int WeekCalendarModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(days_.size()); }

QVariant WeekCalendarModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(days_.size())) return {};
    const WeekCalendarDay &d = days_[std::size_t(index.row())];
    switch (role) {
    case DateRole: return d.date;
    case NumberTextRole: return d.numberText;
    case IsTodayRole: return d.isToday;
    case IsSelectedRole: return d.isSelected;
    case ProgressRole: return d.progress;
    case OverBudgetRole: return d.overBudget;
    default: return {};
    }
}

QHash<int, QByteArray> WeekCalendarModel::roleNames() const {
    return {{DateRole, "date"},           {NumberTextRole, "numberText"}, {IsTodayRole, "isToday"},
            {IsSelectedRole, "isSelected"}, {ProgressRole, "progress"},     {OverBudgetRole, "overBudget"}};
}

void WeekCalendarModel::update(const DayJournalState &state, const QDate &today, WeekDay firstDayOfWeek) {
    QDate focus = state.currentCalendarPage.date();
    if (!focus.isValid()) focus = today;
    focus = std::clamp(focus, firstDay(), lastDay());
    const int offset = (int(WeekDayExtension::fromDate(focus)) - int(firstDayOfWeek) + 7) % 7;
    const QDate start = focus.addDays(-offset);

    // Every ring uses the selected day's burned calories and target.
    const double burned = state.caloriesBurned;
    const double goal = state.dailyCalorieGoal;
    const QDate selected = state.currentSelectedDay.date();
    for (int i = 0; i < 7; ++i) {
        const QDate date = start.addDays(i);
        double eaten = 0;
        for (const auto &log : state.threeWeekNutritionDayLogs) {
            if (log && log->dateCreated.dateTime().date() == date) {
                eaten = log->getCaloriesEaten();
                break;
            }
        }
        WeekCalendarDay next{.date = date,
                             .numberText = formattedInt(date.day()),
                             .isToday = date == today,
                             .isSelected = date == selected,
                             .progress = budgetRingProgress(eaten, burned, goal),
                             .overBudget = budgetRingOverBudget(eaten, burned, goal)};
        WeekCalendarDay &row = days_[std::size_t(i)];
        if (row == next) continue;
        QList<int> roles;
        if (row.date != next.date) roles << DateRole;
        if (row.numberText != next.numberText) roles << NumberTextRole;
        if (row.isToday != next.isToday) roles << IsTodayRole;
        if (row.isSelected != next.isSelected) roles << IsSelectedRole;
        if (row.progress != next.progress) roles << ProgressRole;
        if (row.overBudget != next.overBudget) roles << OverBudgetRole;
        row = next;
        const QModelIndex at = index(i);
        Q_EMIT dataChanged(at, at, roles);
    }
    const bool rangeBefore = canGoBack(), forwardBefore = canGoForward();
    focused_ = focus;
    if (rangeBefore != canGoBack() || forwardBefore != canGoForward()) Q_EMIT rangeChanged();
    const QString title = formatDateWithSkeleton(QDateTime(focus, QTime(12, 0)), QStringLiteral("yMMMM"), titleLocale());
    if (title != title_) {
        title_ = title;
        Q_EMIT titleChanged();
    }
}

bool WeekCalendarModel::canGoBack() const { return days_[0].date.isValid() && days_[0].date > firstDay(); }

bool WeekCalendarModel::canGoForward() const { return days_[6].date.isValid() && days_[6].date < lastDay(); }

QDate WeekCalendarModel::shiftedFocus(int weeks) const {
    const QDate base = focused_.isValid() ? focused_ : firstDay();
    QDate next = base.addDays(qint64(weeks) * 7);
    if (next < firstDay()) next = firstDay();
    if (next > lastDay()) next = lastDay();
    return next;
}

}  // namespace korvella
