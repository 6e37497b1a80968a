#include "features/workout/cubit/workout_list_cubit.h"

#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "navigation/train_page_protocol.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

namespace korvella {

namespace {

bool isSummaryMode(WorkoutViewMode mode) {
    return mode == WorkoutViewMode::workout_summary || mode == WorkoutViewMode::edit_workout_summary;
}

std::vector<std::shared_ptr<WorkoutItem>> itemsOf(const std::shared_ptr<Workout> &workout) {
    return workout ? workout->workoutItems() : std::vector<std::shared_ptr<WorkoutItem>>{};
}

}  // namespace

WorkoutListCubit::WorkoutListCubit(WorkoutViewMode mode, std::shared_ptr<Workout> workout,
                                   std::shared_ptr<WorkoutPlan> plan, std::shared_ptr<WorkoutSessionItem> session,
                                   bool isTemporaryWorkout, Sources sources, QObject *parent)
    : Cubit<WorkoutListState>(WorkoutListState{.workoutViewMode = mode,
                                               .workoutPlan = std::move(plan),
                                               .workout = std::move(workout),
                                               .workoutSessionItem = std::move(session),
                                               .forceLoadCount = 0,
                                               .trainPage = 1.0,
                                               .isTemporaryWorkout = isTemporaryWorkout},
                              parent),
      sources_(sources) {
    items_.setContentMaker([this](const std::shared_ptr<WorkoutItem> &item, QObject *owner) { return makeRow(item, owner); });
    items_.setContentRefresher([](QObject *content) { WorkoutItemRowContent::refreshContent(content); });
    items_.sync(itemsOf(state().workout), state().forceLoadCount);
    if (sources_.train) {
        subscriptions_.push_back(sources_.train->listenToTrainPage(this, [this](double page) {
            if (!isClosed()) emit(state().copyWith({.trainPage = page}));
        }));
    }
    if (sources_.session) {
        subscriptions_.push_back(sources_.session->listen(this, [this](const WorkoutSessionState &) { onSessionState(); }));
    }
    if (sources_.workoutPage) {
        subscriptions_.push_back(sources_.workoutPage->listen(this, [this](const WorkoutPageState &) { refresh(); }));
    }
    storeListener_ = connect(&sources_.store, &WorkoutPlanServiceProtocol::changed, this, [this] { refresh(); },
                             Qt::DirectConnection);
}

WorkoutListCubit::~WorkoutListCubit() { close(); }

void WorkoutListCubit::onClose() {
    pendingScrolls_.clear();
    for (const auto &subscription : subscriptions_) disconnect(subscription);
    subscriptions_.clear();
    disconnect(storeListener_);
}

Scheduler &WorkoutListCubit::scheduler() const { return sources_.scheduler ? *sources_.scheduler : appScheduler(); }

void WorkoutListCubit::stateChanged(const WorkoutListState &before, const WorkoutListState &after) {
    Cubit<WorkoutListState>::stateChanged(before, after);
    if (before.workout != after.workout || before.forceLoadCount != after.forceLoadCount) {
        items_.sync(itemsOf(after.workout), after.forceLoadCount);
    }
    if (before.workoutViewMode != after.workoutViewMode) items_.rebuildContents();
    items_.setTrainPage(after.trainPage);
}

QString WorkoutListCubit::keyOf(const WorkoutListState &s) {
    return s.workout ? s.workout->workoutId.value_or(QString()) : QString();
}

QObject *WorkoutListCubit::makeRow(const std::shared_ptr<WorkoutItem> &item, QObject *owner) {
    WorkoutItemRowContent::Context context;
    context.mode = state().workoutViewMode;
    context.listMode = sources_.listMode;
    context.parentSuperSet = sources_.targetSuperSet;
    context.session = state().workoutSessionItem;
    context.list = this;
    context.navigator = sources_.navigator;
    context.refresh = [self = QPointer<WorkoutListCubit>(this)] {
        if (self) self->refresh();
    };
    context.parts = sources_.parts;
    return new WorkoutItemRowContent(item, context, owner);
}

void WorkoutListCubit::addExercises() {
    if (isClosed() || !sources_.navigator) return;
    const auto &s = state();
    if (!sources_.targetSuperSet) {
        sources_.navigator->pushAddExercises(s.workout, s.workoutSessionItem);
        return;
    }
    WorkoutListNavigatorProtocol::PickerRequest request;
    request.isPastWorkout = s.workout && s.workout->isPastWorkout;
    request.workout = s.workout;
    request.workoutSessionItem = s.workoutSessionItem;
    request.targetSuperSet = sources_.targetSuperSet;
    sources_.navigator->pushPicker(std::move(request));
}

bool WorkoutListCubit::canOpenWorkoutPlans() const {
    return sources_.navigator && sources_.navigator->canOpen(QStringLiteral("WorkoutPlansRoute"));
}

bool WorkoutListCubit::canAddWorkout() const {
    return sources_.navigator && sources_.navigator->canOpen(QStringLiteral("AddWorkoutOptionsRoute"));
}

void WorkoutListCubit::openWorkoutPlans() {
    if (!isClosed() && canOpenWorkoutPlans()) sources_.navigator->pushWorkoutPlans();
}

void WorkoutListCubit::addWorkout() {
    if (!isClosed() && canAddWorkout()) sources_.navigator->pushAddWorkout();
}

// A mode switch does not re-read the workout: the next refresh does.
void WorkoutListCubit::onSessionState() {
    if (isClosed() || !sources_.session) return;
    const bool running = sources_.session->active() != nullptr;
    const WorkoutViewMode mode = state().workoutViewMode;
    if (running && mode != WorkoutViewMode::active_workout) {
        emit(state().copyWith({.workoutViewMode = WorkoutViewMode::active_workout}));
        scrollToTop();
    } else if (!running && mode == WorkoutViewMode::active_workout) {
        emit(state().copyWith({.workoutViewMode = WorkoutViewMode::inactive}));
        scrollToTop();
    }
}

void WorkoutListCubit::setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    if (!covered_ && refreshWaiting_) refresh();
}

void WorkoutListCubit::refresh() {
    if (isClosed()) return;
    // Nobody sees a covered list: the sets logged on the page above it
    // change it once, when it shows again.
    if (covered_) {
        refreshWaiting_ = true;
        return;
    }
    refreshWaiting_ = false;
    const auto plan = sources_.store.workoutPlan();
    const WorkoutViewMode mode = state().workoutViewMode;
    std::shared_ptr<Workout> workout;
    if (isSummaryMode(mode)) {
        workout = state().workout;
    } else if (sources_.session && sources_.session->active()) {
        workout = sources_.workoutPage ? sources_.workoutPage->state().workout : nullptr;
    } else if (plan) {
        workout = plan->temporaryWorkout ? plan->temporaryWorkout : plan->currentWorkout();
    }
    const bool temporary = !isSummaryMode(mode) && plan && plan->temporaryWorkout != nullptr;
    emit(state().copyWith({.workoutPlan = plan,
                           .workout = workout,
                           .forceLoadCount = state().forceLoadCount + 1,
                           .isTemporaryWorkout = temporary}));
    if (workout) {
        const auto &list = workout->workoutItems();
        if (std::any_of(list.begin(), list.end(), [](const auto &item) { return item && item->highlightAsNew; })) {
            scrollToBottom();
        }
    }
}

void WorkoutListCubit::reorder(int oldIndex, int newIndex) {
    const auto workout = state().workout;
    if (!workout) return;
    std::vector<std::shared_ptr<WorkoutItem>> list = workout->workoutItems();
    if (oldIndex < 0 || oldIndex >= int(list.size())) return;
    int target = newIndex > oldIndex ? newIndex - 1 : newIndex;
    target = std::clamp(target, 0, int(list.size()) - 1);
    auto moved = list[std::size_t(oldIndex)];
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + target, moved);
    sources_.store.setAndSaveWorkoutItems(std::move(list), workout, state().workoutSessionItem);
    if (sources_.session) sources_.session->saveAndUpdate();
}

void WorkoutListCubit::scrollToTop() { scroll_.animateTo(0, kScrollToTopMs); }

void WorkoutListCubit::scrollToBottom() {
    std::erase_if(pendingScrolls_, [](const auto &task) { return !task->isActive(); });
    pendingScrolls_.push_back(scheduler().schedule(std::chrono::milliseconds(kScrollToBottomDelayMs), [this] {
        if (scroll_.isAttached()) scroll_.animateTo(scroll_.maxExtent(), kScrollToBottomMs);
    }));
}

}  // namespace korvella
