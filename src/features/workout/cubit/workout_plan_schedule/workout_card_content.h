#pragma once

// What one card of the plan schedule shows: the workout's reminder time, its
// equipment profile's name, its name, its target muscles and one muscle tile
// per split category, whether it is the plan's selected workout, and whether
// it shimmers once as newly added. Its taps go to the schedule's holder with
// the card's weekday and position.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class Workout;
class WorkoutPlanScheduleCubit;

class WorkoutCardContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the plan schedule's holder")
    Q_PROPERTY(QString workoutId READ workoutId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString reminderTime READ reminderTime CONSTANT)
    Q_PROPERTY(QString equipmentProfileName READ equipmentProfileName CONSTANT)
    Q_PROPERTY(QString targetMuscles READ targetMuscles CONSTANT)
    // One list of stored split-category names per muscle tile.
    Q_PROPERTY(QVariantList muscleIcons READ muscleIcons CONSTANT)
    Q_PROPERTY(bool isSelected READ isSelected CONSTANT)
    Q_PROPERTY(bool highlightAsNew READ highlightAsNew NOTIFY highlightAsNewChanged)
    Q_PROPERTY(int position READ position CONSTANT)

public:
    struct Texts {
        QString name;
        QString reminderTime;
        QString equipmentProfileName;
        QString targetMuscles;
        QVariantList muscleIcons;
    };

    WorkoutCardContent(WorkoutPlanScheduleCubit *schedule, int dayIndex, int position,
                       std::shared_ptr<Workout> workout, Texts texts, bool isSelected, QObject *parent = nullptr);

    QString workoutId() const;
    QString name() const { return texts_.name; }
    QString reminderTime() const { return texts_.reminderTime; }
    QString equipmentProfileName() const { return texts_.equipmentProfileName; }
    QString targetMuscles() const { return texts_.targetMuscles; }
    QVariantList muscleIcons() const { return texts_.muscleIcons; }
    bool isSelected() const { return isSelected_; }
    bool highlightAsNew() const;
    int dayIndex() const { return dayIndex_; }
    int position() const { return position_; }
    const std::shared_ptr<Workout> &workout() const { return workout_; }

    // A tap on the card: selects its workout and closes the schedule.
    Q_INVOKABLE void select();
    // The "more" button: the options sheet with the card's actions.
    Q_INVOKABLE void openOptions();
    // The alarm button: the reminder time's picker, then the write-back.
    Q_INVOKABLE void selectTime();
    // The shimmer has played: the newly-added mark goes.
    Q_INVOKABLE void finishHighlight();

Q_SIGNALS:
    void highlightAsNewChanged();

private:
    QPointer<WorkoutPlanScheduleCubit> schedule_;
    int dayIndex_;
    int position_;
    std::shared_ptr<Workout> workout_;
    Texts texts_;
    bool isSelected_;
};

}  // namespace korvella
