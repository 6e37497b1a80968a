#include "features/workout/cubit/workout_header/workout_settings_card_cubit.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/extensions.h"
#include "features/workout/cubit/workout_header/workout_header_navigator_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

namespace {

const QColor kAppBackground(0x2D, 0x2D, 0x68);
constexpr char32_t kClose = 0xE5CD;     // material close
constexpr char32_t kTune = 0xE429;      // material tune
constexpr char32_t kMenu = 0xE5D2;      // material menu
constexpr char32_t kBookmark = 0xE867;  // material bookmark_border

}  // namespace

WorkoutSettingsCardCubit::WorkoutSettingsCardCubit(Services services, std::shared_ptr<Workout> workout,
                                                   std::shared_ptr<WorkoutPlan> plan, bool isTemporaryWorkout,
                                                   bool sessionActive, QObject *parent)
    : Cubit<WorkoutSettingsCardState>(WorkoutSettingsCardState{std::move(workout), std::move(plan),
                                                               isTemporaryWorkout, sessionActive, 0},
                                      parent),
      services_(services) {}

void WorkoutSettingsCardCubit::setSessionActive(bool active) {
    if (isClosed()) return;
    WorkoutSettingsCardState next = state();
    next.sessionActive = active;
    emit(std::move(next));
}

void WorkoutSettingsCardCubit::workoutChanged() {
    if (isClosed()) return;
    WorkoutSettingsCardState next = state();
    ++next.workoutRevision;
    emit(std::move(next));
}

QString WorkoutSettingsCardCubit::planButtonKindOf(const WorkoutSettingsCardState &s) {
    if (s.isTemporaryWorkout) return QStringLiteral("close");
    if (s.plan && s.plan->planType == WorkoutPlanType::dynamic) return QStringLiteral("tune");
    return QStringLiteral("menu");
}

IconGlyph WorkoutSettingsCardCubit::planIconOf(const QString &kind) {
    const char32_t code = kind == QLatin1String("close") ? kClose : kind == QLatin1String("tune") ? kTune : kMenu;
    return IconFonts::icon(IconStyle::material, code, 24);
}

IconGlyph WorkoutSettingsCardCubit::bookmarkIcon() const { return IconFonts::icon(IconStyle::material, kBookmark, 20); }

QColor WorkoutSettingsCardCubit::cardColor() const { return ColorBrightness::lighten(kAppBackground, 0.1); }

QString WorkoutSettingsCardCubit::workoutNameOf(const WorkoutSettingsCardState &s) {
    return s.workout ? s.workout->name.value_or(QString()) : QString();
}

QString WorkoutSettingsCardCubit::targetMuscleTextOf(const WorkoutSettingsCardState &s) {
    return s.workout ? s.workout->returnTargetMuscleString() : QString();
}

QStringList WorkoutSettingsCardCubit::primaryOf(const WorkoutSettingsCardState &s) {
    return s.workout ? storedNames(s.workout->returnSplitCategoriesFromPrimaryMuscles()) : QStringList();
}

QStringList WorkoutSettingsCardCubit::secondaryOf(const WorkoutSettingsCardState &s) {
    return s.workout ? storedNames(s.workout->returnSplitCategoriesFromSecondaryMuscles()) : QStringList();
}

QString WorkoutSettingsCardCubit::muscleViewKeyOf(const WorkoutSettingsCardState &s) {
    return QStringLiteral("muscle_view_") + (s.workout ? s.workout->workoutId.value_or(QString()) : QString());
}

void WorkoutSettingsCardCubit::tapPlanButton() {
    if (isClosed() || state().sessionActive) return;
    const QString kind = planButtonKind();
    if (kind == QLatin1String("close")) {
        if (services_.plans) services_.plans->clearTemporaryWorkout();
    } else if (services_.navigator) {
        if (kind == QLatin1String("tune")) {
            services_.navigator->openPlanSettings();
        } else {
            services_.navigator->openPlanSchedule();
        }
    }
}

void WorkoutSettingsCardCubit::tapBookmark() {
    if (isClosed() || state().sessionActive || !services_.navigator) return;
    runGuarded(this, QStringLiteral("WorkoutSettingsCardCubit.saveToBank"), &WorkoutSettingsCardCubit::saveToBank);
}

GuardedTask WorkoutSettingsCardCubit::saveToBank() {
    WorkoutHeaderNavigatorProtocol *navigator = services_.navigator;
    const bool saved = co_await navigator->saveCurrentWorkoutToBank();
    if (saved) navigator->openWorkoutBank();
}

}  // namespace korvella
