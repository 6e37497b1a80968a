#pragma once

// What the home workout card shows, from its holder's state: without a plan,
// "No Active Workout Plan" with the plans list and the coach's guided plan
// (disabled while the coach cannot open it); with a plan but no workout, "No
// Workouts Scheduled", its description, the plans list and "Add Workout";
// with a workout, its name, its trained muscles on the two figures (built
// again only for another workout), its target muscles, its estimated time
// and its exercise count. The divider lines follow the home page's plan:
// only while it has a current workout. Each change of the card's frame (a
// section opening or closing, another plan) is traced.

#include "features/home/cubit/cards/workout_card_cubit.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class HomeCubit;
class HomeNavigationProtocol;
class WorkoutEditCoachProtocol;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;

class WorkoutCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(bool showsWorkout READ showsWorkout NOTIFY contentChanged)
    Q_PROPERTY(bool showsMessage READ showsMessage NOTIFY contentChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle NOTIFY contentChanged)
    Q_PROPERTY(QString messageDescription READ messageDescription NOTIFY contentChanged)
    Q_PROPERTY(QString nextWorkoutLabel READ nextWorkoutLabel NOTIFY contentChanged)
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY contentChanged)
    Q_PROPERTY(QString targetMusclesLabel READ targetMusclesLabel NOTIFY contentChanged)
    Q_PROPERTY(QString targetMuscles READ targetMuscles NOTIFY contentChanged)
    Q_PROPERTY(QString durationLabel READ durationLabel NOTIFY contentChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY contentChanged)
    Q_PROPERTY(QString exercisesLabel READ exercisesLabel NOTIFY contentChanged)
    Q_PROPERTY(QString exercisesText READ exercisesText NOTIFY contentChanged)
    Q_PROPERTY(QStringList primaryCategories READ primaryCategories NOTIFY figuresChanged)
    Q_PROPERTY(QStringList secondaryCategories READ secondaryCategories NOTIFY figuresChanged)
    Q_PROPERTY(QString figureKey READ figureKey NOTIFY figuresChanged)
    Q_PROPERTY(QString allPlansText READ allPlansText NOTIFY contentChanged)
    Q_PROPERTY(QColor allPlansColor READ allPlansColor CONSTANT)
    Q_PROPERTY(QString secondButtonText READ secondButtonText NOTIFY contentChanged)
    Q_PROPERTY(bool secondButtonEnabled READ secondButtonEnabled NOTIFY contentChanged)
    Q_PROPERTY(bool showsDividers READ showsDividers NOTIFY framePlanChanged)
    // Design units of the figures' box.
    Q_PROPERTY(double figureMaxWidth READ figureMaxWidth CONSTANT)
    Q_PROPERTY(double figureMaxHeight READ figureMaxHeight CONSTANT)
    Q_PROPERTY(double figureMoveY READ figureMoveY CONSTANT)
    Q_PROPERTY(double highlightOpacity READ highlightOpacity CONSTANT)
    // The statistics row's height as a share of the screen height.
    Q_PROPERTY(double statisticsHeightShare READ statisticsHeightShare CONSTANT)

public:
    struct Services {
        WorkoutHomeCardCubit &cubit;
        // The pushes of the two plan buttons; none: they are disabled.
        HomeNavigationProtocol *navigation = nullptr;
        // The guided plan's coach; none: "Create Workout Plan" is disabled.
        WorkoutEditCoachProtocol *coach = nullptr;
        // The frame: its plan decides the dividers, and its changes are traced.
        HomeCubit *home = nullptr;
    };

    enum class Shown { noPlan, noWorkout, workout };

    explicit WorkoutCardModel(Services services, QObject *parent = nullptr);

    Shown shown() const;
    bool showsWorkout() const { return shown() == Shown::workout; }
    bool showsMessage() const { return !showsWorkout(); }
    QString messageTitle() const;
    QString messageDescription() const;
    QString nextWorkoutLabel() const;
    QString workoutName() const;
    QString targetMusclesLabel() const;
    QString targetMuscles() const;
    QString durationLabel() const;
    QString durationText() const;
    QString exercisesLabel() const;
    QString exercisesText() const;
    QStringList primaryCategories() const;
    QStringList secondaryCategories() const;
    QString figureKey() const;
    QString allPlansText() const;
    static QColor allPlansColor();
    QString secondButtonText() const;
    bool secondButtonEnabled() const;
    bool showsDividers() const { return dividers_; }
    static double figureMaxWidth() { return 125; }
    static double figureMaxHeight() { return 210; }
    static double figureMoveY() { return 14; }
    static double highlightOpacity() { return 0.4; }
    static double statisticsHeightShare() { return 0.085; }

    // "All Workout Plans", and the second button ("Add Workout" or "Create Workout Plan").
    Q_INVOKABLE void openAllPlans();
    Q_INVOKABLE void pressSecondButton();

Q_SIGNALS:
    void contentChanged();
    void figuresChanged();
    void framePlanChanged();

private:
    void onFrame();

    Services services_;
    QString figureKey_;
    bool dividers_ = false;
    bool sectionOpen_ = false;
    std::shared_ptr<WorkoutPlan> framePlan_;
    bool framed_ = false;
};

// The card's holder and model, made on first use (the card's first read of
// `model`) over the home page's services; `close` closes the holder.
class WorkoutCardHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(korvella::WorkoutCardModel *model READ model CONSTANT)
public:
    struct Services {
        WorkoutPlanServiceProtocol &plans;
        HomeNavigationProtocol *navigation = nullptr;
        WorkoutEditCoachProtocol *coach = nullptr;
        HomeCubit *home = nullptr;
    };
    explicit WorkoutCardHolder(Services services, QObject *parent = nullptr);
    ~WorkoutCardHolder() override;

    WorkoutCardModel *model();
    WorkoutHomeCardCubit *cubit() const { return cubit_.get(); }
    void close();

private:
    Services services_;
    std::unique_ptr<WorkoutHomeCardCubit> cubit_;
    WorkoutCardModel *model_ = nullptr;
    bool closed_ = false;
};

}  // namespace korvella
