#include "features/workout/cubit/workout_plan_settings/workout_plan_settings_cubit.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/number_formatters.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QLocale>
#include <QPointer>

namespace korvella {

namespace {
QLocale settingsLocale() {
    const AppLocale &app = currentAppLocale();
    return QLocale(app.countryCode.isEmpty() ? app.languageCode : app.languageCode + QLatin1Char('_') + app.countryCode);
}
}  // namespace

WorkoutPlanSettingsState WorkoutPlanSettingsState::of(std::shared_ptr<WorkoutPlan> plan,
                                                      std::vector<SplitCategory> muscles) {
    WorkoutPlanSettingsState s;
    s.dynamicTargetMuscles = std::move(muscles);
    if (plan) {
        s.name = plan->displayName();
        s.planType = plan->planType;
        s.progressionEnabled = plan->settings.progressionEnabled;
        s.workoutDayCount = plan->settings.workoutDays ? int(plan->settings.workoutDays->size()) : 0;
        s.equipmentProfileId = plan->equipmentProfileId;
        s.experienceLevel = plan->experienceLevel;
        s.goal = plan->goal;
    }
    s.workoutPlan = std::move(plan);
    return s;
}

WorkoutPlanSettingsCubit::WorkoutPlanSettingsCubit(Services services, QObject *parent)
    : Cubit(WorkoutPlanSettingsState::of(services.plans ? services.plans->workoutPlan() : nullptr, {}), parent),
      services_(std::move(services)),
      days_({QByteArrayLiteral("dayName"), QByteArrayLiteral("reminderText")}),
      muscles_({QByteArrayLiteral("label")}) {
    requiredHaptics(services_.haptics, "WorkoutPlanSettingsCubit");
    if (services_.plans)
        listener_ = connect(services_.plans, &WorkoutPlanServiceProtocol::changed, this,
                            [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);
    workoutPlanServiceListener();
    onLanguageChange([this] { showRows(); });
}

WorkoutPlanSettingsCubit::~WorkoutPlanSettingsCubit() { onClose(); }

void WorkoutPlanSettingsCubit::onClose() {
    disconnect(listener_);
}

Haptics &WorkoutPlanSettingsCubit::haptics() const { return *services_.haptics; }

bool WorkoutPlanSettingsCubit::canAdjustPlan() const {
    return services_.coach && services_.coach->canOpen(AssistantMode::workoutCreation);
}

QString WorkoutPlanSettingsCubit::cycleTextIn(const WorkoutPlanSettingsState &s) {
    const qint64 n = s.workoutDayCount;
    return Translations().days_per_week_count(n, formattedInt(n));
}

QString WorkoutPlanSettingsCubit::profileNameIn(const WorkoutPlanSettingsState &s) const {
    if (!services_.profiles) return QString();
    const QString id = s.workoutPlan && !s.equipmentProfileId.isEmpty() ? s.equipmentProfileId
                                                                         : QStringLiteral("all_equipment");
    const auto profile = services_.profiles->returnEquipmentProfile(id);
    return profile ? profile->name : QString();
}

QString WorkoutPlanSettingsCubit::difficultyIn(const WorkoutPlanSettingsState &s) {
    return s.workoutPlan ? ExeperienceLevelExtension::translatedString(s.experienceLevel) : QString();
}

QString WorkoutPlanSettingsCubit::goalIn(const WorkoutPlanSettingsState &s) {
    return s.workoutPlan ? GoalTypeExtension::translatedString(s.goal) : QString();
}

std::shared_ptr<UserEquipmentProfile> WorkoutPlanSettingsCubit::currentEquipmentProfile() const {
    if (!services_.profiles) return nullptr;
    const auto &plan = state().workoutPlan;
    const QString id = plan && !plan->equipmentProfileId.isEmpty() ? plan->equipmentProfileId
                                                                    : QStringLiteral("all_equipment");
    return services_.profiles->returnEquipmentProfile(id);
}

void WorkoutPlanSettingsCubit::workoutPlanServiceListener() {
    if (isClosed() || !services_.plans) return;
    const auto plan = services_.plans->workoutPlan();
    // Without a current plan the state keeps the plan it holds.
    if (!plan || plan->planType != WorkoutPlanType::dynamic) {
        emit(WorkoutPlanSettingsState::of(plan ? plan : state().workoutPlan, state().dynamicTargetMuscles));
    } else {
        auto ordered = services_.logs
                           ? services_.logs->returnOrderedListOfSplitCategoriesInRecentLogs(plan->settings.targetMuscles)
                           : plan->settings.targetMuscles;
        emit(WorkoutPlanSettingsState::of(plan, std::move(ordered)));
    }
    // The same plan may have changed in place (its days, their reminders).
    showRows();
}

void WorkoutPlanSettingsCubit::reread() {
    emit(WorkoutPlanSettingsState::of(state().workoutPlan, state().dynamicTargetMuscles));
    showRows();
}

void WorkoutPlanSettingsCubit::stateChanged(const WorkoutPlanSettingsState &, const WorkoutPlanSettingsState &) {
    showRows();
}

void WorkoutPlanSettingsCubit::showRows() {
    std::vector<KeyedRow> days;
    std::vector<KeyedRow> muscles;
    const auto &plan = state().workoutPlan;
    if (plan && plan->planType == WorkoutPlanType::dynamic) {
        const WeekDay first = services_.users ? services_.users->firstDayOfWeek() : WeekDay::monday;
        const QLocale locale = settingsLocale();
        for (const WeekDay day : plan->settings.returnOrderedWorkoutDays(first)) {
            const QTime at = plan->settings.returnWorkoutReminder(day).time();
            days.push_back(KeyedRow{storedName(day),
                                    {{QStringLiteral("dayName"), WeekDayExtension::translatedString(day)},
                                     {QStringLiteral("reminderText"), locale.toString(at, QStringLiteral("h:mm AP"))}}});
        }
        for (const SplitCategory c : state().dynamicTargetMuscles) {
            const QString key = storedName(c);
            if (std::any_of(muscles.begin(), muscles.end(), [&](const KeyedRow &r) { return r.key == key; })) continue;
            muscles.push_back(KeyedRow{key, {{QStringLiteral("label"), SplitCategoryExtension::translatedString(c)}}});
        }
    }
    days_.setRows(std::move(days));
    muscles_.setRows(std::move(muscles));
}

void WorkoutPlanSettingsCubit::updateWorkoutPlanName(const QString &text) {
    const QString name = text.trimmed();
    if (name.isEmpty() || !services_.plans) return;
    const auto plan = services_.plans->workoutPlan();
    if (!plan) return;
    plan->name = name;
    services_.plans->notifyListeners();
    runDetached(services_.plans->saveCurrentWorkoutPlanToDatabase());
    emit(WorkoutPlanSettingsState::of(services_.plans->workoutPlan(), state().dynamicTargetMuscles));
}

void WorkoutPlanSettingsCubit::toggleProgressionEnabled(bool enabled) {
    if (!services_.plans) return;
    haptics().mediumImpact();
    if (const auto plan = services_.plans->workoutPlan()) plan->settings.progressionEnabled = enabled;
    services_.plans->notifyListeners();
    runDetached(services_.plans->saveCurrentWorkoutPlanToDatabase());
    emit(WorkoutPlanSettingsState::of(services_.plans->workoutPlan(), state().dynamicTargetMuscles));
}

void WorkoutPlanSettingsCubit::updateWorkoutPlanGoal(GoalType goal) {
    if (services_.coach) runDetached(services_.coach->adjustWorkoutPlanGoal(goal, state().workoutPlan));
}

void WorkoutPlanSettingsCubit::updateWorkoutPlanDifficulty(ExperienceLevel level) {
    if (services_.coach) runDetached(services_.coach->adjustWorkoutPlanDifficulty(level, state().workoutPlan));
}

void WorkoutPlanSettingsCubit::onEquipmentProfileChanged(std::shared_ptr<UserEquipmentProfile> profile) {
    if (services_.coach) runDetached(services_.coach->adjustTargetEquipmentProfile(true, std::move(profile), nullptr));
}

void WorkoutPlanSettingsCubit::updateDynamicTargetMuscles(std::vector<SplitCategory> muscles) {
    if (services_.coach)
        runDetached(services_.coach->adjustDynamicWorkoutPlanTargetMuscles(std::move(muscles), state().workoutPlan));
}

template <typename F>
void WorkoutPlanSettingsCubit::start(const QString &name, F flow) {
    // One question at a time: a second tap while a picker is open does nothing.
    if (asking_) return;
    runDetached([self = QPointer<WorkoutPlanSettingsCubit>(this), flow]() -> QCoro::Task<void> {
        if (!self) co_return;
        self->asking_ = true;
        auto task = flow(self.data());
        co_await std::move(task);
        if (self) self->asking_ = false;
    }, name);
}

void WorkoutPlanSettingsCubit::changeReminder(const QString &weekDay) {
    const auto day = tryFromString<WeekDay>(weekDay.toStdString());
    if (!day) return;
    start(QStringLiteral("WorkoutPlanSettingsCubit.changeReminder"),
          [day = *day](WorkoutPlanSettingsCubit *self) { return self->changeReminderFlow(day); });
}

QCoro::Task<void> WorkoutPlanSettingsCubit::changeReminderFlow(WeekDay day) {
    const auto plan = state().workoutPlan;
    if (!plan || !services_.navigation.pickTime) co_return;
    QPointer<WorkoutPlanSettingsCubit> self(this);
    const QTime initial = plan->settings.returnWorkoutReminder(day).time();
    auto asked = services_.navigation.pickTime(initial, WeekDayExtension::translatedString(day));
    const std::optional<QTime> picked = co_await std::move(asked);
    if (!self || !picked || (picked->hour() == initial.hour() && picked->minute() == initial.minute())) co_return;
    const QDate today = WorkoutPlanSettings::defaultWorkoutReminder().date();
    plan->settings.setWorkoutReminder(QDateTime(today, QTime(picked->hour(), picked->minute())), day);
    haptics().mediumImpact();
    // Saved and rescheduled at once; the store's listeners are not told.
    if (services_.notifications) runDetached(services_.notifications->setReminderNotifications());
    if (services_.plans) runDetached(services_.plans->saveCurrentWorkoutPlanToDatabase());
    reread();
}

void WorkoutPlanSettingsCubit::editTargetMuscles() {
    if (!canAdjustPlan()) return;
    start(QStringLiteral("WorkoutPlanSettingsCubit.editTargetMuscles"),
          [](WorkoutPlanSettingsCubit *self) { return self->editTargetMusclesFlow(); });
}

QCoro::Task<void> WorkoutPlanSettingsCubit::editTargetMusclesFlow() {
    const auto plan = state().workoutPlan;
    if (!plan || !services_.navigation.pickMuscles) co_return;
    QPointer<WorkoutPlanSettingsCubit> self(this);
    auto asked = services_.navigation.pickMuscles(state().dynamicTargetMuscles);
    const auto picked = co_await std::move(asked);
    // The same categories in another order count as a change.
    if (!self || !picked || *picked == plan->settings.targetMuscles) co_return;
    updateDynamicTargetMuscles(*picked);
}

void WorkoutPlanSettingsCubit::openEquipmentProfiles() {
    if (!canAdjustPlan() || !services_.navigation.openEquipmentProfiles) return;
    QPointer<WorkoutPlanSettingsCubit> self(this);
    services_.navigation.openEquipmentProfiles(currentEquipmentProfile(), state().workoutPlan,
                                               [self](std::shared_ptr<UserEquipmentProfile> profile) {
                                                   if (self) self->onEquipmentProfileChanged(std::move(profile));
                                               });
}

void WorkoutPlanSettingsCubit::chooseGoal() {
    if (!canAdjustPlan()) return;
    start(QStringLiteral("WorkoutPlanSettingsCubit.chooseGoal"),
          [](WorkoutPlanSettingsCubit *self) { return self->chooseGoalFlow(); });
}

QCoro::Task<void> WorkoutPlanSettingsCubit::chooseGoalFlow() {
    if (!services_.navigation.pickGoal) co_return;
    QPointer<WorkoutPlanSettingsCubit> self(this);
    auto asked = services_.navigation.pickGoal();
    const auto goal = co_await std::move(asked);
    // The plan's own goal regenerates it as well.
    if (self && goal) updateWorkoutPlanGoal(*goal);
}

void WorkoutPlanSettingsCubit::chooseDifficulty() {
    if (!canAdjustPlan()) return;
    start(QStringLiteral("WorkoutPlanSettingsCubit.chooseDifficulty"),
          [](WorkoutPlanSettingsCubit *self) { return self->chooseDifficultyFlow(); });
}

QCoro::Task<void> WorkoutPlanSettingsCubit::chooseDifficultyFlow() {
    if (!services_.navigation.pickDifficulty) co_return;
    QPointer<WorkoutPlanSettingsCubit> self(this);
    auto asked = services_.navigation.pickDifficulty();
    const auto level = co_await std::move(asked);
    if (self && level) updateWorkoutPlanDifficulty(*level);
}

void WorkoutPlanSettingsCubit::openPlans() {
    if (services_.navigation.openPlans) services_.navigation.openPlans();
}

void WorkoutPlanSettingsCubit::pop() {
    if (services_.navigation.closeSheet) services_.navigation.closeSheet();
}

}  // namespace korvella
