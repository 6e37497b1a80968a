#include "navigation/route_args.h"

#include "navigation/route_args_account.h"
#include "navigation/route_args_body.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_args_fields.h"
#include "navigation/route_args_insights.h"
#include "navigation/route_args_nutrition.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"

#include <array>

namespace korvella::router {

namespace fields {

QString FieldTraits<std::chrono::microseconds>::text(std::chrono::microseconds v) {
    const bool negative = v.count() < 0;
    const unsigned long long us = negative ? 0ULL - static_cast<unsigned long long>(v.count())
                                           : static_cast<unsigned long long>(v.count());
    const unsigned long long hours = us / 3'600'000'000ULL;
    const unsigned long long minutes = us / 60'000'000ULL % 60;
    const unsigned long long seconds = us / 1'000'000ULL % 60;
    const unsigned long long micros = us % 1'000'000ULL;
    return QStringLiteral("%1%2:%3:%4.%5")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(micros, 6, 10, QLatin1Char('0'));
}

}  // namespace fields

namespace {

template <RouteArgsRecord R>
constexpr RouteArgsType argsType() {
    RouteArgsPtr (*makeDefault)() = nullptr;
    if constexpr (R::mayBeOmitted) makeDefault = [] { return routeArgs(R{}); };
    return {R::typeName, R::routeName, R::mayBeOmitted, makeDefault};
}

template <RouteArgsRecord... R>
constexpr std::array<RouteArgsType, sizeof...(R)> argsTypes() {
    return {argsType<R>()...};
}

// In the order of their class names.
constexpr auto kArgsTypes = argsTypes<
    AddCustomExerciseRouteArgs, AddCustomFoodRouteArgs, AddExercisesOptionsRouteArgs, AddFoodOptionsRouteArgs,
    AddPastWorkoutOptionsRouteArgs, AddSetOptionsRouteArgs, AuthenticationRouteArgs, CompleteWorkoutConfirmationRouteArgs,
    CustomFoodsRouteArgs, DurationPickerRouteArgs, EditSetOptionsRouteArgs, EditSuperSetExercisesRouteArgs,
    EquipmentProfileDetailRouteArgs, EquipmentProfileOptionsRouteArgs, EquipmentProfileSelectionOptionsRouteArgs,
    EquipmentProfilesRouteArgs, EquipmentWeightSelectionRouteArgs, ExerciseDescriptionRouteArgs, ExerciseDetailRouteArgs,
    ExerciseNotesRouteArgs, ExerciseTableRouteArgs, ExercisesRouteArgs, FoodLogOptionsRouteArgs, ForgotPasswordRouteArgs,
    FullRouteMeasurementChartRouteArgs, HomeRouteArgs, InsightsRangeOptionsRouteArgs, LogMeasurementRouteArgs, LogTypeSelectorRouteArgs, MacronutrientRatioSelectionRouteArgs,
    MeasurementDateComparisonRouteArgs, MeasurementSettingsRouteArgs, MeasurementShareJourneyRouteArgs, MuscleSelectorRouteArgs, NutritionDetailRouteArgs, PhotoAnnotationRouteArgs,
    PhotoBatchImportRouteArgs, PhotoCaptureFlowRouteArgs, PhotoComparisonRouteArgs, PhotoEditRouteArgs,
    PhotoTimelapseRouteArgs, PhotoViewerRouteArgs, QuickAddRouteArgs, RecentWorkoutOptionsRouteArgs,
    SavedWorkoutOptionsRouteArgs, SearchFoodsRouteArgs, SetEntryRouteArgs, WeeklyTargetOptionsRouteArgs,
    WeightJourneyShareRouteArgs, WeightMilestoneShareRouteArgs, WorkoutBankOptionsRouteArgs, WorkoutDurationSelectionRouteArgs, WorkoutEditRouteArgs,
    WorkoutItemOptionsRouteArgs, WorkoutOptionsRouteArgs, WorkoutPlanOptionsRouteArgs, WorkoutShareRouteArgs,
    WorkoutSummaryRouteArgs>();

}  // namespace

std::span<const RouteArgsType> appRouteArgsTypes() { return kArgsTypes; }

void registerAppRouteArgsDefaults() {
    for (const auto &type : kArgsTypes)
        if (type.makeDefault) registerDefaultRouteArgs(QLatin1String(type.typeName), type.makeDefault);
}

}  // namespace korvella::router
