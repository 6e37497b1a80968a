#pragma once

// The identifiers of the app's local notifications and the calendar
// arithmetic of their moments. Moments move by calendar days at the same
// wall-clock time, so a reminder keeps its time of day across a DST change.

#include <QDateTime>
#include <QTime>

#include <optional>

namespace korvella {

namespace notification_ids {
inline constexpr int workoutInactivityFirst = 212;  // 212 ... 216
inline constexpr int workoutInactivityCount = 5;
inline constexpr int restTimer = 808;
inline constexpr int photoReminder = 999420;
inline constexpr int measurementReminder = 999430;
inline constexpr int weightReminder = 999440;
inline constexpr int weeklyReport = 999460;
inline constexpr int dailyBriefing = 999600;

// Plan-day reminders of a dynamic plan: the weekday, 1 Monday ... 7 Sunday.
inline constexpr int dynamicPlanFirst = 1;
inline constexpr int dynamicPlanLast = 7;
// Plan-day reminders of a fixed plan: base + stride x day slot (0 Sunday ...
// 6 Saturday) + the workout's position in the slot (0 ... 99).
inline constexpr int fixedPlanBase = 10000;
inline constexpr int fixedPlanSlotStride = 100;
inline constexpr int fixedPlanEnd = fixedPlanBase + 7 * fixedPlanSlotStride;  // exclusive
// The positions every reset cancels by number, whether pending or not.
inline constexpr int fixedPlanPositionsAlwaysCancelled = 5;
}  // namespace notification_ids

// The identifier of the reminder of workout `position` in day slot `slot`
// (0 Sunday ... 6 Saturday); none outside the range.
std::optional<int> fixedPlanReminderId(int slot, int position);
// Whether `id` belongs to a plan-day reminder of either kind of plan.
bool isPlanDayReminderId(int id);

// Monday 1 ... Sunday 7 for a day slot 0 Sunday ... 6 Saturday.
int isoWeekdayOfSlot(int slot);

// The first moment not earlier than `now` at the wall-clock `time` in the zone
// of `now`, on `isoWeekday` (1 Monday ... 7 Sunday; 0: any day). Invalid for
// an invalid time or a weekday outside 0 ... 7.
QDateTime nextWallClockMoment(const QDateTime &now, int isoWeekday, QTime time);

// The next moment of a plan-day reminder: 15 minutes before `workoutTime` on
// the plan day `isoWeekday`. A workout in the first 15 minutes of its day is
// reminded on the evening before.
QDateTime planDayReminderMoment(const QDateTime &now, int isoWeekday, QTime workoutTime);

}  // namespace korvella
