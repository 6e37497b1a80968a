#pragma once

// The session summary header: four boxes with the past session's date,
// start time, duration and estimated calories. The date, the start time and
// the duration open a picker; a picked value is written into the session
// record at once and the session's logs are saved again. The header edits
// the shared session in place; its state keeps copies of the shown values.

#include "core/async.h"
#include "core/cubit.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class DataAnalysisServiceProtocol;
class ExerciseLogServiceProtocol;
class Haptics;
class KorvellaUser;
class Workout;
class WorkoutSessionItem;
class WorkoutSummaryHeaderNavigatorProtocol;

struct WorkoutSummaryHeaderState {
    std::shared_ptr<Workout> workout;  // null while loading
    QDateTime start;                   // the session's start, or the time the header was made
    int durationSeconds = 0;
    QString caloriesText;              // empty without the estimate
    bool operator==(const WorkoutSummaryHeaderState &) const = default;
};

class WorkoutSummaryHeaderCubit : public Cubit<WorkoutSummaryHeaderState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout list header")
    KORVELLA_STATE_PROPERTY(bool, loading, s.workout == nullptr)
    KORVELLA_STATE_PROPERTY(QString, dateText, dateTextOf(s.start))
    KORVELLA_STATE_PROPERTY(QString, startTimeText, timeTextOf(s.start))
    KORVELLA_STATE_PROPERTY(QString, durationText, durationTextOf(s.durationSeconds))
    KORVELLA_STATE_PROPERTY(QString, caloriesText, s.caloriesText)
    // The boxes' colour: 10 % lighter than the page.
    Q_PROPERTY(QColor boxColor READ boxColor CONSTANT)

public:
    struct Services {
        // The calorie estimate; none: no calories shown.
        const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
        ExerciseLogServiceProtocol *exerciseLogService = nullptr;
        std::function<std::shared_ptr<KorvellaUser>()> currentUser;
        WorkoutSummaryHeaderNavigatorProtocol *navigator = nullptr;  // may be null: the boxes open nothing
        Clock *clock = nullptr;      // appClock() when null
        Haptics *haptics = nullptr;  // required
    };

    WorkoutSummaryHeaderCubit(Services services, std::shared_ptr<Workout> workout,
                              std::shared_ptr<WorkoutSessionItem> session, QObject *parent = nullptr);

    // The boxes' taps: a loading box ignores them; the others give a medium
    // haptic first (the calories box nothing more).
    Q_INVOKABLE void tapDate();
    Q_INVOKABLE void tapStartTime();
    Q_INVOKABLE void tapDuration();
    Q_INVOKABLE void tapCalories();

    // The earliest date the date picker offers.
    QColor boxColor() const;
    static QDate firstPickableDate() { return QDate(1900, 1, 1); }
    static QString dateTextOf(const QDateTime &start);
    static QString timeTextOf(const QDateTime &start);
    static QString durationTextOf(int seconds);

private:
    void refresh();
    void saveLogs();
    GuardedTask editDate();
    GuardedTask editStartTime();
    GuardedTask editDuration();
    Haptics &haptics() const;
    Clock &clock() const;

    Services services_;
    std::shared_ptr<WorkoutSessionItem> session_;
};

}  // namespace korvella
