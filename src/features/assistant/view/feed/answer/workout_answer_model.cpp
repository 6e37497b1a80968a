#include "features/assistant/view/feed/answer/workout_answer_model.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/coach_navigation_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/modal_sheet_presenter.h"
#include "services/workout_plan/workout_plan_service_protocol.h"


namespace korvella {

namespace {

const QString kTrainRoute = QStringLiteral("TrainRoute");
const QString kScheduleRoute = QStringLiteral("WorkoutPlanScheduleRoute");
const QString kBankRoute = QStringLiteral("WorkoutBankRoute");
const QUrl kSheetSource(QStringLiteral(
    "qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/WorkoutAnswerOptionsSheet.qml"));

QVariantMap rowOf(const QString &id, char32_t icon, const QString &title, const QString &subtitle = {}) {
    return {{QStringLiteral("rowId"), id},
            {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::solid, icon, 20))},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle}};
}

}  // namespace

WorkoutAnswerModel::WorkoutAnswerModel(Answer answer, Services services, QObject *parent)
    : QObject(parent), answer_(std::move(answer)), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "WorkoutAnswerModel");
    workoutModification_ = services_.inWorkoutModification && services_.inWorkoutModification();
    if (services_.workoutCard && answer_.workout) {
        card_ = services_.workoutCard(answer_.workout);
    }
}

WorkoutAnswerModel::~WorkoutAnswerModel() = default;

QString WorkoutAnswerModel::bubbleText() const {
    if (!answer_.text.isEmpty()) return answer_.text;
    return answer_.workout ? answer_.workout->explanation.value_or(QString()) : QString();
}

QString WorkoutAnswerModel::buttonTitle() const {
    const AppLocalizations &l = Translations();
    return answer_.isEdit || workoutModification_ ? l.save_workout() : l.add();
}

bool WorkoutAnswerModel::buttonDisabled() const {
    return !answer_.workout || answer_.workout->workoutItems().empty();
}

WeekDay WorkoutAnswerModel::dayAtPosition(int position) {
    if (position < 0 || position > 6) return WeekDay::sunday;
    return static_cast<WeekDay>(position);
}

void WorkoutAnswerModel::refreshMode() {
    const bool now = services_.inWorkoutModification && services_.inWorkoutModification();
    if (now == workoutModification_) return;
    const QString before = buttonTitle();
    workoutModification_ = now;
    if (before != buttonTitle()) Q_EMIT buttonTitleChanged();
}

void WorkoutAnswerModel::popSheet(QObject *navigator) {
    if (navigator) QMetaObject::invokeMethod(navigator, "pop");
}

void WorkoutAnswerModel::activate() {
    if (!answer_.workout) {
        KorvellaLogger::log(QStringLiteral("The workout answer has no workout: nothing to add"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    if (answer_.isEdit) {
        saveEditedWorkout();
        return;
    }
    if (sheetOpen_) return;
    runGuarded(this, QStringLiteral("WorkoutAnswerModel.openWorkoutOptions"), &WorkoutAnswerModel::openWorkoutOptions);
}

bool WorkoutAnswerModel::sessionRunning() const {
    return services_.session && services_.session->isSessionRunning();
}

bool WorkoutAnswerModel::refuseDuringSession() {
    if (!sessionRunning()) return false;
    const AppLocalizations &l = Translations();
    services_.alert->showAlert(l.active_workout_session(), l.cant_perform_action_during_workout_message());
    return true;
}

bool WorkoutAnswerModel::planHasCurrentWorkout() {
    const AppLocalizations &l = Translations();
    const auto plan = services_.plans->workoutPlan();
    if (!plan) {
        services_.alert->showAlert(l.no_active_workout_plan(), l.no_active_workout_plan_message());
        return false;
    }
    if (!plan->currentWorkout()) {
        services_.alert->showAlert(l.no_workouts_scheduled(), l.no_workouts_scheduled_description());
        return false;
    }
    return true;
}

UnitSystem WorkoutAnswerModel::unitSystem() const {
    return services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
}

Haptics &WorkoutAnswerModel::haptics() const {
    return *services_.haptics;
}

void WorkoutAnswerModel::finish(const QStringList &routes, bool deactivateFirst) {
    // Copies: closing the coach may end the answer and this model with it.
    const auto deactivate = services_.deactivate;
    CoachNavigationProtocol *navigation = services_.navigation;
    // The sheet goes first, so that it pops its own route and nothing the
    // navigation pushed.
    closeSheet();
    if (deactivateFirst && deactivate) deactivate();
    for (const QString &route : routes) navigation->navigateTo(route);
    if (!deactivateFirst && deactivate) deactivate();
}

void WorkoutAnswerModel::closeSheet() {
    if (sheetOpen_) Q_EMIT sheetCloseRequested();
}

void WorkoutAnswerModel::saveEditedWorkout() {
    if (refuseDuringSession() || !planHasCurrentWorkout()) return;
    services_.plans->updateCurrentWorkout(unitSystem(), answer_.workout);
    haptics().mediumImpact();
    finish({kTrainRoute}, true);
}

QVariantList WorkoutAnswerModel::rowsFor() const {
    const AppLocalizations &l = Translations();
    QVariantList rows{rowOf(kTemporaryRow, 0xF017, l.add_as_temporary_workout(), l.add_as_temporary_workout_description()),
                      rowOf(kCurrentRow, 0xF021, l.apply_to_current_workout(), l.apply_to_current_workout_description())};
    const auto plan = services_.plans->workoutPlan();
    if (plan && plan->planType != WorkoutPlanType::dynamic) rows.append(rowOf(kPlanDayRow, 0xF271, l.add_to_workout_plan()));
    rows.append(rowOf(kSavedRow, 0xF02E, l.add_to_saved_workouts()));
    return rows;
}

GuardedTask WorkoutAnswerModel::openWorkoutOptions() {
    if (!services_.sheets) {
        KorvellaLogger::log(QStringLiteral("The workout answer has no sheet to show its destinations in"),
                            EKorvellaLoggerLevels::warning);
        co_return;
    }
    sheetRows_ = rowsFor();
    Q_EMIT sheetRowsChanged();
    sheetOpen_ = true;
    Q_EMIT sheetOpenChanged();
    const QVariantMap properties{{QStringLiteral("answer"), QVariant::fromValue<QObject *>(this)}};
    auto shown = services_.sheets->showModalSheet(kSheetSource, properties);
    co_await std::move(shown);
    sheetOpen_ = false;
    Q_EMIT sheetOpenChanged();
}

void WorkoutAnswerModel::choose(const QString &rowId) {
    if (!sheetOpen_ || !answer_.workout) return;
    bool offered = false;
    for (const QVariant &row : std::as_const(sheetRows_))
        offered = offered || row.toMap().value(QStringLiteral("rowId")).toString() == rowId;
    if (!offered) return;
    const AppLocalizations &l = Translations();
    if (rowId == kTemporaryRow) {
        if (!services_.plans->workoutPlan()) {
            services_.alert->showAlert(l.no_active_workout_plan(), l.no_active_workout_plan_message());
            return;
        }
        services_.plans->setTemporaryWorkout(answer_.workout->copyObject());
        finish({kTrainRoute}, true);
    } else if (rowId == kCurrentRow) {
        if (refuseDuringSession() || !planHasCurrentWorkout()) return;
        services_.plans->updateCurrentWorkout(unitSystem(), answer_.workout);
        finish({kTrainRoute}, true);
    } else if (rowId == kPlanDayRow) {
        const auto plan = services_.plans->workoutPlan();
        if (!plan || refuseDuringSession()) return;
        services_.plans->addAndSelectWorkoutToWorkoutDay(dayAtPosition(plan->settings.currentWeekDayIndex),
                                                         answer_.workout->copyObject());
        finish({kTrainRoute, kScheduleRoute}, false);
    } else if (rowId == kSavedRow) {
        if (saving_) return;
        runGuarded(this, QStringLiteral("WorkoutAnswerModel.saveToSavedWorkouts"),
                   &WorkoutAnswerModel::saveToSavedWorkouts);
    }
}

GuardedTask WorkoutAnswerModel::saveToSavedWorkouts() {
    saving_ = true;
    try {
        auto saved = services_.plans->saveWorkoutToSavedWorkouts(answer_.workout);
        co_await std::move(saved);
    } catch (const std::exception &e) {
        saving_ = false;
        KorvellaLogger::log(QStringLiteral("Saving the coach's workout failed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
        services_.alert->showAlert(Translations().error());
        co_return;
    }
    saving_ = false;
    haptics().mediumImpact();
    finish({kBankRoute}, false);
}

}  // namespace korvella
