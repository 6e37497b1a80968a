#include "features/assistant/domain/gemini/gemini_tool_handler.h"

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/create_workout_tool.h"
#include "features/assistant/domain/tools/daily_briefing_tool.h"
#include "features/assistant/domain/tools/diet_analysis_tools.h"
#include "features/assistant/domain/tools/diet_compliance_tools.h"
#include "features/assistant/domain/tools/edit_workout_tool.h"
#include "features/assistant/domain/tools/exercise_suggestion_tools.h"
#include "features/assistant/domain/tools/food_logging_tools.h"
#include "features/assistant/domain/tools/measurement_tools.h"
#include "features/assistant/domain/tools/mood_check_in_tool.h"
#include "features/assistant/domain/tools/nutrition_plan_tool.h"
#include "features/assistant/domain/tools/nutrition_summary_tools.h"
#include "features/assistant/domain/tools/photo_visual_analysis_tool.h"
#include "features/assistant/domain/tools/plan_day_tools.h"
#include "features/assistant/domain/tools/profile_tools.h"
#include "features/assistant/domain/tools/progress_photo_tools.h"
#include "features/assistant/domain/tools/progress_tools.h"
#include "features/assistant/domain/tools/progression_tools.h"
#include "features/assistant/domain/tools/save_trainer_notes_tool.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "features/assistant/domain/tools/training_analytics_tools.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "features/assistant/domain/tools/weight_tools.h"
#include "features/assistant/domain/tools/workout_history_tools.h"
#include "platform/cloud/document_database.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <array>
#include <cmath>

namespace korvella {

namespace {

using HandlerInput = GeminiToolHandler::ToolInput;

struct UserRefusal {
    std::string_view name;
    const char *message;
};

constexpr std::array<UserRefusal, 6> kRefusedWithoutUser = {{
    {"save_trainer_notes", "Trainer notes require user authentication."},
    {"update_user_memory", "User memory requires authentication."},
    {"log_mood_check_in", "Mood check-in requires authentication."},
    {"detect_profile_changes", "Profile change detection requires authentication."},
    {"confirm_profile_change", "Profile change confirmation requires authentication."},
    {"manage_injury", "Injury management requires authentication."},
}};

QCoro::Task<Json> toolReady(Json result) { co_return result; }

std::vector<GeminiToolHandler::ToolRow> makeToolTable() {
    std::vector<GeminiToolHandler::ToolRow> rows;
    rows.push_back({"log_food", "LogFoodTool.execute", {HandlerInput::arguments, HandlerInput::nutritionService, HandlerInput::userService},
                    "Failed to log food: ", [](ToolArguments &args) { (void)LogFoodTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return LogFoodTool::execute(std::move(arguments), handler.services().nutrition,
                                                    handler.services().users);
                    }});
    rows.push_back({"scan_food", "ScanFoodTool.execute", {HandlerInput::arguments, HandlerInput::nutritionService, HandlerInput::userService},
                    "Failed to scan food: ", [](ToolArguments &args) { (void)ScanFoodTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return ScanFoodTool::execute(std::move(arguments), handler.services().nutrition,
                                                     handler.services().users);
                    }});
    // The streak in the result's follow-up reads 0 when this build lacks
    // gamification: the workout itself needs none of it.
    rows.push_back({"create_workout", "CreateWorkoutTool.execute",
                    {HandlerInput::arguments, HandlerInput::equipmentProfile, HandlerInput::exerciseLogService,
                     HandlerInput::exerciseService, HandlerInput::planGenerator},
                    "Failed to create workout: ",
                    [](ToolArguments &args) {
                        CreateWorkoutTool::readArguments(args, GeminiToolHandler::workoutArguments(args.arguments()));
                    },
                    {},
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<WorkoutToolResult> {
                        const auto &s = handler.services();
                        return CreateWorkoutTool::execute(GeminiToolHandler::workoutArguments(arguments),
                                                          handler.activeEquipmentProfile(), s.exerciseLogs, s.exercises,
                                                          s.gamification, s.planGenerator,
                                                          GeminiToolHandler::requestedDuration(arguments));
                    }});
    rows.push_back({"modify_workout", "ModifyWorkoutTool.execute",
                    {HandlerInput::arguments, HandlerInput::equipmentProfile, HandlerInput::exerciseLogService,
                     HandlerInput::exerciseService, HandlerInput::currentWorkout, HandlerInput::planGenerator},
                    "Failed to modify workout: ",
                    [](ToolArguments &args) {
                        CreateWorkoutTool::readArguments(args, GeminiToolHandler::workoutArguments(args.arguments()));
                    },
                    {},
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<WorkoutToolResult> {
                        const auto &s = handler.services();
                        return ModifyWorkoutTool::execute(GeminiToolHandler::workoutArguments(arguments),
                                                          handler.activeEquipmentProfile(), s.exerciseLogs, s.exercises,
                                                          handler.currentWorkout(), s.planGenerator);
                    }});
    rows.push_back({"save_trainer_notes", "SaveTrainerNotesTool.execute", {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId},
                    "Failed to save trainer notes: ",
                    [](ToolArguments &args) { SaveTrainerNotesTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return SaveTrainerNotesTool::execute(std::move(arguments), *handler.services().firestore,
                                                             handler.userIdText());
                    }});
    rows.push_back({"update_user_memory", "UserMemoryTool.execute", {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId},
                    "Failed to update memory: ", [](ToolArguments &args) { UserMemoryTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return UserMemoryTool::execute(std::move(arguments), *handler.services().firestore,
                                                       handler.userIdText());
                    }});
    rows.push_back({"log_mood_check_in", "MoodCheckInTool.execute", {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId},
                    "Failed to log mood check-in: ", [](ToolArguments &args) { MoodCheckInTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return MoodCheckInTool::execute(std::move(arguments), *handler.services().firestore,
                                                        handler.userIdText());
                    }});
    // Training analytics: no arguments.
    const auto noArguments = [](ToolArguments &) {};
    rows.push_back({"get_muscle_balance", "GetMuscleBalanceTool.execute", {HandlerInput::exerciseLogService},
                    "Failed to get muscle balance: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        return GetMuscleBalanceTool::execute(*handler.services().exerciseLogs);
                    }});
    rows.push_back({"get_recovery_status", "GetRecoveryStatusTool.execute", {HandlerInput::exerciseLogService},
                    "Failed to get recovery status: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        return GetRecoveryStatusTool::execute(*handler.services().exerciseLogs);
                    }});
    rows.push_back({"get_weekly_summary", "GetWeeklySummaryTool.execute",
                    {HandlerInput::exerciseLogService, HandlerInput::gamificationService, HandlerInput::nutritionService},
                    "Failed to get weekly summary: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return GetWeeklySummaryTool::execute(*s.exerciseLogs, *s.gamification, *s.nutrition);
                    }});
    rows.push_back({"compare_performance", "ComparePerformanceTool.execute",
                    {HandlerInput::exerciseLogService, HandlerInput::nutritionService}, "Failed to compare performance: ",
                    noArguments, [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return ComparePerformanceTool::execute(*s.exerciseLogs, *s.nutrition);
                    }});
    rows.push_back({"get_progress_trends", "GetProgressTrendsTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseLogService, HandlerInput::exerciseService,
                     HandlerInput::userService},
                    "Failed to get progress trends: ",
                    [](ToolArguments &args) { GetProgressTrendsTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return GetProgressTrendsTool::execute(std::move(arguments), *s.exerciseLogs, *s.exercises,
                                                              *s.users);
                    }});
    rows.push_back({"get_achievements", "GetAchievementsTool.execute",
                    {HandlerInput::exerciseLogService, HandlerInput::gamificationService, HandlerInput::userService},
                    "Failed to get achievements: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return GetAchievementsTool::execute(*s.exerciseLogs, *s.gamification, *s.users);
                    }});
    rows.push_back({"get_health_data", "GetHealthDataTool.execute", {HandlerInput::arguments, HandlerInput::healthService},
                    "Failed to get health data: ", [](ToolArguments &args) { GetHealthDataTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return GetHealthDataTool::execute(std::move(arguments), *handler.services().health);
                    }});
    // Weight.
    rows.push_back({"log_weight", "LogWeightTool.execute", {HandlerInput::arguments, HandlerInput::userService},
                    "Failed to log weight: ", [](ToolArguments &args) { LogWeightTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        // Logging needs the user service that stores the user.
                        auto *users = dynamic_cast<UserService *>(handler.services().users);
                        if (!users) {
                            return toolReady(toolError(QStringLiteral("Failed to log weight: ") +
                                                       QString::fromUtf8(ServiceUnavailable(
                                                           GeminiToolHandler::inputCapability(HandlerInput::userService))
                                                                             .what())));
                        }
                        return LogWeightTool::execute(std::move(arguments), *users);
                    }});
    rows.push_back({"analyze_weight_trends", "AnalyzeWeightTrendsTool.execute",
                    {HandlerInput::arguments, HandlerInput::userService}, "Failed to analyze weight trends: ",
                    [](ToolArguments &args) { AnalyzeWeightTrendsTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AnalyzeWeightTrendsTool::execute(std::move(arguments), *s.users,
                                                                s.bodyTracking ? s.bodyTracking() : nullptr);
                    }});
    // Measurements and body composition.
    rows.push_back({"log_measurement", "LogMeasurementTool.execute",
                    {HandlerInput::arguments, HandlerInput::bodyTrackingService, HandlerInput::userService},
                    "Failed to log measurement: ", [](ToolArguments &args) { LogMeasurementTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return LogMeasurementTool::execute(std::move(arguments), *s.bodyTracking(), *s.users);
                    }});
    rows.push_back({"analyze_body_measurements", "AnalyzeBodyMeasurementsTool.execute",
                    {HandlerInput::arguments, HandlerInput::bodyTrackingService, HandlerInput::userService},
                    "Failed to analyze body measurements: ",
                    [](ToolArguments &args) { AnalyzeBodyMeasurementsTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AnalyzeBodyMeasurementsTool::execute(std::move(arguments), *s.bodyTracking(), *s.users);
                    }});
    rows.push_back({"assess_body_composition", "AssessBodyCompositionTool.execute",
                    {HandlerInput::bodyTrackingService, HandlerInput::userService}, "Failed to assess body composition: ",
                    noArguments, [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AssessBodyCompositionTool::execute(*s.bodyTracking(), *s.users);
                    }});
    // Progress photos; the declared "focus" is not read: every call answers the full statistics.
    rows.push_back({"analyze_progress_photos", "AnalyzeProgressPhotosTool.execute", {HandlerInput::bodyTrackingService},
                    "Failed to analyze progress photos: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        return AnalyzeProgressPhotosTool::execute(*handler.services().bodyTracking());
                    }});
    // Nutrition summaries, the nutrition plan, diet analysis and compliance,
    // the eating window and the daily briefing. The two tools that store the
    // user need the service that stores it.
    const auto storingUsers = [](GeminiToolHandler &handler) {
        return dynamic_cast<UserService *>(handler.services().users);
    };
    const auto withoutStoringUsers = [](const char *failurePrefix) {
        return toolReady(toolError(
            QString::fromUtf8(failurePrefix) +
            QString::fromUtf8(
                ServiceUnavailable(GeminiToolHandler::inputCapability(HandlerInput::userService)).what())));
    };
    rows.push_back({"get_nutrition_history", "GetNutritionHistoryTool.execute",
                    {HandlerInput::arguments, HandlerInput::nutritionService}, "Failed to get nutrition history: ",
                    [](ToolArguments &args) { GetNutritionHistoryTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return GetNutritionHistoryTool::execute(std::move(arguments), *handler.services().nutrition);
                    }});
    rows.push_back({"get_calorie_summary", "GetCalorieSummaryTool.execute", {HandlerInput::nutritionService},
                    "Failed to get calorie summary: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        return GetCalorieSummaryTool::execute(*handler.services().nutrition);
                    }});
    rows.push_back({"update_calorie_goal", "UpdateCalorieGoalTool.execute",
                    {HandlerInput::arguments, HandlerInput::userService}, "Failed to update calorie goal: ",
                    [](ToolArguments &args) { UpdateCalorieGoalTool::readArguments(args); },
                    [storingUsers, withoutStoringUsers](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        UserService *users = storingUsers(handler);
                        if (!users) return withoutStoringUsers("Failed to update calorie goal: ");
                        return UpdateCalorieGoalTool::execute(std::move(arguments), *users);
                    }});
    rows.push_back({"recalculate_nutrition", "RecalculateNutritionTool.execute",
                    {HandlerInput::arguments, HandlerInput::userService}, "Failed to recalculate nutrition: ",
                    [](ToolArguments &args) { RecalculateNutritionTool::readArguments(args); },
                    [storingUsers, withoutStoringUsers](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        UserService *users = storingUsers(handler);
                        if (!users) return withoutStoringUsers("Failed to recalculate nutrition: ");
                        return RecalculateNutritionTool::execute(std::move(arguments), *users);
                    }});
    rows.push_back({"analyze_diet_patterns", "AnalyzeDietPatternsTool.execute",
                    {HandlerInput::arguments, HandlerInput::nutritionService, HandlerInput::userService},
                    "Failed to analyze diet patterns: ",
                    [](ToolArguments &args) { AnalyzeDietPatternsTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AnalyzeDietPatternsTool::execute(std::move(arguments), *s.nutrition, *s.users);
                    }});
    rows.push_back({"check_diet_compliance", "CheckDietComplianceTool.execute",
                    {HandlerInput::arguments, HandlerInput::nutritionService, HandlerInput::userService},
                    "Failed to check diet compliance: ",
                    [](ToolArguments &args) { CheckDietComplianceTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return CheckDietComplianceTool::execute(std::move(arguments), *s.nutrition, *s.users);
                    }});
    rows.push_back({"get_eating_window_status", "GetEatingWindowStatusTool.execute",
                    {HandlerInput::userService, HandlerInput::workoutPlanService}, "Failed to get eating window status: ",
                    noArguments, [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return GetEatingWindowStatusTool::execute(*s.users, *s.plans);
                    }});
    // The briefing's steps on nutrition, the streak and body tracking are
    // left out when this build lacks their service.
    rows.push_back({"generate_daily_briefing", "DailyBriefingTool.execute",
                    {HandlerInput::exerciseLogService, HandlerInput::userService, HandlerInput::workoutPlanService},
                    "Failed to generate daily briefing: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return DailyBriefingTool::execute(*s.exerciseLogs, s.gamification, s.nutrition,
                                                          handler.userMemory(), *s.users, *s.plans,
                                                          s.bodyTracking ? s.bodyTracking() : nullptr);
                    }});
    // The visual photo analysis: a second model call on the photo files.
    rows.push_back({"analyze_photo_visually", "AnalyzePhotoVisuallyTool.execute",
                    {HandlerInput::arguments, HandlerInput::bodyTrackingService, HandlerInput::userService,
                     HandlerInput::photoAnalysis, HandlerInput::documentsFolder},
                    "Failed to analyze photo: ",
                    [](ToolArguments &args) { AnalyzePhotoVisuallyTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AnalyzePhotoVisuallyTool::execute(std::move(arguments), *s.bodyTracking(), *s.users,
                                                                 *s.photoAnalysis, *s.documents);
                    }});
    // Workout edits, exercise suggestions, training history, progression and plan days.
    // The current user's unit system; metric while no user is loaded.
    static constexpr auto userUnitSystem = [](const GeminiToolHandler &handler) {
        UserServiceProtocol *users = handler.services().users;
        const auto user = users ? users->currentUser() : nullptr;
        return user ? user->unitSystem() : UnitSystem::metric;
    };
    rows.push_back({"edit_workout", "EditWorkoutTool.execute",
                    {HandlerInput::arguments, HandlerInput::equipmentProfile, HandlerInput::exerciseLogService,
                     HandlerInput::exerciseService, HandlerInput::currentWorkout, HandlerInput::planGenerator},
                    "Failed to edit workout: ", [](ToolArguments &args) { (void)EditWorkoutTool::readArguments(args); },
                    {},
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<WorkoutToolResult> {
                        const auto &s = handler.services();
                        return EditWorkoutTool::execute(std::move(arguments), handler.activeEquipmentProfile(),
                                                        s.exerciseLogs, s.exercises, handler.currentWorkout(),
                                                        s.planGenerator, userUnitSystem(handler));
                    }});
    rows.push_back({"suggest_exercises", "SuggestExercisesTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseService}, "Failed to suggest exercises: ",
                    [](ToolArguments &args) { (void)SuggestExercisesTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return SuggestExercisesTool::execute(std::move(arguments), *handler.services().exercises);
                    }});
    rows.push_back({"substitute_exercise", "SubstituteExerciseTool.execute",
                    {HandlerInput::arguments, HandlerInput::equipmentProfile, HandlerInput::exerciseLogService,
                     HandlerInput::exerciseService},
                    "Failed to find substitutes: ",
                    [](ToolArguments &args) { (void)SubstituteExerciseTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return SubstituteExerciseTool::execute(std::move(arguments), handler.activeEquipmentProfile(),
                                                               s.exerciseLogs, *s.exercises);
                    }});
    rows.push_back({"query_workouts", "QueryWorkoutsTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseLogService, HandlerInput::unitSystem},
                    "Failed to query workouts: ",
                    [](ToolArguments &args) { (void)QueryWorkoutsTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return QueryWorkoutsTool::execute(std::move(arguments), *handler.services().exerciseLogs,
                                                          userUnitSystem(handler));
                    }});
    rows.push_back({"query_exercise_history", "QueryExerciseHistoryTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseLogService, HandlerInput::exerciseService,
                     HandlerInput::unitSystem},
                    "Failed to query exercise history: ",
                    [](ToolArguments &args) { (void)QueryExerciseHistoryTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return QueryExerciseHistoryTool::execute(std::move(arguments), *s.exerciseLogs, *s.exercises,
                                                                 userUnitSystem(handler));
                    }});
    rows.push_back({"calculate_progressive_overload", "ProgressiveOverloadTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseLogService, HandlerInput::exerciseService,
                     HandlerInput::unitSystem},
                    "Failed to calculate progressive overload: ",
                    [](ToolArguments &args) { (void)ProgressiveOverloadTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return ProgressiveOverloadTool::execute(std::move(arguments), *s.exerciseLogs, *s.exercises,
                                                                userUnitSystem(handler));
                    }});
    rows.push_back({"detect_plateau", "DetectPlateauTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseLogService, HandlerInput::exerciseService,
                     HandlerInput::unitSystem},
                    "Failed to detect plateau: ",
                    [](ToolArguments &args) { (void)DetectPlateauTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return DetectPlateauTool::execute(std::move(arguments), *s.exerciseLogs, *s.exercises,
                                                          userUnitSystem(handler));
                    }});
    rows.push_back({"get_todays_plan", "GetTodaysPlanTool.execute", {HandlerInput::workoutPlanService},
                    "Failed to get today's plan: ", noArguments,
                    [](GeminiToolHandler &handler, Json) -> QCoro::Task<Json> {
                        return GetTodaysPlanTool::execute(*handler.services().plans);
                    }});
    rows.push_back({"reschedule_workout", "RescheduleWorkoutTool.execute",
                    {HandlerInput::arguments, HandlerInput::workoutPlanService}, "Failed to reschedule workout: ",
                    [](ToolArguments &args) { (void)RescheduleWorkoutTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        return RescheduleWorkoutTool::execute(std::move(arguments), *handler.services().plans);
                    }});
    // The profile and injury tools.
    rows.push_back({"detect_profile_changes", "DetectProfileChangesTool.execute",
                    {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId, HandlerInput::userService},
                    "Failed to detect profile changes: ",
                    [](ToolArguments &args) { (void)DetectProfileChangesTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return DetectProfileChangesTool::execute(std::move(arguments), *s.firestore,
                                                                 handler.userIdText(), *s.users);
                    }});
    rows.push_back({"confirm_profile_change", "DetectProfileChangesTool.confirmChange",
                    {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId, HandlerInput::userService},
                    "Failed to apply profile change: ",
                    [](ToolArguments &args) { (void)DetectProfileChangesTool::readConfirmArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return DetectProfileChangesTool::confirmChange(std::move(arguments), *s.firestore,
                                                                       handler.userIdText(), *s.users);
                    }});
    rows.push_back({"manage_injury", "ManageInjuryTool.execute",
                    {HandlerInput::arguments, HandlerInput::firestore, HandlerInput::userId, HandlerInput::userService},
                    "Failed to manage injury: ", [](ToolArguments &args) { (void)ManageInjuryTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return ManageInjuryTool::execute(std::move(arguments), *s.firestore, handler.userIdText(),
                                                         *s.users);
                    }});
    rows.push_back({"adjust_plan_for_injury", "AdjustPlanForInjuryTool.execute",
                    {HandlerInput::arguments, HandlerInput::exerciseService, HandlerInput::workoutPlanService},
                    "Failed to adjust plan for injury: ",
                    [](ToolArguments &args) { (void)AdjustPlanForInjuryTool::readArguments(args); },
                    [](GeminiToolHandler &handler, Json arguments) -> QCoro::Task<Json> {
                        const auto &s = handler.services();
                        return AdjustPlanForInjuryTool::execute(std::move(arguments), *s.exercises, *s.plans);
                    }});
    return rows;
}

}  // namespace

GeminiToolHandler::GeminiToolHandler(Services services, std::optional<QString> userId,
                                     std::shared_ptr<Workout> currentWorkout, std::optional<Json> userMemory)
    : services_(std::move(services)),
      userId_(std::move(userId)),
      currentWorkout_(std::move(currentWorkout)),
      userMemory_(std::move(userMemory)) {}

std::span<const GeminiToolHandler::ToolRow> GeminiToolHandler::toolTable() {
    static const std::vector<ToolRow> table = makeToolTable();
    return table;
}

const GeminiToolHandler::ToolRow *GeminiToolHandler::toolRow(std::string_view name) {
    for (const ToolRow &row : toolTable()) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::optional<QString> GeminiToolHandler::refusalWithoutUser(std::string_view name) {
    for (const UserRefusal &refusal : kRefusedWithoutUser) {
        if (refusal.name == name) return QString::fromUtf8(refusal.message);
    }
    return std::nullopt;
}

Json GeminiToolHandler::workoutArguments(const Json &arguments) {
    if (arguments.is_object()) {
        const auto workout = arguments.find("workout");
        if (workout != arguments.end() && !workout->is_null()) {
            if (!workout->is_object()) {
                throw ToolArgumentError(ToolArgumentError::Reason::wrongKind, "workout",
                                        QStringLiteral("workout must be an object."));
            }
            return *workout;
        }
    }
    return arguments.is_object() ? arguments : Json::object();
}

std::optional<int> GeminiToolHandler::targetDuration(const Json &arguments) {
    ToolArguments reader(arguments, "create_workout");
    const Json &raw = reader.raw("workout_duration_minutes");
    if (raw.is_null()) return std::nullopt;
    if (!raw.is_number() || (raw.is_number_float() && std::trunc(raw.get<double>()) != raw.get<double>())) {
        throw ToolArgumentError(ToolArgumentError::Reason::wrongKind, "workout_duration_minutes",
                                QStringLiteral("workout_duration_minutes must be a whole number."));
    }
    return int(*reader.wholeNumber("workout_duration_minutes"));
}

std::optional<double> GeminiToolHandler::requestedDuration(const Json &arguments) {
    if (!arguments.is_object() || !arguments.contains("workout_duration_minutes")) return std::nullopt;
    const Json &raw = arguments["workout_duration_minutes"];
    if (raw.is_null()) return std::nullopt;
    (void)targetDuration(arguments);  // the same kind rules
    return raw.get<double>();
}

QString GeminiToolHandler::inputCapability(ToolInput input) {
    switch (input) {
    case ToolInput::nutritionService: return QStringLiteral("the nutrition service");
    case ToolInput::exerciseLogService: return QStringLiteral("the exercise log service");
    case ToolInput::exerciseService: return QStringLiteral("the exercise service");
    case ToolInput::userService: return QStringLiteral("the user service");
    case ToolInput::workoutPlanService: return QStringLiteral("the workout plan service");
    case ToolInput::planGenerator: return QStringLiteral("the workout generator");
    case ToolInput::gamificationService: return QStringLiteral("the gamification service");
    case ToolInput::healthService: return QStringLiteral("the health service");
    case ToolInput::bodyTrackingService: return QStringLiteral("the body tracking service");
    case ToolInput::firestore: return QStringLiteral("the cloud document database");
    case ToolInput::photoAnalysis: return QStringLiteral("the photo analysis service");
    case ToolInput::documentsFolder: return QStringLiteral("the documents folder");
    default: return QStringLiteral("a needed service");
    }
}

bool GeminiToolHandler::hasInput(ToolInput input) const {
    switch (input) {
    case ToolInput::nutritionService: return services_.nutrition != nullptr;
    case ToolInput::exerciseLogService: return services_.exerciseLogs != nullptr;
    case ToolInput::exerciseService: return services_.exercises != nullptr;
    case ToolInput::userService: return services_.users != nullptr;
    case ToolInput::workoutPlanService: return services_.plans != nullptr;
    case ToolInput::planGenerator: return services_.planGenerator != nullptr;
    case ToolInput::gamificationService: return services_.gamification != nullptr;
    case ToolInput::healthService: return services_.health != nullptr;
    case ToolInput::bodyTrackingService: return services_.bodyTracking && services_.bodyTracking() != nullptr;
    case ToolInput::firestore: return services_.firestore != nullptr;
    case ToolInput::photoAnalysis: return services_.photoAnalysis != nullptr;
    case ToolInput::documentsFolder: return services_.documents != nullptr;
    default: return true;
    }
}

QCoro::Task<Json> GeminiToolHandler::handle(ModelFunctionCall call) {
    // The tool's own copy: what it changes in the map stays with it.
    Json arguments = call.args.is_object() ? call.args : Json::object();
    const std::string name = call.name.toStdString();
    if (argumentsTooLarge(arguments)) co_return toolError(QStringLiteral("Arguments too large."));
    if (auto refusal = refusalWithoutUser(name); refusal && !hasUser()) co_return toolError(*refusal);
    if (name == "edit_workout" && !currentWorkout_) {
        co_return toolError(QStringLiteral("No active workout to edit. Create or start a workout first."));
    }
    // The workout tools' own argument rules hold before their tool is looked
    // up: a "workout" that is not a map, or a duration that is not a whole
    // number, fails the call.
    if (name == "create_workout" || name == "modify_workout") (void)workoutArguments(arguments);
    if (name == "create_workout") (void)targetDuration(arguments);
    const ToolRow *row = toolRow(name);
    if (!row) co_return toolError(QStringLiteral("Unknown tool: ") + call.name);
    for (ToolInput input : row->inputs) {
        if (!hasInput(input)) {
            co_return toolError(QString::fromUtf8(row->failurePrefix.data(), qsizetype(row->failurePrefix.size())) +
                                QString::fromUtf8(ServiceUnavailable(inputCapability(input)).what()));
        }
    }
    if (row->runWorkout) co_return takeWorkoutResult(co_await row->runWorkout(*this, std::move(arguments)));
    co_return co_await row->run(*this, std::move(arguments));
}

Json GeminiToolHandler::takeWorkoutResult(WorkoutToolResult result) {
    if (result.workout) currentWorkout_ = std::move(result.workout);
    return std::move(result.result);
}

std::shared_ptr<UserEquipmentProfile> GeminiToolHandler::activeEquipmentProfile() const {
    try {
        QString profileId;
        if (currentWorkout_ && currentWorkout_->equipmentProfileId && !currentWorkout_->equipmentProfileId->isEmpty()) {
            profileId = *currentWorkout_->equipmentProfileId;
        } else if (services_.plans) {
            if (auto plan = services_.plans->workoutPlan(); plan && !plan->equipmentProfileId.isEmpty()) {
                profileId = plan->equipmentProfileId;
            }
        }
        if (profileId.isEmpty()) profileId = QStringLiteral("all_equipment");
        UserEquipmentProfileServiceProtocol *profiles =
            services_.equipmentProfiles ? services_.equipmentProfiles() : nullptr;
        if (!profiles) return nullptr;
        return profiles->returnEquipmentProfile(profileId);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("GeminiToolHandler.activeEquipmentProfile: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
        return nullptr;
    }
}

}  // namespace korvella
