#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_cubit.h"

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/workout/cubit/workout_plan_schedule/workout_card_content.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_days_model.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_navigator_protocol.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace korvella {

namespace {

constexpr int kScrollMs = 400;

void warn(const QString &message) { KorvellaLogger::log(message, EKorvellaLoggerLevels::warning); }

}  // namespace

std::optional<double> scheduleScrollTarget(double offset, double cardCentreY, double screenHeight, double minExtent,
                                           double maxExtent) {
    const double target = std::clamp(offset + cardCentreY - screenHeight / 2, minExtent, std::max(minExtent, maxExtent));
    if (!(offset < target)) return std::nullopt;
    return target;
}

WorkoutPlanScheduleCubit::WorkoutPlanScheduleCubit(Services services, QObject *parent)
    : Cubit(WorkoutPlanScheduleState{.workoutPlan = services.plans.workoutPlan()}, parent),
      services_(std::move(services)),
      orderedWeek_(WeekDayExtension::returnOrderedWeek(services_.firstDayOfWeek)),
      days_(new WorkoutPlanScheduleDaysModel(this)) {
    requiredHaptics(services_.haptics, "WorkoutPlanScheduleCubit");
    planListener_ = connect(&services_.plans, &WorkoutPlanServiceProtocol::changed, this, [this] { onWorkoutPlanChanged(); },
                            Qt::DirectConnection);
    onWorkoutPlanChanged();
    refresh();
}

WorkoutPlanScheduleCubit::~WorkoutPlanScheduleCubit() { disconnect(planListener_); }

void WorkoutPlanScheduleCubit::onClose() {
    disconnect(planListener_);
}

QString WorkoutPlanScheduleCubit::nameOfPlan(const WorkoutPlanScheduleState &s) {
    return s.workoutPlan ? s.workoutPlan->name.value_or(QString()) : QString();
}

bool WorkoutPlanScheduleCubit::canOpenPlans() const {
    return services_.navigator && services_.navigator->canOpen(QStringLiteral("WorkoutPlansRoute"));
}

void WorkoutPlanScheduleCubit::setList(QQuickItem *list) {
    if (list_ == list) return;
    list_ = list;
    Q_EMIT listChanged();
}

void WorkoutPlanScheduleCubit::setSelectedCard(QQuickItem *card) {
    if (selectedCard_ == card) return;
    selectedCard_ = card;
    Q_EMIT selectedCardChanged();
}

void WorkoutPlanScheduleCubit::onWorkoutPlanChanged() {
    if (isClosed()) return;
    const auto current = services_.plans.workoutPlan();
    const auto &shown = state().workoutPlan;
    if (!current || !shown || current->planId != shown->planId) didScrollToSelected_ = false;
    WorkoutPlanScheduleState next = state();
    if (current) next.workoutPlan = current;
    next.refreshCount += 1;
    emit(std::move(next));
}

void WorkoutPlanScheduleCubit::refresh() {
    if (isClosed()) return;
    WorkoutPlanScheduleState next = state();
    next.activeWorkoutDays.clear();
    next.activeWorkoutDayIndexes.clear();
    next.activeWorkoutDaysArray.clear();
    const auto &plan = next.workoutPlan;
    if (plan && !plan->tryNumberOfWorkoutsInCurrentWeek()) {
        warn(QStringLiteral("WorkoutPlanScheduleCubit.refresh: week %1 lies outside the plan's %2 weeks")
                 .arg(plan->settings.currentWeekIndex)
                 .arg(plan->schedule.size()));
    } else if (plan) {
        for (WeekDay day : orderedWeek_) {
            std::vector<std::shared_ptr<Workout>> workouts = plan->returnWorkoutList(int(day));
            if (workouts.empty()) continue;
            next.activeWorkoutDays.append(WeekDayExtension::translatedString(day));
            next.activeWorkoutDayIndexes.push_back(int(day));
            next.activeWorkoutDaysArray.push_back(std::move(workouts));
        }
    }
    next.refreshCount += 1;
    emit(std::move(next));
}

void WorkoutPlanScheduleCubit::stateChanged(const WorkoutPlanScheduleState &, const WorkoutPlanScheduleState &) {
    rebuildCards();
}

bool WorkoutPlanScheduleCubit::isSelected(int weekDayIndex, int position) const {
    const auto &plan = state().workoutPlan;
    return plan && plan->settings.currentWeekDayIndex == weekDayIndex && plan->settings.currentWorkoutIndex == position;
}

void WorkoutPlanScheduleCubit::rebuildCards() {
    const WorkoutPlanScheduleState &s = state();
    std::vector<WorkoutPlanScheduleDaysModel::Day> days;
    for (std::size_t i = 0; i < s.activeWorkoutDaysArray.size(); ++i) {
        WorkoutPlanScheduleDaysModel::Day day{.dayIndex = s.activeWorkoutDayIndexes[i],
                                              .dayName = s.activeWorkoutDays.value(int(i)),
                                              .cards = {}};
        const auto &workouts = s.activeWorkoutDaysArray[i];
        for (std::size_t position = 0; position < workouts.size(); ++position) {
            const auto &workout = workouts[position];
            if (!workout) continue;
            WorkoutCardContent::Texts texts;
            texts.name = workout->name.value_or(QString());
            texts.reminderTime = workout->reminderTimeString();
            texts.targetMuscles = workout->returnTargetMuscleString();
            for (SplitCategory category : workout->returnSplitCategoriesFromPrimaryMuscles())
                texts.muscleIcons.append(QStringList{storedName(category)});
            if (services_.profiles) {
                const QString profileId =
                    workout->equipmentProfileId.value_or(s.workoutPlan ? s.workoutPlan->equipmentProfileId : QString());
                if (const auto profile = services_.profiles->returnEquipmentProfile(profileId))
                    texts.equipmentProfileName = profile->name;
            }
            day.cards.push_back(new WorkoutCardContent(this, day.dayIndex, int(position), workout, std::move(texts),
                                                       isSelected(day.dayIndex, int(position))));
        }
        days.push_back(std::move(day));
    }
    days_->setDays(std::move(days));
}

void WorkoutPlanScheduleCubit::scrollToSelected(double screenHeight) {
    if (isClosed() || didScrollToSelected_ || scrollPending_) return;
    scrollPending_ = true;
    auto run = [self = QPointer<WorkoutPlanScheduleCubit>(this), screenHeight] {
        if (!self) return;
        self->scrollPending_ = false;
        if (self->isClosed()) return;
        self->scrollNow(screenHeight);
    };
    if (services_.frames) {
        services_.frames->addPostFrameCallback(std::move(run));
        return;
    }
    // The next frame the list's window shows: its sections are laid out then.
    QQuickWindow *window = list_ ? list_->window() : nullptr;
    if (!window) {
        QtFrameScheduler().addPostFrameCallback(std::move(run));
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, this,
        [connection, run = std::move(run)] {
            QObject::disconnect(*connection);
            run();
        },
        Qt::QueuedConnection);
    window->update();
}

void WorkoutPlanScheduleCubit::scrollNow(double screenHeight) {
    if (!list_ || didScrollToSelected_) return;
    if (!selectedCard_) return;
    // The screen as it is now: the page may have asked before it was sized.
    const QQuickWindow *window = list_->window();
    if (window && window->height() > 0) screenHeight = window->height();
    const QRectF bounds = selectedCard_->mapRectToScene(selectedCard_->boundingRect());
    const double offset = list_->property("contentY").toDouble();
    const double origin = list_->property("originY").toDouble();
    const double maxExtent = origin + list_->property("contentHeight").toDouble() - list_->height();
    if (const auto target = scheduleScrollTarget(offset, bounds.center().y(), screenHeight, origin, maxExtent))
        Q_EMIT scrollRequested(*target, kScrollMs);
    didScrollToSelected_ = true;
}

void WorkoutPlanScheduleCubit::mediumImpact() {
    services_.haptics->impact(HapticImpact::Medium);
}

void WorkoutPlanScheduleCubit::save() { runDetached(services_.plans.saveCurrentWorkoutPlanToDatabase()); }

void WorkoutPlanScheduleCubit::selectWorkout(int weekDayIndex, int workoutIndex) {
    const auto plan = state().workoutPlan;
    if (isClosed() || !plan) return;
    // The week shown is the plan's current one: the selection stays in it.
    services_.plans.selectWorkout(weekDayIndex, plan->settings.currentWeekIndex, workoutIndex);
    mediumImpact();
}

void WorkoutPlanScheduleCubit::renameWorkout(const QString &name, const std::shared_ptr<Workout> &workout) {
    if (isClosed() || !state().workoutPlan || !workout || name.isEmpty()) return;
    workout->name = name;
    workout->notifyListeners();
    save();
    services_.plans.notifyListeners();
    refresh();
    mediumImpact();
}

void WorkoutPlanScheduleCubit::changeWorkoutDay(int fromWeekDayIndex, int workoutIndex, int toWeekDayIndex) {
    const auto plan = state().workoutPlan;
    if (isClosed() || !plan) return;
    try {
        plan->moveWorkout(fromWeekDayIndex, workoutIndex, toWeekDayIndex, plan->settings.currentWeekIndex);
    } catch (const PlanPositionError &error) {
        warn(QStringLiteral("WorkoutPlanScheduleCubit.changeWorkoutDay: ") + QString::fromUtf8(error.what()));
        return;
    }
    save();
    services_.plans.notifyListeners();
    refresh();
    mediumImpact();
}

void WorkoutPlanScheduleCubit::duplicateWorkout(int weekDayIndex, const std::shared_ptr<Workout> &workout,
                                                int workoutIndex) {
    if (isClosed() || !state().workoutPlan || !workout) return;
    services_.plans.duplicateWorkout(weekDayIndex, workout, workoutIndex);
    refresh();
    mediumImpact();
}

void WorkoutPlanScheduleCubit::deleteWorkout(int weekDayIndex, int workoutIndex) {
    if (isClosed() || !state().workoutPlan) return;
    services_.plans.deleteWorkout(weekDayIndex, workoutIndex);
    mediumImpact();
    refresh();
    mediumImpact();
}

void WorkoutPlanScheduleCubit::onTimeChanged() {
    if (isClosed() || !state().workoutPlan) return;
    services_.plans.notifyListeners();
    save();
    refresh();
}

void WorkoutPlanScheduleCubit::timeChanged(int weekDayIndex) {
    const auto plan = state().workoutPlan;
    if (isClosed() || !plan) return;
    const auto &indexes = state().activeWorkoutDayIndexes;
    const auto at = std::find(indexes.begin(), indexes.end(), weekDayIndex);
    if (at != indexes.end()) {
        std::vector<std::shared_ptr<Workout>> workouts = state().activeWorkoutDaysArray[std::size_t(at - indexes.begin())];
        try {
            plan->setWorkoutArray(weekDayIndex, std::move(workouts));
        } catch (const PlanPositionError &error) {
            warn(QStringLiteral("WorkoutPlanScheduleCubit.timeChanged: ") + QString::fromUtf8(error.what()));
        }
    }
    onTimeChanged();
}

void WorkoutPlanScheduleCubit::openWorkoutPlans() {
    if (!isClosed() && canOpenPlans()) services_.navigator->pushWorkoutPlans();
}

void WorkoutPlanScheduleCubit::pop() {
    if (services_.navigator) services_.navigator->closeSchedule();
}

void WorkoutPlanScheduleCubit::openAddWorkout() {
    if (isClosed() || !services_.navigator) return;
    runGuarded(this, QStringLiteral("WorkoutPlanScheduleCubit.addWorkout"), &WorkoutPlanScheduleCubit::addWorkoutFlow);
}

GuardedTask WorkoutPlanScheduleCubit::addWorkoutFlow() {
    co_await services_.navigator->pushAddWorkout();
    refresh();
}

void WorkoutPlanScheduleCubit::selectFromCard(int weekDayIndex, int position) {
    if (isClosed()) return;
    selectWorkout(weekDayIndex, position);
    if (services_.navigator) services_.navigator->closeSchedule();
}

void WorkoutPlanScheduleCubit::openOptionsFromCard(int weekDayIndex, int position,
                                                   const std::shared_ptr<Workout> &workout) {
    if (isClosed() || !services_.navigator || !workout) return;
    QPointer<WorkoutPlanScheduleCubit> self(this);
    WorkoutPlanScheduleNavigatorProtocol::WorkoutOptions options;
    options.workout = workout;
    options.rename = [self, workout](QString name) {
        if (self) self->renameWorkout(name, workout);
    };
    options.changeDay = [self, weekDayIndex, position](WeekDay day) {
        if (self) self->changeWorkoutDay(weekDayIndex, position, int(day));
    };
    options.duplicate = [self, weekDayIndex, workout, position] {
        if (self) self->duplicateWorkout(weekDayIndex, workout, position);
    };
    options.remove = [self, weekDayIndex, position] {
        if (self) self->deleteWorkout(weekDayIndex, position);
    };
    services_.navigator->pushWorkoutOptions(std::move(options));
}

void WorkoutPlanScheduleCubit::selectTimeFromCard(int weekDayIndex, const std::shared_ptr<Workout> &workout) {
    if (isClosed() || !services_.navigator || !workout) return;
    runGuarded(this, QStringLiteral("WorkoutPlanScheduleCubit.selectTime"), &WorkoutPlanScheduleCubit::selectTimeFlow,
               weekDayIndex, workout);
}

GuardedTask WorkoutPlanScheduleCubit::selectTimeFlow(int weekDayIndex, std::shared_ptr<Workout> workout) {
    const Clock &clock = services_.clock ? *services_.clock : appClock();
    const std::optional<QDateTime> current = workout->workoutReminderTime;
    const QTime initial = current ? current->time() : clock.now().time();
    const std::optional<QTime> picked = co_await services_.navigator->pickTime(initial);
    if (picked && (!current || picked->hour() != current->time().hour() ||
                   picked->minute() != current->time().minute())) {
        workout->workoutReminderTime = QDateTime(clock.now().date(), QTime(picked->hour(), picked->minute(), 0));
    }
    // Whatever the outcome: the day is written back and saved, so the
    // reminders are scheduled again.
    timeChanged(weekDayIndex);
}

}  // namespace korvella
