#include "services/notifications/reminder_schedule.h"

#include <QTimeZone>

namespace korvella {

namespace ids = notification_ids;

std::optional<int> fixedPlanReminderId(int slot, int position) {
    if (slot < 0 || slot > 6 || position < 0 || position >= ids::fixedPlanSlotStride) return std::nullopt;
    return ids::fixedPlanBase + ids::fixedPlanSlotStride * slot + position;
}

bool isPlanDayReminderId(int id) {
    return (id >= ids::dynamicPlanFirst && id <= ids::dynamicPlanLast) ||
           (id >= ids::fixedPlanBase && id < ids::fixedPlanEnd);
}

int isoWeekdayOfSlot(int slot) { return slot == 0 ? 7 : slot; }

namespace {
// `time` on `day` in `zone`; a time that a DST change skips moves forward by
// the gap (02:30 on the night clocks go from 02:00 to 03:00 is 03:30).
QDateTime wallClock(QDate day, QTime time, const QTimeZone &zone) {
    QDateTime moment(day, time, zone);
    if (moment.isValid()) return moment;
    return QDateTime(day.addDays(-1), QTime(12, 0), zone).addMSecs(12 * 3600 * 1000 + time.msecsSinceStartOfDay());
}
}  // namespace

QDateTime nextWallClockMoment(const QDateTime &now, int isoWeekday, QTime time) {
    if (!time.isValid() || isoWeekday < 0 || isoWeekday > 7 || !now.isValid()) return {};
    const QTimeZone zone = now.timeZone();
    QDate day = now.date();
    if (isoWeekday != 0) day = day.addDays((isoWeekday - day.dayOfWeek() + 7) % 7);
    QDateTime moment = wallClock(day, time, zone);
    if (moment < now) {
        day = day.addDays(isoWeekday == 0 ? 1 : 7);
        moment = wallClock(day, time, zone);
    }
    return moment;
}

QDateTime planDayReminderMoment(const QDateTime &now, int isoWeekday, QTime workoutTime) {
    if (!workoutTime.isValid() || isoWeekday < 1 || isoWeekday > 7) return {};
    constexpr int lead = 15 * 60;
    int reminderDay = isoWeekday;
    int seconds = workoutTime.msecsSinceStartOfDay() / 1000 - lead;
    if (seconds < 0) {
        // 00:00-00:14: the evening before the plan day.
        seconds += 24 * 60 * 60;
        reminderDay = isoWeekday == 1 ? 7 : isoWeekday - 1;
    }
    return nextWallClockMoment(now, reminderDay, QTime(0, 0).addSecs(seconds));
}

}  // namespace korvella
