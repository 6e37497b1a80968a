#pragma once

// The history tab's state holder: loads the streak numbers and the sessions
// from the store whenever it notifies, and computes what the tab shows: the
// status block under the streak, the heat map's day counts, the longest
// streak and the session cards.

#include "core/cubit.h"
#include "features/workout_history/cubit/workout_history_state.h"
#include "features/workout_history/cubit/workout_session_list_model.h"

#include <QDate>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace korvella {

class AlertProtocol;
class ExerciseLogService;
class UserServiceProtocol;
class WorkoutHistoryNavigatorProtocol;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutSessionRunningProtocol;

class WorkoutHistoryCubit : public Cubit<WorkoutHistoryState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the history page")
    KORVELLA_STATE_PROPERTY(int, currentKorvellaCount, s.currentKorvellaCount)
    KORVELLA_STATE_PROPERTY(int, workoutsLeftThisWeek, s.workoutsLeftThisWeek)
    KORVELLA_STATE_PROPERTY(int, targetWorkoutCount, s.targetWorkoutCount)
    // The status block: the text is shown when not completed; completed shows
    // the completed text after a gap instead.
    KORVELLA_STATE_PROPERTY(bool, streakCompleted, s.workoutsLeftThisWeek == 0)
    // One flag per target circle: done or open.
    KORVELLA_STATE_PROPERTY(QVariantList, circles, circleFlags(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, weekCountText, weekCountTextOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, statusText, statusTextOf(s))
    Q_PROPERTY(QString longestStreakText READ longestStreakText NOTIFY longestStreakTextChanged)
    // The heat map's day counts, of the weeks it draws only: `heatMapWeeks`
    // week columns ending with this week (the view sets it to the columns
    // its width holds).
    Q_PROPERTY(QVariantMap dayValues READ dayValues NOTIFY dayValuesChanged)
    Q_PROPERTY(int heatMapWeeks READ heatMapWeeks WRITE setHeatMapWeeks NOTIFY heatMapWeeksChanged)
    Q_PROPERTY(bool showsFirstWorkoutText READ showsFirstWorkoutText NOTIFY showsFirstWorkoutTextChanged)
    // The store is still loading the history: the tab shows placeholders in
    // place of the streak numbers and the session cards.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(korvella::WorkoutSessionListModel *sessions READ sessions CONSTANT)

public:
    WorkoutHistoryCubit(AlertProtocol &alert, ExerciseLogService &store, UserServiceProtocol &userService,
                        WorkoutPlanGeneratorServiceProtocol &generator, WorkoutSessionRunningProtocol &running,
                        WorkoutHistoryNavigatorProtocol &navigator, QObject *parent = nullptr);
    ~WorkoutHistoryCubit() override;

    QString longestStreakText() const;
    QVariantMap dayValues() const;
    int heatMapWeeks() const { return heatMapWeeks_; }
    void setHeatMapWeeks(int weeks);
    // Sessions per local calendar day (a session without a start counts on
    // its last-updated day).
    const std::map<QDate, int> &dayCounts() const { return dayCounts_; }
    int recordKorvellaCount() const { return recordKorvellaCount_; }
    bool showsFirstWorkoutText() const { return showsFirstWorkoutText_; }
    bool loading() const { return loading_; }
    WorkoutSessionListModel *sessions() const { return sessions_; }

    // The streak card: pushes the calendar.
    Q_INVOKABLE void openCalendar();
    // The add-past-workout button.
    Q_INVOKABLE void addPastWorkout();

    static QVariantList circleFlags(const WorkoutHistoryState &s);

Q_SIGNALS:
    void longestStreakTextChanged();
    void dayValuesChanged();
    void heatMapWeeksChanged();
    void showsFirstWorkoutTextChanged();
    void loadingChanged();

protected:
    void onClose() override;

private:
    void exerciseLogListener();
    static QString weekCountTextOf(const WorkoutHistoryState &s);
    static QString statusTextOf(const WorkoutHistoryState &s);

    AlertProtocol &alert_;
    ExerciseLogService &store_;
    UserServiceProtocol &userService_;
    WorkoutPlanGeneratorServiceProtocol &generator_;
    WorkoutSessionRunningProtocol &running_;
    WorkoutHistoryNavigatorProtocol &navigator_;
    QMetaObject::Connection storeListener_;
    WorkoutSessionListModel *sessions_;
    std::map<QDate, int> dayCounts_;
    // A year until the view tells how many weeks its heat map draws.
    int heatMapWeeks_ = 53;
    int recordKorvellaCount_ = 0;
    bool showsFirstWorkoutText_ = true;
    bool loading_ = false;
};

}  // namespace korvella
