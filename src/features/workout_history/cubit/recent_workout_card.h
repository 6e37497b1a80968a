#pragma once

// The holder of one session card: the workout rebuilt from the session's
// logs with its counts, and every text and mark the card shows. A tap opens
// the Apple Health note or the session's summary, after which the card is
// rebuilt from the (possibly edited) logs.

#include "core/async.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AlertProtocol;
class Workout;
class WorkoutHistoryNavigatorProtocol;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutSessionItem;

class RecentWorkoutCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the history lists")
    Q_PROPERTY(QString relativeTime READ relativeTime NOTIFY relativeTimeChanged)
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY workoutNameChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationTextChanged)
    Q_PROPERTY(bool showsExercisePill READ showsExercisePill NOTIFY showsExercisePillChanged)
    Q_PROPERTY(QString exercisePillText READ exercisePillText NOTIFY exercisePillTextChanged)
    Q_PROPERTY(bool showsRecordPill READ showsRecordPill NOTIFY showsRecordPillChanged)
    Q_PROPERTY(QString recordPillText READ recordPillText NOTIFY recordPillTextChanged)
    Q_PROPERTY(QStringList exerciseLines READ exerciseLines NOTIFY exerciseLinesChanged)
    Q_PROPERTY(bool showsOptionsButton READ showsOptionsButton CONSTANT)
    Q_PROPERTY(bool showsAppleHealthMark READ showsAppleHealthMark CONSTANT)

public:
    RecentWorkoutCard(std::shared_ptr<WorkoutSessionItem> session, WorkoutPlanGeneratorServiceProtocol &generator,
                      WorkoutHistoryNavigatorProtocol &navigator, AlertProtocol &alert, QObject *parent = nullptr);
    ~RecentWorkoutCard() override;

    const std::shared_ptr<WorkoutSessionItem> &session() const { return session_; }
    const std::shared_ptr<Workout> &mockWorkout() const { return mockWorkout_; }
    int personalRecordCount() const { return personalRecordCount_; }
    int completedExerciseCount() const { return completedExerciseCount_; }

    QString relativeTime() const { return content_.relativeTime; }
    QString workoutName() const { return content_.workoutName; }
    QString durationText() const { return content_.durationText; }
    bool showsExercisePill() const { return completedExerciseCount_ > 0; }
    QString exercisePillText() const { return content_.exercisePillText; }
    bool showsRecordPill() const { return personalRecordCount_ > 0; }
    QString recordPillText() const { return content_.recordPillText; }
    QStringList exerciseLines() const { return content_.exerciseLines; }
    bool showsOptionsButton() const;
    bool showsAppleHealthMark() const;

    // Rebuilds the workout from the session's logs and the counts from it.
    void updateMockWorkout();
    // Reads every text again (the language or the time changed).
    void refreshTexts();

    // Apple Health session: the note about imported workouts. Otherwise the
    // summary, editable; the card is rebuilt when it closes.
    Q_INVOKABLE void tap();
    // The options sheet (sessions recorded in the app only).
    Q_INVOKABLE void openOptions();

Q_SIGNALS:
    void relativeTimeChanged();
    void workoutNameChanged();
    void durationTextChanged();
    void showsExercisePillChanged();
    void exercisePillTextChanged();
    void showsRecordPillChanged();
    void recordPillTextChanged();
    void exerciseLinesChanged();

private:
    struct Content {
        QString relativeTime;
        QString workoutName;
        QString durationText;
        QString exercisePillText;
        QString recordPillText;
        QStringList exerciseLines;
    };
    Content buildContent() const;
    void apply(Content next, int records, int completed);
    GuardedTask openSummary();

    std::shared_ptr<WorkoutSessionItem> session_;
    WorkoutPlanGeneratorServiceProtocol &generator_;
    WorkoutHistoryNavigatorProtocol &navigator_;
    AlertProtocol &alert_;
    std::shared_ptr<Workout> mockWorkout_;
    int personalRecordCount_ = 0;
    int completedExerciseCount_ = 0;
    Content content_;
};

}  // namespace korvella
