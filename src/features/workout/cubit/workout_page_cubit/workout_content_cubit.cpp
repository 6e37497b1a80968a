#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "navigation/train_page_protocol.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

namespace {

QString keyOf(const std::shared_ptr<Workout> &workout) {
    return workout ? workout->workoutId.value_or(QString()) : QStringLiteral("<none>");
}

}  // namespace

WorkoutContentCubit::WorkoutContentCubit(WorkoutContentState initial, WorkoutViewMode tabMode, Sources sources,
                                         QObject *parent)
    : Cubit<WorkoutContentState>(std::move(initial), parent), sources_(std::move(sources)), tabMode_(tabMode) {
    editAvailable_ = sources_.navigator && sources_.navigator->canOpen(QStringLiteral("WorkoutEditRoute"));
}

WorkoutContentCubit *WorkoutContentCubit::forWorkoutTab(WorkoutViewMode mode, Sources sources, QObject *parent) {
    WorkoutContentState initial;
    if (sources.workoutPage) {
        const auto &page = sources.workoutPage->state();
        initial.workout = page.workout;
        initial.workoutPlan = page.workoutPlan;
        initial.isTemporaryWorkout = page.isTemporaryWorkout;
    }
    initial.sessionActive = sources.session && sources.session->active();
    initial.trainPage = sources.train ? sources.train->trainPage() : 1.0;
    auto *cubit = new WorkoutContentCubit(std::move(initial), mode, std::move(sources), parent);
    cubit->follow();
    cubit->rebuildList();
    return cubit;
}

WorkoutContentCubit *WorkoutContentCubit::forSummary(std::shared_ptr<Workout> workout,
                                                     std::shared_ptr<WorkoutSessionItem> session, bool isEditMode,
                                                     Sources sources, QObject *parent) {
    WorkoutContentState initial;
    initial.summaryLayout = true;
    initial.workout = std::move(workout);
    initial.workoutSessionItem = std::move(session);
    initial.isEditMode = isEditMode;
    // The summary's list follows the store only.
    sources.workoutPage = nullptr;
    sources.train = nullptr;
    sources.session = nullptr;
    auto *cubit = new WorkoutContentCubit(std::move(initial), WorkoutViewMode::workout_summary, std::move(sources), parent);
    cubit->rebuildList();
    return cubit;
}

WorkoutContentCubit::~WorkoutContentCubit() { close(); }

void WorkoutContentCubit::follow() {
    if (sources_.workoutPage) {
        subscriptions_.push_back(sources_.workoutPage->listen(this, [this](const WorkoutPageState &) { onPageState(); }));
    }
    if (sources_.session) {
        subscriptions_.push_back(sources_.session->listen(this, [this](const WorkoutSessionState &) {
            if (isClosed()) return;
            auto next = state();
            next.sessionActive = sources_.session->active() != nullptr;
            emit(next);
            feedHeader();
        }));
    }
    if (sources_.train) {
        subscriptions_.push_back(sources_.train->listenToTrainPage(this, [this](double page) {
            if (isClosed()) return;
            auto next = state();
            next.trainPage = page;
            emit(next);
        }));
    }
}

void WorkoutContentCubit::onPageState() {
    if (isClosed() || !sources_.workoutPage) return;
    const auto &page = sources_.workoutPage->state();
    auto next = state();
    next.workout = page.workout;
    next.workoutPlan = page.workoutPlan;
    next.isTemporaryWorkout = page.isTemporaryWorkout;
    emit(next);
    rebuildList();
}

void WorkoutContentCubit::setSummary(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session,
                                     bool isEditMode) {
    if (isClosed() || !state().summaryLayout) return;
    auto next = state();
    next.workout = std::move(workout);
    next.workoutSessionItem = std::move(session);
    next.isEditMode = isEditMode;
    emit(next);
    rebuildList();
}

WorkoutViewMode WorkoutContentCubit::listMode() const {
    if (state().summaryLayout)
        return state().isEditMode ? WorkoutViewMode::edit_workout_summary : WorkoutViewMode::workout_summary;
    return tabMode_;
}

// Another workout (or summary mode) gets a new list and a new list holder;
// the same one keeps them.
void WorkoutContentCubit::rebuildList() {
    if (isClosed()) return;
    const QString key = keyOf(state().workout);
    const WorkoutViewMode mode = listMode();
    if (list_ && key == listWorkoutId_ && mode == listModeBuilt_) return;
    WorkoutListCubit *old = list_;
    WorkoutListCubit::Sources sources{.store = sources_.store,
                                      .train = sources_.train,
                                      .workoutPage = sources_.workoutPage,
                                      .session = sources_.session,
                                      .scheduler = sources_.scheduler,
                                      .navigator = sources_.navigator,
                                      .parts = sources_.parts};
    const auto &s = state();
    list_ = new WorkoutListCubit(mode, s.workout, s.summaryLayout ? sources_.store.workoutPlan() : s.workoutPlan,
                                 s.workoutSessionItem, !s.summaryLayout && s.isTemporaryWorkout, sources, this);
    listWorkoutId_ = key;
    listModeBuilt_ = mode;
    disconnect(listSubscription_);
    listSubscription_ = list_->listen(this, [this](const WorkoutListState &) { feedHeader(); });
    headerLoadCount_ = -1;
    Q_EMIT listChanged();
    if (old) {
        old->close();
        old->deleteLater();
    }
    feedHeader();
}

void WorkoutContentCubit::setHeader(WorkoutListHeaderCubit *header) {
    if (header_ == header || isClosed()) return;
    if (header_) {
        header_->close();
        header_->deleteLater();
    }
    header_ = header;
    if (header_) header_->setParent(this);
    headerLoadCount_ = -1;
    Q_EMIT headerChanged();
    feedHeader();
}

// The header follows the list: its mode, workout, plan and session, and
// whether a session runs; a refresh of the list (the workout changed in
// place) has it read the workout again.
void WorkoutContentCubit::feedHeader() {
    if (isClosed() || !header_ || !list_) return;
    const WorkoutListState &l = list_->state();
    header_->show(WorkoutListHeaderState{.mode = l.workoutViewMode,
                                         .workout = l.workout,
                                         .plan = l.workoutPlan,
                                         .session = l.workoutSessionItem,
                                         .isTemporaryWorkout = l.isTemporaryWorkout,
                                         .sessionActive = state().sessionActive});
    if (headerLoadCount_ >= 0 && l.forceLoadCount != headerLoadCount_) header_->workoutChanged();
    headerLoadCount_ = l.forceLoadCount;
}

bool WorkoutContentCubit::canOpenBank() const {
    return sources_.navigator && sources_.navigator->canOpen(QStringLiteral("WorkoutBankRoute"));
}

void WorkoutContentCubit::startWorkout() {
    // A second tap while the row slides away must not start another session.
    if (isClosed() || !canStart() || !sources_.session || sources_.session->active()) return;
    sources_.session->startWorkoutSession(state().workout, state().workoutPlan);
}

void WorkoutContentCubit::openWorkoutBank() {
    if (!isClosed() && canOpenBank()) sources_.navigator->pushWorkoutBank();
}

void WorkoutContentCubit::editWorkout() {
    if (!isClosed() && canEdit()) sources_.navigator->pushWorkoutEdit(state().workout);
}

void WorkoutContentCubit::onClose() {
    for (const auto &subscription : subscriptions_) disconnect(subscription);
    subscriptions_.clear();
    disconnect(listSubscription_);
    if (list_) list_->close();
    if (header_) header_->close();
}

}  // namespace korvella
