#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/number_formatters.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/exercises/cubit/exercises_page/exercises_page_navigator.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QVariantMap>

#include <algorithm>

namespace korvella {

namespace {

constexpr const char *kDetailRoute = "ExerciseDetailRoute";

bool isOneOf(const QString &route, std::initializer_list<const char *> names) {
    return std::any_of(names.begin(), names.end(), [&route](const char *n) { return route == QLatin1String(n); });
}

// What a swap needs, held by value: the page may close while the alert is up.
struct SwapCall {
    AlertProtocol *alert;
    WorkoutPlanServiceProtocol *plans;
    AnalyticsServiceProtocol *analytics;
    Haptics *haptics;
    std::shared_ptr<const ExercisePageParams> params;
    std::shared_ptr<ExerciseItem> replacement;
};

QCoro::Task<bool> runSwap(SwapCall call) {
    const AppLocalizations &l = Translations();
    const auto &params = call.params;
    if (!params || !params->exerciseToSwap || !call.replacement) co_return false;
    std::vector<AlertButton> buttons;
    buttons.push_back(AlertButton{l.cancel(), AlertButtonType::cancel});
    buttons.push_back(AlertButton{l.swap(), AlertButtonType::confirm});
    auto answer = call.alert->showAlertWithConfirmation(
        std::move(buttons), l.swap_exercise(),
        l.confirm_swap_exercise(params->exerciseToSwap->exerciseName, call.replacement->name));
    const bool confirmed = co_await std::move(answer);
    if (!confirmed) co_return false;
    auto swapped = call.plans->swap(nullptr, params->isSessionWorkout, params->targetSuperSet, params->exerciseToSwap,
                                    call.replacement, params->workout, params->workoutSessionItem);
    const std::shared_ptr<WorkoutExercise> replaced = co_await std::move(swapped);
    if (!replaced) {
        // Nothing was replaced: the workout is as it was, so the table stays.
        call.alert->showAlert(Translations().error());
        co_return false;
    }
    call.analytics->logCustomEvent(KVAnalyticsEvent::swap_exercise);
    call.haptics->mediumImpact();
    co_return true;
}

}  // namespace

ExercisesPageCubit::ExercisesPageCubit(Services services, std::shared_ptr<const ExercisePageParams> params,
                                       QObject *parent)
    : Cubit(ExercisesPageState{params ? std::move(params) : std::make_shared<const ExercisePageParams>(), {}, {}},
            parent),
      services_(services),
      frames_(services.frames) {
    requiredHaptics(services_.haptics, "ExercisesPageCubit");
    if (!frames_) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        frames_ = ownFrames_.get();
    }
}

ExercisesPageCubit::~ExercisesPageCubit() = default;

Haptics &ExercisesPageCubit::haptics() const { return *services_.haptics; }

void ExercisesPageCubit::collectExercise(std::shared_ptr<ExerciseItem> exercise) {
    if (!exercise) return;
    auto list = state().selectedExercises;
    list.push_back(std::move(exercise));
    emit(state().copyWith({.selectedExercises = std::move(list)}));
    QPointer<ExercisesPageCubit> self(this);
    frames_->addPostFrameCallback([self] {
        if (self && !self->isClosed()) Q_EMIT self->scrollChipsToEnd();
    });
}

void ExercisesPageCubit::removeExercise(const std::shared_ptr<ExerciseItem> &exercise) {
    if (exercise) removeExercise(exercise->id);
}

void ExercisesPageCubit::removeExercise(const QString &id) {
    auto list = state().selectedExercises;
    std::erase_if(list, [&id](const std::shared_ptr<ExerciseItem> &e) { return e->id == id; });
    emit(state().copyWith({.selectedExercises = std::move(list)}));
}

void ExercisesPageCubit::clearAllExercises() {
    emit(state().copyWith({.selectedExercises = std::vector<std::shared_ptr<ExerciseItem>>{}}));
    haptics().mediumImpact();
}

bool ExercisesPageCubit::hasTargetWorkout() const {
    const auto &p = *state().params;
    if (p.mode != ExerciseMode::add_superset && p.targetSuperSet) return true;
    if (p.workout) return true;
    const auto plan = services_.plans.workoutPlan();
    return plan && plan->currentWorkout();
}

bool ExercisesPageCubit::addExercisesToWorkout() {
    if (!hasTargetWorkout()) return false;
    const auto params = state().params;
    WorkoutPlanServiceProtocol::CatalogueEntries entries(state().selectedExercises.begin(),
                                                          state().selectedExercises.end());
    WorkoutPlanServiceProtocol *plans = &services_.plans;
    if (params->mode == ExerciseMode::add_superset) {
        runDetached(plans->addSuperSetCircuitToCurrentWorkout(params->isSessionWorkout, params->workout,
                                                               std::move(entries), params->workoutSessionItem));
    } else if (params->targetSuperSet) {
        plans->addWorkoutItemsToCurrentSuperSet(params->isSessionWorkout, std::move(entries),
                                                params->workoutSessionItem, params->targetSuperSet);
    } else {
        runDetached(plans->addWorkoutItemsToCurrentWorkout(params->isSessionWorkout, params->workout,
                                                            std::move(entries), params->workoutSessionItem));
    }
    return true;
}

void ExercisesPageCubit::done() {
    if (!isDoneEnabled(state()) || isClosed()) return;
    runGuarded(this, QStringLiteral("ExercisesPageCubit.done"), &ExercisesPageCubit::runDone);
}

// "Done": hands the picks to the plan service, then by the route the user is
// on: on the content page it navigates at once; on the table it first closes
// the table (and only clears when the page went away meanwhile); anywhere
// else (a sheet of the table) it only clears. With no workout to change the
// picks stay and the error alert shows.
GuardedTask ExercisesPageCubit::runDone() {
    if (!addExercisesToWorkout()) {
        services_.alert.showAlert(Translations().error());
        co_return;
    }
    const QString route = services_.navigator.currentRouteName();
    if (isOneOf(route, {"ExercisesRoute", "ExercisesContentRoute"})) {
        navigateAfterDone();
    } else if (isOneOf(route, {"ExerciseTableRoute", "ExerciseTableContentRoute"})) {
        auto closing = services_.navigator.closeTopPage();
        const bool mounted = co_await std::move(closing);
        if (mounted) navigateAfterDone();
    }
    if (!isClosed()) clearAllExercises();
}

void ExercisesPageCubit::navigateAfterDone() {
    const auto &p = *state().params;
    if (p.targetSuperSet)
        services_.navigator.openEditSuperSetExercises(p.targetSuperSet, p.workoutSessionItem);
    else if (p.isPicker)
        services_.navigator.openWorkoutContent();
    else
        services_.navigator.openWorkoutTab();
}

QCoro::Task<bool> ExercisesPageCubit::swapExercise(std::shared_ptr<ExerciseItem> replacement) {
    return runSwap(SwapCall{&services_.alert, &services_.plans, &services_.analytics, &haptics(), state().params,
                            std::move(replacement)});
}

void ExercisesPageCubit::swapTapped(std::shared_ptr<ExerciseItem> replacement) {
    runGuarded(this, QStringLiteral("ExercisesPageCubit.swapExercise"), &ExercisesPageCubit::runSwapTapped,
               std::move(replacement));
}

GuardedTask ExercisesPageCubit::runSwapTapped(std::shared_ptr<ExerciseItem> replacement) {
    auto swapping = runSwap(SwapCall{&services_.alert, &services_.plans, &services_.analytics, &haptics(),
                                     state().params, std::move(replacement)});
    const bool swapped = co_await std::move(swapping);
    if (!swapped) co_return;
    const auto &p = *state().params;
    if (p.targetSuperSet)
        services_.navigator.openEditSuperSetExercises(p.targetSuperSet, p.workoutSessionItem);
    else
        services_.navigator.openWorkoutContent();
}

void ExercisesPageCubit::setMuscleSelector(MuscleSelectorCubit *figure) { figure_ = figure; }

void ExercisesPageCubit::toggleMuscleViewPerspective() {
    if (figure_) figure_->togglePerspective();
}

void ExercisesPageCubit::setCurrentRoute(const QString &route) { emit(state().copyWith({.currentRoute = route})); }

double ExercisesPageCubit::barShift(double pagePosition) const {
    if (state().params->isPicker) return 0;
    return (2.0 - pagePosition) * 300.0;
}

QStringList ExercisesPageCubit::selectedIdsOf(const ExercisesPageState &s) {
    QStringList ids;
    for (const auto &e : s.selectedExercises) ids << e->id;
    return ids;
}

QVariantList ExercisesPageCubit::selectedChipsOf(const ExercisesPageState &s) {
    QVariantList chips;
    for (const auto &e : s.selectedExercises) {
        QStringList muscles;
        for (const SplitCategory g : e->returnSplitCategoriesFromPrimaryMuscles())
            if (g != SplitCategory::custom) muscles << storedName(g);
        chips.append(QVariantMap{{QStringLiteral("id"), e->id},
                                 {QStringLiteral("name"), e->name},
                                 {QStringLiteral("muscles"), muscles}});
    }
    return chips;
}

QString ExercisesPageCubit::countTextOf(const ExercisesPageState &s) {
    const int n = int(s.selectedExercises.size());
    return Translations().number_selected(n, formattedInt(n));
}

QString ExercisesPageCubit::modeLabelOf(const ExercisesPageState &s) {
    return s.params ? ExerciseTableModeExtension::translatedString(s.params->mode) : QString();
}

bool ExercisesPageCubit::hasSwapCard(const ExercisesPageState &s) {
    return s.params && s.params->isPicker && s.params->showSwapPreview && s.params->exerciseToSwap;
}

QString ExercisesPageCubit::swapCardTextOf(const ExercisesPageState &s) {
    if (!s.params || !s.params->exerciseToSwap) return QString();
    const auto &e = *s.params->exerciseToSwap;
    return e.exerciseName.trimmed().isEmpty() ? e.exerciseId : e.exerciseName;
}

bool ExercisesPageCubit::isOverlayShown(const ExercisesPageState &s) {
    return !s.selectedExercises.empty() && s.currentRoute != QLatin1String(kDetailRoute);
}

bool ExercisesPageCubit::isDoneEnabled(const ExercisesPageState &s) {
    return !(s.params && s.params->mode == ExerciseMode::add_superset && s.selectedExercises.size() < 2);
}

}  // namespace korvella
