#include "features/body/view/weight/reminder_settings_model.h"

#include "core/clock.h"
#include "core/date_pattern_formatter.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"
#include "platform/device/shared_prefs.h"
#include "services/notifications/notification_service_protocol.h"
#include "ui/value_pickers.h"

namespace korvella {

namespace {
constexpr char32_t kReminderBellIcon = 0xE7F4;    // Material "notifications"
constexpr char32_t kReminderRepeatIcon = 0xE040;  // Material "repeat"
constexpr char32_t kReminderClockIcon = 0xE8B5;   // Material "schedule"
constexpr char32_t kReminderHeartIcon = 0xE87D;   // Material "favorite"
constexpr char32_t kReminderCheckIcon = 0xE5CA;   // Material "check"
const QColor kReminderHealthColor{0xFF, 0x2D, 0x55};
}  // namespace

ReminderSettingsKind ReminderSettingsKind::weighIn() {
    return {.enabledKey = QStringLiteral("weight_reminder_enabled"),
            .dayKey = QStringLiteral("weight_reminder_day"),
            .hourKey = QStringLiteral("weight_reminder_hour"),
            .minuteKey = QStringLiteral("weight_reminder_minute"),
            .firstDay = 0,
            .defaultDay = 0,
            .defaultHour = 7,
            .defaultMinute = 0,
            .weight = true};
}

ReminderSettingsKind ReminderSettingsKind::measurement() {
    return {.enabledKey = QStringLiteral("measurement_reminder_enabled"),
            .dayKey = QStringLiteral("measurement_reminder_day"),
            .hourKey = QStringLiteral("measurement_reminder_hour"),
            .minuteKey = QStringLiteral("measurement_reminder_minute"),
            .firstDay = 1,
            .defaultDay = 6,
            .defaultHour = 9,
            .defaultMinute = 0,
            .weight = false};
}

ReminderSettingsModel::ReminderSettingsModel(ReminderSettingsKind kind, Services services, QObject *parent)
    : QObject(parent), kind_(std::move(kind)), services_(std::move(services)) {
    enabled_ = services_.prefs.getBool(kind_.enabledKey).value_or(false);
    day_ = readInt(kind_.dayKey, kind_.firstDay, 7, kind_.defaultDay);
    time_ = QTime(readInt(kind_.hourKey, 0, 23, kind_.defaultHour), readInt(kind_.minuteKey, 0, 59, kind_.defaultMinute));
    health_ = kind_.weight && services_.prefs.getBool(healthKey).value_or(true);
}

int ReminderSettingsModel::readInt(const QString &key, int low, int high, int fallback) const {
    const std::optional<qint64> stored = services_.prefs.getInt(key);
    if (!stored || *stored < low || *stored > high) return fallback;
    return int(*stored);
}

QString ReminderSettingsModel::title() const {
    return kind_.weight ? services_.texts.settings() : services_.texts.selectMeasurements();
}
QString ReminderSettingsModel::reminderTitle() const {
    return kind_.weight ? services_.texts.weighInReminder() : services_.texts.weeklyReminder();
}
QString ReminderSettingsModel::frequencyTitle() const {
    return kind_.weight ? services_.texts.frequency() : services_.texts.day();
}
QString ReminderSettingsModel::timeTitle() const { return services_.texts.time(); }
QString ReminderSettingsModel::healthTitle() const { return services_.texts.syncWithAppleHealth(); }
QString ReminderSettingsModel::healthDescription() const { return services_.texts.weightSyncDescription(); }
QColor ReminderSettingsModel::accentColor() const { return weight_style::blue; }
QColor ReminderSettingsModel::healthColor() const { return kReminderHealthColor; }
QColor ReminderSettingsModel::sheetColor() const { return weight_style::sheet; }
IconGlyph ReminderSettingsModel::bellIcon() const { return IconFonts::icon(IconStyle::material, kReminderBellIcon, 20); }
IconGlyph ReminderSettingsModel::repeatIcon() const { return IconFonts::icon(IconStyle::material, kReminderRepeatIcon, 18); }
IconGlyph ReminderSettingsModel::clockIcon() const { return IconFonts::icon(IconStyle::material, kReminderClockIcon, 18); }
IconGlyph ReminderSettingsModel::heartIcon() const { return IconFonts::icon(IconStyle::material, kReminderHeartIcon, 20); }
IconGlyph ReminderSettingsModel::checkIcon() const { return IconFonts::icon(IconStyle::material, kReminderCheckIcon, 18); }

QString ReminderSettingsModel::dayLabel(int day) const {
    if (day == 0) return services_.texts.everyDay();
    const QDateTime now = services_.clock.now();
    const QDateTime date = now.addDays(day - now.toLocalTime().date().dayOfWeek());
    return formatDateWithPattern(date, QStringLiteral("EEEE"));
}

QString ReminderSettingsModel::timeText() const {
    const QDateTime at(services_.clock.now().toLocalTime().date(), time_);
    return formatDateWithSkeleton(at, QStringLiteral("jm"));
}

QVariantList ReminderSettingsModel::frequencyOptions() const {
    QVariantList out;
    for (int d = kind_.firstDay; d <= 7; ++d)
        out.append(QVariantMap{{QStringLiteral("label"), dayLabel(d)},
                               {QStringLiteral("day"), d},
                               {QStringLiteral("selected"), d == day_}});
    return out;
}

void ReminderSettingsModel::scheduleOrCancel() {
    NotificationServiceProtocol &n = services_.notifications;
    if (!enabled_) {
        runDetached(kind_.weight ? n.cancelWeightReminderNotification() : n.cancelMeasurementReminderNotification());
        return;
    }
    if (kind_.weight) runDetached(n.scheduleWeightReminderNotification(day_, time_.hour(), time_.minute()));
    else runDetached(n.scheduleMeasurementReminderNotification(day_, time_.hour(), time_.minute()));
}

void ReminderSettingsModel::setEnabled(bool enabled) {
    enabled_ = enabled;
    services_.prefs.setBool(kind_.enabledKey, enabled);
    Q_EMIT enabledChanged();
    scheduleOrCancel();
}

void ReminderSettingsModel::chooseDay(int day) {
    if (day < kind_.firstDay || day > 7) return;
    day_ = day;
    services_.prefs.setInt(kind_.dayKey, day);
    Q_EMIT dayChanged();
    scheduleOrCancel();
}

void ReminderSettingsModel::setTime(int hour, int minute) {
    const QTime time(hour, minute);
    if (!time.isValid()) return;
    time_ = time;
    services_.prefs.setInt(kind_.hourKey, hour);
    services_.prefs.setInt(kind_.minuteKey, minute);
    Q_EMIT timeChanged();
    scheduleOrCancel();
}

void ReminderSettingsModel::pickTime() {
    if (!services_.sheets) return;
    runGuarded(this, QStringLiteral("reminder time"), &ReminderSettingsModel::pickTimeTask);
}

GuardedTask ReminderSettingsModel::pickTimeTask() {
    std::shared_ptr<ModalSheetPresenterProtocol> sheets = services_.sheets();
    if (!sheets) co_return;
    const QTime initial = time_;
    const QString title = services_.texts.time();
    const std::optional<QTime> picked = co_await showTimeOfDayPicker(sheets, initial, title);
    if (picked) setTime(picked->hour(), picked->minute());
}

void ReminderSettingsModel::setHealthEnabled(bool enabled) {
    if (!kind_.weight) return;
    health_ = enabled;
    services_.prefs.setBool(healthKey, enabled);
    Q_EMIT healthEnabledChanged();
}

void ReminderSettingsModel::pop() {
    if (closed_) return;
    closed_ = true;
    if (services_.close) services_.close();
}

}  // namespace korvella
