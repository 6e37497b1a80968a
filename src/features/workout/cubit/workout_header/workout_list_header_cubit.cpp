#include "features/workout/cubit/workout_header/workout_list_header_cubit.h"

#include "domain/workout_plan/workout.h"

#include <QJSEngine>

namespace korvella {

void WorkoutListHeaderCubit::Deleter::operator()(CubitBase *holder) const {
    if (!holder) return;
    holder->close();
    holder->deleteLater();
}

WorkoutListHeaderCubit::WorkoutListHeaderCubit(Services services, QObject *parent)
    : Cubit<WorkoutListHeaderState>(WorkoutListHeaderState{}, parent), services_(std::move(services)) {}

WorkoutListHeaderCubit::~WorkoutListHeaderCubit() { close(); }

void WorkoutListHeaderCubit::onClose() {
    summary_.reset();
    settings_.reset();
}

QString WorkoutListHeaderCubit::kindOf(const WorkoutListHeaderState &s) {
    switch (s.mode) {
    case WorkoutViewMode::edit_mode:
    case WorkoutViewMode::edit_workout_summary: return QStringLiteral("summary");
    case WorkoutViewMode::inactive: return QStringLiteral("settings");
    default: return QStringLiteral("none");
    }
}

QString WorkoutListHeaderCubit::keyOf(const WorkoutListHeaderState &s) {
    const QString id = s.workout ? s.workout->workoutId.value_or(QString()) : QString();
    const QString kind = kindOf(s);
    if (kind == QLatin1String("summary")) {
        const QString muscles = s.workout ? QLatin1Char('[') + s.workout->returnTargetPrimaryMuscles().join(QStringLiteral(", ")) +
                                                QLatin1Char(']')
                                          : QStringLiteral("[]");
        return QStringLiteral("workout_summary_header_") + id + QLatin1Char('_') + muscles;
    }
    if (kind == QLatin1String("settings")) return QStringLiteral("workout_settings_card_") + id;
    return {};
}

void WorkoutListHeaderCubit::show(WorkoutListHeaderState inputs) {
    if (isClosed()) return;
    inputs.workoutRevision = state().workoutRevision;
    emit(std::move(inputs));
}

void WorkoutListHeaderCubit::workoutChanged() {
    if (isClosed()) return;
    WorkoutListHeaderState next = state();
    ++next.workoutRevision;
    emit(std::move(next));
    if (settings_) settings_->workoutChanged();
}

void WorkoutListHeaderCubit::stateChanged(const WorkoutListHeaderState &, const WorkoutListHeaderState &after) {
    const QString key = keyOf(after);
    if (settings_ && key == key_) settings_->setSessionActive(after.sessionActive);
    if (key == key_) return;
    key_ = key;
    summary_.reset();
    settings_.reset();
    const QString kind = kindOf(after);
    if (kind == QLatin1String("summary") && after.session) {
        summary_.reset(new WorkoutSummaryHeaderCubit(services_.summary, after.workout, after.session));
        QJSEngine::setObjectOwnership(summary_.get(), QJSEngine::CppOwnership);
    } else if (kind == QLatin1String("settings")) {
        settings_.reset(new WorkoutSettingsCardCubit(services_.settings, after.workout, after.plan,
                                                     after.isTemporaryWorkout, after.sessionActive));
        QJSEngine::setObjectOwnership(settings_.get(), QJSEngine::CppOwnership);
    }
    Q_EMIT headerChanged();
}

}  // namespace korvella
