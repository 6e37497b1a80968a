#include "features/workout/cubit/workout_plans/workout_plans_cubit.h"

#include "domain/enums.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/number_formatters.h"
#include "core/relative_time.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QColor>
#include <QPointer>

#include <algorithm>

namespace korvella {

namespace {
int planLevelIndex(ExperienceLevel level) {
    switch (level) {
    case ExperienceLevel::beginner: return 0;
    case ExperienceLevel::intermediate: return 1;
    default: return 2;
    }
}
}  // namespace

WorkoutPlansCubit::WorkoutPlansCubit(Services services, QObject *parent)
    : Cubit(WorkoutPlansState{}, parent),
      services_(std::move(services)),
      rows_({QByteArrayLiteral("isActive"), QByteArrayLiteral("name"), QByteArrayLiteral("levelIndex"),
             QByteArrayLiteral("difficulty"), QByteArrayLiteral("type"), QByteArrayLiteral("goal"),
             QByteArrayLiteral("schedule"), QByteArrayLiteral("dateCreated"), QByteArrayLiteral("shimmers"),
             QByteArrayLiteral("cardColor")}) {
    requiredHaptics(services_.haptics, "WorkoutPlansCubit");
    if (services_.plans)
        listener_ = connect(services_.plans, &WorkoutPlanServiceProtocol::changed, this, [this] { workoutPlanListener(); },
                            Qt::DirectConnection);
    workoutPlanListener();
    onLanguageChange([this] { showRows(); });
}

WorkoutPlansCubit::~WorkoutPlansCubit() { onClose(); }

void WorkoutPlansCubit::onClose() {
    disconnect(listener_);
}

Haptics &WorkoutPlansCubit::haptics() const { return *services_.haptics; }

bool WorkoutPlansCubit::coachCanCreate() const {
    return services_.coach && services_.coach->canOpen(AssistantMode::guidedWorkoutPlan);
}

QString WorkoutPlansCubit::keyOf(const WorkoutPlan &plan) {
    return plan.planId.value_or(QString::number(reinterpret_cast<quintptr>(&plan), 16));
}

std::vector<WeekDay> WorkoutPlansCubit::workoutDaysOf(const WorkoutPlan &plan) {
    if (plan.planType == WorkoutPlanType::dynamic)
        return plan.settings.workoutDays ? *plan.settings.workoutDays : std::vector<WeekDay>{};
    if (plan.schedule.empty() || !plan.schedule.front()) return {};
    return plan.schedule.front()->returnListOfWorkoutDays();
}

void WorkoutPlansCubit::workoutPlanListener() {
    if (isClosed() || !services_.plans) return;
    const auto current = services_.plans->workoutPlan();
    std::vector<std::shared_ptr<WorkoutPlan>> others;
    if (const auto &all = services_.plans->workoutPlans()) {
        for (const auto &p : *all) {
            if (!p) continue;
            if (current && p->planId == current->planId) continue;
            others.push_back(p);
        }
    }
    std::stable_sort(others.begin(), others.end(), [](const auto &a, const auto &b) {
        return a->lastDateUpdated.toMSecsSinceEpoch() > b->lastDateUpdated.toMSecsSinceEpoch();
    });
    emit(state().copyWith({.workoutPlans = std::move(others), .workoutPlan = current}));
    // The same plans may have changed in place (a name, a mark).
    showRows();
}

void WorkoutPlansCubit::stateChanged(const WorkoutPlansState &, const WorkoutPlansState &) { showRows(); }

void WorkoutPlansCubit::showRows() {
    const AppLocalizations &l = Translations();
    std::vector<KeyedRow> rows;
    const auto rowOf = [&](const WorkoutPlan &p, bool active) {
        const auto days = workoutDaysOf(p);
        const qint64 count = qint64(days.size());
        const QString type = p.planType == WorkoutPlanType::dynamic
                                 ? l.dynamic_workout_plan()
                                 : l.week_cycle_count(formattedInt(qint64(p.schedule.size())));
        return KeyedRow{keyOf(p),
                        {{QStringLiteral("isActive"), active},
                         {QStringLiteral("name"), p.displayName()},
                         {QStringLiteral("levelIndex"), planLevelIndex(p.experienceLevel)},
                         {QStringLiteral("difficulty"), ExeperienceLevelExtension::translatedString(p.experienceLevel)},
                         {QStringLiteral("type"), type},
                         {QStringLiteral("goal"), GoalTypeExtension::translatedString(p.goal)},
                         {QStringLiteral("schedule"), l.days_per_week_count(count, formattedInt(count))},
                         {QStringLiteral("dateCreated"), timeAgoFormat(p.dateCreated.dateTime())},
                         {QStringLiteral("shimmers"), !active && p.highlightAsNew},
                         // The accent blue for the active plan, the card colour for the others.
                         {QStringLiteral("cardColor"), active ? QColor(0x00, 0x7A, 0xFF) : QColor(0x1E, 0x21, 0x3E)}}};
    };
    if (state().workoutPlan) rows.push_back(rowOf(*state().workoutPlan, true));
    for (const auto &p : state().workoutPlans) rows.push_back(rowOf(*p, false));
    rows_.setRows(std::move(rows));
}

std::shared_ptr<WorkoutPlan> WorkoutPlansCubit::find(const QString &rowKey) const {
    if (state().workoutPlan && keyOf(*state().workoutPlan) == rowKey) return state().workoutPlan;
    for (const auto &p : state().workoutPlans)
        if (keyOf(*p) == rowKey) return p;
    return nullptr;
}

template <typename F>
void WorkoutPlansCubit::start(const QString &name, F flow) {
    runDetached([self = QPointer<WorkoutPlansCubit>(this), flow]() -> QCoro::Task<void> {
        if (!self) co_return;
        auto task = flow(self.data());
        co_await std::move(task);
    }, name);
}

QCoro::Task<void> WorkoutPlansCubit::activateWorkoutPlan(std::shared_ptr<WorkoutPlan> plan) {
    if (!plan || !services_.alert || !services_.plans) co_return;
    QPointer<WorkoutPlansCubit> self(this);
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.activate(), AlertButtonType::confirm}};
    auto asked = services_.alert->showAlertWithConfirmation(std::move(buttons), l.activate_workout_plan(),
                                                            l.activate_workout_plan_message());
    const bool confirmed = co_await std::move(asked);
    if (!self || !confirmed) co_return;
    services_.plans->loadCurrentWorkoutPlan(plan->planId.value_or(QString()));
    if (services_.users) services_.users->saveUserInDatabase();
    haptics().mediumImpact();
    if (services_.goHome) services_.goHome();
}

QCoro::Task<void> WorkoutPlansCubit::renameWorkoutPlan(std::shared_ptr<WorkoutPlan> plan) {
    if (!plan || !services_.alert || !services_.plans) co_return;
    QPointer<WorkoutPlansCubit> self(this);
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.save(), AlertButtonType::confirm}};
    AlertTextFieldOptions options;
    options.textFieldHint = l.workout_plan_name();
    auto asked = services_.alert->showAlertWithTextField(std::move(buttons), plan->name.value_or(QString()), l.rename(),
                                                         std::move(options));
    const std::optional<QString> answer = co_await std::move(asked);
    if (!self || !answer) co_return;
    const QString name = answer->trimmed();
    if (name.isEmpty()) co_return;
    services_.plans->renameWorkoutPlan(plan, name);
    haptics().mediumImpact();
    emit(state().copyWith({.workoutPlan = services_.plans->workoutPlan(), .refreshCount = state().refreshCount + 1}));
    showRows();
}

void WorkoutPlansCubit::duplicateWorkoutPlan(std::shared_ptr<WorkoutPlan> plan) {
    if (!plan || !services_.plans) return;
    services_.plans->duplicateWorkoutPlan(std::move(plan));
    haptics().mediumImpact();
}

QCoro::Task<void> WorkoutPlansCubit::deleteWorkoutPlan(std::shared_ptr<WorkoutPlan> plan) {
    if (!plan || !services_.alert || !services_.plans) co_return;
    QPointer<WorkoutPlansCubit> self(this);
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    auto asked = services_.alert->showAlertWithConfirmation(std::move(buttons), l.delete_workout_plan(),
                                                            l.delete_workout_plan_message());
    const bool confirmed = co_await std::move(asked);
    if (!self || !confirmed) co_return;
    const auto &all = services_.plans->workoutPlans();
    const std::size_t before = all ? all->size() : 0;
    const auto goHome = services_.goHome;
    services_.plans->deleteWorkoutPlan(plan);
    haptics().mediumImpact();
    if (before == 1 && goHome) goHome();
}

void WorkoutPlansCubit::tapPlan(const QString &rowKey) {
    auto plan = find(rowKey);
    if (!plan || plan == state().workoutPlan) return;
    start(QStringLiteral("WorkoutPlansCubit.activateWorkoutPlan"),
          [plan](WorkoutPlansCubit *self) { return self->activateWorkoutPlan(plan); });
}

void WorkoutPlansCubit::openOptions(const QString &rowKey) {
    auto plan = find(rowKey);
    if (!plan || !services_.openOptions) return;
    QPointer<WorkoutPlansCubit> self(this);
    services_.openOptions(
        [self, plan] {
            if (self)
                self->start(QStringLiteral("WorkoutPlansCubit.renameWorkoutPlan"),
                            [plan](WorkoutPlansCubit *c) { return c->renameWorkoutPlan(plan); });
        },
        [self, plan] {
            if (self) self->duplicateWorkoutPlan(plan);
        },
        [self, plan] {
            if (self)
                self->start(QStringLiteral("WorkoutPlansCubit.deleteWorkoutPlan"),
                            [plan](WorkoutPlansCubit *c) { return c->deleteWorkoutPlan(plan); });
        });
}

void WorkoutPlansCubit::shimmerFinished(const QString &rowKey) {
    auto plan = find(rowKey);
    if (!plan || !plan->highlightAsNew) return;
    plan->highlightAsNew = false;
    showRows();
}

void WorkoutPlansCubit::createPlan() {
    if (!coachCanCreate()) return;
    services_.coach->toggle(AssistantMode::guidedWorkoutPlan, {});
}

}  // namespace korvella
