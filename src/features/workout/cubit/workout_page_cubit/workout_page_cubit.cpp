#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/json_write.h"
#include "core/log_bounds.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout/cubit/workout_page_cubit/personal_record_celebration_protocol.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcWorkoutPage, "korvella.workout.page")

// Fixed English, as the message has no catalogue entry.
constexpr const char *kInactiveWorkoutMessage =
    "You are not currently in a workout session. Please start a workout session to log your sets.";

constexpr std::chrono::milliseconds kConfettiDelays[] = {std::chrono::milliseconds(0),
                                                         std::chrono::milliseconds(100),
                                                         std::chrono::milliseconds(200)};

}  // namespace

WorkoutPageCubit::WorkoutPageCubit(Services services, QObject *parent)
    : Cubit<WorkoutPageState>(WorkoutPageState{}, parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "WorkoutPageCubit");
    const auto plan = services_.workoutPlanService ? services_.workoutPlanService->workoutPlan() : nullptr;
    emit(state().copyWith({.isTemporaryWorkout = plan && plan->temporaryWorkout != nullptr}));
    if (services_.workoutPlanService) {
        planListener_ = connect(services_.workoutPlanService, &WorkoutPlanServiceProtocol::changed, this,
                                [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);
    }
    if (services_.exerciseLogService) {
        logListener_ = connect(services_.exerciseLogService, &ExerciseLogServiceProtocol::changed, this,
                               [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);
    }
    if (services_.session) {
        // A session that starts or ends changes the shown workout: the plan
        // service may have notified while the session still ran (finishing
        // notifies before the session ends; cancelling does not notify).
        sessionWasActive_ = services_.session->active() != nullptr;
        sessionListener_ = services_.session->listen(this, [this](const WorkoutSessionState &) {
            const bool active = services_.session->active() != nullptr;
            if (active == sessionWasActive_) return;
            sessionWasActive_ = active;
            workoutPlanServiceListener();
        });
    }
    workoutPlanServiceListener();
}

WorkoutPageCubit::~WorkoutPageCubit() { close(); }

void WorkoutPageCubit::onClose() {
    disconnect(planListener_);
    disconnect(logListener_);
    disconnect(sessionListener_);
}

UnitSystem WorkoutPageCubit::unitSystem() const {
    return services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
}

Haptics &WorkoutPageCubit::haptics() const { return *services_.haptics; }

Scheduler &WorkoutPageCubit::scheduler() const {
    return services_.scheduler ? *services_.scheduler : appScheduler();
}

void WorkoutPageCubit::workoutPlanServiceListener() {
    if (isClosed()) return;
    const auto plan = services_.workoutPlanService ? services_.workoutPlanService->workoutPlan() : nullptr;
    const auto current = plan ? plan->currentWorkout() : nullptr;
    // The record holds the user's id, notes and weights: its id and size only.
    if (lcWorkoutPage().isDebugEnabled()) {
        KorvellaLogger::log(lcWorkoutPage(),
                            QStringLiteral("currentWorkoutDict WorkoutPageCubit ") +
                                (current ? recordForLog(current->workoutId, current->dictionaryObject())
                                         : QStringLiteral("null")),
                            EKorvellaLoggerLevels::verbose);
    }

    std::shared_ptr<Workout> workout;
    const WorkoutSessionActive *running = services_.session ? services_.session->active() : nullptr;
    if (running) {
        workout = running->workout;
    } else {
        workout = plan ? (plan->temporaryWorkout ? plan->temporaryWorkout : current) : nullptr;
        if (workout && services_.exerciseLogService) {
            services_.exerciseLogService->updateWorkoutWithMostRecentValues(unitSystem(), *workout);
        }
    }
    emit(state().copyWith({.workout = workout,
                           .workoutPlan = plan,
                           .isTemporaryWorkout = plan && plan->temporaryWorkout != nullptr}));
}

void WorkoutPageCubit::logSetAction(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet) {
    if (!set) return;
    runGuarded(this, QStringLiteral("WorkoutPageCubit.logSetAction"), &WorkoutPageCubit::logSet, std::move(set),
               std::move(superSet));
}

GuardedTask WorkoutPageCubit::logSet(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet) {
    if (!services_.session || !services_.session->active()) {
        if (services_.alert) {
            services_.alert->showAlert(Translations().inactive_workout(), QString::fromLatin1(kInactiveWorkoutMessage));
        }
        haptics().heavyImpact();
        co_return;
    }
    // Flipped, stamped and felt before the first wait.
    if (set->setLogged) {
        haptics().lightImpact();
    } else {
        haptics().mediumImpact();
    }
    const Clock &clock = services_.clock ? *services_.clock : appClock();
    set->timeStamp = StoredDateTime(clock.now());
    set->setLogged = !set->setLogged;

    WorkoutExercise *exercise = set->workoutExercise;
    Workout *workout = exercise ? exercise->workout : nullptr;
    if (set->setLogged && exercise && workout && (services_.recordCheck || services_.exerciseLogService)) {
        std::optional<RecordsMap> records;
        try {
            auto check = services_.recordCheck
                             ? services_.recordCheck(*workout, *set, unitSystem(), *exercise)
                             : services_.exerciseLogService->checkForPersonalRecord(*workout, *set, unitSystem(), *exercise);
            records = co_await std::move(check);
        } catch (...) {
            // The set stays logged without a record map; the rest of the
            // call still runs, so the session is saved and counts the set.
            KorvellaLogger::log(lcWorkoutPage(), QStringLiteral("personal record check failed"),
                                EKorvellaLoggerLevels::warning, describeCurrentException());
        }
        // A second tap may have un-logged the set while the check ran: its
        // result then belongs to no logged set.
        if (records && set->setLogged) {
            set->recordsMap = std::make_shared<RecordsMap>(*records);
            celebrate(*records, set);
        }
    } else if (!set->setLogged) {
        set->recordsMap = nullptr;
    }
    finishLogSet(*set, superSet.get());
}

void WorkoutPageCubit::celebrate(const RecordsMap &records, const std::shared_ptr<ExerciseStandardSet> &set) {
    const bool anyRecord = std::any_of(records.begin(), records.end(), [](const auto &entry) { return entry.second; });
    if (!anyRecord || !services_.celebration) return;
    PersonalRecordCelebrationProtocol *celebration = services_.celebration;
    std::erase_if(confetti_, [](const auto &task) { return !task->isActive(); });
    for (const auto delay : kConfettiDelays) {
        confetti_.push_back(scheduler().schedule(delay, [celebration] { celebration->launchConfetti(); }));
    }
    celebration->showPersonalRecordBar(records, set, unitSystem());
}

void WorkoutPageCubit::finishLogSet(const ExerciseStandardSet &set, const WorkoutSuperSet *superSet) {
    WorkoutSessionCubit &session = *services_.session;
    if (superSet) {
        // The rest runs once per round, with the length set on the round's
        // last exercise.
        if (superSet->allSetsLogged(set.setIndex, set.warmupSet) && !superSet->exercises.empty()) {
            const auto &last = superSet->exercises.back();
            const auto &list = set.warmupSet ? last->warmupSets() : last->workingSets();
            if (set.setIndex >= 0 && std::size_t(set.setIndex) < list.size()) {
                session.startRestTimer(list[std::size_t(set.setIndex)]->restTime);
            }
        }
    } else if (set.setAndDropSetsLogged()) {
        session.startRestTimer(set.restTime);
    }
    if (services_.closeKeyboard) services_.closeKeyboard();
    // Only the item that holds the set is written again.
    if (const WorkoutItem *item = itemHolding(set, superSet)) {
        session.saveAndUpdate(*item);
    } else {
        session.saveAndUpdate();
    }
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
}

const WorkoutItem *WorkoutPageCubit::itemHolding(const ExerciseStandardSet &set, const WorkoutSuperSet *superSet) {
    const WorkoutExercise *exercise = set.workoutExercise;
    const Workout *workout = exercise ? exercise->workout : nullptr;
    if (!workout) return nullptr;
    for (const auto &item : workout->workoutItems()) {
        if (!item) continue;
        if (item.get() == exercise || item.get() == superSet) return item.get();
        if (item->workoutItemType != WorkoutItemType::superset) continue;
        const auto &members = static_cast<const WorkoutSuperSet &>(*item).exercises;
        if (std::any_of(members.begin(), members.end(), [&](const auto &m) { return m.get() == exercise; }))
            return item.get();
    }
    return nullptr;
}

QCoro::Task<bool> WorkoutPageCubit::saveCurrentWorkoutToBank() {
    return saveToBank(state().workout, services_.alert, services_.workoutPlanService);
}

// Takes what it needs by value: the page may close while the alert is up;
// the alert and the store live as long as the app.
QCoro::Task<bool> WorkoutPageCubit::saveToBank(std::shared_ptr<Workout> workout, AlertProtocol *alert,
                                               WorkoutPlanServiceProtocol *plans) {
    if (!alert || !plans) co_return false;
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons;
    buttons.push_back(AlertButton{l.cancel(), AlertButtonType::cancel});
    buttons.push_back(AlertButton{l.save(), AlertButtonType::confirm});
    const std::optional<QString> initial = workout ? workout->name : std::nullopt;
    const QString title = l.save_workout();
    AlertTextFieldOptions options{.message = l.save_workout_description(),
                                  .textFieldHint = std::nullopt,
                                  .textFieldLabel = l.enter_workout_name()};
    auto asked = alert->showAlertWithTextField(std::move(buttons), initial, title, std::move(options));
    const std::optional<QString> name = co_await std::move(asked);
    if (!name || name->isEmpty() || !workout) co_return false;
    auto copy = workout->copyObject();
    copy->name = *name;  // as typed, blanks included
    runDetached(plans->saveWorkoutToSavedWorkouts(std::move(copy)));
    co_return true;
}

}  // namespace korvella
