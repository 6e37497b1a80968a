#include "features/nutrition/cubit/fasting/fasting_timer_cubit.h"

#include "core/clock.h"
#include "core/date_pattern_formatter.h"
#include "l10n/translations.h"
#include "services/nutrition/diet_compliance_service.h"

#include <algorithm>

namespace korvella {

namespace {

QString twoDigits(long long value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }

// Local `date` at `time`; a time the clocks skip moves forward with them.
QDateTime at(const QDate &date, const TimeOfDay &time) {
    return QDateTime(date, QTime(time.hour, time.minute), Qt::LocalTime);
}

std::chrono::seconds nonNegative(qint64 seconds) { return std::chrono::seconds(std::max<qint64>(0, seconds)); }

}  // namespace

QString FastingTimerState::formattedRemaining() const {
    const long long total = remaining.count();
    const long long hours = total / 3600;
    const long long minutes = total / 60 - hours * 60;
    const long long secs = total - (total / 60) * 60;
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
}

bool FastingTimerState::operator==(const FastingTimerState &o) const {
    return isFasting == o.isFasting && elapsed == o.elapsed && remaining == o.remaining &&
           sameEatingStyleConfig(config, o.config) && phaseStart == o.phaseStart && windowStart == o.windowStart &&
           windowEnd == o.windowEnd;
}

FastingTimerCubit::FastingTimerCubit(const Clock *clock, Scheduler *timers, QObject *parent)
    : Cubit(FastingTimerState{}, parent), clock_(clock ? *clock : appClock()), timers_(timers ? *timers : appScheduler()) {}

FastingTimerCubit::~FastingTimerCubit() { cancelTimer(); }

bool FastingTimerCubit::isTimeWindowStyle(EatingStyle style) {
    switch (style) {
    case EatingStyle::if_16_8:
    case EatingStyle::if_18_6:
    case EatingStyle::if_20_4:
    case EatingStyle::omad: return true;
    default: return false;
    }
}

bool FastingTimerCubit::ticking() const { return ticker_ && ticker_->isActive(); }

void FastingTimerCubit::cancelTimer() {
    if (ticker_) ticker_->cancel();
    ticker_.reset();
}

void FastingTimerCubit::onClose() { cancelTimer(); }

void FastingTimerCubit::configure(EatingStyleConfigPtr config) {
    cancelTimer();
    if (isClosed()) return;
    configured_ = config ? config->copy() : nullptr;
    config = configured_;
    if (!config || config->style == EatingStyle::standard) {
        emit(FastingTimerState{});
        return;
    }
    if (isTimeWindowStyle(config->style)) {
        emitTimeWindowState();
        ticker_ = timers_.schedule(std::chrono::seconds(1), [this] { emitTimeWindowState(); }, true);
        return;
    }
    emitDayBasedState();
}

bool FastingTimerCubit::isDayBasedFastingDay(const EatingStyleConfig &config, int weekday, const QDateTime &now) {
    switch (config.style) {
    case EatingStyle::fiveTwo:
    case EatingStyle::eatStopEat:
    case EatingStyle::calorieCycling: {
        if (!config.fastingDays) return false;
        const auto &days = *config.fastingDays;
        return std::find(days.begin(), days.end(), weekday) != days.end();
    }
    case EatingStyle::alternateDay:
        // The same calendar-day count as the day's calorie target.
        return DietComplianceService::alternateDayNumber(now) % 2 != 0;
    default: return false;
    }
}

void FastingTimerCubit::emitDayBasedState() {
    const QDateTime now = clock_.now().toLocalTime();
    const EatingStyleConfigPtr config = configured_;
    FastingTimerState next;
    next.isFasting = isDayBasedFastingDay(*config, now.date().dayOfWeek(), now);
    next.config = config;
    next.phaseStart = QDateTime(now.date(), QTime(0, 0), Qt::LocalTime);
    emit(std::move(next));
}

FastingTimerCubit::WindowBounds FastingTimerCubit::resolveWindowBounds(const EatingStyleConfig &config,
                                                                      const QDateTime &now, bool inside) {
    const TimeOfDay s = *config.eatingWindowStart;
    const TimeOfDay e = *config.eatingWindowEnd;
    const QDate today = now.date();
    const QDate yesterday = today.addDays(-1);
    const QDate tomorrow = today.addDays(1);
    const int S = s.minutesSinceMidnight();
    const int E = e.minutesSinceMidnight();
    const int nowMinutes = now.time().hour() * 60 + now.time().minute();
    if (E < S) {  // crosses midnight
        if (!inside) return {at(today, s), at(tomorrow, e), at(today, e)};
        if (nowMinutes < S) return {at(yesterday, s), at(today, e), {}};
        return {at(today, s), at(tomorrow, e), {}};
    }
    if (!inside && nowMinutes >= S) return {at(tomorrow, s), at(tomorrow, e), at(today, e)};
    return {at(today, s), at(today, e), at(yesterday, e)};
}

void FastingTimerCubit::emitTimeWindowState() {
    if (isClosed() || !configured_) return;
    const QDateTime now = clock_.now().toLocalTime();
    const EatingStyleConfigPtr config = configured_;
    FastingTimerState next;
    next.config = config;
    if (!config->eatingWindowStart || !config->eatingWindowEnd) {
        emit(std::move(next));
        return;
    }
    const bool inside = config->isCurrentlyInEatingWindow(now);
    const WindowBounds bounds = resolveWindowBounds(*config, now, inside);
    const qint64 nowSecs = now.toSecsSinceEpoch();
    if (inside) {
        next.isFasting = false;
        next.elapsed = nonNegative(nowSecs - bounds.start.toSecsSinceEpoch());
        next.remaining = nonNegative(bounds.end.toSecsSinceEpoch() - nowSecs);
        next.phaseStart = bounds.start;
    } else {
        next.isFasting = true;
        next.elapsed = nonNegative(nowSecs - bounds.previousEnd.toSecsSinceEpoch());
        next.remaining = nonNegative(bounds.start.toSecsSinceEpoch() - nowSecs);
        next.phaseStart = bounds.previousEnd;
    }
    next.windowStart = bounds.start;
    next.windowEnd = bounds.end;
    emit(std::move(next));
}

bool FastingTimerCubit::shownFor(const FastingTimerState &s) { return s.config && s.config->style != EatingStyle::standard; }

IconGlyph FastingTimerCubit::statusIconFor(const FastingTimerState &s) {
    // Material "bedtime" (a moon) while fasting, "wb_sunny" otherwise.
    return IconFonts::icon(IconStyle::material, s.isFasting ? 0xEF44 : 0xE430, 20);
}

QString FastingTimerCubit::firstLineFor(const FastingTimerState &s) {
    if (!shownFor(s)) return {};
    const auto &t = Translations();
    if (isTimeWindowStyle(s.config->style)) return s.isFasting ? t.fasting_label() : t.eating_window_label();
    switch (s.config->style) {
    case EatingStyle::eatStopEat: return s.isFasting ? t.full_fast_24h_label() : t.normal_day_label();
    case EatingStyle::calorieCycling: return s.isFasting ? t.rest_day_label() : t.workout_day_label();
    default: return s.isFasting ? t.low_cal_day_label() : t.normal_day_label();
    }
}

QString FastingTimerCubit::secondLineFor(const FastingTimerState &s) {
    if (!shownFor(s)) return {};
    if (!isTimeWindowStyle(s.config->style)) return EatingStyleExtension::translatedString(s.config->style);
    if (!s.windowStart || !s.windowEnd) return {};
    return formatDateWithSkeleton(*s.windowStart, QStringLiteral("jm")) + QStringLiteral(" \u2013 ") +
           formatDateWithSkeleton(*s.windowEnd, QStringLiteral("jm"));
}

bool FastingTimerCubit::showsCountdownFor(const FastingTimerState &s) {
    return shownFor(s) && isTimeWindowStyle(s.config->style) && s.remaining.count() >= 1;
}

}  // namespace korvella
