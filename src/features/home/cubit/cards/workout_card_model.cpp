#include "features/home/cubit/cards/workout_card_model.h"

#include "core/display_helpers.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/home/cubit/home_cubit.h"
#include "features/home/cubit/home_navigation_protocol.h"
#include "l10n/translations.h"

namespace korvella {

WorkoutCardModel::WorkoutCardModel(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    figureKey_ = figureKey();
    services_.cubit.listen(this, [this](const WorkoutHomeCardState &) {
        Q_EMIT contentChanged();
        const QString key = figureKey();
        if (key != figureKey_) {
            figureKey_ = key;
            Q_EMIT figuresChanged();
        }
    });
    if (services_.home) services_.home->listen(this, [this](const HomeState &) { onFrame(); });
    onFrame();
}

void WorkoutCardModel::onFrame() {
    const HomeState *state = services_.home ? &services_.home->state() : nullptr;
    const bool open = state && state->sectionOpen;
    const std::shared_ptr<WorkoutPlan> plan = state ? state->currentWorkoutPlan : nullptr;
    if (framed_ && open == sectionOpen_ && plan == framePlan_) return;
    framed_ = true;
    sectionOpen_ = open;
    framePlan_ = plan;
    KorvellaLogger::log(QStringLiteral("WorkoutCard build"));
    const bool dividers = plan && plan->currentWorkout() != nullptr;
    if (dividers != dividers_) {
        dividers_ = dividers;
        Q_EMIT framePlanChanged();
    }
    // Whether the coach can open its guided plan is asked again with the frame.
    Q_EMIT contentChanged();
}

WorkoutCardModel::Shown WorkoutCardModel::shown() const {
    const WorkoutHomeCardState &s = services_.cubit.state();
    if (!s.workoutPlan) return Shown::noPlan;
    return s.workout ? Shown::workout : Shown::noWorkout;
}

QString WorkoutCardModel::messageTitle() const {
    switch (shown()) {
    case Shown::noPlan: return Translations().no_active_workout_plan();
    case Shown::noWorkout: return Translations().no_workouts_scheduled();
    case Shown::workout: break;
    }
    return QString();
}

QString WorkoutCardModel::messageDescription() const {
    return shown() == Shown::noWorkout ? Translations().no_workouts_scheduled_description() : QString();
}

QString WorkoutCardModel::nextWorkoutLabel() const { return toSentenceCase(Translations().next_workout()); }

QString WorkoutCardModel::workoutName() const {
    const auto &w = services_.cubit.state().workout;
    return w ? w->name.value_or(QString()) : QString();
}

QString WorkoutCardModel::targetMusclesLabel() const { return toSentenceCase(Translations().target_muscles()); }

QString WorkoutCardModel::targetMuscles() const {
    const auto &w = services_.cubit.state().workout;
    return w ? w->returnTargetMuscleString() : QString();
}

QString WorkoutCardModel::durationLabel() const { return toSentenceCase(Translations().duration()); }

QString WorkoutCardModel::durationText() const {
    const auto &w = services_.cubit.state().workout;
    return QStringLiteral("~") + secondsToHoursMinutesString(w ? w->returnEstimatedWorkoutTime() : 0);
}

QString WorkoutCardModel::exercisesLabel() const { return toSentenceCase(Translations().exercises()); }

QString WorkoutCardModel::exercisesText() const {
    const auto &w = services_.cubit.state().workout;
    return QString::number(w ? w->totalNumberOfExercises() : 0);
}

QStringList WorkoutCardModel::primaryCategories() const {
    const auto &w = services_.cubit.state().workout;
    return w ? storedNames(w->returnSplitCategoriesFromPrimaryMuscles()) : QStringList();
}

QStringList WorkoutCardModel::secondaryCategories() const {
    const auto &w = services_.cubit.state().workout;
    return w ? storedNames(w->returnSplitCategoriesFromSecondaryMuscles()) : QStringList();
}

QString WorkoutCardModel::figureKey() const {
    const auto &w = services_.cubit.state().workout;
    return QStringLiteral("muscle_container_") + (w ? w->workoutId.value_or(QString()) : QString());
}

QString WorkoutCardModel::allPlansText() const { return Translations().all_workout_plans(); }

QColor WorkoutCardModel::allPlansColor() { return ColorBrightness::lighten(QColor(0x1E, 0x21, 0x3E), 0.3); }

QString WorkoutCardModel::secondButtonText() const {
    switch (shown()) {
    case Shown::noPlan: return Translations().create_workout_plan();
    case Shown::noWorkout: return Translations().add_workout();
    case Shown::workout: break;
    }
    return QString();
}

bool WorkoutCardModel::secondButtonEnabled() const {
    switch (shown()) {
    case Shown::noPlan: return services_.coach && services_.coach->canOpen(AssistantMode::guidedWorkoutPlan);
    case Shown::noWorkout: return services_.navigation != nullptr;
    case Shown::workout: break;
    }
    return false;
}

void WorkoutCardModel::openAllPlans() {
    if (services_.navigation) services_.navigation->push(QStringLiteral("WorkoutPlansRoute"));
}

void WorkoutCardModel::pressSecondButton() {
    if (!secondButtonEnabled()) return;
    if (shown() == Shown::noPlan) {
        services_.coach->toggle(AssistantMode::guidedWorkoutPlan, {});
        return;
    }
    services_.navigation->push(QStringLiteral("AddWorkoutOptionsRoute"));
}

WorkoutCardHolder::WorkoutCardHolder(Services services, QObject *parent)
    : QObject(parent), services_(services) {}

WorkoutCardHolder::~WorkoutCardHolder() {
    delete model_;
    close();
}

WorkoutCardModel *WorkoutCardHolder::model() {
    if (!model_ && !closed_) {
        cubit_ = std::make_unique<WorkoutHomeCardCubit>(services_.plans);
        model_ = new WorkoutCardModel({.cubit = *cubit_,
                                       .navigation = services_.navigation,
                                       .coach = services_.coach,
                                       .home = services_.home},
                                      this);
    }
    return model_;
}

void WorkoutCardHolder::close() {
    closed_ = true;
    if (cubit_) cubit_->close();
}

}  // namespace korvella
