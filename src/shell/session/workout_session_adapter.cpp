#include "shell/session/workout_session_adapter.h"

#include "shell/router/root_navigator.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/navigator_key_protocol.h"

#include <QPointer>

namespace korvella {

WorkoutSessionAdapter::WorkoutSessionAdapter(WorkoutSessionCubit &cubit, QObject *parent)
    : WorkoutSessionProtocol(parent), cubit_(cubit) {
    // What the chrome reads: the running flag, the logged flag, the clock
    // text and the shared workout and record.
    cubit.listen(this, [this, last = WorkoutSessionState{}](const WorkoutSessionState &next) mutable {
        const auto *a = activeSession(last);
        const auto *b = activeSession(next);
        const bool changedValues =
            (a == nullptr) != (b == nullptr) ||
            (a && b &&
             (a->hasLoggedAnySet != b->hasLoggedAnySet || a->workoutDurationString != b->workoutDurationString ||
              a->workout != b->workout || a->workoutSessionItem != b->workoutSessionItem));
        last = next;
        if (changedValues) Q_EMIT changed();
    });
}

WorkoutSessionAdapter::~WorkoutSessionAdapter() = default;

bool WorkoutSessionAdapter::isActive() const { return cubit_.active() != nullptr; }

bool WorkoutSessionAdapter::hasLoggedAnySet() const {
    const auto *a = cubit_.active();
    return a && a->hasLoggedAnySet;
}

QString WorkoutSessionAdapter::workoutDurationString() const {
    const auto *a = cubit_.active();
    return a ? a->workoutDurationString : QString();
}

std::shared_ptr<Workout> WorkoutSessionAdapter::workout() const {
    const auto *a = cubit_.active();
    return a ? a->workout : nullptr;
}

std::shared_ptr<WorkoutSessionItem> WorkoutSessionAdapter::sessionItem() const {
    const auto *a = cubit_.active();
    return a ? a->workoutSessionItem : nullptr;
}

QCoro::Task<void> WorkoutSessionAdapter::finishWorkoutSession(bool save, bool sendToHealthKit) {
    co_await cubit_.finishWorkoutSession(save, sendToHealthKit);
}

void RootWorkoutSessionNavigator::pushTrainHub() {
    if (root_.mountedRouter()) {
        pushNow();
        return;
    }
    if (queued_) return;
    queued_ = QObject::connect(
        &key_, &NavigatorKeyProtocol::mountedChanged, &mountReports_,
        [this] {
            if (!root_.mountedRouter()) return;
            QObject::disconnect(std::exchange(queued_, {}));
            pushNow();
        },
        Qt::QueuedConnection);
}

void RootWorkoutSessionNavigator::pushNow() {
    router::StackRouter *root = root_.mountedRouter();
    if (!root) return;
    runDetached(
        [r = QPointer<router::StackRouter>(root)]() -> QCoro::Task<void> {
            if (r) co_await r->push(router::RouteValue{QStringLiteral("TrainRoute"), nullptr, {}});
        },
        QStringLiteral("WorkoutSessionCubit.pushTrainHub"));
}

}  // namespace korvella
