#pragma once

// The workout settings card above the Workout page's list while no session
// runs: the workout's name, the temporary tag, the target muscles on two
// figures, the plan button (close a temporary workout, or open the plan's
// settings or schedule) and the bookmark that saves the workout to the bank.
// Both buttons are hidden and ignore taps while a session runs.

#include "core/async.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Workout;
class WorkoutHeaderNavigatorProtocol;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;

struct WorkoutSettingsCardState {
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutPlan> plan;
    bool isTemporaryWorkout = false;
    bool sessionActive = false;
    int workoutRevision = 0;  // raised when the workout changed in place
    bool operator==(const WorkoutSettingsCardState &) const = default;
};

class WorkoutSettingsCardCubit : public Cubit<WorkoutSettingsCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout list header")
    // "close", "tune" or "menu".
    KORVELLA_STATE_PROPERTY(QString, planButtonKind, planButtonKindOf(s))
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, planButtonIcon, planIconOf(planButtonKindOf(s)))
    KORVELLA_STATE_PROPERTY(bool, showTemporaryTag, s.isTemporaryWorkout)
    KORVELLA_STATE_PROPERTY(QString, workoutName, workoutNameOf(s))
    KORVELLA_STATE_PROPERTY(QString, targetMuscleText, targetMuscleTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, buttonsHidden, s.sessionActive)
    KORVELLA_STATE_PROPERTY(QStringList, primaryCategories, primaryOf(s))
    KORVELLA_STATE_PROPERTY(QStringList, secondaryCategories, secondaryOf(s))
    KORVELLA_STATE_PROPERTY(QString, muscleViewKey, muscleViewKeyOf(s))
    Q_PROPERTY(korvella::IconGlyph bookmarkIcon READ bookmarkIcon CONSTANT)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor figureColor READ figureColor CONSTANT)

public:
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        WorkoutHeaderNavigatorProtocol *navigator = nullptr;  // may be null: the buttons open nothing
    };

    WorkoutSettingsCardCubit(Services services, std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutPlan> plan,
                             bool isTemporaryWorkout, bool sessionActive, QObject *parent = nullptr);

    void setSessionActive(bool active);
    // The workout changed in place (a rename, new exercises).
    void workoutChanged();

    Q_INVOKABLE void tapPlanButton();
    Q_INVOKABLE void tapBookmark();

    IconGlyph bookmarkIcon() const;
    QColor cardColor() const;
    QColor figureColor() const { return cardColor(); }

    static QString planButtonKindOf(const WorkoutSettingsCardState &s);
    static IconGlyph planIconOf(const QString &kind);

private:
    static QString workoutNameOf(const WorkoutSettingsCardState &s);
    static QString targetMuscleTextOf(const WorkoutSettingsCardState &s);
    static QStringList primaryOf(const WorkoutSettingsCardState &s);
    static QStringList secondaryOf(const WorkoutSettingsCardState &s);
    static QString muscleViewKeyOf(const WorkoutSettingsCardState &s);
    GuardedTask saveToBank();

    Services services_;
};

}  // namespace korvella
