#pragma once

// The fasting card's state holder: from the user's eating style whether the
// user is inside the eating window or fasting (time-window styles,
// recomputed every second on the injected timer) or whether today is a
// fasting day (day-based styles, computed once per configure). Windows are
// built from calendar dates at the window's local start and end times, so a
// change of the clocks moves nothing.

#include "core/cubit.h"
#include "domain/nutrition/nutrition_plan.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace korvella {

class Clock;
class ScheduledTask;
class Scheduler;

struct FastingTimerState {
    bool isFasting = false;
    std::chrono::seconds elapsed{0};
    std::chrono::seconds remaining{0};
    EatingStyleConfigPtr config{};
    std::optional<QDateTime> phaseStart{};
    std::optional<QDateTime> windowStart{};
    std::optional<QDateTime> windowEnd{};

    // "HH:MM:SS" of the remaining time (hours may run past 99).
    QString formattedRemaining() const;
    // The configuration by value.
    bool operator==(const FastingTimerState &o) const;
};

class FastingTimerCubit : public Cubit<FastingTimerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the day journal's page")
    KORVELLA_STATE_PROPERTY(bool, shown, shownFor(s))
    KORVELLA_STATE_PROPERTY(bool, fastingTint, s.isFasting)
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, statusIcon, statusIconFor(s))
    KORVELLA_STATE_PROPERTY(QString, firstLine, firstLineFor(s))
    KORVELLA_STATE_PROPERTY(QString, secondLine, secondLineFor(s))
    KORVELLA_STATE_PROPERTY(bool, showsCountdown, showsCountdownFor(s))
    KORVELLA_STATE_PROPERTY(QString, countdown, s.formattedRemaining())
    // The tint: a faint white while fasting, amber to orange while eating.
    KORVELLA_STATE_PROPERTY(QColor, tintStart, s.isFasting ? QColor(255, 255, 255, 20) : QColor(255, 193, 7, 64))
    KORVELLA_STATE_PROPERTY(QColor, tintEnd, s.isFasting ? QColor(255, 255, 255, 8) : QColor(255, 152, 0, 38))
    KORVELLA_STATE_PROPERTY(QColor, borderColor, s.isFasting ? QColor(255, 255, 255, 38) : QColor(255, 193, 7, 115))
    KORVELLA_STATE_PROPERTY(QColor, badgeColor, s.isFasting ? QColor(63, 81, 181, 90) : QColor(255, 193, 7, 60))
    KORVELLA_STATE_PROPERTY(QColor, iconColor, s.isFasting ? QColor(197, 202, 233) : QColor(255, 193, 7))
    KORVELLA_STATE_PROPERTY(QColor, firstLineColor, s.isFasting ? QColor(Qt::white) : QColor(255, 193, 7))

public:
    // Null: the app's clock and timers.
    explicit FastingTimerCubit(const Clock *clock = nullptr, Scheduler *timers = nullptr, QObject *parent = nullptr);
    ~FastingTimerCubit() override;

    static bool isTimeWindowStyle(EatingStyle style);
    // Whether `weekday` (1 = Monday) of the day of `now` is a fasting day.
    static bool isDayBasedFastingDay(const EatingStyleConfig &config, int weekday, const QDateTime &now);

    void configure(EatingStyleConfigPtr config);
    // The configuration of the last configure.
    const EatingStyleConfigPtr &configured() const { return configured_; }
    bool ticking() const;

protected:
    void onClose() override;

private:
    struct WindowBounds {
        QDateTime start;
        QDateTime end;
        QDateTime previousEnd;
    };
    static WindowBounds resolveWindowBounds(const EatingStyleConfig &config, const QDateTime &now, bool inside);
    void emitTimeWindowState();
    void emitDayBasedState();
    void cancelTimer();

    static bool shownFor(const FastingTimerState &s);
    static IconGlyph statusIconFor(const FastingTimerState &s);
    static QString firstLineFor(const FastingTimerState &s);
    static QString secondLineFor(const FastingTimerState &s);
    static bool showsCountdownFor(const FastingTimerState &s);

    const Clock &clock_;
    Scheduler &timers_;
    std::unique_ptr<ScheduledTask> ticker_;
    EatingStyleConfigPtr configured_;
};

}  // namespace korvella
