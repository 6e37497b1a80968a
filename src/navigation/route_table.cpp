#include "navigation/route_table.h"

#include "domain/domain_enums.h"

#include <QtCore/QHash>

#include <array>

namespace korvella::router {

namespace {

constexpr RouteRow kRows[] = {
    {"root", "AuthenticationRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AuthenticationPage", "AuthenticationRouteArgs", ArgsRule::optional},
    {"root", "ForgotPasswordRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "ForgotPasswordScreen", "ForgotPasswordRouteArgs", ArgsRule::required},
    {"root", "LandingRoute", nullptr, RouteKind::plain, nullptr, false, false, RouteMeta::none, ChildHost::none, "LandingPage", nullptr, ArgsRule::none},
    {"root", "SetupRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "SetupPage", nullptr, ArgsRule::none},
    {"root", "SettingsRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "SettingsPage", nullptr, ArgsRule::none},
    {"root", "VideoCacheSettingsRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "VideoCacheSettingsPage", nullptr, ArgsRule::none},
    {"root", "CoachPersonalityPickerRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "CoachPersonalityPickerPage", nullptr, ArgsRule::none},
    {"root", "HomeRoute", nullptr, RouteKind::plain, nullptr, true, true, RouteMeta::none, ChildHost::none, "HomePage", "HomeRouteArgs", ArgsRule::optional},
    {"root", "TrainRoute", nullptr, RouteKind::section, nullptr, false, true, RouteMeta::none, ChildHost::tabs, "TrainPage", nullptr, ArgsRule::none},
    {"root", "WorkoutPlanScheduleRoute", nullptr, RouteKind::sideMenu, nullptr, false, false, RouteMeta::sideMenu, ChildHost::none, "WorkoutPlanSchedulePage", nullptr, ArgsRule::none},
    {"root", "WorkoutPlanSettingsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutPlanSettingsPage", nullptr, ArgsRule::none},
    {"root", "MuscleSelectorRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "MuscleSelectorPage", "MuscleSelectorRouteArgs", ArgsRule::required},
    {"root", "WorkoutPlansRoute", nullptr, RouteKind::sideMenu, nullptr, false, false, RouteMeta::sideMenu, ChildHost::none, "WorkoutPlansPage", nullptr, ArgsRule::none},
    {"root", "WorkoutOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutOptionsPage", "WorkoutOptionsRouteArgs", ArgsRule::required},
    {"root", "ChooseWorkoutDayOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "ChooseWorkoutDayOptionsPage", nullptr, ArgsRule::none},
    {"root", "AddWorkoutOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddWorkoutOptionsPage", nullptr, ArgsRule::none},
    {"root", "WorkoutPlanDifficultyOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutPlanDifficultyOptionsPage", nullptr, ArgsRule::none},
    {"root", "WorkoutPlanGoalOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutPlanGoalOptionsPage", nullptr, ArgsRule::none},
    {"root", "WorkoutPlanOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutPlanOptionsPage", "WorkoutPlanOptionsRouteArgs", ArgsRule::required},
    {"root", "WorkoutItemCompletedRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutItemCompletedPage", nullptr, ArgsRule::none},
    {"root", "CompleteWorkoutConfirmationRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "CompleteWorkoutConfirmationPage", "CompleteWorkoutConfirmationRouteArgs", ArgsRule::required},
    {"root", nullptr, "equipmentProfileRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"root", "NutritionRoute", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::tabs, "NutritionPage", nullptr, ArgsRule::none},
    {"root", "InsightsRoute", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::tabs, "InsightsPage", nullptr, ArgsRule::none},
    {"root", "InsightsRangeOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "InsightsRangeOptionsPage", "InsightsRangeOptionsRouteArgs", ArgsRule::required},
    {"root", "AchievementsRoute", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::none, "AchievementsPage", nullptr, ArgsRule::none},
    {"root", "BodyRoute", nullptr, RouteKind::section, nullptr, false, true, RouteMeta::none, ChildHost::tabs, "BodyPage", nullptr, ArgsRule::none},
    {"root", "LogWeightRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "LogWeightPage", nullptr, ArgsRule::none},
    {"root", "SetWeightGoalRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "SetWeightGoalPage", nullptr, ArgsRule::none},
    {"root", "WeightSettingsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WeightSettingsPage", nullptr, ArgsRule::none},
    {"root", "LogMeasurementRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "LogMeasurementPage", "LogMeasurementRouteArgs", ArgsRule::required},
    {"root", "MeasurementSettingsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "MeasurementSettingsPage", "MeasurementSettingsRouteArgs", ArgsRule::required},
    {"root", "FullRouteMeasurementChartRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "FullScreenMeasurementChartPage", "FullRouteMeasurementChartRouteArgs", ArgsRule::required},
    {"root", "MeasurementDateComparisonRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "MeasurementDateComparisonPage", "MeasurementDateComparisonRouteArgs", ArgsRule::required},
    {"root", "MeasurementShareJourneyRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "MeasurementShareJourneyPage", "MeasurementShareJourneyRouteArgs", ArgsRule::required},
    {"root", "WeightMilestoneShareRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "WeightMilestoneSharePage", "WeightMilestoneShareRouteArgs", ArgsRule::required},
    {"root", "WeightJourneyShareRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "WeightJourneySharePage", "WeightJourneyShareRouteArgs", ArgsRule::required},
    {"root", "PhotoViewerRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoViewerPage", "PhotoViewerRouteArgs", ArgsRule::required},
    {"root", "PhotoAnnotationRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoAnnotationPage", "PhotoAnnotationRouteArgs", ArgsRule::required},
    {"root", "PhotoTimelapseRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoTimelapsePage", "PhotoTimelapseRouteArgs", ArgsRule::required},
    {"root", "PhotoEditRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoEditPage", "PhotoEditRouteArgs", ArgsRule::required},
    {"root", "PhotoComparisonRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoComparisonPage", "PhotoComparisonRouteArgs", ArgsRule::required},
    {"root", "PhotoCaptureFlowRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoCaptureFlowPage", "PhotoCaptureFlowRouteArgs", ArgsRule::required},
    {"root", "PhotoBatchImportRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "PhotoBatchImportPage", "PhotoBatchImportRouteArgs", ArgsRule::required},
    {"TrainRoute", "WorkoutHistoryRoute", nullptr, RouteKind::standard, "workout-history-route", false, false, RouteMeta::none, ChildHost::stack, "WorkoutHistoryPage", nullptr, ArgsRule::none},
    {"TrainRoute", "WorkoutRoute", nullptr, RouteKind::standard, "workout-route", true, false, RouteMeta::none, ChildHost::stack, "WorkoutPage", nullptr, ArgsRule::none},
    {"TrainRoute", nullptr, "exerciseRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"WorkoutHistoryRoute", "WorkoutHistoryContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "WorkoutHistoryContentPage", nullptr, ArgsRule::none},
    {"WorkoutHistoryRoute", "WorkoutSummaryRoute", nullptr, RouteKind::iosStyle, "summary", false, false, RouteMeta::none, ChildHost::stack, "WorkoutSummaryPage", "WorkoutSummaryRouteArgs", ArgsRule::optional},
    {"WorkoutHistoryRoute", "AddPastWorkoutOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddPastWorkoutOptionsPage", "AddPastWorkoutOptionsRouteArgs", ArgsRule::optional},
    {"WorkoutHistoryRoute", "WorkoutHistoryCalendarRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "WorkoutHistoryCalendarPage", nullptr, ArgsRule::none},
    {"WorkoutHistoryRoute", "WalkingWorkoutDetailRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, "WalkingWorkoutDetailRouteArgs", ArgsRule::required},
    {"WorkoutHistoryRoute", "RunningWorkoutDetailRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, "RunningWorkoutDetailRouteArgs", ArgsRule::required},
    {"WorkoutHistoryRoute", "RecentWorkoutOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "RecentWorkoutOptionsPage", "RecentWorkoutOptionsRouteArgs", ArgsRule::required},
    {"WorkoutHistoryRoute", "WeeklyTargetOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WeeklyTargetOptionsPage", "WeeklyTargetOptionsRouteArgs", ArgsRule::required},
    {"WorkoutSummaryRoute", "WorkoutContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::editWorkoutSummary, ChildHost::none, "WorkoutContentPage", nullptr, ArgsRule::none},
    {"WorkoutSummaryRoute", nullptr, "workoutRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"WorkoutSummaryRoute", "DurationPickerRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "DurationPickerPage", "DurationPickerRouteArgs", ArgsRule::required},
    {"WorkoutRoute", "WorkoutContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "WorkoutContentPage", nullptr, ArgsRule::none},
    {"WorkoutRoute", nullptr, "workoutRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"workoutRoutes", "SetEntryRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::stack, "SetEntryPage", "SetEntryRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutItemOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutItemOptionsPage", "WorkoutItemOptionsRouteArgs", ArgsRule::required},
    {"workoutRoutes", "ExerciseDescriptionRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "ExerciseDescriptionPage", "ExerciseDescriptionRouteArgs", ArgsRule::required},
    {"workoutRoutes", "AddExercisesOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddExercisesOptionsPage", "AddExercisesOptionsRouteArgs", ArgsRule::optional},
    {"workoutRoutes", "EditSuperSetExercisesRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EditSuperSetExercisesPage", "EditSuperSetExercisesRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutEditRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutEditPage", "WorkoutEditRouteArgs", ArgsRule::required},
    {"workoutRoutes", "MuscleSelectorRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "MuscleSelectorPage", "MuscleSelectorRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutBankRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutBankPage", nullptr, ArgsRule::none},
    {"workoutRoutes", "SavedWorkoutOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "SavedWorkoutOptionsPage", "SavedWorkoutOptionsRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutShareRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutSharePage", "WorkoutShareRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutBankOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutBankOptionsPage", "WorkoutBankOptionsRouteArgs", ArgsRule::required},
    {"workoutRoutes", "WorkoutDurationSelectionRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "WorkoutDurationSelectionPage", "WorkoutDurationSelectionRouteArgs", ArgsRule::optional},
    {"workoutRoutes", nullptr, "equipmentProfileRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"workoutRoutes", nullptr, "exerciseRoutes", RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, nullptr, nullptr, ArgsRule::none},
    {"SetEntryRoute", "SetEntryContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "SetEntryContentPage", nullptr, ArgsRule::none},
    {"SetEntryRoute", "AddSetOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddSetOptionsPage", "AddSetOptionsRouteArgs", ArgsRule::required},
    {"SetEntryRoute", "EditSetOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EditSetOptionsPage", "EditSetOptionsRouteArgs", ArgsRule::required},
    {"SetEntryRoute", "ExerciseNotesRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "ExerciseNotesPage", "ExerciseNotesRouteArgs", ArgsRule::required},
    {"equipmentProfileRoutes", "EquipmentProfilesRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EquipmentProfilesPage", "EquipmentProfilesRouteArgs", ArgsRule::required},
    {"equipmentProfileRoutes", "EquipmentProfileOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EquipmentProfileOptionsPage", "EquipmentProfileOptionsRouteArgs", ArgsRule::required},
    {"equipmentProfileRoutes", "EquipmentProfileDetailRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EquipmentProfileDetailPage", "EquipmentProfileDetailRouteArgs", ArgsRule::required},
    {"equipmentProfileRoutes", "EquipmentWeightSelectionRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EquipmentWeightSelectionPage", "EquipmentWeightSelectionRouteArgs", ArgsRule::required},
    {"equipmentProfileRoutes", "EquipmentProfileSelectionOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "EquipmentProfileSelectionOptionsPage", "EquipmentProfileSelectionOptionsRouteArgs", ArgsRule::required},
    {"exerciseRoutes", "ExercisesRoute", nullptr, RouteKind::standard, "exercises-route", false, true, RouteMeta::none, ChildHost::stack, "ExercisesPage", "ExercisesRouteArgs", ArgsRule::required},
    {"ExercisesRoute", "ExercisesContentRoute", nullptr, RouteKind::standard, nullptr, true, false, RouteMeta::none, ChildHost::none, "ExercisesContentPage", nullptr, ArgsRule::none},
    {"ExercisesRoute", "ExerciseTableRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::stack, "ExerciseTablePage", "ExerciseTableRouteArgs", ArgsRule::required},
    {"ExerciseTableRoute", "ExerciseTableContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "ExerciseTableContentPage", nullptr, ArgsRule::none},
    {"ExerciseTableRoute", "ExerciseTableFilterRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "ExerciseTableFilterPage", nullptr, ArgsRule::none},
    {"ExerciseTableRoute", "ExerciseDetailRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "ExerciseDetailPage", "ExerciseDetailRouteArgs", ArgsRule::required},
    {"ExerciseTableRoute", "AddCustomExerciseOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddCustomExerciseOptionsPage", nullptr, ArgsRule::none},
    {"ExerciseTableRoute", "AddCustomExerciseRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddCustomExercisePage", "AddCustomExerciseRouteArgs", ArgsRule::optional},
    {"ExerciseTableRoute", "MuscleSelectorRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "MuscleSelectorPage", "MuscleSelectorRouteArgs", ArgsRule::required},
    {"ExerciseTableRoute", "LogTypeSelectorRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "LogTypeSelectorPage", "LogTypeSelectorRouteArgs", ArgsRule::optional},
    {"NutritionRoute", "NutritionHistoryRoute", nullptr, RouteKind::standard, "nutrition-history-route", false, false, RouteMeta::none, ChildHost::stack, "NutritionHistoryPage", nullptr, ArgsRule::none},
    {"NutritionRoute", "DayJournalRoute", nullptr, RouteKind::standard, "day-journal-route", true, false, RouteMeta::none, ChildHost::stack, "DayJournalPage", nullptr, ArgsRule::none},
    {"NutritionRoute", "MealsRoute", nullptr, RouteKind::standard, "meals-route", false, false, RouteMeta::none, ChildHost::stack, "MealsPage", nullptr, ArgsRule::none},
    {"NutritionRoute", "AddFoodOptionsRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "AddFoodOptionsPage", "AddFoodOptionsRouteArgs", ArgsRule::required},
    {"NutritionHistoryRoute", "NutritionHistoryContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "NutritionHistoryContentPage", nullptr, ArgsRule::none},
    {"DayJournalRoute", "DayJournalContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "DayJournalContentPage", nullptr, ArgsRule::none},
    {"DayJournalRoute", "NutritionSettingsRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "NutritionSettingsPage", nullptr, ArgsRule::none},
    {"DayJournalRoute", "MacronutrientRatioSelectionRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "MacronutrientRatioSelectionPage", "MacronutrientRatioSelectionRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "EatingStyleSelectionRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "EatingStyleSelectionPage", nullptr, ArgsRule::none},
    {"DayJournalRoute", "SearchFoodsRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "SearchFoodsPage", "SearchFoodsRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "AddFoodOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "AddFoodOptionsPage", "AddFoodOptionsRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "FoodLogOptionsRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "FoodLogOptionsPage", "FoodLogOptionsRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "NutritionDetailRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "NutritionDetailPage", "NutritionDetailRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "CustomFoodsRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "CustomFoodsPage", "CustomFoodsRouteArgs", ArgsRule::required},
    {"DayJournalRoute", "AddCustomFoodRoute", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "AddCustomFoodPage", "AddCustomFoodRouteArgs", ArgsRule::optional},
    {"DayJournalRoute", "QuickAddRoute", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "QuickAddPage", "QuickAddRouteArgs", ArgsRule::required},
    {"MealsRoute", "MealsContentRoute", nullptr, RouteKind::iosStyle, nullptr, true, false, RouteMeta::none, ChildHost::none, "MealsContentPage", nullptr, ArgsRule::none},
    {"InsightsRoute", "ChartsRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "ChartsPage", nullptr, ArgsRule::none},
    {"InsightsRoute", "RecoveryRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "RecoveryPage", nullptr, ArgsRule::none},
    {"BodyRoute", "BodyWeightRoute", nullptr, RouteKind::standard, nullptr, true, false, RouteMeta::none, ChildHost::none, "BodyWeightPage", nullptr, ArgsRule::none},
    {"BodyRoute", "BodyMeasurementsRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "BodyMeasurementsPage", nullptr, ArgsRule::none},
    {"BodyRoute", "BodyPhotosRoute", nullptr, RouteKind::standard, nullptr, false, false, RouteMeta::none, ChildHost::none, "BodyPhotosPage", nullptr, ArgsRule::none},
};

}  // namespace

std::span<const RouteRow> appRouteRows() { return kRows; }

const std::vector<RouteClassPtr> &appRouteClasses() {
    static const std::vector<RouteClassPtr> classes = [] {
        std::vector<RouteClassPtr> out;
        QHash<QString, bool> seen;
        for (const auto &row : kRows) {
            if (!row.name || seen.contains(QLatin1String(row.name))) continue;
            seen.insert(QLatin1String(row.name), true);
            auto c = std::make_shared<RouteClass>();
            c->name = QLatin1String(row.name);
            c->argsRule = row.argsRule;
            if (row.argsType) c->argsType = QLatin1String(row.argsType);
            if (row.argsRule == ArgsRule::optional) {
                const QString type = c->argsType;
                c->defaults = [type] { return defaultRouteArgs(type); };
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return classes;
}

RouteClassPtr appRouteClass(const QString &name) {
    for (const auto &c : appRouteClasses())
        if (c->name == name) return c;
    return nullptr;
}

QVariantMap routeMeta(RouteMeta meta) {
    switch (meta) {
    case RouteMeta::none: return {};
    case RouteMeta::bottomSheet: return {{QStringLiteral("type"), QStringLiteral("CustomBottomSheetRoute")}};
    case RouteMeta::sideMenu: return {{QStringLiteral("type"), QStringLiteral("CustomSideMenuRoute")}};
    case RouteMeta::editWorkoutSummary:
        return {{QStringLiteral("workout_view_mode"), QVariant::fromValue(WorkoutViewMode::edit_workout_summary)}};
    }
    return {};
}

RouteList buildRouteList(std::span<const RouteRow> rows, const QString &list, const RouteGuardPtr &guard) {
    RouteList out;
    for (const auto &row : rows) {
        if (list != QLatin1String(row.list)) continue;
        if (row.include) {
            RouteList shared = buildRouteList(rows, QLatin1String(row.include), guard);
            for (auto &decl : shared) out.push_back(std::move(decl));
            continue;
        }
        RouteDeclaration decl;
        const QString name = QLatin1String(row.name);
        decl.routeClass = appRouteClass(name);
        if (!decl.routeClass) {
            // A table other than the app's (tests): a class of its own.
            auto c = std::make_shared<RouteClass>();
            c->name = name;
            c->argsRule = row.argsRule;
            if (row.argsType) c->argsType = QLatin1String(row.argsType);
            decl.routeClass = std::move(c);
        }
        decl.kind = row.kind;
        if (row.path) decl.declaredPath = QLatin1String(row.path);
        decl.initial = row.initial;
        if (row.guarded && guard) decl.guards.push_back(guard);
        decl.meta = routeMeta(row.meta);
        decl.childHost = row.children;
        decl.hasPage = row.page != nullptr;
        if (row.children != ChildHost::none)
            decl.children = std::make_shared<const RouteList>(buildRouteList(rows, name, guard));
        out.push_back(std::move(decl));
    }
    return out;
}

RouteList buildAppRoutes(const RouteGuardPtr &guard) {
    return buildRouteList(kRows, QStringLiteral("root"), guard);
}

RouteValue makeRoute(const QString &name, RouteArgsPtr args) {
    return RouteValue{name, std::move(args), {}};
}

}  // namespace korvella::router
