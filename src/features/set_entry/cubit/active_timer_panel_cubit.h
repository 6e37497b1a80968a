#pragma once

// The timer sheet of a timed set: after a three-second get-ready phase it
// counts the set's exercise time down and, when the time is up or the check
// button ends it, plays the rest-over sound and asks for the sheet to close.
// The close button ends it silently: closing the holder removes its listener
// before the timer ends. The set itself is never changed.

#include "core/cubit.h"
#include "features/set_entry/cubit/active_timer_panel_state.h"
#include "ui/icons/icon_fonts.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class Haptics;
class Scheduler;
class TimerService;

class ActiveTimerPanelCubit : public Cubit<ActiveTimerPanelState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout keyboard")
    KORVELLA_STATE_PROPERTY(QString, statusString, s.statusString)
    KORVELLA_STATE_PROPERTY(QString, timerString, s.timerString)
    KORVELLA_STATE_PROPERTY(QString, elapsedString, s.elapsedString)
    KORVELLA_STATE_PROPERTY(bool, isTimerPaused, s.isTimerPaused)
    // The ring's fill: 1 - fraction, within 0..1 (full while getting ready).
    KORVELLA_STATE_PROPERTY(double, ringProgress, ringOf(s))
    KORVELLA_STATE_PROPERTY(QString, exerciseName, nameOf(s))

    // The buttons' icons: close (the red one) and check (the cyan one).
    Q_PROPERTY(korvella::IconGlyph closeIcon READ closeIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)

public:
    struct Services {
        std::function<void()> playRestOverSound;
        // Closes the sheet showing this panel; does nothing once it is gone.
        std::function<void()> closeSheet;
        Haptics *haptics = nullptr;      // required
        Clock *clock = nullptr;          // appClock() when null
        Scheduler *scheduler = nullptr;  // appScheduler() when null
    };

    ActiveTimerPanelCubit(ExerciseStandardSetPtr currentSet, int exerciseTime, WorkoutExercise *exercise,
                          Services services, QObject *parent = nullptr);
    ~ActiveTimerPanelCubit() override;

    // Starts the countdown (once the sheet shows the panel).
    void start();
    // The timer's listener.
    void updateTimerState();
    // Ends the timer (the end plays the sound and closes the sheet).
    Q_INVOKABLE void logTime();
    // The sheet's buttons: close (silent) and check (ends the timer).
    Q_INVOKABLE void closeTapped();
    Q_INVOKABLE void checkTapped();

    const TimerService &timer() const { return *timer_; }
    IconGlyph closeIcon() const;
    IconGlyph checkIcon() const;

protected:
    void onClose() override;

private:
    static double ringOf(const ActiveTimerPanelState &s);
    static QString nameOf(const ActiveTimerPanelState &s);
    Haptics &haptics() const;

    Services services_;
    std::unique_ptr<TimerService> timer_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
